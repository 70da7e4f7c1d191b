// The timed sales over the real game with a manual trusted clock: a saved sale restored after a time
// away (or dropped), a sale started by its widget that ticks on the card and the widget, and the end
// of a sale by its purchase. The services under test are made by hand over the game's own, so the
// clock and the market's content are this test's.
#include "game/ui/tabs/market/market_sales_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/factory/create_manager.h"
#include "game/core/states/game_manager.h"
#include "game/core/storage/game_fast_data.h"
#include "game/core/storage/game_play_data.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/core/tick/tickable_service.h"
#include "game/core/transitions/transition_manager.h"
#include "game/core/device/i_delayed_call_service.h"
#include "game/ui/kit/ui_nodes.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/tabs/regular/widgets/offer_widget_view_models.h"
#include "game/ui/views/view_elements_service.h"
#include "game/ui/vm/view_model_service.h"
#include "tests/support/headless_game.h"

namespace game {
namespace {

constexpr double kClose = 1'800'000'000.0;  // the close record's stamp in these tests

// The date counts as synchronized from the start and Request answers inside the call, so code that
// waits for the time goes on at once, with no frames in between.
class ManualNtp final : public INTPService {
 public:
  bool IsDateSynchronized() const override { return true; }
  double UtcNowSeconds() const override { return now; }
  DateTime UtcNow() const override { return DateTime::FromSeconds(now, DateTimeKind::Utc); }
  void Request(std::function<void()> callback) override {
    if (callback) callback();
  }
  double now = kClose;
};

class MarketSalesServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    auto transitions = game.Resolve<TransitionManager>();
    // The menu state alone is not enough: a transition may still be running over it, and the tests
    // need the screen at rest.
    ASSERT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu() && !transitions->IsRunning(); }));
    data = game.Resolve<GamePlayDataService>();
    // The record is read, changed and written back, so only its stamp is replaced and its other
    // fields stay as the game left them. A test then sets the time away by moving ntp->now past
    // kClose.
    auto close = data->GameFastData()->CloseParams()->GetData();
    close.appCloseTimestampUTC = static_cast<int32_t>(kClose);
    data->GameFastData()->CloseParams()->SetData(close);
    Build();
  }
  // Fresh services over a fresh market content and widget area.
  void Build() {
    auto createManager = game.Resolve<CreateManager>();
    auto& canvas = ui::CreateCanvasRoot("SalesTestCanvas", 10, true);
    this->canvas = &canvas;
    content = &ui::CreateRect(canvas, "Content", ui::RectSpec::Stretch()).transform();
    widgetArea = &ui::CreateRect(canvas, "Widgets", ui::RectSpec::Stretch()).transform();
    market = game.Resolve<PremiumMarketSystem>();
    // The group service, the widget service and the observer are built before the sales service,
    // which takes them all. They are separate from the game's own, so the tests must look at these
    // members and not at what the game resolves.
    groups = std::make_shared<MarketGroupService>(market, game.Resolve<MarketConstructorService>(),
                                                  game.Resolve<PremiumMarketSettings>(),
                                                  game.Resolve<LocalizationSystem>(),
                                                  game.Resolve<ViewElementsService>(), createManager);
    widgets = std::make_shared<RegularTabWidgetsService>(game.Resolve<ViewModelService>(), createManager, data,
                                                         game.Resolve<IDelayedCallService>());
    widgets->Initialize(widgetArea);
    observer = std::make_shared<DiscountObserver>(game.Resolve<TickableService>());
    sales = std::make_shared<MarketSalesService>(market, groups, observer, widgets, data, ntp);
  }
  void TearDown() override { Drop(); }
  // Undoes Build. The sales service is disposed before the observer and widgets it was given, and
  // the frames run before the canvas is destroyed, so work the widget's removal leaves for later
  // frames still finds its parent objects.
  void Drop() {
    sales->Dispose();
    observer->Dispose();
    widgets->RemoveWidget<NewbieSetWidgetViewModel>();
    game.Step(game.FramesFor(0.5));
    if (canvas) platform::scene::Destroy(*canvas);
    canvas = nullptr;
  }

  // A reference into the live document, so a sale pushed here before Initialize is what the
  // service finds as saved.
  storage::PremiumMarketData& Market() { return *data->GamePlayData()->StorageData().PremiumMarket().GetData(); }
  // The market groups are laid out first, because a restored sale puts its card into them.
  void Initialize() {
    groups->InitializeMarket(content);
    sales->InitializeSales();
  }
  // Null both when no such widget is found and when the found object is of another type.
  std::shared_ptr<NewbieSetWidgetViewModel> NewbieWidget() const {
    return std::dynamic_pointer_cast<NewbieSetWidgetViewModel>(widgets->Find(typeid(NewbieSetWidgetViewModel)));
  }
  // Null when there is no sales group, when the group lacks the id, or when the view is not a
  // bundle card. The id is checked before the look-up because the look-up's result is dereferenced
  // straight away.
  UIBundleProduct* SaleCard(const std::string& id) const {
    if (!groups->Sales() || !groups->Sales()->IsContainsProduct(id)) return nullptr;
    return dynamic_cast<UIBundleProduct*>(groups->Sales()->FindProductById(id)->View.Get());
  }

  // Declared first, so the game outlives the services below that were built from its parts.
  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  std::shared_ptr<GamePlayDataService> data;
  std::shared_ptr<ManualNtp> ntp = std::make_shared<ManualNtp>();
  platform::scene::GameObject* canvas = nullptr;
  platform::scene::Transform* content = nullptr;
  platform::scene::Transform* widgetArea = nullptr;
  std::shared_ptr<PremiumMarketSystem> market;
  std::shared_ptr<MarketGroupService> groups;
  std::shared_ptr<RegularTabWidgetsService> widgets;
  std::shared_ptr<DiscountObserver> observer;
  std::shared_ptr<MarketSalesService> sales;
};

// What is left is the saved time minus the time away, and a sale needs more than zero to come
// back: 3600 - 1000 leaves 2600, while being away exactly 3600 drops it. An id that is unknown or
// has no discount is dropped even with time left.
TEST_F(MarketSalesServiceTest, ASavedSaleLosesTheTimeAwayOrIsDroppedWhenItRanOut) {
  struct Case {
    const char* productId;
    float saved;
    double away;
    bool restored;
    float left;
  };
  const Case cases[] = {
      {"newbie_set_bundle", 3600.0f, 1000.0, true, 2600.0f},
      {"newbie_set_bundle", 3600.0f, 4000.0, false, 0.0f},
      {"newbie_set_bundle", 3600.0f, 3600.0, false, 0.0f},
      {"sleuth_bundle", 3600.0f, 10.0, false, 0.0f},    // not a discounted bundle
      {"no_such_bundle", 3600.0f, 10.0, false, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.productId) + " away " + std::to_string(c.away));
    // SetUp or the previous case left services behind. They go first, then the saved list is
    // emptied, then fresh ones are built, so no case sees another's sale, card or widget.
    Drop();
    Market().Sales.clear();
    Build();
    Market().Sales.push_back(std::make_shared<storage::SaleData>(c.productId, c.saved));
    // The close stamp stays at kClose and the clock moves instead, which has to happen before
    // Initialize measures the difference.
    ntp->now = kClose + c.away;
    Initialize();
    // Fatal on a mismatch, because the restored branch below indexes the first sale.
    ASSERT_EQ(Market().Sales.size(), c.restored ? 1u : 0u);
    EXPECT_EQ(sales->Discounts().size(), c.restored ? 1u : 0u);
    EXPECT_EQ(NewbieWidget() != nullptr, c.restored) << "the sale's widget";
    EXPECT_EQ(SaleCard(c.productId) != nullptr, c.restored) << "the card in the sales group";
    if (c.restored) {
      EXPECT_FLOAT_EQ(Market().Sales[0]->RemainingTime, c.left);
      ASSERT_NE(SaleCard(c.productId)->Discount().TimerCount.Get(), nullptr);
      // 2600 seconds are 43 minutes (2580) and 20 seconds; below an hour the text shows minutes
      // and seconds.
      EXPECT_EQ(SaleCard(c.productId)->Discount().TimerCount->Text(), "43m 20s");
    }
  }
}

TEST_F(MarketSalesServiceTest, AWidgetStartsASaleThatTicksOnItsCardAndWidgetAndItsPurchaseEndsIt) {
  Initialize();
  // With nothing saved there is no sales group, so the one found later comes from the widget.
  ASSERT_EQ(groups->Sales(), nullptr);
  // Showing the widget is enough to start the sale: one record with the full 43200 seconds, which
  // is 12 hours, and its card in the shop.
  auto widget = widgets->CreateAndShowWidgetIfNotExist<NewbieSetWidgetViewModel>();
  ASSERT_EQ(Market().Sales.size(), 1u);
  EXPECT_FLOAT_EQ(Market().Sales[0]->RemainingTime, 43200.0f);
  ASSERT_NE(SaleCard("newbie_set_bundle"), nullptr);
  // The extra 0.05 seconds carries the run past the third one-second tick without reaching a
  // fourth: 43200 - 3 = 43197.
  game.Step(game.FramesFor(3.05));
  EXPECT_FLOAT_EQ(Market().Sales[0]->RemainingTime, 43197.0f);
  ASSERT_NE(groups->Sales(), nullptr);
  ASSERT_EQ(groups->Sales()->Products().size(), 1u);
  ASSERT_NE(groups->Sales()->Products()[0].View.Get(), nullptr);
  ASSERT_EQ(groups->Sales()->Products()[0].Product->Id, "newbie_set_bundle");
  // 43197 seconds are 11 hours, 59 minutes and 57 seconds; from an hour up the text leaves the
  // seconds out. The widget below has to show the same text as the card.
  EXPECT_EQ(SaleCard("newbie_set_bundle")->Discount().TimerCount->Text(), "11h 59m");
  ASSERT_NE(widget->ModelView(), nullptr);
  EXPECT_EQ(widget->ModelView()->Timer()->Text(), "11h 59m");

  // The discounted offer is bought under its discount id: the sale, its card, its group and its widget go.
  market->BuyPremiumProduct("newbie_set_bundle");
  EXPECT_TRUE(Market().Sales.empty());
  EXPECT_TRUE(sales->Discounts().empty());
  EXPECT_EQ(groups->Sales(), nullptr) << "the sales group goes with its last card";
  EXPECT_EQ(NewbieWidget(), nullptr);
  ASSERT_NE(groups->Bundles(), nullptr);
  ASSERT_NE(groups->Bundles()->Title()->Blank(), nullptr);
  // The spacer object still exists after the sale and is only switched off, hence the separate
  // null check before its state is read.
  EXPECT_FALSE(groups->Bundles()->Title()->Blank()->ActiveSelf()) << "no spacer above the bundles without sales";
}

TEST_F(MarketSalesServiceTest, ASaleThatRunsOutTakesItsWidgetAndCard) {
  Market().Sales.push_back(std::make_shared<storage::SaleData>("newbie_set_bundle", 1000.0f));
  // 998 of the 1000 saved seconds pass while away, so the sale comes back with 2 left and ends
  // during play, not at the restore.
  ntp->now = kClose + 998.0;
  Initialize();
  // Shows that the sale was really restored; without this the null widget at the end could also
  // mean it was dropped at the start.
  ASSERT_NE(NewbieWidget(), nullptr);
  // Enough for two one-second ticks, which take the remaining 2 seconds to zero, plus a small
  // margin.
  game.Step(game.FramesFor(2.1));
  EXPECT_TRUE(Market().Sales.empty());
  EXPECT_EQ(NewbieWidget(), nullptr);
  EXPECT_EQ(groups->Sales(), nullptr);
}

}  // namespace
}  // namespace game
