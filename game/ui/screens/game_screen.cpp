#include "game/ui/screens/game_screen.h"

#include "platform/scene/game_object.h"

namespace game {

void UIViewScreenHUD::Enable(bool trigger) { gameObject().SetActive(trigger); }

bool UIViewScreenHUD::IsEnabled() const { return gameObject().ActiveSelf(); }

void ContentRegular::Bind(UIButtonComponent* pause, LevelProgressHUD* progress, LevelTimerHUD* timer) {
  _pause = pause;
  _progress = progress;
  _timer = timer;
  _pauseClicked.Disconnect();
  platform::Ref<ContentRegular> self(this);
  if (pause) _pauseClicked = pause->OnButtonClicked.Subscribe([self] {
    if (auto* content = self.Get()) content->OnPauseButtonClick();
  });
}

void ContentStuff::Bind(UIButtonComponent* pause, UIButtonComponent* home, UIStuffLives* lives,
                        platform::scene::Transform* goalsGrid) {
  _pause = pause;
  _home = home;
  _lives = lives;
  _goalsGrid = goalsGrid;
  _pauseClicked.Disconnect();
  _homeClicked.Disconnect();
  platform::Ref<ContentStuff> self(this);
  if (pause) _pauseClicked = pause->OnButtonClicked.Subscribe([self] {
    if (auto* content = self.Get()) content->OnPauseButtonClick();
  });
  if (home) _homeClicked = home->OnButtonClicked.Subscribe([self] {
    if (auto* content = self.Get()) content->OnHomeButtonClick();
  });
}

void GameScreen::Bind(platform::gui::CanvasGroup* contentCanvasGroup, platform::scene::Transform* vfxRoot,
                      game::ContentRegular* contentRegular, game::ContentStuff* contentStuff) {
  _contentCanvasGroup = contentCanvasGroup;
  _vfxRoot = vfxRoot;
  _contentRegular = contentRegular;
  _contentStuff = contentStuff;
}

void GameScreen::SetStateToRegular() {
  // FIXME: the add-time and help-find booster elements join here once the booster services exist.
  if (auto* content = _contentRegular.Get()) content->Enable(true);
  if (auto* content = _contentStuff.Get()) content->Enable(false);
}

void GameScreen::SetStateToStuff() {
  if (auto* content = _contentRegular.Get()) content->Enable(false);
  if (auto* content = _contentStuff.Get()) content->Enable(true);
}

}  // namespace game
