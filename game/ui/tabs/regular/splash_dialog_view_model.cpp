/*
 * Turns a finished picture into two tween sequences over the dialog's parts and hands them to the
 * caller to play. DoShow lays the window over the picture and resets the parts at once, then
 * describes the fade, growth and streaks on one timeline. DoHide moves the window out to the
 * dynamic canvas, fades the dialog and flies the window, with a kill callback that brings it back.
 * Both reach the dialog through View, which creates a hidden one when there is none.
 */
#include "game/ui/tabs/regular/splash_dialog_view_model.h"

#include <cmath>

#include "game/core/utils/engine/fade_extensions.h"
#include "game/core/utils/engine/image_extensions.h"
#include "game/level/vfx/play_transform.h"
#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/gui_tweens.h"
#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 0.33f;
constexpr float kBlickStart = 0.16f;
constexpr float kBlickGrowSeconds = 0.66f;
constexpr float kBlickAppearSeconds = 0.16f;
// Equals kBlickStart + kBlickGrowSeconds (0.16 + 0.66), so a streak begins to fade exactly when it
// reaches full width; change them together.
constexpr float kBlickFadeStart = 0.82f;
constexpr float kBlickFadeSeconds = 0.66f;
constexpr float kShowWaitSeconds = 0.33f;  // the streaks end at 1.48 s, the show at 1.81 s
constexpr float kHideFadeSeconds = 0.16f;
constexpr float kAboveBackSeconds = 0.69f;

void SetAlpha(platform::gui::Image* image, float alpha) {
  if (image) FadeExtensions::SetAlpha(*image, alpha);
}

void SetScale(platform::gui::Image* image, platform::Vector3 scale) {
  if (image) image->transform().SetLocalScale(scale);
}

}  // namespace

SplashDialogViewModel::SplashDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                             std::shared_ptr<ViewService> viewService)
    : ViewModelDialog<SplashDialog>(std::move(viewDialogService)),
      _viewService(ClassExtensions::ThrowIfNull(viewService)) {}

void SplashDialogViewModel::Dispose() {
  if (_isDisposed) return;
  // Set before the base call, so a nested Dispose returns at once.
  _isDisposed = true;
  ViewModelDialog<SplashDialog>::Dispose();
}

SplashDialog& SplashDialogViewModel::View() {
  if (!ModelView()) EnableView(false);
  return *ModelView();
}

// The setup up to the first Insert happens during the call, not when the sequence plays. The
// dialog's own alpha is not reset here: its fade starts from whatever value it has.
std::shared_ptr<platform::tween::Tween> SplashDialogViewModel::DoShow(const platform::gui::Image& target, float width,
                                                                      float height, float x, float y) {
  SplashDialog& view = View();
  // No target of its own: the tab nests it in its refresh, and each part's tween dies with its part.
  auto sequence = platform::tween::Sequence::Create();
  platform::scene::Transform* window = view.Window();
  if (auto* background = view.Background()) ImageExtensions::Copy(*background, target);
  if (window) {
    if (auto* rect = window->gameObject().GetComponent<platform::gui::RectTransform>(); rect && window->Parent()) {
      // World units to the window's own canvas units, through its parent as the UI lays it out.
      const platform::Matrix2D toLocal = platform::gui::UiWorldMatrix(*window->Parent()).Inverse();
      // Two corners are converted and subtracted, so the parent's offset cancels out and its scale
      // remains. Under an unrotated parent scaled by 2, a width of 3 around x = 10 spans 8.5 to
      // 11.5, which becomes 4.25 to 5.75, or 1.5 local units.
      const platform::Vector2 low = toLocal.Apply({x - width * 0.5f, y - height * 0.5f});
      const platform::Vector2 high = toLocal.Apply({x + width * 0.5f, y + height * 0.5f});
      // A mirrored parent swaps the corners; the absolute value keeps the size positive.
      rect->SetSizeDelta({std::abs(high.x - low.x), std::abs(high.y - low.y)});
    }
    PlayTransform::SetWorldPosition(*window, {x, y, 0.0f});
    // Undoes the growth to kWindowScale left by an earlier show.
    window->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  SetAlpha(view.Above(), kAboveAlpha);
  for (auto* blick : {view.BlickUp(), view.BlickDown()}) {
    SetAlpha(blick, 0.0f);
    // Zero width at full height: the streaks stretch sideways only.
    SetScale(blick, {0.0f, 1.0f, 1.0f});
  }

  if (auto* group = view.CanvasGroup()) sequence->Insert(0.0f, platform::tween::FadeTo(*group, 1.0f, kFadeSeconds));
  if (window) sequence->Insert(0.0f, platform::tween::ScaleTo(*window, kWindowScale, kFadeSeconds));
  if (auto* above = view.Above()) sequence->Insert(0.0f, platform::tween::FadeTo(*above, 0.0f, kFadeSeconds));
  for (auto* blick : {view.BlickUp(), view.BlickDown()}) {
    if (!blick) continue;
    sequence->Insert(kBlickStart,
                     platform::tween::ScaleTo(blick->transform(), {kBlickScale, 1.0f, 1.0f}, kBlickGrowSeconds));
    sequence->Insert(kBlickStart, platform::tween::FadeTo(*blick, 1.0f, kBlickAppearSeconds));
    sequence->Insert(kBlickFadeStart, platform::tween::FadeTo(*blick, 0.0f, kBlickFadeSeconds));
  }
  // The wait after the streaks: the show lasts its whole time whichever parts the template has.
  sequence->InsertCallback(kBlickFadeStart + kBlickFadeSeconds + kShowWaitSeconds, [] {});
  return sequence;
}

std::shared_ptr<platform::tween::Tween> SplashDialogViewModel::DoHide(platform::Vector3 from, platform::Vector3 to) {
  SplashDialog& view = View();
  auto sequence = platform::tween::Sequence::Create();
  sequence->SetTarget(view);
  platform::scene::Transform* window = view.Window();
  UIRoot* root = _viewService->Root();
  platform::scene::Transform* above = root && root->DynamicCanvas() ? root->DynamicCanvas()->VFXRoot() : nullptr;
  // Without a VFXRoot, or when the window is the dialog's own node, it stays put and fades with
  // the dialog's group.
  if (window && above && window != &view.transform()) {
    const platform::Vector3 position = PlayTransform::WorldPosition(*window);
    window->SetParent(above, true);
    PlayTransform::SetWorldPosition(*window, position);
  }
  if (auto* group = view.CanvasGroup()) sequence->Insert(0.0f, platform::tween::FadeTo(*group, 0.0f, kHideFadeSeconds));
  if (auto* glare = view.Above()) sequence->Insert(0.0f, platform::tween::FadeTo(*glare, kAboveAlpha, kAboveBackSeconds));
  if (auto* picture = view.BackgroundCanvasGroup()) {
    sequence->Insert(0.0f, platform::tween::FadeTo(*picture, 0.0f, kHideSeconds));
  }
  if (window) sequence->Insert(0.0f, PlayTransform::AnimatePath(*window, from, to, -1.0f, nullptr));
  // The view may be gone by the time the sequence is killed, so the callback holds a Ref and
  // checks it.
  platform::Ref<SplashDialog> ref(&view);
  // Tied to the kill and not to completion, so a flight cut short also gives the window back.
  sequence->OnKill([ref] {
    if (auto* splash = ref.Get()) splash->ReturnWindow();
  });
  return sequence;
}

}  // namespace game
