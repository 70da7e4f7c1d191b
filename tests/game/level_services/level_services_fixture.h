#pragma once
// The whole game headless with a regular level started through GameService, taps on its items, and
// the product analytics lines it wrote, for the level services' win, loss, restart and leave paths.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/core/states/game_manager.h"
#include "game/core/storage/game_fast_data.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/level/flow/regular_level.h"
#include "game/level/flow/stuff_level.h"
#include "game/level/items/level_item.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/services/level_regular_service.h"
#include "game/level/services/level_stuff_service.h"
#include "game/level/touch/touch_level_controller.h"
#include "platform/base/vector.h"
#include "platform/json/json.h"
#include "game/ui/dialogs/level/fail_dialog_view_model.h"
#include "game/ui/dialogs/level/fail_stuff_dialog_view_model.h"
#include "game/ui/dialogs/level/finish_regular_dialog_view_model.h"
#include "game/ui/dialogs/level/finish_stuff_dialog_view_model.h"
#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/screens/game_screen.h"
#include "game/ui/screens/game_screen_regular_view_model.h"
#include "game/ui/screens/game_screen_stuff_view_model.h"
#include "game/ui/vm/view_model_service.h"
#include "tests/support/headless_game.h"

namespace game::level_services_test {

// One line of analytics.jsonl written by the product analytics SDK.
struct SentEvent {
  std::string name;
  platform::json::Json params;
};

class LevelServicesFixture : public ::testing::Test {
 protected:
  LevelServicesFixture();

  // Menu first, then the stored level number's level through GameService, until it plays.
  void StartRegularLevel(int storedNumber = 1);
  void WaitUntilMenu();

  // The dialog of view model M while its view exists and shows, else null.
  template <typename M>
  auto* ShownDialog() {
    for (const auto& model : game.Resolve<ViewModelService>()->Registers()) {
      if (auto* dialog = dynamic_cast<M*>(model.get())) {
        auto* view = dialog->ModelView();
        return view && view->IsShowing() ? view : nullptr;
      }
    }
    return static_cast<decltype(std::declval<M&>().ModelView())>(nullptr);
  }
  // The registered view model of type M, else null.
  template <typename M>
  std::shared_ptr<M> ViewModelOf() {
    for (const auto& model : game.Resolve<ViewModelService>()->Registers()) {
      if (auto found = std::dynamic_pointer_cast<M>(model)) return found;
    }
    return nullptr;
  }
  // The game screen's content of type C (ContentRegular or ContentStuff) while the screen exists.
  template <typename C>
  C* Content() {
    GameScreen* screen = nullptr;
    if (auto regular = ViewModelOf<GameScreenRegularViewModel>()) screen = regular->ModelView();
    if (auto stuff = ViewModelOf<GameScreenStuffViewModel>(); !screen && stuff) screen = stuff->ModelView();
    if (!screen) return nullptr;
    if constexpr (std::is_same_v<C, ContentRegular>) return screen->ContentRegular();
    else return screen->ContentStuff();
  }
  bool IsLevelRunning() const;
  RegularLevel& Level() const;
  LevelRegularPresenter& Presenter() const { return Level().RegularPresenter(); }
  std::vector<LevelItem*> Items() const;
  // Taps every item but the last `keep` ones; each tap is followed by 0.3 s.
  void FindItems(size_t keep = 0);

  // Menu first, then the hidden-stuff level the saved record names, until it plays.
  void StartStuffLevel();
  game::StuffLevel& StuffLevelNow() const;
  // Taps the goal items goal after goal, 0.3 s apart, until `count` were found (all when negative).
  void FindStuffItems(int count = -1);
  // Misses on the bare picture, 0.6 s apart, until the in-level lives are gone.
  void LoseStuffLevel();

  void TapItem(const SelectableItem& item);
  void TapWorld(platform::Vector2 world);
  // A point of the running level's picture that no item's collider covers.
  std::optional<platform::Vector2> EmptyPoint() const;
  void StepSeconds(double seconds) { game.Step(static_cast<int>(seconds * 60.0 + 0.5)); }

  // The product events sent so far, in order; only those named `name` when given.
  std::vector<SentEvent> Events(const std::string& name = "") const;
  // The "result" of every "level_finish" sent so far.
  std::vector<std::string> FinishResults() const;
  int32_t Stars();
  template <typename T>
  bool IsBound() {
    return game.Host().Container().HasBinding<T>();
  }

  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  std::shared_ptr<GameService> gameService;
  std::shared_ptr<LevelManager> levelManager;
  std::shared_ptr<GameManager> gameManager;
  std::shared_ptr<GameFastData> fastData;
  std::shared_ptr<LevelRegularService> regularService;
  std::shared_ptr<LevelStuffService> stuffService;
  std::shared_ptr<TouchLevelController> touch;
};

}  // namespace game::level_services_test
