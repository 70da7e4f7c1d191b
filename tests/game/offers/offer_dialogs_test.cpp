// The offer dialogs and widgets over the real game: what a closed or bought offer reports with the
// reason it was opened for, the widget a declined offer leaves (once), the main tab's own widget
// after its delay, and the attention badge that goes with the first press.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/device/i_delayed_call_service.h"
#include "game/core/factory/create_manager.h"
#include "game/core/states/game_manager.h"
#include "game/core/storage/game_play_data.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/core/transitions/transition_manager.h"
#include "game/economy/offers/i_offer_dialogs.h"
#include "game/economy/offers/offer_manager.h"
#include "game/ui/dialogs/offers/offer_dialog_view_models.h"
#include "game/ui/kit/ui_nodes.h"
#include "game/ui/tabs/regular/widgets/offer_widget_view_models.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/gui/button.h"
#include "tests/support/headless_game.h"

namespace game {
namespace {

// Runs the offers over the real game rather than fakes. A test opens a dialog through the offer
// manager, raises its button events, steps frames, and then reads the registered widgets or the
// analytics file to see what followed.
class OfferDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    auto transitions = game.Resolve<TransitionManager>();
    // Being in the menu is not enough: a transition may still be running at that point, so both
    // conditions must hold before a test opens anything.
    ASSERT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu() && !transitions->IsRunning(); }));
    game.Step(game.FramesFor(1.5));
    models = game.Resolve<ViewModelService>();
    widgets = game.Resolve<RegularTabWidgetsService>();
  }
  template <typename M>
  std::shared_ptr<M> Open(const std::string& dialogId, const std::string& reason) {
    // The dialog is opened by id through the manager, and its view model is then looked up by
    // type, so M has to be the model belonging to dialogId.
    game.Resolve<OfferManager>()->ShowOffer(dialogId, reason);
    game.Step(game.FramesFor(0.6));
    std::shared_ptr<M> model;
    // A failed lookup is only recorded here, because ASSERT macros cannot be used in a function
    // that returns a value. The result may therefore be null, and callers assert it before use.
    EXPECT_TRUE(models->ContainsType<M>(model) && model && model->ModelView()) << dialogId;
    return model;
  }
  // The "pop_up" lines of the analytics file as "id reason result".
  std::vector<std::string> Popups() {
    game.Step(game.FramesFor(0.5));
    std::vector<std::string> lines;
    for (const auto& line : testing_support::ReadJsonLines(game.DataDir() / "analytics.jsonl")) {
      if (line.value("name", "") != "pop_up") continue;
      const auto& p = line["params"];
      const std::string id = p.value("pop_up_id", "");
      // The game may report other pop-ups too; only ids containing "offer" are kept, so the tests
      // can compare the whole list exactly.
      if (id.find("offer") == std::string::npos) continue;
      lines.push_back(id + " " + p.value("show_reason", "") + " " + p.value("result", ""));
    }
    return lines;
  }
  size_t WidgetCount() const { return widgets->ModelRegistrator().Registers().size(); }

  // Declared first and so destroyed last: the service pointers below are released while the game
  // still exists.
  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  std::shared_ptr<ViewModelService> models;
  std::shared_ptr<RegularTabWidgetsService> widgets;
};

TEST_F(OfferDialogsTest, ClosingOrBuyingReportsTheReasonTheOfferWasOpenedFor) {
  auto lives = Open<InfinityLivesOfferDialogViewModel>("infinite_lives_offer_dialog", "lives_equal_0");
  ASSERT_TRUE(lives);
  lives->ModelView()->CloseButton()->OnClick.Raise();
  game.Step(game.FramesFor(1.0));
  auto hints = Open<MoreHintsOfferDialogViewModel>("more_hints_offer_dialog", "user");
  ASSERT_TRUE(hints);
  // The count is read just before the purchase, so the check is on the gain of 5 and not on the
  // starting amount.
  const auto before = game.Resolve<GamePlayDataService>()->GamePlayData()->StorageData().HelpFindBooster().GetData()->ItemsCount();
  hints->ModelView()->BuyButton()->OnClick.Raise();
  game.Step(game.FramesFor(1.0));
  EXPECT_EQ(game.Resolve<GamePlayDataService>()->GamePlayData()->StorageData().HelpFindBooster().GetData()->ItemsCount(),
            before + 5);
  EXPECT_EQ(Popups(), (std::vector<std::string>{"infinite_lives_offer_dialog lives_equal_0 closed",
                                                "more_hints_offer_dialog user clicked"}));
}

TEST_F(OfferDialogsTest, DecliningLeavesTheOffersWidgetOnceAndBuyingTakesItAway) {
  ASSERT_EQ(WidgetCount(), 0u);
  // The second pass declines the same offer while its widget is already registered, and the count
  // has to stay at 1 instead of rising to 2.
  for (int i = 0; i < 2; ++i) {
    auto newbie = Open<NewbieSetOfferDialogViewModel>("newbie_set_offer_dialog", "user");
    ASSERT_TRUE(newbie);
    newbie->ModelView()->CloseButton()->OnClick.Raise();
    game.Step(game.FramesFor(1.0));
    EXPECT_EQ(WidgetCount(), 1u) << "declined " << i + 1 << " times";
  }
  ASSERT_TRUE(widgets->Find(typeid(NewbieSetWidgetViewModel)));
  auto newbie = Open<NewbieSetOfferDialogViewModel>("newbie_set_offer_dialog", "user");
  ASSERT_TRUE(newbie);
  newbie->ModelView()->BuyButton()->OnClick.Raise();
  game.Step(game.FramesFor(1.0));
  EXPECT_EQ(WidgetCount(), 0u);
}

TEST_F(OfferDialogsTest, TheWidgetsBadgeGoesWithTheFirstPressAndTheWidgetReopensItsOffer) {
  auto widget = widgets->CreateAndShowWidgetIfNotExist<MoreHintsWidgetViewModel>();
  game.Step(game.FramesFor(1.0));
  ASSERT_NE(widget->ModelView(), nullptr);
  auto* alarm = widget->ModelView()->Alarm();
  ASSERT_NE(alarm, nullptr);
  EXPECT_FLOAT_EQ(alarm->LocalScale().x, 1.0f);
  // The first press must take the badge's scale from 1 to 0; the second shows that it stays at 0
  // and that the widget still opens its dialog.
  for (int press = 0; press < 2; ++press) {
    widget->ModelView()->OnButtonClick();
    game.Step(game.FramesFor(0.6));
    EXPECT_FLOAT_EQ(alarm->LocalScale().x, 0.0f) << "after press " << press + 1;
    std::shared_ptr<MoreHintsOfferDialogViewModel> dialog;
    ASSERT_TRUE(models->ContainsType<MoreHintsOfferDialogViewModel>(dialog) && dialog);
    // Closing lets the next press open the dialog anew, and gives one "closed" line per press in
    // the list checked below.
    dialog->ModelView()->CloseButton()->OnClick.Raise();
    game.Step(game.FramesFor(1.0));
  }
  EXPECT_EQ(Popups(), (std::vector<std::string>{"more_hints_offer_dialog user closed",
                                                "more_hints_offer_dialog user closed"}));
}

TEST_F(OfferDialogsTest, TheMainTabShowsTheInfiniteLivesWidgetOnlyBelowThreeLives) {
  auto lives = game.Resolve<GamePlayDataService>()->GamePlayData()->StorageData().Lives().GetData();
  // The two counts lie on either side of the limit: 2 must bring the widget, 3 must not.
  for (const int count : {2, 3}) {
    SCOPED_TRACE(count);
    lives->SetLivesCount(count);
    auto& canvas = ui::CreateCanvasRoot("WidgetsTestCanvas", 10, true);
    // A separate service is built on each pass, after the lives are set, so its delayed offers
    // start from this count and not from the game's own startup.
    auto fresh = std::make_shared<RegularTabWidgetsService>(models, game.Resolve<CreateManager>(),
                                                            game.Resolve<GamePlayDataService>(),
                                                            game.Resolve<IDelayedCallService>());
    fresh->Initialize(&canvas.transform());
    fresh->InitializeOffers();
    // The delays add up to 0.33 + 0.66 = 0.99 s. The check at 0.95 s falls just before that, and
    // the one 0.1 s later, at about 1.05 s, just after.
    game.Step(game.FramesFor(0.95));
    EXPECT_FALSE(fresh->Find(typeid(InfinityLivesWidgetViewModel))) << "0.33 s and 0.66 s first";
    game.Step(game.FramesFor(0.1));
    EXPECT_EQ(static_cast<bool>(fresh->Find(typeid(InfinityLivesWidgetViewModel))), count < 3);
    // This also runs on the pass with 3 lives, where no widget was found. Half a second of frames
    // follows before the canvas that holds the widgets is destroyed.
    fresh->RemoveWidget<InfinityLivesWidgetViewModel>();
    game.Step(game.FramesFor(0.5));
    platform::scene::Destroy(canvas);
  }
}

}  // namespace
}  // namespace game
