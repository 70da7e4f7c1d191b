// The menu as the game builds it, with no help from a fixture: every localised label that is on
// screen shows its translation.
#include <gtest/gtest.h>

#include "game/core/states/game_manager.h"
#include "game/core/transitions/transition_manager.h"
#include "game/ui/l10n/localize_string.h"
#include "platform/host/engine_stack.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "tests/support/headless_game.h"

namespace game {
namespace {

TEST(MenuLabels, EveryLocalisedLabelOnTheMenuShowsItsTranslation) {
  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  game.Start();
  auto gameManager = game.Resolve<GameManager>();
  auto transitions = game.Resolve<TransitionManager>();
  // Fatal on a timeout, because walking the scenes before the menu is up would judge the labels of
  // some other screen.
  ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsMenu() && !transitions->IsRunning(); }));
  game.Step(30);

  auto& world = game.Host().Stack().World();
  int shown = 0;
  // Labels are gathered from the roots of both scenes, so one is checked whichever of the two
  // holds it.
  for (auto* scene : {&world.ActiveScene(), &world.PersistentScene()}) {
    for (auto* root : scene->RootObjects()) {
      for (auto* text : root->GetComponentsInChildren<LocalizeString>()) {
        auto* label = text->Label();
        // The next check reads through this pointer, so a component without a label has to end the
        // test here.
        ASSERT_NE(label, nullptr) << text->gameObject().Name();
        EXPECT_FALSE(label->Text().empty()) << text->gameObject().Name() << " shows nothing for " << text->Id();
        ++shown;
      }
    }
  }
  // Without a minimum count, a walk that found no labels would check nothing and still pass.
  EXPECT_GE(shown, 3) << "the title, the progress caption and the tab name at least";
}

}  // namespace
}  // namespace game
