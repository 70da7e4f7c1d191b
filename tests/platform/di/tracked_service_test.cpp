// Trackable services the container makes read as gone while their own members die.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/ref.h"
#include "platform/di/container.h"

namespace di_test::tracked {

using platform::di::Container;
using platform::di::Deps;

struct LastWords {
  std::function<void()> say;
  ~LastWords() {
    if (say) say();
  }
};

class Settings {};

// A service whose member (think of a cancellation source resuming a waiting loop) calls back into
// code that holds a Ref to the service.
class Countdown : public platform::Trackable {
 public:
  using Inject = Deps<Settings>;
  explicit Countdown(std::shared_ptr<Settings>) {}
  LastWords loop;
};

class Plain : public platform::Trackable {
 public:
  LastWords loop;
};

template <typename T>
void Listen(T& service, std::vector<bool>& heard) {
  platform::Ref<T> ref(&service);
  service.loop.say = [ref, &heard] { heard.push_back(ref.IsAlive()); };
}

TEST(TrackedServices, ReadGoneWhileTheirMembersDie) {
  std::vector<bool> heard;
  {
    Container container;
    container.Bind<Settings>().AsSingle();
    container.Bind<Countdown>().AsSingle();
    container.Bind<Plain>().AsSingle();
    Listen(*container.Resolve<Countdown>(), heard);
    Listen(*container.Resolve<Plain>(), heard);
    Listen(*container.Instantiate<Countdown>(), heard);  // dropped at once
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    container.Dispose();
  }
  EXPECT_EQ(heard, (std::vector<bool>{false, false, false}));
}

}  // namespace di_test::tracked
