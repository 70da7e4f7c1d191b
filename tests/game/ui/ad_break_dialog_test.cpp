// The ad-break notice as the gate opens it in the real game: from its template, shown, drawn, closed.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/economy/ads/i_ad_break_dialog.h"
#include "game/ui/dialogs/ad_break/ad_break_dialog.h"
#include "game/ui/views/view_dialog_service.h"
#include "tests/support/headless_game.h"
#include "tests/support/running_level.h"
#include "tests/support/scene_query.h"

namespace game {
namespace {

// Looked at by hand: ad_break_dialog.png beside the test program.
TEST(AdBreakDialogTest, TheNoticeIsDrawnOverTheMenu) {
  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  game.Start();
  ASSERT_TRUE(testing_support::StepUntilMenu(game));
  auto dialog = game.Resolve<IAdBreakDialog>();
  int shown = 0;
  dialog->Show([&] { ++shown; });
  game.Step(game.FramesFor(1.0));
  EXPECT_EQ(shown, 1);
  auto* view = testing_support::FindInScenes<AdBreakDialog>(game.Host().Stack().World());
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsShowing());
  EXPECT_FALSE(game.Resolve<ViewDialogService>()->IsAllHided());
  const auto file = std::filesystem::current_path() / "ad_break_dialog.png";
  EXPECT_TRUE(game.SaveScreenshot(file));

  dialog->HideAndDispose();
  game.Step(game.FramesFor(1.0));
  EXPECT_EQ(testing_support::FindInScenes<AdBreakDialog>(game.Host().Stack().World()), nullptr);
  EXPECT_TRUE(game.Resolve<ViewDialogService>()->IsAllHided());
}

}  // namespace
}  // namespace game
