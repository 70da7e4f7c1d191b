#pragma once
// GameScreen: the screen over a running level, with one content per level kind.
//
//   screen.SetStateToRegular();   // countdown, found count, pause button, add-time and help-find boosters
//                                 // (the projector's button stays switched off)
//   screen.SetStateToStuff();     // pause and home buttons, in-level lives, goals panel, help-find booster
//   auto c = screen.ContentRegular()->OnPauseButtonClicked.Subscribe([weak] { ... });
//   screen.ContentRegular()->HideHUD();   // the level ended: the content fades out and stops taps
//
// Template (templates/ui/screens/game_screen) children bound by name: Content (its CanvasGroup is
// ContentCanvasGroup, which the regular level's drag effect fades), VFXRoot, Content/ContentRegular,
// Content/ContentStuff. Each content raises its events from its own buttons' clicks (wired in
// Bind), so a view model only subscribes to the content.
// Main thread only; the screen is made by the screen container and destroyed after every hide.
#include <vector>

#include "game/ui/hud/booster_hud.h"
#include "game/ui/hud/projector_booster_hud.h"
#include "game/ui/hud/ui_view_hud.h"
#include "game/ui/kit/ui_button_component.h"
#include "game/ui/kit/ui_view.h"
#include "game/ui/kit/view.h"
#include "game/ui/screens/level_hud.h"
#include "game/ui/screens/stuff_hud.h"
#include "game/ui/screens/ui_stuff_lives.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/gui/canvas_group.h"

namespace game {

// The fade view that is a screen.
class UIViewFadeScreen : public UIViewFade, public IViewScreen {};

// A content of the game screen: switched on and off whole, without animation. When its level ends
// HideHUD slides and fades out every HUD element it holds (its children with a UIViewHUD, in order;
// 0.66 s OutQuart, then their taps off); ShowHUD bounces them back in. A content without elements
// fades its own canvas group instead. Enable undoes a hide at once: every element back at its place,
// whole and tappable.
class UIViewScreenHUD : public View {
 public:
  static constexpr float kHideSeconds = UIViewHUD::kSeconds;

  void Enable(bool trigger);
  bool IsEnabled() const;
  void HideHUD();
  void ShowHUD();
  // The HUD elements, in hierarchy order.
  std::vector<UIViewHUD*> Hud() const;
  // A hide was asked for (its fade may still run); cleared by Enable.
  bool IsHUDHidden() const { return _isHUDHidden; }

 private:
  platform::gui::CanvasGroup& Group();

  bool _isHUDHidden = false;
};

class ContentRegular final : public UIViewScreenHUD {
 public:
  void Bind(UIButtonComponent* pause, LevelProgressHUD* progress, LevelTimerHUD* timer);

  void OnPauseButtonClick() { OnPauseButtonClicked.Raise(); }
  platform::Event<> OnPauseButtonClicked;

  void BindBoosters(AddTimeBoosterHUD* addTime, HelpFindBoosterHUD* helpFind, ProjectorBoosterHUD* projector);

  UIButtonComponent* Pause() const { return _pause.Get(); }
  LevelProgressHUD* LevelProgress() const { return _progress.Get(); }
  LevelTimerHUD* LevelTimer() const { return _timer.Get(); }
  // The booster buttons (the first-level tutorial blocks and pulses them).
  AddTimeBoosterHUD* AddTimeBooster() const { return _addTime.Get(); }
  HelpFindBoosterHUD* HelpFindBooster() const { return _helpFind.Get(); }
  // No level spends the projector, so the regular state keeps its button switched off.
  ProjectorBoosterHUD* ProjectorBooster() const { return _projector.Get(); }

 private:
  platform::Ref<UIButtonComponent> _pause;
  platform::Ref<LevelProgressHUD> _progress;
  platform::Ref<LevelTimerHUD> _timer;
  platform::Ref<AddTimeBoosterHUD> _addTime;
  platform::Ref<HelpFindBoosterHUD> _helpFind;
  platform::Ref<ProjectorBoosterHUD> _projector;
  platform::ScopedConnection _pauseClicked;
};

class ContentStuff final : public UIViewScreenHUD {
 public:
  void Bind(UIButtonComponent* pause, UIButtonComponent* home, UIStuffLives* lives, platform::scene::Transform* goalsGrid);

  void OnPauseButtonClick() { OnPauseButtonClicked.Raise(); }
  void OnHomeButtonClick() { OnHomeButtonClicked.Raise(); }
  platform::Event<> OnPauseButtonClicked;
  platform::Event<> OnHomeButtonClicked;

  void BindBoosters(HelpFindBoosterHUD* helpFind) { _helpFind = helpFind; }

  UIButtonComponent* Pause() const { return _pause.Get(); }
  UIButtonComponent* Home() const { return _home.Get(); }
  HelpFindBoosterHUD* HelpFindBooster() const { return _helpFind.Get(); }
  UIStuffLives* StuffLives() const { return _lives.Get(); }
  // The goals panel's grid: the goal elements go under it.
  platform::scene::Transform* GoalsGrid() const { return _goalsGrid.Get(); }

 private:
  platform::Ref<UIButtonComponent> _pause;
  platform::Ref<UIButtonComponent> _home;
  platform::Ref<UIStuffLives> _lives;
  platform::Ref<platform::scene::Transform> _goalsGrid;
  platform::Ref<HelpFindBoosterHUD> _helpFind;
  platform::ScopedConnection _pauseClicked;
  platform::ScopedConnection _homeClicked;
};

class GameScreen final : public UIViewFadeScreen {
 public:
  void Bind(platform::gui::CanvasGroup* contentCanvasGroup, platform::scene::Transform* vfxRoot,
            game::ContentRegular* contentRegular, game::ContentStuff* contentStuff);

  void SetStateToRegular();
  void SetStateToStuff();

  platform::gui::CanvasGroup* ContentCanvasGroup() const { return _contentCanvasGroup.Get(); }
  platform::scene::Transform* VFXRoot() const { return _vfxRoot.Get(); }
  game::ContentRegular* ContentRegular() const { return _contentRegular.Get(); }
  game::ContentStuff* ContentStuff() const { return _contentStuff.Get(); }

 private:
  platform::Ref<platform::gui::CanvasGroup> _contentCanvasGroup;
  platform::Ref<platform::scene::Transform> _vfxRoot;
  platform::Ref<game::ContentRegular> _contentRegular;
  platform::Ref<game::ContentStuff> _contentStuff;
};

// The HUD the level's drag effect fades; null, with a warning naming `owner`, when the screen has none.
platform::gui::CanvasGroup* DragFadedHud(const GameScreen* screen, const char* owner);

}  // namespace game
