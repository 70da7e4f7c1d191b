/*
 * Turns the canvas trees into a flat, ordered list of graphics, which painting and hit testing
 * both read: painting runs it forward, a raycast runs it backward. The list is collected afresh
 * for each frame and each raycast, so nothing has to be invalidated when nodes change. Layout
 * comes first in the frame, since the collected matrices and clip boxes follow from it. Pointer
 * events keep one press per finger between down and up, holding handlers by Ref and looking them
 * up again before each call.
 */
#include "platform/gui/gui_system.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/pointer_handlers.h"
#include "platform/gui/rect_clip.h"
#include "platform/gui/rect_transform.h"
#include "platform/render/font_library.h"
#include "platform/input/input_queue.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace platform::gui {

namespace {

// Set by the constructor and cleared by the destructor, which is what limits the program to one
// system at a time.
GuiSystem* g_current = nullptr;

// Used both to sort canvases and to file them in the draw list, so what is painted on top is also
// what a raycast meets first. The creation index breaks ties between otherwise equal canvases.
render::SortKey KeyOf(const Canvas& canvas) {
  return {0, canvas.SortingOrder(), canvas.CameraDistance(), static_cast<int64_t>(canvas.gameObject().CreationIndex())};
}

// All four corners are needed because the matrix may rotate. The result is axis-aligned, so a
// rotated node gets a box larger than itself: a 100 by 100 square turned 45 degrees gives one
// about 141 wide.
platform::Rect ScreenBox(const Matrix2D& toScreen, const platform::Rect& local) {
  const Vector2 corners[4] = {toScreen.Apply(local.Min()), toScreen.Apply({local.XMax(), local.YMin()}),
                              toScreen.Apply(local.Max()), toScreen.Apply({local.XMin(), local.YMax()})};
  Vector2 low = corners[0], high = corners[0];
  for (const Vector2& c : corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  }
  return platform::Rect::MinMax(low, high);
}

// Rectangles that don't meet give a zero-sized result, not a negative one: x ranges 0..10 and
// 20..30 give low 20 and high max(20, 10) = 20.
platform::Rect Intersect(const platform::Rect& a, const platform::Rect& b) {
  const Vector2 low{std::max(a.XMin(), b.XMin()), std::max(a.YMin(), b.YMin())};
  const Vector2 high{std::max(low.x, std::min(a.XMax(), b.XMax())), std::max(low.y, std::min(a.YMax(), b.YMax()))};
  return platform::Rect::MinMax(low, high);
}

// Appends a node's graphics before those of its children, so children paint over their parent.
// Groups and clip are passed by value: what one branch adds reaches its descendants but not its
// siblings.
void CollectNode(const scene::Transform& node, const Matrix2D& toScreen, GroupState groups,
                 std::optional<platform::Rect> clip, Canvas& canvas, std::vector<GraphicItem>& out) {
  const scene::GameObject& object = node.gameObject();
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) groups = groups.Then(*group);
  // The clip is narrowed before this node's graphics are collected, so a clipping node also clips
  // itself. Nested clips can only shrink the box.
  if (const RectClip* clipper = object.GetComponent<RectClip>(); clipper && clipper->Enabled()) {
    if (const auto* rt = object.GetComponent<RectTransform>()) {
      const platform::Rect box = ScreenBox(toScreen, rt->Rect());
      clip = clip ? Intersect(*clip, box) : box;
    }
  }
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (graphic->IsActiveAndEnabled()) out.push_back({graphic, &canvas, toScreen, groups, clip});
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    const scene::Transform* child = node.Child(i);
    // An inactive child drops its whole subtree from drawing and from raycasts.
    if (!child->gameObject().ActiveSelf()) continue;
    CollectNode(*child, toScreen * UiLocalMatrix(*child), groups, clip, canvas, out);
  }
}

}  // namespace

GuiSystem::GuiSystem(app::Engine& engine, input::InputQueue* input) : _engine(engine) {
  // Thrown before g_current is touched, so the system that already exists stays current.
  if (g_current) throw InvalidOperationException("GuiSystem: only one may exist at a time (one per engine)");
  g_current = this;
  _handler = _engine.AddPhaseHandler(app::FramePhase::Render, BindWeak(this, &GuiSystem::RenderFrame));
  if (input) ListenTo(*input);
}

GuiSystem::~GuiSystem() {
  if (app::Engine::Current() == &_engine) _engine.RemovePhaseHandler(_handler);
  if (g_current == this) g_current = nullptr;
}

GuiSystem& GuiSystem::Current() {
  if (!g_current) throw InvalidOperationException("GuiSystem::Current: no GuiSystem exists; make one per engine");
  return *g_current;
}

GuiSystem* GuiSystem::TryCurrent() { return g_current; }

Vector2 GuiSystem::ScreenSize() const {
  if (_renderer) return _renderer->Size();
  return {static_cast<float>(_engine.Device().screenWidth), static_cast<float>(_engine.Device().screenHeight)};
}

// The system's own library is kept once made, even if a renderer is set later, so a reference
// taken while headless lasts as long as the system.
render::FontLibrary& GuiSystem::Fonts() {
  if (_renderer) return _renderer->Fonts();
  if (!_fonts) _fonts = std::make_unique<render::FontLibrary>();
  return *_fonts;
}

void GuiSystem::ListenTo(input::InputQueue& input) {
  // Presses from the earlier queue are forgotten without an up or end-drag, so their finger ids
  // can't pair with events of the new one.
  _pressed.clear();
  _input = input.OnPointer.Subscribe(BindWeak(this, &GuiSystem::OnPointer));
}

std::vector<Canvas*> GuiSystem::SortedCanvases() const {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : Canvas::All()) {
    // Nested canvases are left out because the walk from their root reaches them; listing them too
    // would collect their graphics twice.
    if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvases.push_back(canvas);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return render::DrawsBefore(KeyOf(*a), KeyOf(*b)); });
  return canvases;
}

std::vector<GraphicItem> GuiSystem::CollectGraphics(Canvas& canvas) const {
  std::vector<GraphicItem> items;
  GroupState above;
  // Starts from the parent because CollectNode applies the canvas node's own groups. Resolving
  // from the canvas itself would count them twice, turning an alpha of 0.5 into 0.25.
  if (const scene::Transform* parent = canvas.transform().Parent()) above = CanvasGroup::Resolve(parent->gameObject());
  CollectNode(canvas.transform(), canvas.CanvasToScreen(), above, std::nullopt, canvas, items);
  return items;
}

std::vector<GraphicItem> GuiSystem::CollectGraphics() const {
  std::vector<GraphicItem> items;
  for (Canvas* canvas : SortedCanvases()) {
    std::vector<GraphicItem> part = CollectGraphics(*canvas);
    items.insert(items.end(), part.begin(), part.end());
  }
  return items;
}

// Alpha is not consulted, so a fully faded graphic still takes hits unless its group stops
// blocking raycasts.
Graphic* GuiSystem::Raycast(Vector2 screen) const {
  const std::vector<GraphicItem> items = CollectGraphics();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->graphic->RaycastTarget() || !it->groups.blocksRaycasts) continue;
    // A node scaled to zero has no inverse matrix and covers no area to hit.
    if (it->toScreen.Determinant() == 0.0f) continue;
    if (it->clip && !it->clip->Contains(screen)) continue;
    if (it->graphic->Contains(it->toScreen.Inverse().Apply(screen))) return it->graphic;
  }
  return nullptr;
}

void GuiSystem::Layout() {
  for (Canvas* canvas : SortedCanvases()) canvas->ApplyLayout();
}

void GuiSystem::RenderFrame() {
  // Runs without a renderer too, so headless raycasts work on laid-out rectangles.
  Layout();
  if (!_renderer) return;
  render::Renderer& renderer = *_renderer;
  renderer.BeginFrame(_clearColor);

  const std::vector<Canvas*> canvases = SortedCanvases();
  // Each batch must stay put until DrawAll has run: reserve so no entry moves.
  std::vector<std::vector<GraphicItem>> batches;
  batches.reserve(canvases.size());
  render::DrawList list;
  for (Canvas* canvas : canvases) {
    // Items hold raw Graphic pointers, so graphics must stay alive from here until DrawAll
    // returns.
    batches.push_back(CollectGraphics(*canvas));
    const std::vector<GraphicItem>* batch = &batches.back();
    list.Add(KeyOf(*canvas), [batch](render::Renderer& r) {
      for (const GraphicItem& item : *batch) {
        if (item.groups.alpha <= 0.0f) continue;
        if (r.ClipRect() != item.clip) r.SetClipRect(item.clip);
        item.graphic->Draw(GraphicDrawContext{r, item.toScreen, item.groups.alpha});
      }
      // Leaves no clip behind for the next entry in the list, which may belong to a listener and
      // not to a canvas.
      if (r.ClipRect()) r.SetClipRect(std::nullopt);
    });
  }
  // Must come before Sort, so that listeners' entries can land between canvases.
  OnCollectDrawEntries.Raise(list);
  list.Sort();
  list.DrawAll(renderer);
  renderer.EndFrame();
}

namespace {

// Climbs from the hit graphic to the root and takes the nearest enabled handler; a disabled one is
// passed over in favour of those further up. It returns the component, not the interface, so the
// caller can hold it in a Ref.
template <typename Handler>
scene::Component* FindHandler(Graphic* hit) {
  if (!hit) return nullptr;
  for (const scene::Transform* t = &hit->transform(); t; t = t->Parent()) {
    for (Handler* handler : t->gameObject().GetComponents<Handler>()) {
      auto* component = dynamic_cast<scene::Component*>(handler);
      if (component && component->IsActiveAndEnabled()) return component;
    }
  }
  return nullptr;
}

// The handler behind a watched component, or null once it is destroyed or switched off.
template <typename Handler>
Handler* Live(const Ref<scene::Component>& ref) {
  scene::Component* component = ref.Get();
  if (!component || !component->IsActiveAndEnabled()) return nullptr;
  // Null as well when the component lacks this interface: a press found through
  // IPointerDownHandler is later asked for IPointerUpHandler, which it need not implement.
  return dynamic_cast<Handler*>(component);
}

}  // namespace

void GuiSystem::OnPointer(const input::PointerEvent& event) {
  switch (event.kind) {
    case input::PointerEvent::Down: OnDown(event); break;
    case input::PointerEvent::Move: OnMove(event); break;
    case input::PointerEvent::Up: OnUp(event); break;
    case input::PointerEvent::Wheel: break;
  }
}

void GuiSystem::OnDown(const input::PointerEvent& event) {
  // Drops a leftover press of this finger even when the new down hits nothing, so later moves
  // can't continue it.
  _pressed.erase(event.fingerId);
  Graphic* hit = Raycast(event.screen);
  if (!hit) return;
  const bool interactable = CanvasGroup::Resolve(hit->gameObject()).interactable;
  Press press;
  press.pressPosition = event.screen;
  press.lastPosition = event.screen;
  if (interactable) {
    press.down = Ref<scene::Component>(FindHandler<IPointerDownHandler>(hit));
    press.click = Ref<scene::Component>(FindHandler<IPointerClickHandler>(hit));
  }
  press.drag = Ref<scene::Component>(FindHandler<IDragHandler>(hit));
  // The press is stored before the handler runs, and the handler may clear _pressed, so the call
  // works from a copy of the Ref.
  const Ref<scene::Component> down = press.down;
  _pressed[event.fingerId] = std::move(press);
  if (auto* handler = Live<IPointerDownHandler>(down)) {
    handler->OnPointerDown(PointerData{event.fingerId, event.screen, event.screen, {}});
  }
}

void GuiSystem::OnMove(const input::PointerEvent& event) {
  auto it = _pressed.find(event.fingerId);
  if (it == _pressed.end()) return;
  Press& press = it->second;
  // The delta is measured from the last event, not from the press. Pressed at x 100, moved to 104
  // within the threshold and then to 130 beyond it, the first drag reports 26, not 30.
  const PointerData data{event.fingerId, event.screen, press.pressPosition, event.screen - press.lastPosition};
  press.lastPosition = event.screen;
  if (!press.dragging) {
    // Without a drag handler the press stays eligible for a click however far the finger travels.
    if (!press.drag || (event.screen - press.pressPosition).Length() < kDragThreshold) return;
    // Both flags are written before any handler runs, because the press reference may dangle
    // afterwards.
    press.dragging = true;
    press.clickEligible = false;
    const Ref<scene::Component> drag = press.drag;
    if (auto* begin = Live<IBeginDragHandler>(drag)) begin->OnBeginDrag(data);
    // The begin handler may have destroyed anything, this finger's press included.
    if (auto* handler = Live<IDragHandler>(drag)) handler->OnDrag(data);
    return;
  }
  const Ref<scene::Component> drag = press.drag;
  if (auto* handler = Live<IDragHandler>(drag)) handler->OnDrag(data);
}

void GuiSystem::OnUp(const input::PointerEvent& event) {
  auto it = _pressed.find(event.fingerId);
  if (it == _pressed.end()) return;
  // Taken out of the map before any handler runs, so handlers can change _pressed freely.
  const Press press = std::move(it->second);
  _pressed.erase(it);
  const PointerData data{event.fingerId, event.screen, press.pressPosition, event.screen - press.lastPosition};
  if (auto* handler = Live<IPointerUpHandler>(press.down)) handler->OnPointerUp(data);
  if (press.clickEligible && press.click) {
    // Raycasts again because the up handler may have changed the scene. The handlers are compared,
    // not the graphics, so pressing a button's icon and releasing over its background still clicks
    // when both lead to the same handler.
    Graphic* hit = Raycast(event.screen);
    if (hit && FindHandler<IPointerClickHandler>(hit) == press.click.Get() &&
        CanvasGroup::Resolve(hit->gameObject()).interactable) {
      if (auto* handler = Live<IPointerClickHandler>(press.click)) handler->OnPointerClick();
    }
  }
  if (press.dragging) {
    if (auto* handler = Live<IEndDragHandler>(press.drag)) handler->OnEndDrag(data);
  }
}

}  // namespace platform::gui
