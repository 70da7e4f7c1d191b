#pragma once
// A headless engine with a scene World, an input queue and a GuiSystem, plus builders for UI trees.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/gui/canvas.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/canvas_scaler.h"
#include "platform/gui/gui_system.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/gui/rect_transform.h"
#include "platform/input/input_queue.h"
#include "platform/scene/core.h"

namespace gui_test {

using namespace platform;
using namespace platform::gui;
using platform::scene::GameObject;

class GuiFixture : public ::testing::Test {
 protected:
  explicit GuiFixture(int width = 1080, int height = 1920)
      : engine(std::make_shared<app::ManualClock>(), app::EngineConfig::Headless(width, height)), queue(engine), world(engine),
        gui(engine, &queue) {
    world.SetHookErrorPolicy(scene::HookErrorPolicy::Rethrow);
  }

  GameObject& MakeCanvas(const std::string& name, int order = 0, scene::Transform* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent);
    object.AddComponent<Canvas>().SetSortingOrder(order);
    return object;
  }

  // A RectTransform node: `size` canvas units about a centred pivot at `position` from the
  // parent's centre.
  GameObject& MakeNode(const std::string& name, GameObject& parent, Vector2 position = {}, Vector2 size = {100, 100}) {
    GameObject& object = GameObject::Create(name, &parent.transform());
    auto& rt = object.AddComponent<RectTransform>();
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return object;
  }

  Image& MakeImage(const std::string& name, GameObject& parent, Vector2 position = {}, Vector2 size = {100, 100},
                   Color color = Color::White()) {
    Image& image = MakeNode(name, parent, position, size).AddComponent<Image>();
    image.SetColor(color);
    return image;
  }

  static RectTransform& Rt(GameObject& object) { return *object.GetComponent<RectTransform>(); }

  std::vector<std::string> DrawnNames() const {
    std::vector<std::string> names;
    for (const GraphicItem& item : gui.CollectGraphics()) names.push_back(item.graphic->gameObject().Name());
    return names;
  }

  // Screen pixel of a canvas point, for a root canvas without a scaler (q = 1) centred on screen.
  Vector2 ScreenOf(Vector2 canvasPoint) const { return gui.ScreenSize() * 0.5f + canvasPoint; }

  app::Engine engine;
  input::InputQueue queue;
  scene::World world;
  GuiSystem gui;
};

}  // namespace gui_test
