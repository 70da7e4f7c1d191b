/*
 * Checks how Event keeps, runs and drops its handlers, above all when a handler changes the event
 * in the middle of a raise. A table drives the reentrant cases: handler A performs an action, and
 * the order of calls is compared for that raise and the next. The other tests cover the connection
 * types, which remove a handler by hand, at the end of a scope or as a group, and may outlive the
 * event. The last ones cover handlers that throw, under Raise and under RaiseIsolated.
 */
#include "platform/base/event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::Connection;
using platform::ConnectionBag;
using platform::Event;
using platform::ScopedConnection;

// Puts the event inside a heap object, so that a handler can destroy the event while it is being
// raised.
struct Owner {
  Event<> changed;
};

// Three handlers A, B, C subscribed in that order. On the first raise only, A runs the row's action;
// the table then checks who ran in that raise and who runs in the next one.
struct ReentrancyWorld {
  std::unique_ptr<Owner> owner = std::make_unique<Owner>();
  std::vector<std::string> calls;
  // Plain connections do not disconnect when overwritten or destroyed. One row relies on this when
  // it assigns a new subscription to c and the first C handler stays subscribed.
  Connection a, b, c, added;
  bool first = true;
};

struct ReentrancyCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::function<void(ReentrancyWorld&)> actionOfA;
  std::vector<std::string> firstRaise;
  std::vector<std::string> secondRaise;
};

class EventReentrancy : public testing::TestWithParam<ReentrancyCase> {};

TEST_P(EventReentrancy, HandlersRunAsTheRowSays) {
  ReentrancyWorld w;
  const auto& row = GetParam();
  w.a = w.owner->changed.Subscribe([&w, &row] {
    w.calls.push_back("A");
    if (w.first) {
      // Cleared before the action runs, because an action that raises again may reenter A, which
      // would otherwise repeat the action without end.
      w.first = false;
      row.actionOfA(w);
    }
  });
  w.b = w.owner->changed.Subscribe([&w] { w.calls.push_back("B"); });
  w.c = w.owner->changed.Subscribe([&w] { w.calls.push_back("C"); });

  w.owner->changed.Raise();
  EXPECT_EQ(w.calls, row.firstRaise);

  w.calls.clear();
  // The owner is null after the rows that destroy it, and their second list is then empty because
  // nothing is raised.
  if (w.owner) w.owner->changed.Raise();
  EXPECT_EQ(w.calls, row.secondRaise);
}

// Each row gives a name, A's action, the calls of the first raise and those of the second. A
// removal takes effect at once, even for a handler still to come, while an addition waits for the
// next raise to start.
const ReentrancyCase kReentrancyCases[] = {
    {"NothingHappens", [](ReentrancyWorld&) {}, {"A", "B", "C"}, {"A", "B", "C"}},
    {"RemovesItself", [](ReentrancyWorld& w) { w.owner->changed.Unsubscribe(w.a); }, {"A", "B", "C"}, {"B", "C"}},
    {"RemovesTheNextOne", [](ReentrancyWorld& w) { w.owner->changed.Unsubscribe(w.b); }, {"A", "C"}, {"A", "C"}},
    {"RemovesTheLastOne", [](ReentrancyWorld& w) { w.c.Disconnect(); }, {"A", "B"}, {"A", "B"}},
    {"RemovesTheNextThroughACopy",
     [](ReentrancyWorld& w) {
       Connection copy = w.b;
       copy.Disconnect();
     },
     {"A", "C"},
     {"A", "C"}},
    {"AddsAnotherThatWaitsForTheNextRaise",
     [](ReentrancyWorld& w) { w.added = w.owner->changed.Subscribe([&w] { w.calls.push_back("D"); }); },
     {"A", "B", "C"},
     {"A", "B", "C", "D"}},
    {"AddsAnotherThenRemovesIt",
     [](ReentrancyWorld& w) {
       w.added = w.owner->changed.Subscribe([&w] { w.calls.push_back("D"); });
       w.added.Disconnect();
     },
     {"A", "B", "C"},
     {"A", "B", "C"}},
    {"RemovesItselfAndAddsAnother",
     [](ReentrancyWorld& w) {
       w.a.Disconnect();
       w.added = w.owner->changed.Subscribe([&w] { w.calls.push_back("D"); });
     },
     {"A", "B", "C"},
     {"B", "C", "D"}},
    {"ClearsTheEvent", [](ReentrancyWorld& w) { w.owner->changed.Clear(); }, {"A"}, {}},
    {"DestroysTheOwner", [](ReentrancyWorld& w) { w.owner.reset(); }, {"A"}, {}},
    {"RemovesItselfThenRaisesAgainInside",
     [](ReentrancyWorld& w) {
       // The nested raise runs B and C to the end, then the outer one goes on with its own B and
       // C, giving A, B, C, B, C.
       w.a.Disconnect();
       w.owner->changed.Raise();
     },
     {"A", "B", "C", "B", "C"},
     {"B", "C"}},
    {"RemovesTheNextThenRaisesAgainInside",
     [](ReentrancyWorld& w) {
       // A is still subscribed, so the nested raise calls A and C. The outer raise then skips the
       // removed B and calls C, giving A, A, C, C.
       w.b.Disconnect();
       w.owner->changed.Raise();
     },
     {"A", "A", "C", "C"},
     {"A", "C"}},
    {"DestroysTheOwnerFromANestedRaise",
     [](ReentrancyWorld& w) {
       w.a.Disconnect();
       w.b.Disconnect();
       // Handlers added during the outer raise do take part in the nested one, since that raise
       // starts after they were subscribed.
       w.added = w.owner->changed.Subscribe([] {});
       w.c = w.owner->changed.Subscribe([&w] { w.owner.reset(); });
       // Nested raise runs C, then the new destroyer; the outer raise must stop once it returns.
       w.owner->changed.Raise();
     },
     {"A", "C"},
     {}},
};

INSTANTIATE_TEST_SUITE_P(AHandlerThat, EventReentrancy, testing::ValuesIn(kReentrancyCases),
                         [](const testing::TestParamInfo<ReentrancyCase>& info) { return info.param.name; });

TEST(Event, AHandlerThatRemovesItselfKeepsItsCapturesUntilItReturns) {
  Event<> e;
  Connection self;
  std::string seen;
  auto text = std::make_shared<std::string>("still here");
  // The text is captured by copy and the rest by reference. Once the local pointer is reset, the
  // handler holds the only owner of the string, so reading it tests the handler's own lifetime.
  self = e.Subscribe([&, text] {
    e.Unsubscribe(self);
    seen = *text;  // ASan reports a use after free if the handler died with its removal
  });
  text.reset();
  e.Raise();
  EXPECT_EQ(seen, "still here");
  EXPECT_EQ(e.HandlerCount(), 0u);
}

TEST(Event, ArgumentsReachEveryHandler) {
  Event<int, const std::string&> e;
  std::vector<std::string> got;
  auto c1 = e.Subscribe([&](int n, const std::string& s) { got.push_back("1:" + std::to_string(n) + s); });
  auto c2 = e.Subscribe([&](int n, const std::string& s) { got.push_back("2:" + std::to_string(n) + s); });
  e(7, "x");
  EXPECT_EQ(got, (std::vector<std::string>{"1:7x", "2:7x"}));
}

// The three handlers are copies of one lambda, so only the connection can tell them apart.
// Removing the second leaves two, and one raise takes runs from 0 to 2.
TEST(Event, UnsubscribeRemovesExactlyThatHandlerEvenAmongIdenticalOnes) {
  Event<> e;
  int runs = 0;
  auto same = [&runs] { ++runs; };
  Connection first = e.Subscribe(same);
  Connection second = e.Subscribe(same);
  Connection third = e.Subscribe(same);

  e.Unsubscribe(second);
  EXPECT_FALSE(second.IsConnected());
  EXPECT_TRUE(first.IsConnected());
  EXPECT_TRUE(third.IsConnected());
  EXPECT_EQ(e.HandlerCount(), 2u);

  e.Raise();
  EXPECT_EQ(runs, 2);

  // A second unsubscribe of the same, now empty, connection touches nothing.
  e.Unsubscribe(second);
  e.Unsubscribe(Connection{});
  EXPECT_EQ(e.HandlerCount(), 2u);
}

TEST(Event, AConnectionCopyReadsDisconnectedOnceAnyCopyOrClearRemovedIt) {
  Event<> e;
  Connection original = e.Subscribe([] {});
  Connection copy = original;
  copy.Disconnect();
  EXPECT_FALSE(original.IsConnected());

  Connection other = e.Subscribe([] {});
  e.Clear();
  EXPECT_FALSE(other.IsConnected());
  EXPECT_FALSE(e.HasHandlers());
}

TEST(Event, ScopedConnectionDisconnectsOnDestructionAndOnReassignment) {
  Event<> e;
  std::vector<std::string> calls;
  {
    // The block's end must drop this handler: of the two raises, only the one inside the block may
    // add a call.
    ScopedConnection scoped = e.Subscribe([&] { calls.push_back("scoped"); });
    EXPECT_TRUE(scoped.IsConnected());
    e.Raise();
  }
  e.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"scoped"}));

  calls.clear();
  ScopedConnection slot = e.Subscribe([&] { calls.push_back("old"); });
  // The new handler is subscribed before the assignment drops the old one, so for a moment the
  // event has both; by the raise only "new" is left.
  slot = e.Subscribe([&] { calls.push_back("new"); });
  e.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"new"}));

  // Moving hands the subscription over; the moved-from one no longer owns it.
  ScopedConnection moved = std::move(slot);
  EXPECT_FALSE(slot.IsConnected());  // NOLINT: reading a moved-from handle is the point
  EXPECT_TRUE(moved.IsConnected());
  EXPECT_EQ(e.HandlerCount(), 1u);
}

// One bag holds connections to events with different argument types. The handler checks after the
// block show that the handlers were removed from the events, not just forgotten by the bag.
TEST(Event, ConnectionBagDisconnectsEverythingOnClearAndOnDestruction) {
  Event<> e;
  Event<int> other;
  int runs = 0;
  {
    ConnectionBag bag;
    bag += e.Subscribe([&] { ++runs; });
    bag.Add(other.Subscribe([&](int) { ++runs; }));
    EXPECT_EQ(bag.Size(), 2u);
    e.Raise();
    other.Raise(1);
    EXPECT_EQ(runs, 2);
  }
  e.Raise();
  other.Raise(1);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(e.HasHandlers());
  EXPECT_FALSE(other.HasHandlers());

  ConnectionBag bag;
  bag += e.Subscribe([&] { ++runs; });
  bag.Clear();
  EXPECT_EQ(bag.Size(), 0u);
  e.Raise();
  EXPECT_EQ(runs, 2);
}

TEST(Event, ConnectionsThatOutliveTheirEventAreSafeToUse) {
  // All three handles are declared outside the block so that they outlive the event. Disconnect
  // and Clear must then do nothing, with no event left to reach.
  Connection plain;
  ScopedConnection scoped;
  ConnectionBag bag;
  {
    Event<> e;
    plain = e.Subscribe([] {});
    scoped = e.Subscribe([] {});
    bag += e.Subscribe([] {});
  }
  EXPECT_FALSE(plain.IsConnected());
  EXPECT_FALSE(scoped.IsConnected());
  plain.Disconnect();
  scoped.Disconnect();
  bag.Clear();
}

TEST(Event, ConnectionsReadDisconnectedWhenTheEventDiesMidRaise) {
  auto owner = std::make_unique<Owner>();
  Connection c;
  // Starts as true so that the test also fails if the handler never runs.
  bool connectedAfterDeath = true;
  c = owner->changed.Subscribe([&] {
    // The closure goes on using its captures after this line, so the event must keep the running
    // handler alive even though its owner is gone.
    owner.reset();
    connectedAfterDeath = c.IsConnected();
    c.Disconnect();
  });
  owner->changed.Raise();
  EXPECT_FALSE(connectedAfterDeath);
}

TEST(Event, AThrowingHandlerLeavesTheEventUsable) {
  Event<> e;
  int later = 0;
  Connection thrower = e.Subscribe([] { throw std::runtime_error("boom"); });
  Connection counter = e.Subscribe([&] { ++later; });
  // Raise lets the exception out and stops there, so the counting handler after the thrower is not
  // reached and later stays 0.
  EXPECT_THROW(e.Raise(), std::runtime_error);
  EXPECT_EQ(later, 0);

  thrower.Disconnect();
  EXPECT_EQ(e.HandlerCount(), 1u);
  e.Raise();
  EXPECT_EQ(later, 1);

  // After the failed raise, a handler added inside a raise still waits for the next one.
  Connection added;
  Connection adder = e.Subscribe([&] {
    // The check keeps a second raise from adding another handler. The first raise only brings
    // later from 1 to 2; in the next one the counter makes it 3 and the added handler 103.
    if (!added.IsConnected()) added = e.Subscribe([&] { later += 100; });
  });
  e.Raise();
  EXPECT_EQ(later, 2);
  e.Raise();
  EXPECT_EQ(later, 103);
}

TEST(Event, RaiseIsolatedHandsEachFailureToItsCallbackAndRunsTheRest) {
  Event<int> e;
  std::vector<std::string> calls;
  std::vector<std::string> errors;
  Connection a = e.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  Connection b = e.Subscribe([](int) { throw std::runtime_error("b failed"); });
  // Throws a plain int, so an isolating raise that caught only std::exception would let this one
  // through.
  Connection c = e.Subscribe([](int) { throw 7; });
  Connection d = e.Subscribe([&](int v) { calls.push_back("d" + std::to_string(v)); });
  // An exception_ptr can carry a thrown value of any type, so it is rethrown here to recover the
  // type and turn it into text.
  const auto record = [&](std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::runtime_error& failure) {
      errors.push_back(failure.what());
    } catch (int code) {
      errors.push_back(std::to_string(code));
    }
  };

  e.RaiseIsolated(record, 1);
  e.RaiseIsolated(record, 2);

  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "d1", "a2", "d2"}));
  EXPECT_EQ(errors, (std::vector<std::string>{"b failed", "7", "b failed", "7"}));

  // A handler that removes a later one and then throws: the removed one stays out of the raise.
  a.Disconnect();
  b.Disconnect();
  c.Disconnect();
  Connection tail;
  // Subscribed after d and before tail, so d has already run when tail is removed. The handler
  // refers to tail by reference, which is why tail is declared first and assigned later.
  Connection remover = e.Subscribe([&](int) {
    tail.Disconnect();
    throw std::runtime_error("after removing tail");
  });
  tail = e.Subscribe([&](int v) { calls.push_back("tail" + std::to_string(v)); });
  calls.clear();
  errors.clear();
  e.RaiseIsolated(record, 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"d3"}));
  EXPECT_EQ(errors, (std::vector<std::string>{"after removing tail"}));
}

}  // namespace
