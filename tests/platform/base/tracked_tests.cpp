#include "platform/base/tracked.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/ref.h"

namespace {

using platform::Ref;

// A member that tells, from its own destructor, whether its object still reads as alive: the case
// of a member whose destructor cancels a wait or kills a tween and so wakes a callback holding a Ref.
struct LastWords {
  std::function<void()> say;
  ~LastWords() {
    if (say) say();
  }
};

struct Base : platform::Trackable {
  LastWords baseMember;
};
struct Derived final : Base {
  LastWords derivedMember;
};

struct Heard {
  std::vector<bool> aliveAsMembersDied;  // the derived member first, then the base's
};

void Listen(Derived& object, Heard& heard) {
  Ref<Derived> ref(&object);
  object.derivedMember.say = [ref, &heard] { heard.aliveAsMembersDied.push_back(ref.IsAlive()); };
  object.baseMember.say = [ref, &heard] { heard.aliveAsMembersDied.push_back(ref.IsAlive()); };
}

TEST(TrackedOwners, EndTheLifeBeforeTheMostDerivedMembersDie) {
  const struct {
    const char* owner;
    std::function<void(Heard&)> makeAndDrop;
  } cases[] = {
      {"TrackedPtr",
       [](Heard& heard) {
         platform::TrackedPtr<Derived> object = platform::MakeTracked<Derived>();
         Listen(*object, heard);
       }},
      {"TrackedPtr to the base",
       [](Heard& heard) {
         auto derived = platform::MakeTracked<Derived>();
         Listen(*derived, heard);
         platform::TrackedPtr<Base> base = std::move(derived);
       }},
      {"the last of two shared owners",
       [](Heard& heard) {
         std::shared_ptr<Derived> first = platform::MakeSharedTracked<Derived>();
         Listen(*first, heard);
         std::shared_ptr<Base> second = first;
         first.reset();
         EXPECT_TRUE(heard.aliveAsMembersDied.empty()) << "alive while an owner remains";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owner);
    Heard heard;
    c.makeAndDrop(heard);
    EXPECT_EQ(heard.aliveAsMembersDied, (std::vector<bool>{false, false}));
  }
}

}  // namespace
