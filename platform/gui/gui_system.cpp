#include "platform/gui/gui_system.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/base/exceptions.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/pointer_handlers.h"
#include "platform/gui/rect_transform.h"
#include "platform/input/input_queue.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace platform::gui {

namespace {

GuiSystem* g_current = nullptr;

render::SortKey KeyOf(const Canvas& canvas) {
  return {0, canvas.SortingOrder(), canvas.CameraDistance(), static_cast<int64_t>(canvas.gameObject().CreationIndex())};
}

void CollectNode(const scene::Transform& node, const Matrix2D& toScreen, GroupState groups, Canvas& canvas,
                 std::vector<GraphicItem>& out) {
  for (const CanvasGroup* group : node.gameObject().GetComponents<CanvasGroup>()) groups = groups.Then(*group);
  for (Graphic* graphic : node.gameObject().GetComponents<Graphic>()) {
    if (graphic->IsActiveAndEnabled()) out.push_back({graphic, &canvas, toScreen, groups});
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    const scene::Transform* child = node.Child(i);
    if (!child->gameObject().ActiveSelf()) continue;
    CollectNode(*child, toScreen * UiLocalMatrix(*child), groups, canvas, out);
  }
}

}  // namespace

GuiSystem::GuiSystem(app::Engine& engine, input::InputQueue* input) : _engine(engine) {
  if (g_current) throw InvalidOperationException("GuiSystem: only one may exist at a time (one per engine)");
  g_current = this;
  // Removed in the destructor, so the raw `this` never outlives the system.
  _handler = _engine.AddPhaseHandler(app::FramePhase::Render, [this] { RenderFrame(); });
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

void GuiSystem::ListenTo(input::InputQueue& input) {
  _pressed.clear();
  // The connection is dropped with the system; the queue's events never reach a dead one.
  _input = input.OnPointer.Subscribe([this](const input::PointerEvent& e) { OnPointer(e); });
}

std::vector<Canvas*> GuiSystem::SortedCanvases() const {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : Canvas::All()) {
    if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvases.push_back(canvas);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return render::DrawsBefore(KeyOf(*a), KeyOf(*b)); });
  return canvases;
}

std::vector<GraphicItem> GuiSystem::CollectGraphics(Canvas& canvas) const {
  std::vector<GraphicItem> items;
  GroupState above;
  if (const scene::Transform* parent = canvas.transform().Parent()) above = CanvasGroup::Resolve(parent->gameObject());
  CollectNode(canvas.transform(), canvas.CanvasToScreen(), above, canvas, items);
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

Graphic* GuiSystem::Raycast(Vector2 screen) const {
  const std::vector<GraphicItem> items = CollectGraphics();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->graphic->RaycastTarget() || !it->groups.blocksRaycasts) continue;
    if (it->toScreen.Determinant() == 0.0f) continue;
    if (it->graphic->Contains(it->toScreen.Inverse().Apply(screen))) return it->graphic;
  }
  return nullptr;
}

void GuiSystem::Layout() {
  for (Canvas* canvas : SortedCanvases()) canvas->ApplyLayout();
}

void GuiSystem::RenderFrame() {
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
    batches.push_back(CollectGraphics(*canvas));
    const std::vector<GraphicItem>* batch = &batches.back();
    list.Add(KeyOf(*canvas), [batch](render::Renderer& r) {
      for (const GraphicItem& item : *batch) {
        if (item.groups.alpha <= 0.0f) continue;
        item.graphic->Draw(GraphicDrawContext{r, item.toScreen, item.groups.alpha});
      }
    });
  }
  OnCollectDrawEntries.Raise(list);
  list.Sort();
  list.DrawAll(renderer);
  renderer.EndFrame();
}

scene::Component* GuiSystem::FindClickHandler(Graphic* hit) {
  if (!hit) return nullptr;
  for (const scene::Transform* t = &hit->transform(); t; t = t->Parent()) {
    for (IPointerClickHandler* handler : t->gameObject().GetComponents<IPointerClickHandler>()) {
      auto* component = dynamic_cast<scene::Component*>(handler);
      if (component && component->IsActiveAndEnabled()) return component;
    }
  }
  return nullptr;
}

void GuiSystem::OnPointer(const input::PointerEvent& event) {
  if (event.kind == input::PointerEvent::Down) {
    Graphic* hit = Raycast(event.screen);
    scene::Component* handler = FindClickHandler(hit);
    if (handler && CanvasGroup::Resolve(hit->gameObject()).interactable) {
      _pressed[event.fingerId] = Ref<scene::Component>(handler);
    } else {
      _pressed.erase(event.fingerId);
    }
    return;
  }
  if (event.kind != input::PointerEvent::Up) return;
  auto it = _pressed.find(event.fingerId);
  if (it == _pressed.end()) return;
  const Ref<scene::Component> pressed = it->second;
  _pressed.erase(it);
  if (!pressed) return;
  Graphic* hit = Raycast(event.screen);
  if (FindClickHandler(hit) != pressed.Get() || !CanvasGroup::Resolve(hit->gameObject()).interactable) return;
  if (auto* handler = dynamic_cast<IPointerClickHandler*>(pressed.Get())) handler->OnPointerClick();
}

}  // namespace platform::gui
