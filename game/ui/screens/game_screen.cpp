/*
 * Switches a running level's screen between its two contents and hides or restores the HUD inside
 * them. GameScreen turns one content on and the other off through Enable, which also undoes an
 * earlier hide. Button clicks reach a content through the subscriptions made in Bind and leave
 * again as the content's own events. Pointers handed to Bind may be null, so the code here checks
 * them before use.
 */
#include "game/ui/screens/game_screen.h"

#include <string>

#include "platform/app/log.h"
#include "platform/base/bind_weak.h"
#include "platform/scene/game_object.h"
#include "platform/tween/gui_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

// The restore runs for either value of trigger, so a content that is switched off is already whole
// when it comes back.
void UIViewScreenHUD::Enable(bool trigger) {
  // A content switched back on after a hide is whole again: no fade left running, taps back.
  if (_isHUDHidden) {
    _isHUDHidden = false;
    platform::gui::CanvasGroup& group = Group();
    // A fade still running would go on lowering the alpha after it is set to 1, and its OnComplete
    // would turn the taps off again.
    platform::tween::KillTweensOf(group);
    group.SetAlpha(1.0f);
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
  }
  for (auto* element : Hud()) element->Restore();
  gameObject().SetActive(trigger);
}

// Looks at direct children only and searches again on each call, so elements added or removed
// since are taken into account.
std::vector<UIViewHUD*> UIViewScreenHUD::Hud() const {
  std::vector<UIViewHUD*> hud;
  for (size_t i = 0; i < transform().ChildCount(); ++i) {
    if (auto* element = transform().Child(i)->gameObject().GetComponent<UIViewHUD>()) hud.push_back(element);
  }
  return hud;
}

void UIViewScreenHUD::ShowHUD() {
  for (auto* element : Hud()) element->ShowHUD(nullptr);
}

void UIViewScreenHUD::HideHUD() {
  if (_isHUDHidden) return;
  _isHUDHidden = true;
  if (auto hud = Hud(); !hud.empty()) {
    for (auto* element : hud) element->HideHUD(nullptr);
    return;
  }
  platform::gui::CanvasGroup& group = Group();
  platform::tween::KillTweensOf(group);
  // The fade can outlast the content, so the callback holds a Ref and tests it instead of using
  // the raw reference. Taps stay on until the fade ends.
  platform::Ref<platform::gui::CanvasGroup> target(&group);
  platform::tween::FadeTo(group, 0.0f, kHideSeconds)->SetEase(platform::tween::Ease::OutQuart).OnComplete([target] {
    if (!target) return;
    target->SetInteractable(false);
    target->SetBlocksRaycasts(false);
  });
}

platform::gui::CanvasGroup& UIViewScreenHUD::Group() {
  if (auto* group = gameObject().GetComponent<platform::gui::CanvasGroup>()) return *group;
  return gameObject().AddComponent<platform::gui::CanvasGroup>();
}

bool UIViewScreenHUD::IsEnabled() const { return gameObject().ActiveSelf(); }

void ContentRegular::Bind(UIButtonComponent* pause, LevelProgressHUD* progress, LevelTimerHUD* timer) {
  _pause = pause;
  _progress = progress;
  _timer = timer;
  // Dropped even when the new pause is null, or the old button would still raise this content's
  // event.
  _pauseClicked.Disconnect();
  if (pause) {
    _pauseClicked = pause->OnButtonClicked.Subscribe(platform::BindWeak(this, &ContentRegular::OnPauseButtonClick));
  }
}

void ContentRegular::BindBoosters(AddTimeBoosterHUD* addTime, HelpFindBoosterHUD* helpFind,
                                  ProjectorBoosterHUD* projector) {
  _addTime = addTime;
  _helpFind = helpFind;
  _projector = projector;
}

void ContentStuff::Bind(UIButtonComponent* pause, UIButtonComponent* home, UIStuffLives* lives,
                        platform::scene::Transform* goalsGrid) {
  _pause = pause;
  _home = home;
  _lives = lives;
  _goalsGrid = goalsGrid;
  _pauseClicked.Disconnect();
  _homeClicked.Disconnect();
  if (pause) {
    _pauseClicked = pause->OnButtonClicked.Subscribe(platform::BindWeak(this, &ContentStuff::OnPauseButtonClick));
  }
  if (home) _homeClicked = home->OnButtonClicked.Subscribe(platform::BindWeak(this, &ContentStuff::OnHomeButtonClick));
}

void GameScreen::Bind(platform::gui::CanvasGroup* contentCanvasGroup, platform::scene::Transform* vfxRoot,
                      game::ContentRegular* contentRegular, game::ContentStuff* contentStuff) {
  _contentCanvasGroup = contentCanvasGroup;
  _vfxRoot = vfxRoot;
  _contentRegular = contentRegular;
  _contentStuff = contentStuff;
}

namespace {

// Takes the booster button as a plain component and finds the UIViewHUD on the same game object; a
// missing button or HUD is skipped.
void EnableHUDOf(platform::scene::Component* element, bool trigger) {
  if (!element) return;
  if (auto* hud = element->gameObject().GetComponent<UIViewHUD>()) hud->EnableHUD(trigger);
}

}  // namespace

void GameScreen::SetStateToRegular() {
  if (auto* content = _contentRegular.Get()) {
    EnableHUDOf(content->AddTimeBooster(), true);
    EnableHUDOf(content->HelpFindBooster(), true);
    EnableHUDOf(content->ProjectorBooster(), false);
    content->Enable(true);
  }
  if (auto* content = _contentStuff.Get()) content->Enable(false);
}

void GameScreen::SetStateToStuff() {
  if (auto* content = _contentRegular.Get()) content->Enable(false);
  if (auto* content = _contentStuff.Get()) content->Enable(true);
}

// A null screen is handled like a missing group: with owner "Drag" the warning starts with
// "[Drag]" and the result is null, which the caller must check.
platform::gui::CanvasGroup* DragFadedHud(const GameScreen* screen, const char* owner) {
  platform::gui::CanvasGroup* hud = screen ? screen->ContentCanvasGroup() : nullptr;
  if (!hud) {
    platform::Log::Warning(std::string("[") + owner +
                           "] The game screen has no content canvas group: the HUD stays while dragging");
  }
  return hud;
}

}  // namespace game
