#pragma once
// ViewService: knows the UI root and gives the dialog and screen containers their roots.
//
//   viewService->Initialize(uiRoot);                  // once, by the view builder
//   platform::Rect banner = viewService->GetBannerRect();   // world size of the banner strip
//   if (viewService->IsSafeViewShowing()) ...         // a finish or rate-us dialog is up
//
// GetBannerRect is centred on the origin: x = -width / 2, y = -height / 2, in world units under the
// current camera (the strip shrinks in world units when the camera zooms in). Before Initialize it
// is the empty rectangle. The level's shapes find the same strip through IDynamicBottomSource.
// Main thread only.
#include <memory>

#include "game/level/resources/i_dynamic_bottom_source.h"
#include "game/ui/views/ui_root.h"
#include "game/ui/views/view_dialog_service.h"
#include "game/ui/views/view_screen_service.h"
#include "platform/base/rect.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"

namespace game {

class ViewService final : public IDynamicBottomSource {
 public:
  using Inject = platform::di::Deps<ViewDialogService, ViewScreenService>;
  // ArgumentNullException naming the missing type.
  ViewService(std::shared_ptr<ViewDialogService> viewDialogService, std::shared_ptr<ViewScreenService> viewScreenService);

  void Initialize(UIRoot& root);
  UIRoot* Root() const { return _root.Get(); }
  platform::Rect GetBannerRect() const;
  // The dynamic canvas's banner strip; null before Initialize.
  platform::gui::RectTransform* DynamicBottom() const override;
  bool IsSafeViewShowing() const { return _viewDialogService->IsSafeDialogShowing(); }

  ViewDialogService& Dialogs() const { return *_viewDialogService; }
  ViewScreenService& Screens() const { return *_viewScreenService; }

 private:
  std::shared_ptr<ViewDialogService> _viewDialogService;
  std::shared_ptr<ViewScreenService> _viewScreenService;
  platform::Ref<UIRoot> _root;
};

}  // namespace game
