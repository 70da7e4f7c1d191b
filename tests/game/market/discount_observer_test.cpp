// DiscountObserver over the real seconds tick: one tick per second for every running sale, sales
// that end in the same second all end, and a third one still ticks that second.
#include "game/economy/market/discount_observer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/states/game_manager.h"
#include "tests/support/headless_game.h"

namespace game {
namespace {

class CountingSale final : public SaleDiscount {
 public:
  explicit CountingSale(float seconds) : SaleDiscount(std::make_shared<storage::SaleData>("x", seconds)) {}
  void UpdateUI() override { ++draws; }
  int draws = 0;
};

TEST(DiscountObserverTest, EverySaleTicksOncePerSecondAndTheOnesThatRunOutLeave) {
  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  game.Start();
  ASSERT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu(); }));
  auto observer = std::make_shared<DiscountObserver>(game.Resolve<TickableService>());
  auto a = std::make_shared<CountingSale>(2.0f);
  auto b = std::make_shared<CountingSale>(2.0f);
  auto c = std::make_shared<CountingSale>(10.0f);
  std::vector<SaleDiscount*> ended;
  auto over = observer->OnDiscountTimerOver.Subscribe([&](SaleDiscount& sale) { ended.push_back(&sale); });
  for (const auto& sale : {a, b, c}) observer->AddObserver(sale);
  EXPECT_EQ(c->draws, 1) << "drawn at once when added";

  game.Step(game.FramesFor(2.05));
  EXPECT_EQ(ended, (std::vector<SaleDiscount*>{a.get(), b.get()}));
  EXPECT_FLOAT_EQ(c->Data()->RemainingTime, 8.0f) << "the third sale ticked in the second the others ended";
  ASSERT_EQ(observer->Observers().size(), 1u);

  game.Step(game.FramesFor(1.0));
  EXPECT_FLOAT_EQ(a->Data()->RemainingTime, 0.0f);
  EXPECT_FLOAT_EQ(c->Data()->RemainingTime, 7.0f);
  observer->Dispose();
}

}  // namespace
}  // namespace game
