#pragma once
// TutorialViewInstaller: the ui side of the first-level tutorial: the factory of its view, the game
// screen's boosters and countdown it blocks and pulses, and the hint navigator.
#include "game/ui/effects/hint_navigator.h"
#include "game/ui/screens/game_screen_tutorial_hud.h"
#include "game/ui/tutorial/regular_tutorial_view_factory.h"
#include "platform/di/container.h"

namespace game {

class TutorialViewInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.BindInterfacesTo<RegularTutorialViewFactory, IRegularTutorialViewFactory>().AsSingle();
    container.BindInterfacesTo<GameScreenTutorialHud, ITutorialHud>().AsSingle();
    container.BindInterfacesAndSelfTo<HintNavigator, IHintNavigator>().AsSingle();
  }
};

}  // namespace game
