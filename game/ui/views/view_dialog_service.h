#pragma once
// ViewDialogService: the container of dialog views (IViewDialog) under the dynamic canvas's dialogs
// root. IsAllHided (no dialog shows) is what gameplay ticks and pause ask, through IDialogsShowState.
//
//   auto& dialog = viewDialogService->GetOrCreateIfNotExist<LivesDialog>();
//   if (viewDialogService->IsAllHided()) ...
//   if (viewDialogService->IsSafeDialogShowing()) ...   // a finish or rate-us dialog is up
//
// "Safe" dialogs are the ones over which losing focus must not pause or punish the player: the two
// finish dialogs and the rate-us dialog. Their views say so by carrying the ISafeDialog marker.
#include <memory>

#include "game/level/play/gameplay_collaborators.h"
#include "game/ui/views/view_container.h"
#include "platform/di/container.h"

namespace game {

// Marks FinishRegularDialog, FinishStuffDialog and RateUsDialog.
class ISafeDialog : public virtual IViewDialog {};

class ViewDialogService final : public ViewContainer<IViewDialog>, public IDialogsShowState {
 public:
  using Inject = platform::di::Deps<CreateManager, platform::di::Optional<ViewElementsService>>;
  explicit ViewDialogService(std::shared_ptr<CreateManager> createManager,
                             std::shared_ptr<ViewElementsService> viewElementsService = nullptr)
      : ViewContainer<IViewDialog>(std::move(createManager), std::move(viewElementsService)) {}

  bool IsAllHided() const override { return UIViewRegistrator::IsAllHided(); }
  // True while a registered safe dialog shows.
  bool IsSafeDialogShowing() const;
};

}  // namespace game
