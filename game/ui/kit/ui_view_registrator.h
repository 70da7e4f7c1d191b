#pragma once
// UIViewRegistrator: a registry of live views that answers whether any of them shows, and re-raises
// each registered view's OnShowingChanged as its own. The base of the view containers.
//
//   UIViewRegistrator dialogs;
//   dialogs.Registrate(&livesDialog);              // subscribes to its OnShowingChanged
//   dialogs.IsAllHided();                          // true when empty
//   dialogs.IsShowing<LivesDialog>();              // the first registered LivesDialog's IsShowing
//   dialogs.UnRegistrate(&livesDialog);            // unsubscribes
//
// Items are raw pointers: a view leaves the registry when it is disposed or destroyed (its
// OnDisposed), which its container arranges. Main thread only.
#include <unordered_map>
#include <vector>

#include "game/core/containers/registrator.h"
#include "game/ui/kit/i_ui_view.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"

namespace game {

class UIViewRegistrator : public Registrator<IUIView*>, public platform::Trackable {
 public:
  ~UIViewRegistrator() override = default;

  using Registrator<IUIView*>::Registrate;
  bool Registrate(IUIView* const& view) override;
  void Registrate(const std::vector<IUIView*>& views) override;
  bool UnRegistrate(IUIView* const& view) override;

  bool IsAnyShowing() const;
  bool IsAllHided() const;
  template <typename M>
  bool IsShowing() const {
    M* view = nullptr;
    return ContainsType<M>(view) && view->IsShowing();
  }

  platform::Event<> OnShowingChanged;

 private:
  void Subscribe(IUIView* view);

  std::unordered_map<IUIView*, platform::ScopedConnection> _showingConnections;
};

}  // namespace game
