#pragma once
// The two runtime view models that adopt canvases of the UI root instead of container templates:
// EffectScreenViewModel (the effect canvas, which becomes the game-effect container's root) and
// NavigationScreenViewModel (the tab bar). Both make their view in Initialize and add it to the
// screen container, so its buttons and labels are wired and it counts among the screens.
//
//   viewModelService->Initialize();   // the runtime list builds both, in order
//
// The canvases are never hidden or disposed before shut-down; Dispose (at shut-down) takes them
// out of the screen container first. Main thread only.
#include <memory>

#include "game/ui/views/ui_root.h"
#include "game/ui/views/view_effect_service.h"
#include "game/ui/views/view_screen_service.h"
#include "game/ui/views/view_service.h"
#include "game/ui/vm/view_model.h"

namespace game {

class EffectScreenViewModel final : public ViewModel<EffectCanvas> {
 public:
  using Inject = platform::di::Deps<ViewService, ViewScreenService, ViewEffectService>;
  // ArgumentNullException naming the missing type.
  EffectScreenViewModel(std::shared_ptr<ViewService> viewService, std::shared_ptr<ViewScreenService> viewScreenService,
                        std::shared_ptr<ViewEffectService> viewEffectService);

  using ViewModel<EffectCanvas>::Initialize;
  void Initialize() override { CreateView(); }

 protected:
  EffectCanvas& GetView() override;
  void SubscribeView() override;
  void UnSubscribeView() override;
  void OnViewCreated() override;

 private:
  std::shared_ptr<ViewService> _viewService;
  std::shared_ptr<ViewScreenService> _viewScreenService;
  std::shared_ptr<ViewEffectService> _viewEffectService;
};

class NavigationScreenViewModel final : public ViewModel<NavigationCanvas> {
 public:
  using Inject = platform::di::Deps<ViewService, ViewScreenService>;
  NavigationScreenViewModel(std::shared_ptr<ViewService> viewService, std::shared_ptr<ViewScreenService> viewScreenService);

  using ViewModel<NavigationCanvas>::Initialize;
  void Initialize() override { CreateView(); }

 protected:
  NavigationCanvas& GetView() override;
  void SubscribeView() override;
  void UnSubscribeView() override;

 private:
  std::shared_ptr<ViewService> _viewService;
  std::shared_ptr<ViewScreenService> _viewScreenService;
};

}  // namespace game
