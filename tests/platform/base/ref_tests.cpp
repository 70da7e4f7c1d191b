/*
 * Checks that a Ref follows the life of a Trackable object without keeping it alive: it reads
 * alive at first, and gone once the object is marked destroyed or deleted. ExpectGone collects
 * what gone means: false in a condition, null from Get, and an exception on dereference.
 * Conversions to a base are tried with Sprite, where Node is the second base and sits at a
 * different address.
 */
#include "platform/base/ref.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/base/event.h"
#include "platform/base/exceptions.h"

namespace {

using platform::Ref;

class Node : public platform::Trackable {
 public:
  int value = 7;
};

// Trackable is not the first base, so a conversion that forgets to adjust the pointer shows.
struct Payload {
  virtual ~Payload() = default;
  // None of these equals the 7 in Node, so a value read from the wrong base would not pass for the
  // right one.
  int padding[4] = {1, 2, 3, 4};
};
class Sprite : public Payload, public Node {
 public:
  int frame = 3;
};

void ExpectGone(const Ref<Node>& ref) {
  EXPECT_FALSE(ref);
  EXPECT_FALSE(ref.IsAlive());
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_THROW((void)ref->value, platform::InvalidOperationException);
  EXPECT_THROW((void)*ref, platform::InvalidOperationException);
}

TEST(Ref, ReadsAliveWhileTheObjectLives) {
  auto node = std::make_unique<Node>();
  Ref<Node> ref(node.get());
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref.Get(), node.get());
  EXPECT_EQ(ref->value, 7);
  EXPECT_TRUE(ref == node.get());
  EXPECT_TRUE(ref == Ref<Node>(node.get()));
}

TEST(Ref, ReadsGoneOnceTheObjectIsMarkedDestroyedThoughItsMemoryLives) {
  auto node = std::make_unique<Node>();
  Ref<Node> ref(node.get());
  Ref<Node> copy = ref;
  // The unique_ptr still owns the object here, so the handles have to go by the mark and not by
  // the memory.
  node->MarkDestroyed();
  EXPECT_FALSE(node->IsAlive());
  ExpectGone(ref);
  ExpectGone(copy);
  // A handle made after the mark reads gone too.
  ExpectGone(Ref<Node>(node.get()));
}

TEST(Ref, ReadsGoneOnceTheObjectIsDeleted) {
  auto node = std::make_unique<Node>();
  Ref<Node> ref(node.get());
  // The object is freed without a MarkDestroyed call, so from here ref must find out that it is
  // gone without reading the object's memory.
  node.reset();
  ExpectGone(ref);
}

TEST(Ref, EmptyHandlesReadGone) {
  ExpectGone(Ref<Node>());
  ExpectGone(Ref<Node>(nullptr));
  auto node = std::make_unique<Node>();
  Ref<Node> ref(node.get());
  // Reset empties the handle alone; the object it pointed to stays alive, as the last check shows.
  ref.Reset();
  ExpectGone(ref);
  EXPECT_TRUE(node->IsAlive());
}

TEST(Ref, ConvertsToABaseRefThatWatchesTheSameObject) {
  auto sprite = std::make_unique<Sprite>();
  Ref<Sprite> derived(sprite.get());
  Ref<Node> base = derived;
  Ref<const Node> constBase = base;

  ASSERT_TRUE(base);
  EXPECT_EQ(base.Get(), static_cast<Node*>(sprite.get()));
  EXPECT_EQ(base->value, 7);
  EXPECT_EQ(constBase->value, 7);

  sprite->MarkDestroyed();
  EXPECT_FALSE(derived);
  ExpectGone(base);
  EXPECT_FALSE(constBase);
  // Converting a gone handle gives a gone handle.
  ExpectGone(Ref<Node>(derived));
}

TEST(Ref, ABaseRefReadsGoneWhenTheDerivedObjectIsDeleted) {
  auto sprite = std::make_unique<Sprite>();
  // The Ref<Sprite> is a temporary that ends with this statement, so base has to watch the object
  // by itself.
  Ref<Node> base = Ref<Sprite>(sprite.get());
  sprite.reset();
  ExpectGone(base);
}

TEST(Ref, ACallbackHoldingARefSkipsItsObjectOnceDestroyed) {
  platform::Event<> tick;
  auto node = std::make_unique<Node>();
  int seen = 0;
  platform::Connection c = tick.Subscribe([ref = Ref<Node>(node.get()), &seen] {
    if (ref) seen += ref->value;
  });
  tick.Raise();
  node.reset();
  // The first Raise added 7. Now the captured Ref reads gone and the callback adds nothing, so
  // seen stays at 7.
  tick.Raise();
  EXPECT_EQ(seen, 7);
}

}  // namespace
