// The privacy dialog from its template, driven through its buttons: the links leave it up, accept
// closes it and is heard once, and the opener the consent flow uses hands the accept on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/dialogs/gdpr/gdpr_dialog_opener.h"
#include "game/ui/dialogs/gdpr/gdpr_dialog_view_model.h"
#include "tests/game/dialogs/dialogs_fixture.h"

namespace game::dialogs_test {
namespace {

class RecordingLinks final : public IGDPRService {
 public:
  void OpenTermsOfService() override { opened.push_back("terms"); }
  void OpenPrivacyPolicy() override { opened.push_back("privacy"); }
  std::vector<std::string> opened;
};

class GdprDialogTest : public DialogsFixture {
 protected:
  std::shared_ptr<GDPRDialogViewModel> ShowModel() {
    auto model = std::make_shared<GDPRDialogViewModel>(dialogs, links);
    model->Initialize();
    model->ShowView(nullptr);
    StepSeconds(1.0);
    return model;
  }
  std::shared_ptr<RecordingLinks> links = std::make_shared<RecordingLinks>();
};

TEST_F(GdprDialogTest, TheLinksOpenTheirPagesAndLeaveTheDialogUp) {
  auto model = ShowModel();
  auto* view = model->ModelView();
  ASSERT_NE(view, nullptr);
  Click(view->Parts().TermsButton);
  Click(view->Parts().PrivacyButton);
  StepSeconds(1.0);
  EXPECT_EQ(links->opened, (std::vector<std::string>{"terms", "privacy"}));
  EXPECT_EQ(model->ModelView(), view);
  EXPECT_TRUE(view->IsShowing());
  EXPECT_TRUE(Takes(view->Parts().Apply));
}

TEST_F(GdprDialogTest, AcceptTurnsItsButtonOffClosesTheDialogAndIsHeardOnce) {
  auto model = ShowModel();
  int applied = 0;
  auto connection = model->OnApplied.Subscribe([&applied] { ++applied; });
  auto* view = model->ModelView();
  ASSERT_NE(view, nullptr);
  auto* accept = view->Parts().Apply;
  Click(accept);
  EXPECT_FALSE(Takes(accept));
  view->OnAcceptButtonClick();  // a second tap that slipped through still accepts nothing more
  EXPECT_EQ(applied, 1);
  StepSeconds(1.0);
  EXPECT_EQ(model->ModelView(), nullptr);
  EXPECT_TRUE(dialogs->IsAllHided());
  EXPECT_EQ(applied, 1);
}

// The fixture's game accepts the privacy dialog as a headless run does: a real tap on its accept
// button through the input layer once the dialog takes taps.
TEST_F(GdprDialogTest, TheOpenerShowsTheDialogByItsViewModelAndHandsATappedAcceptOn) {
  auto opener = game.Resolve<GDPRDialogOpener>();
  int accepted = 0;
  ASSERT_TRUE(opener->Open([&accepted] { ++accepted; }));
  ASSERT_NE(opener->Dialog(), nullptr);
  ASSERT_TRUE(game.StepUntil([&] { return accepted > 0; }));
  opener->Close();  // the consent flow closes after the accept: the dialog already goes by itself
  StepSeconds(1.0);
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(opener->Dialog(), nullptr);
  EXPECT_TRUE(dialogs->IsAllHided());
}

TEST_F(GdprDialogTest, TheOpenerClosedBeforeAnAcceptDisposesTheDialogAndNobodyHearsAnything) {
  auto opener = game.Resolve<GDPRDialogOpener>();
  int accepted = 0;
  ASSERT_TRUE(opener->Open([&accepted] { ++accepted; }));
  auto* dialog = opener->Dialog();
  ASSERT_NE(dialog, nullptr);
  opener->Close();
  StepSeconds(1.0);
  EXPECT_EQ(opener->Dialog(), nullptr);
  EXPECT_TRUE(dialogs->IsAllHided());
  EXPECT_EQ(accepted, 0);
}

}  // namespace
}  // namespace game::dialogs_test
