/*
 * Checks the observer list as a plain ordered list that keeps duplicates and raises its events on
 * each call, even for a removal that finds nothing. An EventLog subscribed to the observer turns
 * the events into texts, which are compared in order together with the names left in the list.
 * Further cases change the list from inside a handler and override one operation in a derived
 * class.
 */
#include "game/core/containers/observer.h"

#include <gtest/gtest.h>

#include "container_events.h"

namespace game::containers_test {
namespace {

using Names_ = std::vector<std::string>;

TEST(ObserverTest, AddingAndRemovingRaiseTheItemEventThenTheCollectionEventEveryTime) {
  auto a = std::make_shared<Model>("a");
  auto b = std::make_shared<Model>("b");
  struct Step {
    const char* operation;
    ModelPtr item;
    Names_ events;
    Names_ after;
  };
  // The rows run in order on one observer, so each after column is also the starting list of the
  // next row. Moving or removing a row changes what the following ones expect.
  const Step steps[] = {
      {"add", a, {"added:a", "changed"}, {"a"}},
      {"add", a, {"added:a", "changed"}, {"a", "a"}},  // duplicates are kept
      {"add", b, {"added:b", "changed"}, {"a", "a", "b"}},
      {"remove", a, {"removed:a", "changed"}, {"a", "b"}},  // the first occurrence only
      {"remove", std::make_shared<Model>("x"), {"removed:x", "changed"}, {"a", "b"}},  // absent: events all the same
      {"remove", b, {"removed:b", "changed"}, {"a"}},
      {"remove", b, {"removed:b", "changed"}, {"a"}},
  };
  Observer<ModelPtr> observer;
  for (const auto& step : steps) {
    // A new log for each step, so entries holds only the events of this operation.
    EventLog log(observer);
    if (std::string(step.operation) == "add") {
      observer.AddObserver(step.item);
    } else {
      observer.RemoveObserver(step.item);
    }
    EXPECT_EQ(log.entries, step.events) << step.operation << " " << step.item->Name();
    EXPECT_EQ(Names(observer.Observers()), step.after) << step.operation << " " << step.item->Name();
  }
}

TEST(ObserverTest, RemovingByTheListsOwnEntryAndChangingTheListFromHandlersIsSafe) {
  Observer<ModelPtr> observer;
  observer.AddObserver(std::make_shared<Model>("a"));
  observer.AddObserver(std::make_shared<Model>("b"));
  EventLog log(observer);
  // The argument may refer to the very entry being erased, and the removed event must still name
  // "a" afterwards.
  observer.RemoveObserver(observer.Observers().front());
  EXPECT_EQ(log.entries, (Names_{"removed:a", "changed"}));

  // The log subscribed earlier, so it notes added:c before this handler removes c. The nested
  // removal then raises removed:c and its changed, and the outer add finishes with its own
  // changed, which gives two in a row.
  auto echo = observer.onItemAdded.Subscribe([&](const ModelPtr& m) {
    if (m->Name() == "c") observer.RemoveObserver(m);
  });
  observer.AddObserver(std::make_shared<Model>("c"));
  EXPECT_EQ(Names(observer.Observers()), Names_{"b"});
  EXPECT_EQ(log.entries, (Names_{"removed:a", "changed", "added:c", "removed:c", "changed", "changed"}));
}

TEST(ObserverTest, ADerivedObserverOverridesOneOperationAndKeepsTheOther) {
  // As the pause service does: it tells each new observer the current state.
  class Announcing : public Observer<ModelPtr> {
   public:
    void AddObserver(const ModelPtr& item) override {
      told.push_back(item->Name());
      Observer<ModelPtr>::AddObserver(item);
    }
    Names_ told;
  };
  Announcing announcing;
  // Both calls go through the base type: the add must reach the override, and the remove must
  // still find the item that the override passed on.
  Observer<ModelPtr>& base = announcing;
  auto a = std::make_shared<Model>("a");
  base.AddObserver(a);
  base.RemoveObserver(a);
  EXPECT_EQ(announcing.told, Names_{"a"});
  EXPECT_TRUE(announcing.Observers().empty());
}

}  // namespace
}  // namespace game::containers_test
