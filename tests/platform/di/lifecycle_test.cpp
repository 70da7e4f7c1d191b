// Installers, resolving while installing, and the order of the lifecycle steps.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/log.h"
#include "platform/di/container.h"
#include "tests/platform/di/journal.h"

namespace di_test::lifecycle {

using platform::di::Container;
using platform::di::Deps;
using platform::di::IInitializable;
using platform::di::ITickable;

// Runs a container through install, Build, Initialize, ticks and Dispose, then compares what the
// services wrote to the static journal with the expected order. Two orders are kept apart: steps
// go in binding order, while disposal and freeing go in reverse creation order. InstallAll sets up
// five services for which these orders differ, so a mix-up shows in the lists. Further tests cover
// failing steps, objects made in the middle of a phase and one object bound several times.
class HandedOver : public Stepped<HandedOver> {};
class Early : public Stepped<Early> {};
class Third : public Stepped<Third> {};
// Depends on Third, which LaterInstaller binds after it. Making First therefore makes Third first,
// and that is what sets creation order apart from binding order.
class First : public Stepped<First> {
 public:
  using Inject = Deps<Third>;
  // The pointer is not stored, so First does not prolong Third's life. The free order checked
  // later comes from the container alone.
  explicit First(std::shared_ptr<Third>) {}
};
class Second : public Stepped<Second> {};

// Binds an early service and resolves it at once, as the consent row of start-up does.
class EarlyInstaller {
 public:
  explicit EarlyInstaller(std::shared_ptr<Early>* made) : _made(made) {}
  // The bind has to come first, as Resolve sees the bindings made so far. The object made here is
  // the one Build must keep using.
  void InstallBindings(Container& container) {
    container.Bind<Early>().AsSingle();
    *_made = container.Resolve<Early>();
  }

 private:
  // Not owned. It points at the fixture's _early, which outlives the installer.
  std::shared_ptr<Early>* _made;
};

// Passed to Install as an object through IInstaller, whereas EarlyInstaller has no such base and
// is named as a type with its constructor arguments.
class LaterInstaller : public platform::di::IInstaller {
 public:
  void InstallBindings(Container& container) override {
    container.BindInterfacesAndSelfTo<First, IInitializable, ITickable>().AsSingle();
    container.Bind<Second>().AsCached();
    container.Bind<Third>().AsSingle();
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The journal is static and outlives a test, so lines from the previous one would otherwise be
  // counted here.
  void SetUp() override { Journal::Clear(); }

  // Binding order: HandedOver, Early, First, Second, Third. Creation order: HandedOver (handed over),
  // Early (while installing), then at Build Third (First needs it), First, Second.
  void InstallAll(Container& container) {
    // make_shared runs the constructor here, so "new HandedOver" is the first line, before the
    // container makes anything.
    container.Bind<HandedOver>().FromInstance(std::make_shared<HandedOver>());
    container.Install<EarlyInstaller>(&_early);
    LaterInstaller later;
    container.Install(later);
  }

  // A second owner besides the container. While it is set, Early survives the container, so a test
  // that checks freeing has to reset it first.
  std::shared_ptr<Early> _early;
};

TEST_F(LifecycleTest, StepsRunInBindingOrderAndDisposeInReverseCreationOrder) {
  Container container;
  InstallAll(container);
  // First, Second and Third are bound by now but not made; they wait for Build.
  EXPECT_EQ((std::vector<std::string>{"HandedOver", "Early"}), Journal::Of("new"));
  container.Build();
  // Build reaches First, makes Third for it, then First, then Second. When it gets to Third's own
  // binding the single already exists, so no second "new Third" appears.
  EXPECT_EQ((std::vector<std::string>{"HandedOver", "Early", "Third", "First", "Second"}), Journal::Of("new"));

  container.Initialize();
  container.Tick();
  container.LateTick();
  const std::vector<std::string> bindingOrder{"HandedOver", "Early", "First", "Second", "Third"};
  // First is bound under two step interfaces and as itself, yet it runs once per step.
  EXPECT_EQ(bindingOrder, Journal::Of("init"));
  EXPECT_EQ(bindingOrder, Journal::Of("tick"));
  EXPECT_EQ(bindingOrder, Journal::Of("late"));

  container.Dispose();
  // The second call must do nothing: the list below holds five names, not ten.
  container.Dispose();
  EXPECT_EQ((std::vector<std::string>{"Second", "First", "Third", "Early", "HandedOver"}), Journal::Of("dispose"));
  EXPECT_TRUE(container.IsDisposed());
}

TEST_F(LifecycleTest, ASingleMadeWhileInstallingIsTheOneBuildAndLaterResolvesUse) {
  Container container;
  InstallAll(container);
  ASSERT_NE(nullptr, _early);
  container.Build();
  EXPECT_EQ(_early, container.Resolve<Early>());
  // Equal pointers alone would not rule out an extra Early that Build made and dropped; the count
  // does.
  EXPECT_EQ(1u, Journal::Count("new Early"));
}

class Later {};
class ReachesAhead : public platform::di::IInstaller {
 public:
  // The exception is caught here because letting it out would skip the Bind below. If Resolve did
  // not throw, message would stay empty and the test would fail on the comparison.
  void InstallBindings(Container& container) override {
    try {
      container.Resolve<Later>();
    } catch (const platform::di::ResolveException& e) {
      message = e.what();
    }
    container.Bind<Later>().AsSingle();
  }
  std::string message;
};

TEST_F(LifecycleTest, ResolvingWhileInstallingSeesOnlyEarlierBindings) {
  Container container;
  ReachesAhead installer;
  container.Install(installer);
  EXPECT_EQ("[Container] No binding for 'di_test::lifecycle::Later'", installer.message);
  // The failed attempt leaves no trace: once bound, Later resolves, even without Build.
  EXPECT_NE(nullptr, container.Resolve<Later>());
}

TEST_F(LifecycleTest, DisposedServicesStayAliveUntilTheContainerGoesAndAreFreedInReverseCreationOrder) {
  // Declared outside the block so that it can be asked about First after the container is gone.
  std::weak_ptr<First> first;
  {
    Container container;
    InstallAll(container);
    // Gives up the fixture's share of Early. Otherwise "~Early" would be missing from the final
    // list.
    _early.reset();
    container.Build();
    container.Initialize();
    container.Dispose();
    // The returned shared_ptr dies at the end of this statement, so the check below proves that
    // the container itself still owns First.
    first = container.Resolve<First>();  // an existing service still resolves after Dispose
    ASSERT_FALSE(first.expired());
    Journal::Clear();
    container.Tick();
    container.LateTick();
    EXPECT_TRUE(Journal::Lines().empty());  // no steps after Dispose
  }
  EXPECT_TRUE(first.expired());
  // The journal was cleared after Dispose, so an exact match also shows that the destructor does
  // not dispose the services a second time.
  EXPECT_EQ((std::vector<std::string>{"~Second", "~First", "~Third", "~Early", "~HandedOver"}), Journal::Lines());
}

TEST_F(LifecycleTest, DestroyingAnUndisposedContainerDisposesFirst) {
  {
    Container container;
    InstallAll(container);
    container.Build();
  }
  // Initialize was not called, so disposal does not depend on it.
  EXPECT_EQ((std::vector<std::string>{"Second", "First", "Third", "Early", "HandedOver"}), Journal::Of("dispose"));
  // Each dispose comes before any object is freed.
  const auto& lines = Journal::Lines();
  size_t lastDispose = 0, firstFree = lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("dispose ", 0) == 0) lastDispose = i;
    if (lines[i][0] == '~' && i < firstFree) firstFree = i;
  }
  EXPECT_LT(lastDispose, firstFree);
}

class Counter : public ITickable {
 public:
  void Tick() override { ++ticks; }
  int ticks = 0;
};
class Thrower : public ITickable, public platform::di::ILateTickable, public platform::di::IDisposable {
 public:
  void Tick() override { throw std::runtime_error("boom"); }
  // An int has no what(), so the log line can give no reason and reads "unknown exception".
  void LateTick() override { throw 7; }
  void Dispose() override { throw std::logic_error("bad dispose"); }
};
class AfterThrower : public Stepped<AfterThrower> {};

// The expected error lines are captured, not printed.
struct QuietConsole {
  QuietConsole() { platform::Log::SetConsoleEnabled(false); }
  // Turns the console on whatever its state was before, so guards of this kind must not be nested.
  ~QuietConsole() { platform::Log::SetConsoleEnabled(true); }
  QuietConsole(const QuietConsole&) = delete;
  QuietConsole& operator=(const QuietConsole&) = delete;
};

TEST_F(LifecycleTest, AFailingStepIsLoggedAndTheOthersStillRun) {
  platform::LogCapture log;
  const QuietConsole quiet;
  // Declared after the capture and the guard, so it is destroyed before them, while the console is
  // still off.
  Container container;
  // Bound first, so its Tick and LateTick fail before AfterThrower's turn. Dispose runs in
  // reverse, so there AfterThrower goes first.
  container.Bind<Thrower>().AsSingle();
  container.Bind<AfterThrower>().AsSingle();
  container.Build();
  container.Tick();
  container.LateTick();
  container.Dispose();
  EXPECT_EQ(std::vector<std::string>{"AfterThrower"}, Journal::Of("tick"));
  EXPECT_EQ(std::vector<std::string>{"AfterThrower"}, Journal::Of("late"));
  EXPECT_EQ(std::vector<std::string>{"AfterThrower"}, Journal::Of("dispose"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[Container] Tick of di_test::lifecycle::Thrower failed: boom"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error,
                           "[Container] LateTick of di_test::lifecycle::Thrower failed: unknown exception"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error,
                           "[Container] Dispose of di_test::lifecycle::Thrower failed: bad dispose"));
}

class BadStart : public IInitializable {
 public:
  void Initialize() override { throw std::runtime_error("start-up bug"); }
};

TEST_F(LifecycleTest, AFailingInitializePropagatesAndStopsThePhase) {
  Container container;
  container.Bind<BadStart>().AsSingle();
  container.Bind<AfterThrower>().AsSingle();
  container.Build();
  // Unlike the other steps, a failed Initialize reaches the caller.
  EXPECT_THROW(container.Initialize(), std::runtime_error);
  // AfterThrower comes after BadStart in binding order; no "init" line means the phase stopped at
  // the throw rather than finishing and rethrowing.
  EXPECT_TRUE(Journal::Of("init").empty());
}

class Spawned : public Stepped<Spawned> {};
// Makes a new stepped object while it initialises.
class Spawner : public IInitializable {
 public:
  using Inject = Deps<>;
  void Initialize() override {
    Journal::Add("init Spawner");
    spawned = container->Resolve<Spawned>();
  }
  // Set by the test between Build and Initialize; Initialize dereferences it without a check.
  Container* container = nullptr;
  std::shared_ptr<Spawned> spawned;
};
class LastInit : public Stepped<LastInit> {};

TEST_F(LifecycleTest, ObjectsMadeDuringOrAfterInitializeAreInitialisedOnce) {
  Container container;
  container.Bind<Spawner>().AsSingle();
  container.Bind<LastInit>().AsSingle();
  container.Bind<Spawned>().AsTransient();
  container.Build();  // makes one Spawned at once, as it has steps
  container.Resolve<Spawner>()->container = &container;
  container.Initialize();
  // The Spawned made mid-phase waits for its binding position, after LastInit.
  EXPECT_EQ((std::vector<std::string>{"Spawner", "LastInit", "Spawned", "Spawned"}), Journal::Of("init"));
  Journal::Clear();
  // The phase is over, so the new object is initialised within Resolve. The result is dropped
  // here, yet the container keeps the object and disposes it below.
  container.Resolve<Spawned>();
  EXPECT_EQ(std::vector<std::string>{"Spawned"}, Journal::Of("init"));
  container.Initialize();  // nothing left to initialise
  EXPECT_EQ(std::vector<std::string>{"Spawned"}, Journal::Of("init"));
  Journal::Clear();
  container.Dispose();
  // Three Spawned were made: by Build, by Spawner and by the late Resolve. Spawner is absent as it
  // has no Dispose step.
  EXPECT_EQ((std::vector<std::string>{"Spawned", "Spawned", "Spawned", "LastInit"}), Journal::Of("dispose"));
}

TEST_F(LifecycleTest, InstanceBindingsTakeTheirStepsAtTheirBindingPosition) {
  Container container;
  // First pulls in Third, so creation order is HandedOver, Third, First, against a binding order
  // of First, HandedOver, Third.
  container.Bind<First>().AsSingle();
  container.Bind<HandedOver>().FromInstance(std::make_shared<HandedOver>());
  container.Bind<Third>().AsSingle();
  container.Build();
  container.Initialize();
  container.Dispose();
  EXPECT_EQ((std::vector<std::string>{"First", "HandedOver", "Third"}), Journal::Of("init"));
  // Handed over before Build made Third and First.
  EXPECT_EQ((std::vector<std::string>{"First", "Third", "HandedOver"}), Journal::Of("dispose"));
}

TEST_F(LifecycleTest, OneObjectReachedThroughSeveralInstanceBindingsIsSteppedOnce) {
  auto shared = std::make_shared<HandedOver>();
  Container container;
  container.Bind<HandedOver>().FromInstance(shared);
  container.BindInterfacesTo<HandedOver, ITickable>().FromInstance(shared);
  // A transient with steps is made at Build, and this method then returns an object the container
  // already knows. Steps must be counted per object, not per binding.
  container.Bind<HandedOver>().FromMethod([shared](Container&) { return shared; }).AsTransient();
  container.Build();
  container.Initialize();
  container.Tick();
  container.Dispose();
  EXPECT_EQ(1u, Journal::Count("init HandedOver"));
  EXPECT_EQ(1u, Journal::Count("tick HandedOver"));
  EXPECT_EQ(1u, Journal::Count("dispose HandedOver"));
}

}  // namespace di_test::lifecycle
