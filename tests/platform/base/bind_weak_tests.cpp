/*
 * Checks callbacks made by BindWeak, which reach an object without owning it. The tests bind
 * member functions and lambdas through weak and shared pointers, then through a Ref and a raw
 * pointer to a Trackable, and call them before and after the object goes. While it lives the call
 * goes through; afterwards the call does nothing or returns a default value.
 */
#include "platform/base/bind_weak.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/ref.h"

namespace {

struct Counter {
  virtual ~Counter() = default;
  int calls = 0;
  void Hit() { ++calls; }
  int Twice(int value) const { return value * 2; }
};

// The bound object is a derived one and Counter is not its first base, so a missed pointer
// adjustment would show.
struct Padding {
  virtual ~Padding() = default;
  long pad[3] = {1, 2, 3};
};
struct Scorer : Padding, Counter {
  std::vector<std::string> seen;
  // Records the name before changing it, so two calls in a row on "cat" with 3 and 4 points leave
  // "cat:3" and "cat!:4".
  void Add(std::string& name, int points) {
    seen.push_back(name + ":" + std::to_string(points));
    name += "!";
  }
};

struct Node : platform::Trackable {
  int calls = 0;
  void Hit() { ++calls; }
};

TEST(BindWeak, CallsTheSharedObjectWhileItLivesAndNothingAfter) {
  auto scorer = std::make_shared<Scorer>();
  std::weak_ptr<Scorer> weak = scorer;
  std::function<void()> hit = platform::BindWeak(weak, &Counter::Hit);
  std::function<void(std::string&, int)> add = platform::BindWeak(weak, &Scorer::Add);
  std::function<void(std::string&, int)> lambda =
      platform::BindWeak(weak, [](Scorer& s, std::string& name, int points) { s.Add(name, points + 1); });

  std::string name = "cat";
  hit();
  add(name, 3);
  lambda(name, 3);
  EXPECT_EQ(scorer->calls, 1);
  EXPECT_EQ(scorer->seen, (std::vector<std::string>{"cat:3", "cat!:4"}));
  EXPECT_EQ(name, "cat!!") << "reference arguments reach the object as references";

  scorer.reset();
  name = "dog";
  hit();
  add(name, 5);
  lambda(name, 5);
  EXPECT_EQ(name, "dog") << "nothing runs once the object is gone";
}

TEST(BindWeak, ReturnsTheResultWhileAliveAndADefaultOnceGone) {
  auto counter = std::make_shared<Counter>();
  // Binding from a shared_ptr must not add an owner, or the reset below would leave the counter
  // alive and twice(21) would still give 42.
  std::function<int(int)> twice = platform::BindWeak(counter, &Counter::Twice);
  std::function<bool()> busy = platform::BindWeak(counter, [](const Counter& c) { return c.calls == 0; });
  EXPECT_EQ(twice(21), 42);
  EXPECT_TRUE(busy());
  counter.reset();
  EXPECT_EQ(twice(21), 0);
  EXPECT_FALSE(busy()) << "a predicate of a gone object reads false";
}

TEST(BindWeak, KeepsTheObjectAliveUntilTheCallbackReturns) {
  // The only owner of the Scorer sits inside another shared_ptr, so the callback can capture a
  // handle to that owner and empty it without holding the Scorer itself.
  auto owner = std::make_shared<std::shared_ptr<Scorer>>(std::make_shared<Scorer>());
  std::weak_ptr<Scorer> weak = *owner;
  int callsAfterDrop = -1;
  auto dropSelf = platform::BindWeak(weak, [owner, &callsAfterDrop](Scorer& s) {
    owner->reset();  // the last owner lets go inside the callback
    s.Hit();         // still safe: the binder holds the object for the call
    callsAfterDrop = s.calls;
  });
  dropSelf();
  EXPECT_EQ(callsAfterDrop, 1);
  EXPECT_TRUE(weak.expired()) << "freed once the callback returned";
}

TEST(BindWeak, ARefBindingStopsOnceTheTrackableIsMarkedDestroyed) {
  auto node = std::make_unique<Node>();
  platform::Event<> tick;
  platform::ScopedConnection byRef = tick.Subscribe(platform::BindWeak(platform::Ref<Node>(node.get()), &Node::Hit));
  platform::ScopedConnection byPointer =
      tick.Subscribe(platform::BindWeak(node.get(), [](Node& n) { n.calls += 10; }));
  // One raise runs both bindings: Hit adds 1 and the lambda adds 10, which makes 11.
  tick.Raise();
  EXPECT_EQ(node->calls, 11);
  // Marking comes before freeing so that the count can still be read from live memory after the
  // next raise.
  node->MarkDestroyed();
  tick.Raise();
  EXPECT_EQ(node->calls, 11) << "a destroyed object's memory may live on; its callbacks must not run";
  // Both connections are still subscribed here, so the last raise does enter the two binders with
  // the node freed.
  node.reset();
  tick.Raise();  // and nothing touches freed memory (the sanitizer would say)
}

}  // namespace
