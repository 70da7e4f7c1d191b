/*
 * Passes the tutorial's requests on to whichever game screen the screen service holds at that
 * moment. Each call looks up the screen's content through one shared helper and then checks the
 * wanted widget separately, since either can be null.
 */
#include "game/ui/screens/game_screen_tutorial_hud.h"

#include "game/core/class_extensions.h"
#include "game/ui/hud/booster_hud.h"
#include "game/ui/screens/level_hud.h"

namespace game {

GameScreenTutorialHud::GameScreenTutorialHud(std::shared_ptr<ViewScreenService> screenService)
    : _screenService(ClassExtensions::ThrowIfNull(screenService)) {}

// Nothing is cached: the game screen is destroyed with its level, so a kept pointer could dangle.
// Null means no screen, or a screen without regular content.
ContentRegular* GameScreenTutorialHud::Content() const {
  GameScreen* screen = nullptr;
  return _screenService->ContainsType<GameScreen>(screen) && screen ? screen->ContentRegular() : nullptr;
}

void GameScreenTutorialHud::BlockBoosters(bool block) {
  auto* content = Content();
  if (!content) return;
  if (auto* addTime = content->AddTimeBooster()) addTime->Block(block);
  if (auto* helpFind = content->HelpFindBooster()) helpFind->Block(block);
}

void GameScreenTutorialHud::EnableAddTimePulse(bool enable) {
  auto* content = Content();
  if (auto* addTime = content ? content->AddTimeBooster() : nullptr) addTime->EnablePulse(enable);
}

void GameScreenTutorialHud::EnableTimerPulse(bool enable) {
  auto* content = Content();
  if (auto* timer = content ? content->LevelTimer() : nullptr) timer->EnablePulse(enable);
}

platform::scene::Transform* GameScreenTutorialHud::AddTimeBooster() const {
  auto* content = Content();
  auto* addTime = content ? content->AddTimeBooster() : nullptr;
  return addTime ? &addTime->transform() : nullptr;
}

}  // namespace game
