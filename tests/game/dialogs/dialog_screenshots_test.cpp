// Every service dialog drawn at the window's size and at the reference size, for looking at what a
// player sees: files under screenshots/ beside the test binary, as the other screenshot tests write.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game/economy/bonus/bonus_manager.h"
#include "game/ui/dialogs/exit/exit_dialog_view_model.h"
#include "game/ui/dialogs/gdpr/gdpr_dialog_view_model.h"
#include "game/ui/dialogs/lives/lives_dialog_view_model.h"
#include "game/ui/dialogs/no_internet/no_internet_dialog_view_model.h"
#include "game/ui/dialogs/rate_us/rate_us_dialog_view_model.h"
#include "game/ui/dialogs/restart/restart_dialog_view_model.h"
#include "game/ui/dialogs/settings/settings_dialog_view_model.h"
#include "game/ui/ux/ux_service.h"
#include "tests/game/dialogs/dialogs_fixture.h"

namespace game::dialogs_test {
namespace {

// Shoot serves any model that is shown and disposed through IViewModel. Save takes only a name, so
// a dialog shown in another way can still be captured.
class DialogScreenshots : public DialogsFixture {
 protected:
  static std::filesystem::path Folder() {
    // On Linux /proc/self/exe links to the running binary, so the folder does not depend on the
    // directory the tests are started from. create_directories accepts a folder that already
    // exists.
    const auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
    std::filesystem::create_directories(dir);
    return dir;
  }
  // The shown dialog at the window's size and at the reference size.
  void Save(const std::string& name) {
    // Both pictures come from one showing. Save("exit") writes dialog-exit-540.png and
    // dialog-exit-1080.png, and a failed first size does not stop the second.
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
      const auto file = Folder() / ("dialog-" + name + "-" + std::to_string(w) + ".png");
      EXPECT_TRUE(game.SaveScreenshot(file, w, h)) << file;
    }
  }
  void Shoot(const std::string& name, IViewModel& model) {
    model.ShowView(nullptr);
    StepSeconds(2.5);
    Save(name);
    // The same dialog types are shot again further down in another state, so each is disposed here
    // and then given a second of frames to leave the screen before the next one opens.
    model.HideViewAndDispose(nullptr);
    StepSeconds(1.0);
  }
};

TEST_F(DialogScreenshots, EveryServiceDialogIsDrawnInTheMenuAndOverALevel) {
  Shoot("settings-menu", *viewModels->GetOrCreateIfNotExist<SettingsDialogViewModel>());
  Shoot("lives-full", *viewModels->GetOrCreateIfNotExist<LivesDialogViewModel>());
  Shoot("rate-us", *viewModels->GetOrCreateIfNotExist<RateUsDialogViewModel>());
  Shoot("gdpr", *viewModels->GetOrCreateIfNotExist<GDPRDialogViewModel>());
  // This dialog opens through ShowViewWithClose rather than ShowView, so the steps of Shoot are
  // written out by hand.
  auto noInternet = viewModels->GetOrCreateIfNotExist<NoInternetDialogViewModel>();
  noInternet->ShowViewWithClose();
  StepSeconds(2.0);
  Save("no-internet");
  noInternet->HideView(nullptr);
  StepSeconds(1.0);

  // The order from here matters: the lives only go down, from full to one fewer to none.
  StartRegularLevel();
  Shoot("settings-level", *viewModels->GetOrCreateIfNotExist<SettingsDialogViewModel>());
  Shoot("exit", *viewModels->GetOrCreateIfNotExist<ExitDialogViewModel>());
  Shoot("restart", *viewModels->GetOrCreateIfNotExist<RestartDialogViewModel>());
  auto lives = game.Resolve<LivesService>();
  lives->DecreaseLives("test");
  Shoot("lives-not-full", *viewModels->GetOrCreateIfNotExist<LivesDialogViewModel>());
  while (!lives->IsLivesEmpty()) lives->DecreaseLives("test");
  Shoot("lives-none", *viewModels->GetOrCreateIfNotExist<LivesDialogViewModel>());
  // Comes last because both remaining shots need infinite lives switched on.
  game.Resolve<BonusManager>()->UseInfiniteLives("test", 300.0f);
  Shoot("lives-infinity", *viewModels->GetOrCreateIfNotExist<LivesDialogViewModel>());
  Shoot("exit-infinity", *viewModels->GetOrCreateIfNotExist<ExitDialogViewModel>());
}

}  // namespace
}  // namespace game::dialogs_test
