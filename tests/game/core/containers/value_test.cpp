/*
 * Checks an observable value and a one-field wrapper. The value tests subscribe a handler to
 * OnChanged, write with SetCurrentValue and read back with CurrentValue, first on the object and
 * then through its interface references. The wrapper test checks who may construct it and that a
 * copy carries the text along.
 */
#include "game/core/containers/value.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "game/core/containers/wrapper.h"

namespace game {
namespace {

TEST(ValueTest, ConstructionStoresSilentlyAndEverySetRaisesOnChangedEvenWithTheSameValue) {
  Value<int> counter(3);
  int raised = 0;
  int seen = -1;
  auto c = counter.OnChanged.Subscribe([&] {
    ++raised;
    seen = counter.CurrentValue();
  });
  EXPECT_EQ(counter.CurrentValue(), 3);
  EXPECT_EQ(raised, 0);
  struct Case {
    int set;
    int raisedAfter;
  };
  const Case cases[] = {{3, 1}, {4, 2}, {4, 3}, {0, 4}};
  for (const auto& step : cases) {
    counter.SetCurrentValue(step.set);
    EXPECT_EQ(raised, step.raisedAfter) << step.set;
    EXPECT_EQ(seen, step.set) << "the handler reads the new value";
  }
}

TEST(ValueTest, ReadersAndWritersThroughTheInterfacesShareOneEvent) {
  Value<std::string> name("start");
  IValue<std::string>& writer = name;
  const IReadOnly<std::string>& reader = name;
  IObservable& observable = name;
  int raised = 0;
  auto c = observable.OnChanged.Subscribe([&] { ++raised; });
  writer.SetCurrentValue("next");
  EXPECT_EQ(reader.CurrentValue(), "next");
  EXPECT_EQ(raised, 1);
  // Equal addresses mean a subscriber on either interface hears the same writes.
  EXPECT_EQ(&static_cast<IObservable&>(writer).OnChanged, &observable.OnChanged);
}

TEST(ValueTest, AHandlerMaySetTheValueAgain) {
  Value<int> clamped(0);
  auto c = clamped.OnChanged.Subscribe([&] {
    // Every set raises the event, even an equal one, so the guard is what ends the recursion: 25
    // raises, the handler sets 10, that raises again, and 10 > 10 is false.
    if (clamped.CurrentValue() > 10) clamped.SetCurrentValue(10);
  });
  clamped.SetCurrentValue(25);
  EXPECT_EQ(clamped.CurrentValue(), 10);
}

struct LevelEntry : Wrapper<std::string> {};

TEST(WrapperTest, OnlyDerivedEntriesAreMadeAndTheyHoldOneValue) {
  static_assert(!std::is_constructible_v<Wrapper<std::string>>);
  LevelEntry entry;
  EXPECT_EQ(entry.Value, "");
  entry.Value = "levels/level_01";
  LevelEntry copy = entry;
  EXPECT_EQ(copy.Value, "levels/level_01");
}

}  // namespace
}  // namespace game
