/*
 * Shows short floating texts and punches the level timer along with them. Both play methods look
 * the game screen up afresh on each call, while the canvas effect roots are cached by Initialize.
 * A text is taken from its factory only once its parent root is known; Set then places it and
 * AnimateLocal starts it.
 */
#include "game/ui/hud/floating_ui_service.h"

#include "game/core/class_extensions.h"
#include "game/core/utils/engine/tween_extensions.h"
#include "game/level/vfx/play_transform.h"
#include "game/ui/screens/game_screen.h"
#include "game/ui/views/ui_root.h"

namespace game {

FloatingUIService::FloatingUIService(std::shared_ptr<ViewService> viewService,
                                     std::shared_ptr<ViewScreenService> screenService,
                                     std::shared_ptr<UIImageFloatingFactory> uiImageFloatingFactory,
                                     std::shared_ptr<UIPenaltyTextFloatingFactory> uiPenaltyFloatingFactory,
                                     std::shared_ptr<UIBenefitTextFloatingFactory> uiBenefitFloatingFactory)
    : _viewService(ClassExtensions::ThrowIfNull(viewService)),
      _screenService(ClassExtensions::ThrowIfNull(screenService)),
      _uiImageFloatingFactory(ClassExtensions::ThrowIfNull(uiImageFloatingFactory)),
      _uiPenaltyFloatingFactory(ClassExtensions::ThrowIfNull(uiPenaltyFloatingFactory)),
      _uiBenefitFloatingFactory(ClassExtensions::ThrowIfNull(uiBenefitFloatingFactory)) {}

// May be called again at any time: it fills just the roots still missing, so a call made before
// the UI root or a canvas exists is simply retried by the next one.
void FloatingUIService::Initialize() {
  auto* root = _viewService->Root();
  if (!root) return;
  if (!_rootScreenVFX && root->ScreensCanvas()) _rootScreenVFX = root->ScreensCanvas()->VFXRoot();
  if (!_rootAboveVFX && root->DynamicCanvas()) _rootAboveVFX = root->DynamicCanvas()->VFXRoot();
}

GameScreen* FloatingUIService::FindGameScreen() const {
  GameScreen* screen = nullptr;
  return _screenService->ContainsType<GameScreen>(screen) ? screen : nullptr;
}

// Accepts null, so FindGameScreen's result can be passed unchecked.
void FloatingUIService::PunchTimer(GameScreen* screen) const {
  if (!screen || !screen->ContentRegular()) return;
  if (auto* timer = screen->ContentRegular()->LevelTimer()) TweenExtensions::DoPunchSmall(timer->transform());
}

void FloatingUIService::PlayPenaltyTextVFX(platform::Vector3 position, const std::string& text) {
  Initialize();
  PunchTimer(FindGameScreen());
  // The punch has already run, so without a root the timer still reacts and just the text is
  // dropped.
  auto* root = _rootScreenVFX.Get();
  if (!root) return;
  UIFloatingText& floating = _uiPenaltyFloatingFactory->Create();
  floating.Set(position.x, position.y, text, *root);
  floating.AnimateLocal(AnimationType::AdvancePenalty);
}

void FloatingUIService::PlayBenefitTextVFX(const std::string& text) {
  GameScreen* screen = FindGameScreen();
  // Unlike the penalty, everything is checked first: either the timer punches and the text rises,
  // or neither happens.
  if (!screen || !screen->VFXRoot() || !screen->ContentRegular() || !screen->ContentRegular()->LevelTimer()) return;
  auto& timer = *screen->ContentRegular()->LevelTimer();
  PunchTimer(screen);
  const platform::Vector3 at = PlayTransform::WorldPosition(timer.transform());
  UIFloatingText& floating = _uiBenefitFloatingFactory->Create();
  floating.Set(at.x, at.y, text, *screen->VFXRoot());
  floating.AnimateLocal(AnimationType::Advance);
}

}  // namespace game
