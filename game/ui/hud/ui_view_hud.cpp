/*
 * Animates one HUD element in and out around a remembered layout position. Init records that
 * position once, and both ShowHUD and HideHUD make sure it is recorded before they move anything.
 * A show scales and fades the element in at that place; a hide moves it out, fades it and then
 * turns taps off. Restore reaches the shown state at once, without animation.
 */
#include "game/ui/hud/ui_view_hud.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/gui_tweens.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

platform::gui::CanvasGroup& UIViewHUD::Group() {
  if (auto* group = gameObject().GetComponent<platform::gui::CanvasGroup>()) return *group;
  return gameObject().AddComponent<platform::gui::CanvasGroup>();
}

platform::gui::RectTransform* UIViewHUD::Rect() const {
  return gameObject().GetComponent<platform::gui::RectTransform>();
}

// Only the first call records: a later one could find the element already moved by a hide and take
// that for its layout place.
void UIViewHUD::Init() {
  if (_isInitialized) return;
  _isInitialized = true;
  if (auto* rect = Rect()) _startPosition = rect->AnchoredPosition();
}

void UIViewHUD::ResetPosition() {
  Init();
  if (auto* rect = Rect()) rect->SetAnchoredPosition(_startPosition);
}

void UIViewHUD::Restore() {
  auto& group = Group();
  platform::tween::KillTweensOf(group);
  if (auto* rect = Rect()) platform::tween::KillTweensOf(*rect);
  ResetPosition();
  transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  group.SetAlpha(1.0f);
  group.SetInteractable(true);
  group.SetBlocksRaycasts(true);
}

void UIViewHUD::EnableHUD(bool trigger) {
  _isHUDEnabled = trigger;
  gameObject().SetActive(trigger);
}

void UIViewHUD::ShowHUD(std::function<void()> callback) {
  // A disabled element still calls back, at once, so a caller waiting for the show to end is not
  // left hanging.
  if (!_isHUDEnabled) {
    gameObject().SetActive(false);
    if (callback) callback();
    return;
  }
  auto& group = Group();
  // HideHUD's sequence targets this group too; left running, it would end by switching taps off on
  // an element that is showing again.
  platform::tween::KillTweensOf(group);
  transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  ResetPosition();
  group.SetInteractable(true);
  group.SetBlocksRaycasts(true);
  auto sequence = platform::tween::Sequence::Create();
  auto scale = platform::tween::ScaleTo(transform(), 1.0f, kSeconds);
  scale->SetEase(platform::tween::Ease::OutBounce);
  auto fade = platform::tween::FadeTo(group, 1.0f, kSeconds);
  fade->SetEase(platform::tween::Ease::OutBounce);
  sequence->Append(scale).Join(fade);
  sequence->SetTarget(transform());
  if (callback) sequence->OnComplete(std::move(callback));
}

void UIViewHUD::HideHUD(std::function<void()> callback) {
  if (!_isHUDEnabled) {
    gameObject().SetActive(false);
    if (callback) callback();
    return;
  }
  Init();
  auto* rect = Rect();
  auto& group = Group();
  platform::tween::KillTweensOf(group);
  auto sequence = platform::tween::Sequence::Create();
  if (rect) {
    platform::tween::KillTweensOf(*rect);
    const platform::Vector2 now = rect->AnchoredPosition();
    const platform::Vector2 size = rect->SizeDelta();
    // The comparisons are exact, so a value such as 0.5 leaves the axis where it is. With start x
    // -20 and size 200 by 100, x -1 gives -20 - 100 = -120 and y 1 gives 50.
    const float x = DestinationOut.x == -1.0f ? _startPosition.x - size.x * 0.5f : DestinationOut.x == 1.0f ? 0.0f : now.x;
    const float y = DestinationOut.y == -1.0f ? 0.0f : DestinationOut.y == 1.0f ? size.y * 0.5f : now.y;
    auto move = platform::tween::AnchorMoveTo(*rect, {x, y}, kSeconds);
    move->SetEase(platform::tween::Ease::OutQuart);
    sequence->Append(move);
  }
  auto fade = platform::tween::FadeTo(group, 0.0f, kSeconds);
  fade->SetEase(platform::tween::Ease::OutQuart);
  // The fade runs alongside the move; without a rectangle there is no move to join, so it becomes
  // the sequence's first step.
  if (rect) {
    sequence->Join(fade);
  } else {
    sequence->Append(fade);
  }
  sequence->SetTarget(group);
  // The group is held through a Ref and checked, as it may be gone by the time this runs.
  sequence->OnComplete([target = platform::Ref<platform::gui::CanvasGroup>(&group), callback = std::move(callback)] {
    if (target) {
      target->SetInteractable(false);
      target->SetBlocksRaycasts(false);
    }
    if (callback) callback();
  });
}

}  // namespace game
