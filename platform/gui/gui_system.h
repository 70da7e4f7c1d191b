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
// Pointers (pointer_handlers.h has the order): a Down on finger f raycasts the canvases topmost first
// and remembers the nearest down, click and drag handlers above the graphic hit; moves past
// kDragThreshold start a drag; the Up delivers up, click and end-drag. Down, up and click need the
// hit's groups interactable; drags only need them to block raycasts. RectClip nodes clip raycasts as
// they clip drawing. Handlers may destroy anything, their own object included.
//
// Frame: the renderer's frame begins (cleared to ClearColor), the draw list is filled (canvases,
// then OnCollectDrawEntries listeners such as the sprite layer), sorted, drawn, and the frame ends
// (an asked screenshot is saved then).
//
// Lifetime: the engine, and the renderer while set, must outlive the system; the input queue may go
// first. Only one GuiSystem at a time (Current()).
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/event.h"
#include "platform/base/matrix.h"
#include "platform/base/rect.h"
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
class FontLibrary;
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
  std::optional<platform::Rect> clip;  // screen pixels, from RectClip nodes above
};

class GuiSystem : public Trackable {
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
  // The fonts labels measure with for layout: the renderer's, or the system's own when headless.
  render::FontLibrary& Fonts();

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
  struct Press {
    Ref<scene::Component> down;   // IPointerDownHandler that got the down
    Ref<scene::Component> click;  // IPointerClickHandler that may get the click
    Ref<scene::Component> drag;   // IDragHandler that starts dragging past the threshold
    Vector2 pressPosition;
    Vector2 lastPosition;
    bool clickEligible = true;
    bool dragging = false;
  };

  void OnPointer(const input::PointerEvent& event);
  void OnDown(const input::PointerEvent& event);
  void OnMove(const input::PointerEvent& event);
  void OnUp(const input::PointerEvent& event);

  app::Engine& _engine;
  int _handler = 0;
  render::Renderer* _renderer = nullptr;
  CanvasCamera _camera;
  Color _clearColor = Color::Black();
  ScopedConnection _input;
  std::map<int, Press> _pressed;  // by finger
  std::unique_ptr<render::FontLibrary> _fonts;  // made on first use when there is no renderer
};

}  // namespace platform::gui
