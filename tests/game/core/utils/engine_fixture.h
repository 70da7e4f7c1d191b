#pragma once
// The engine stack headless on a 1080 x 1920 screen, with frames of exact lengths for tweens.
#include <gtest/gtest.h>

#include <string>

#include "platform/gui/canvas.h"
#include "platform/gui/rect_transform.h"
#include "platform/host/engine_stack.h"
#include "platform/scene/game_object.h"

namespace game::utils_test {

// A power of two, so sums of frames are exact and tests can compare values at segment ends.
inline constexpr double kFrame = 0.03125;

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() {
    stack.World().SetHookErrorPolicy(platform::scene::HookErrorPolicy::Rethrow);
    stack.Engine().SetScreenSize(1080, 1920);
  }

  void Frame(double seconds = kFrame) { stack.Engine().RunFrame(seconds); }
  void Play(double seconds) {
    for (double t = 0.0; t < seconds - 1e-9; t += kFrame) Frame();
  }

  platform::scene::GameObject& Node(const std::string& name, platform::scene::Transform* parent = nullptr) {
    return platform::scene::GameObject::Create(name, parent);
  }
  // A camera-space canvas root with no scaler: one canvas unit is 10 / 1920 world units.
  platform::scene::GameObject& Canvas() {
    auto& root = Node("Canvas");
    root.AddComponent<platform::gui::Canvas>();
    return root;
  }
  platform::gui::RectTransform& Rect(const std::string& name, platform::scene::GameObject& parent,
                                     platform::Vector2 size) {
    auto& rect = Node(name, &parent.transform()).AddComponent<platform::gui::RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
  }

  platform::host::EngineStack stack{{.headless = true, .windowTitle = "", .clock = nullptr, .contentDir = HIDEAWAY_CONTENT_DIR}};
};

}  // namespace game::utils_test
