#pragma once
// SplashDialogViewModel: plays the splash of a completed polaroid picture for the regular tab.
//
//   auto splash = viewModelService->GetOrCreateIfNotExist<SplashDialogViewModel>();
//   splash->EnableView(false);                                          // made, hidden
//   sequence->Append(splash->DoShow(picture, width, height, x, y));     // 1.81 s over the picture
//   ... splash->DoHide(picturePoint, roomsButtonPoint);                 // flies off, fades out
//   splash->Dispose();                                                  // when the refresh ends
//
// DoShow(target, width, height, x, y): the window takes the target's look (ImageExtensions::Copy),
// the size of `width` x `height` world units and its centre at world (x, y); measured from its start:
// the dialog fades in over 0.33 s while the window grows to 1.2 and the glare (Above) fades from 0.75
// to 0; from 0.16 s to 0.82 s both streaks stretch to 5 times their width, reaching full alpha by
// 0.32 s; from 0.82 s to 1.48 s they fade out; then 0.33 s of waiting. The sizes are world units,
// not the picture's canvas units, so the copy covers the picture whatever the two canvases' scales.
//
// DoHide(from, to): the window moves above the dialogs (the dynamic canvas's VFXRoot) and, together,
// the dialog fades out in 0.16 s, the glare comes back to 0.75 in 0.69 s, the picture fades out in
// 1.99 s and the window flies from `from` to `to` (PlayTransform::AnimatePath); however the hide ends
// the window goes back under the dialog.
//
// Their tweens target the view's parts (DoHide's also the view), so they die with them. Without a
// view (never enabled, or disposed) they build one, hidden. Lifetime: from its request to Dispose, which the regular tab
// calls when its refresh ends; a second Dispose does nothing. Main thread only.
#include <memory>

#include "game/ui/tabs/regular/splash_dialog.h"
#include "game/ui/views/view_service.h"
#include "game/ui/vm/view_model_dialog.h"
#include "platform/base/vector.h"
#include "platform/di/deps.h"
#include "platform/tween/tween.h"

namespace game {

class SplashDialogViewModel final : public ViewModelDialog<SplashDialog> {
 public:
  static constexpr float kShowSeconds = 1.81f;
  static constexpr float kHideSeconds = 1.99f;
  static constexpr float kAboveAlpha = 0.75f;
  static constexpr float kWindowScale = 1.2f;
  static constexpr float kBlickScale = 5.0f;

  using Inject = platform::di::Deps<ViewDialogService, ViewService>;
  // ArgumentNullException naming the missing type.
  SplashDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService, std::shared_ptr<ViewService> viewService);

  std::shared_ptr<platform::tween::Tween> DoShow(const platform::gui::Image& target, float width, float height, float x,
                                                 float y);
  std::shared_ptr<platform::tween::Tween> DoHide(platform::Vector3 from, platform::Vector3 to);

  void Dispose() override;
  bool IsDisposed() const { return _isDisposed; }

 private:
  SplashDialog& View();

  std::shared_ptr<ViewService> _viewService;
  bool _isDisposed = false;
};

}  // namespace game
