/*
 * Keeps one OnShowingChanged connection per registered view beside the base class's list, and
 * answers the showing queries by walking that list afresh.
 */
#include "game/ui/kit/ui_view_registrator.h"

#include "platform/base/bind_weak.h"

namespace game {

void UIViewRegistrator::Subscribe(IUIView* view) {
  // A second connection for the same view would raise the registry's event twice per change.
  if (!view || _showingConnections.contains(view)) return;
  _showingConnections.emplace(view, view->OnShowingChanged.Subscribe(platform::BindWeak(
                                        this, [](UIViewRegistrator& registry) { registry.OnShowingChanged.Raise(); })));
}

bool UIViewRegistrator::Registrate(IUIView* const& view) {
  IUIView* added = view;
  if (Contains(added)) return false;
  Subscribe(added);
  return Registrator<IUIView*>::Registrate(added);
}

void UIViewRegistrator::Registrate(const std::vector<IUIView*>& views) {
  const std::vector<IUIView*> incoming = views;
  for (IUIView* view : incoming) {
    if (!Contains(view)) Subscribe(view);
  }
  Registrator<IUIView*>::Registrate(incoming);
}

bool UIViewRegistrator::UnRegistrate(IUIView* const& view) {
  // The reference may point into the list the base call shrinks, so the pointer is copied first to
  // stay valid as the map key.
  IUIView* removed = view;
  if (!Registrator<IUIView*>::UnRegistrate(removed)) return false;
  _showingConnections.erase(removed);
  return true;
}

bool UIViewRegistrator::IsAnyShowing() const {
  for (IUIView* view : Registers()) {
    if (view && view->IsShowing()) return true;
  }
  return false;
}

bool UIViewRegistrator::IsAllHided() const { return !IsAnyShowing(); }

}  // namespace game
