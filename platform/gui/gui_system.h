#pragma once
// GuiSystem: one per engine, like World. Each frame, in FramePhase::Render, it lays out every root
// canvas and, when a renderer is set, draws them (and anything else that joins the draw list) in
// the one global draw order. It also answers hit tests and delivers clicks.
//
//   GuiSystem gui(engine, &inputQueue);
//   gui.SetCamera({{0, 0, -10}, 9.6f});
//   gui.SetRenderer(renderer.get());             // headless without a screenshot: leave it null
//   Graphic* top = gui.Raycast({270, 480});      // screen pixels, origin bottom-left
//
// Order: root canvases by sorting layer, sorting order, distance from the camera (farther first),
// then creation order; inside a canvas depth-first hierarchy order, later siblings on top. Inactive
// objects and disabled graphics are skipped; groups multiply alpha down the tree. A raycast takes
// the topmost raycast-target graphic under the point whose groups all block raycasts.
//
// Clicks: a Down on finger f remembers the nearest IPointerClickHandler above the graphic hit; the
// Up of finger f clicks it if the graphic hit there leads to the same handler and its groups are
// interactable. Handlers may destroy anything, their own object included.
//
// Frame: the renderer's frame begins (cleared to ClearColor), the draw list is filled (canvases,
// then OnCollectDrawEntries listeners such as the sprite layer), sorted, drawn, and the frame ends
// (an asked screenshot is saved then).
//
// Lifetime: the engine, and the renderer while set, must outlive the system; the input queue may go
// first. Only one GuiSystem at a time (Current()).
#include <map>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/event.h"
#include "platform/base/matrix.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/gui/canvas_camera.h"
#include "platform/gui/canvas_group.h"

namespace platform::app {
class Engine;
}
namespace platform::input {
class InputQueue;
struct PointerEvent;
}
namespace platform::render {
class Renderer;
class DrawList;
}
namespace platform::scene {
class Component;
}

namespace platform::gui {

class Canvas;
class Graphic;
class IPointerClickHandler;

// One graphic as the frame sees it.
struct GraphicItem {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  Matrix2D toScreen;  // the node's canvas units to screen pixels
  GroupState groups;
};

class GuiSystem {
 public:
  explicit GuiSystem(app::Engine& engine, input::InputQueue* input = nullptr);
  ~GuiSystem();
  GuiSystem(const GuiSystem&) = delete;
  GuiSystem& operator=(const GuiSystem&) = delete;

  // Throws InvalidOperationException when there is none.
  static GuiSystem& Current();
  static GuiSystem* TryCurrent();

  void SetRenderer(render::Renderer* renderer) { _renderer = renderer; }
  render::Renderer* CurrentRenderer() const { return _renderer; }
  const CanvasCamera& Camera() const { return _camera; }
  void SetCamera(const CanvasCamera& camera) { _camera = camera; }
  Color ClearColor() const { return _clearColor; }
  void SetClearColor(Color color) { _clearColor = color; }
  // The renderer's size when one is set, else the engine's screen.
  Vector2 ScreenSize() const;

  // Listens to a queue for clicks (replacing an earlier one).
  void ListenTo(input::InputQueue& input);

  // Root canvases that draw, in draw order.
  std::vector<Canvas*> SortedCanvases() const;
  // Every graphic that draws, in draw order.
  std::vector<GraphicItem> CollectGraphics() const;
  std::vector<GraphicItem> CollectGraphics(Canvas& canvas) const;
  Graphic* Raycast(Vector2 screen) const;

  // Lays out every root canvas now (the Render phase does it every frame).
  void Layout();
  // The Render phase: layout, then the frame when a renderer is set.
  void RenderFrame();

  Vector2 WorldToScreen(Vector2 world) const { return gui::WorldToScreen(_camera, ScreenSize(), world); }
  Vector2 ScreenToWorld(Vector2 screen) const { return gui::ScreenToWorld(_camera, ScreenSize(), screen); }

  // Raised while the frame's draw list is filled, after the canvases joined it.
  Event<render::DrawList&> OnCollectDrawEntries;

 private:
  void OnPointer(const input::PointerEvent& event);
  static scene::Component* FindClickHandler(Graphic* hit);

  app::Engine& _engine;
  int _handler = 0;
  render::Renderer* _renderer = nullptr;
  CanvasCamera _camera;
  Color _clearColor = Color::Black();
  ScopedConnection _input;
  std::map<int, Ref<scene::Component>> _pressed;  // finger -> handler pressed
};

}  // namespace platform::gui
