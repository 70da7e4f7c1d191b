// Binding kinds, visibility, eager and first-use creation, conditions and lists.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/container.h"
#include "tests/platform/di/journal.h"

namespace di_test::bindings {

using platform::di::Container;

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};

class INamed {
 public:
  virtual ~INamed() = default;
  virtual std::string Name() const = 0;
};

// Two bases on purpose: the INamed face of a Greeter sits at another address than its IGreeter face.
class Greeter : public Noted<Greeter>, public IGreeter, public INamed {
 public:
  std::string Greet() const override { return "hello"; }
  std::string Name() const override { return "greeter"; }
};

// Has no interface from the container, so nothing about the type itself makes Build create it.
// That makes it the plain subject for the lazy and NonLazy cases.
class Plain : public Noted<Plain> {};

// IDisposable is what makes a binding of this type eager. INamed gives it a contract that does not
// reveal the step, so a test can show that the container looks at the concrete type.
class StepsOnly : public Noted<StepsOnly>, public platform::di::IDisposable, public INamed {
 public:
  void Dispose() override {}
  std::string Name() const override { return "steps"; }
};

// Casts from an interface back to the whole object. Results obtained through IGreeter and INamed
// can then be compared for identity, which their differing base addresses would not allow
// directly. A null argument gives null.
const Greeter* AsGreeter(const IGreeter* g) { return dynamic_cast<const Greeter*>(g); }
const Greeter* AsGreeter(const INamed* n) { return dynamic_cast<const Greeter*>(n); }

class BindingsTest : public ::testing::Test {
 protected:
  // The journal is static and outlives a test, so lines left by an earlier one would spoil the
  // counts.
  void SetUp() override { Journal::Clear(); }
};

// Every case resolves each of the two contracts twice, four resolves in all, and the number of
// Greeters made tells the scopes apart.
TEST_F(BindingsTest, EachBindingKindMakesAsManyObjectsAsItsScopeSays) {
  static int calls;
  auto method = [](Container&) {
    ++calls;
    return std::make_shared<Greeter>();
  };
  struct Case {
    const char* name;
    std::function<void(Container&)> bind;  // binds Greeter as IGreeter and as INamed
    int made;                              // objects made by two resolves of each contract
    bool sameOnRepeat;                     // two resolves of IGreeter give one object
    bool sharedAcrossContracts;            // IGreeter and INamed reach the same object
  };
  const Case cases[] = {
      {"single shared across statements",
       [](Container& c) {
         // A single is shared per concrete type, not per statement: both statements name Greeter,
         // so four resolves make 1 object.
         c.BindAs<IGreeter, Greeter>().AsSingle();
         c.BindAs<INamed, Greeter>().AsSingle();
       },
       1, true, true},
      {"single in one statement under both interfaces",
       [](Container& c) { c.BindInterfacesTo<Greeter, IGreeter, INamed>().AsSingle(); }, 1, true, true},
      {"cached once per statement",
       [](Container& c) {
         // A cached object belongs to its own statement. Two statements make 2 objects: repeats of
         // one contract agree, but the IGreeter and INamed results are different Greeters.
         c.BindAs<IGreeter, Greeter>().AsCached();
         c.BindAs<INamed, Greeter>().AsCached();
       },
       2, true, false},
      {"transient per resolve",
       [](Container& c) {
         // Nothing is kept, so each of the four resolves makes its own object.
         c.BindAs<IGreeter, Greeter>().AsTransient();
         c.BindAs<INamed, Greeter>().AsTransient();
       },
       4, false, false},
      {"no scope means transient",
       [](Container& c) {
         c.BindAs<IGreeter, Greeter>();
         c.BindAs<INamed, Greeter>();
       },
       4, false, false},
      {"method, cached",
       [method](Container& c) {
         // With a method as the source, caching keeps the method's result, so the method makes one
         // Greeter per statement and 2 in total.
         c.BindAs<IGreeter, Greeter>().FromMethod(method).AsCached();
         c.BindAs<INamed, Greeter>().FromMethod(method).AsCached();
       },
       2, true, false},
      {"method, transient",
       [method](Container& c) {
         // One statement leaves the scope out and the other spells it, which must come to the same
         // thing: 4 objects.
         c.BindAs<IGreeter, Greeter>().FromMethod(method);
         c.BindAs<INamed, Greeter>().FromMethod(method).AsTransient();
       },
       4, false, false},
      {"method gives the source of a single that another statement shares",
       [method](Container& c) {
         // Just the second statement names a source, and the shared single has to come out as one
         // object whichever contract is resolved first.
         c.BindAs<IGreeter, Greeter>().AsSingle();
         c.BindAs<INamed, Greeter>().FromMethod(method).AsSingle();
       },
       1, true, true},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    Journal::Clear();
    calls = 0;
    Container container;
    tc.bind(container);
    // All four pointers stay alive until the checks are done. Otherwise a transient could be freed
    // and the next one land on its address, making two different objects look the same.
    auto g1 = container.Resolve<IGreeter>();
    auto g2 = container.Resolve<IGreeter>();
    auto n1 = container.Resolve<INamed>();
    auto n2 = container.Resolve<INamed>();
    // The cast avoids comparing a signed number with the journal's unsigned count.
    EXPECT_EQ(static_cast<size_t>(tc.made), Journal::Count("new Greeter"));
    EXPECT_EQ(tc.sameOnRepeat, g1 == g2);
    EXPECT_EQ(tc.sameOnRepeat, n1 == n2);
    // The pointers have different static types, so both are taken back to Greeter before they are
    // compared.
    EXPECT_EQ(tc.sharedAcrossContracts, AsGreeter(g1.get()) == AsGreeter(n1.get()));
    // The interface pointers must be adjusted properly, whatever the base's offset.
    EXPECT_EQ("hello", g1->Greet());
    EXPECT_EQ("greeter", n1->Name());
  }
}

TEST_F(BindingsTest, MethodSingleAcrossStatementsCallsTheMethodOnce) {
  // Declared before the container, so it outlives the lambda that holds a reference to it.
  int calls = 0;
  Container container;
  // This statement has no method of its own, yet it is resolved first. A count of 0 would mean the
  // container built the Greeter itself, and 2 that each statement made its own.
  container.BindAs<IGreeter, Greeter>().AsSingle();
  container.BindAs<INamed, Greeter>()
      .FromMethod([&calls](Container&) {
        ++calls;
        return std::make_shared<Greeter>();
      })
      .AsSingle();
  container.Resolve<IGreeter>();
  container.Resolve<INamed>();
  EXPECT_EQ(1, calls);
}

TEST_F(BindingsTest, InstanceBindingHandsOutTheGivenObjectUnderEveryContract) {
  auto greeter = std::make_shared<Greeter>();
  Container container;
  container.BindInterfacesAndSelfTo<Greeter, IGreeter, INamed>().FromInstance(greeter);
  // A second binding of IGreeter, limited to a receiver that is not made in this test. The plain
  // resolve of IGreeter below must ignore it and not complain of two candidates.
  container.BindAs<IGreeter, Greeter>().FromInstance(greeter).WhenInjectedInto<Plain>();
  EXPECT_EQ(greeter, container.Resolve<Greeter>());
  EXPECT_EQ(greeter.get(), AsGreeter(container.Resolve<IGreeter>().get()));
  EXPECT_EQ(greeter.get(), AsGreeter(container.Resolve<INamed>().get()));
  // The one Greeter counted is the one the test made itself; the container adds none.
  EXPECT_EQ(1u, Journal::Count("new Greeter"));
}

TEST_F(BindingsTest, VisibilityFollowsTheBindForm) {
  struct Case {
    const char* name;
    std::function<void(Container&)> bind;
    bool asSelf;
    bool asInterface;
  };
  const Case cases[] = {
      {"Bind", [](Container& c) { c.Bind<Greeter>(); }, true, false},
      {"BindInterfacesTo", [](Container& c) { c.BindInterfacesTo<Greeter, IGreeter>(); }, false, true},
      {"BindAs", [](Container& c) { c.BindAs<IGreeter, Greeter>(); }, false, true},
      {"BindInterfacesAndSelfTo", [](Container& c) { c.BindInterfacesAndSelfTo<Greeter, IGreeter>(); }, true, true},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    Container container;
    tc.bind(container);
    // HasBinding and TryResolve are checked against the same flag, as a type that counts as bound
    // must also be obtainable, and the other way round.
    EXPECT_EQ(tc.asSelf, container.HasBinding<Greeter>());
    EXPECT_EQ(tc.asSelf, container.TryResolve<Greeter>() != nullptr);
    EXPECT_EQ(tc.asInterface, container.HasBinding<IGreeter>());
    EXPECT_EQ(tc.asInterface, container.TryResolve<IGreeter>() != nullptr);
    EXPECT_FALSE(container.HasBinding<INamed>());  // an unlisted base stays hidden
    // For a hidden type TryResolve gives null, while Resolve throws.
    if (!tc.asSelf) {
      EXPECT_THROW(container.Resolve<Greeter>(), platform::di::ResolveException);
    }
  }
}

// Scope alone never triggers creation at Build in these cases: Plain as a single waits, StepsOnly
// as a single does not. NonLazy forces it for the others, and on a transient it makes exactly one
// object.
TEST_F(BindingsTest, BuildMakesEagerAndSteppedBindingsAndLeavesTheRestForFirstUse) {
  struct Case {
    const char* name;
    std::function<void(Container&)> bind;
    const char* made;  // the "new" line expected at Build, or "" for none
  };
  const Case cases[] = {
      {"single is lazy", [](Container& c) { c.Bind<Plain>().AsSingle(); }, ""},
      {"cached is lazy", [](Container& c) { c.Bind<Plain>().AsCached(); }, ""},
      {"transient is lazy", [](Container& c) { c.Bind<Plain>(); }, ""},
      {"NonLazy single", [](Container& c) { c.Bind<Plain>().AsSingle().NonLazy(); }, "new Plain"},
      {"NonLazy transient makes one", [](Container& c) { c.Bind<Plain>().NonLazy(); }, "new Plain"},
      {"a step makes it eager", [](Container& c) { c.Bind<StepsOnly>().AsSingle(); }, "new StepsOnly"},
      {"steps come from the concrete type, not the contract",
       [](Container& c) { c.BindAs<INamed, StepsOnly>().AsCached(); }, "new StepsOnly"},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    Journal::Clear();
    Container container;
    tc.bind(container);
    // Checked before Build, because binding by itself must not create anything, not even for
    // NonLazy.
    EXPECT_TRUE(Journal::Of("new").empty());
    container.Build();
    // Turns the case's text into the whole journal expected: "" becomes an empty list and "new
    // Plain" a list of one line.
    const std::vector<std::string> expected =
        std::string(tc.made).empty() ? std::vector<std::string>{} : std::vector<std::string>{tc.made};
    // Comparing all lines, not just a count, also catches a second object or an unexpected step.
    EXPECT_EQ(expected, Journal::Lines());
  }
}

TEST_F(BindingsTest, LazySingleIsMadeOnFirstResolveOnly) {
  Container container;
  container.Bind<Plain>().AsSingle();
  container.Build();
  EXPECT_EQ(0u, Journal::Count("new Plain"));
  auto first = container.Resolve<Plain>();
  // The second resolve must return the same pointer, and the count of 1 below confirms that
  // nothing else was built on the way.
  EXPECT_EQ(first, container.Resolve<Plain>());
  EXPECT_EQ(1u, Journal::Count("new Plain"));
}

// Two loggers behind one interface, told apart by who receives them.
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual std::string Kind() const = 0;
};
class FileLogger : public ILogger {
 public:
  std::string Kind() const override { return "file"; }
};
class MemoryLogger : public ILogger {
 public:
  std::string Kind() const override { return "memory"; }
};
// Takes one logger and the list of all loggers, so a single object shows how a condition affects
// both kinds of request. The entries of Inject follow the order of the constructor's parameters.
class Analytics {
 public:
  using Inject = platform::di::Deps<ILogger, platform::di::All<ILogger>>;
  // In the initializers the names inside std::move mean the parameters, not the members of the
  // same name.
  Analytics(std::shared_ptr<ILogger> logger, std::vector<std::shared_ptr<ILogger>> all)
      : logger(std::move(logger)), all(std::move(all)) {}
  std::shared_ptr<ILogger> logger;
  std::vector<std::shared_ptr<ILogger>> all;
};
// Has the same dependencies as Analytics on purpose, so a different result can come only from the
// receiver's type.
class Store {
 public:
  using Inject = platform::di::Deps<ILogger, platform::di::All<ILogger>>;
  Store(std::shared_ptr<ILogger> logger, std::vector<std::shared_ptr<ILogger>> all)
      : logger(std::move(logger)), all(std::move(all)) {}
  std::shared_ptr<ILogger> logger;
  std::vector<std::shared_ptr<ILogger>> all;
};

// Reduces the loggers to their kinds in list order, so a test can compare content and order in one
// step.
std::vector<std::string> Kinds(const std::vector<std::shared_ptr<ILogger>>& loggers) {
  std::vector<std::string> kinds;
  for (const auto& l : loggers) kinds.push_back(l->Kind());
  return kinds;
}

TEST_F(BindingsTest, WhenInjectedIntoSelectsTheBindingForThatReceiverOnly) {
  Container container;
  // For Analytics both ILogger bindings fit. The conditional one wins over the general one, so the
  // request for a single logger is not ambiguous.
  container.BindAs<ILogger, MemoryLogger>().AsSingle().WhenInjectedInto<Analytics>();
  container.BindAs<ILogger, FileLogger>().AsSingle();
  container.Bind<Analytics>().AsSingle();
  container.Bind<Store>().AsSingle();

  auto analytics = container.Resolve<Analytics>();
  auto store = container.Resolve<Store>();
  EXPECT_EQ("memory", analytics->logger->Kind());
  EXPECT_EQ("file", store->logger->Kind());
  // Outside any constructor the conditional binding does not apply.
  EXPECT_EQ("file", container.Resolve<ILogger>()->Kind());
  EXPECT_EQ(std::vector<std::string>{"file"}, Kinds(container.ResolveAll<ILogger>()));
  // A list for the receiver holds both, in binding order.
  EXPECT_EQ((std::vector<std::string>{"memory", "file"}), Kinds(analytics->all));
  EXPECT_EQ(std::vector<std::string>{"file"}, Kinds(store->all));
  // Instantiate injects into the new object, so the condition applies there too.
  EXPECT_EQ("memory", container.Instantiate<Analytics>()->logger->Kind());
}

TEST_F(BindingsTest, ConditionalBindingAloneIsInvisibleToOtherReceivers) {
  Container container;
  container.BindAs<ILogger, MemoryLogger>().WhenInjectedInto<Analytics>();
  container.Bind<Store>();
  // The binding exists, but this question comes from no receiver, so its condition cannot hold and
  // the contract counts as unbound.
  EXPECT_FALSE(container.HasBinding<ILogger>());
  EXPECT_EQ(nullptr, container.TryResolve<ILogger>());
  // Store asks for an ILogger that is not optional, and the binding meant for Analytics does not
  // help it.
  EXPECT_THROW(container.Resolve<Store>(), platform::di::ResolveException);
}

class IPlugin {
 public:
  virtual ~IPlugin() = default;
  virtual int Id() const = 0;
};
// Each N is a type of its own, so the plugins cannot merge into one shared single and their Id
// tells them apart.
template <int N>
class PluginN : public IPlugin {
 public:
  int Id() const override { return N; }
};
// INamed is left unbound in the test, which shows that an All request with no match gives an empty
// list instead of an error.
class PluginHost {
 public:
  using Inject = platform::di::Deps<platform::di::All<IPlugin>, platform::di::All<INamed>>;
  PluginHost(std::vector<std::shared_ptr<IPlugin>> plugins, std::vector<std::shared_ptr<INamed>> none)
      : plugins(std::move(plugins)), none(std::move(none)) {}
  std::vector<std::shared_ptr<IPlugin>> plugins;
  std::vector<std::shared_ptr<INamed>> none;
};

std::vector<int> Ids(const std::vector<std::shared_ptr<IPlugin>>& plugins) {
  std::vector<int> ids;
  for (const auto& p : plugins) ids.push_back(p->Id());
  return ids;
}

TEST_F(BindingsTest, ResolveAllAndAllInjectionFollowBindingOrder) {
  Container container;
  // The ids are bound as 3, 1, 2 so that binding order cannot be mistaken for sorted order, which
  // would give 1, 2, 3.
  container.BindAs<IPlugin, PluginN<3>>().AsSingle();
  // An unrelated binding between the plugins must neither show up in the list nor disturb its
  // order.
  container.Bind<Plain>().AsSingle();
  container.BindAs<IPlugin, PluginN<1>>().AsTransient();
  // Bound under itself and under IPlugin, yet it must appear in the plugin list once.
  container.BindInterfacesAndSelfTo<PluginN<2>, IPlugin>().AsCached();
  container.Bind<PluginHost>();

  EXPECT_EQ((std::vector<int>{3, 1, 2}), Ids(container.ResolveAll<IPlugin>()));
  auto host = container.Resolve<PluginHost>();
  EXPECT_EQ((std::vector<int>{3, 1, 2}), Ids(host->plugins));
  EXPECT_TRUE(host->none.empty());
  EXPECT_TRUE(container.ResolveAll<INamed>().empty());

  // Each entry keeps its own scope: the single and the cached repeat, the transient is fresh.
  auto first = container.ResolveAll<IPlugin>();
  auto second = container.ResolveAll<IPlugin>();
  // Indexes follow binding order: 0 is the single, 1 the transient and 2 the cached plugin.
  EXPECT_EQ(first[0], second[0]);
  EXPECT_NE(first[1], second[1]);
  EXPECT_EQ(first[2], second[2]);
}

// Two unconditional bindings are fine for a list but leave a single request without a winner. The
// container must refuse instead of quietly picking the first or the last.
TEST_F(BindingsTest, SeveralBindingsWhereOneIsExpectedThrowNamingTheContract) {
  Container container;
  container.BindAs<IPlugin, PluginN<1>>();
  container.BindAs<IPlugin, PluginN<2>>();
  try {
    container.Resolve<IPlugin>();
    // Ends the test at once if Resolve returns, since there is then no message to inspect.
    FAIL() << "expected a ResolveException";
  } catch (const platform::di::ResolveException& e) {
    // Looks for a part of the message: the count of 2 and the full name of the contract that was
    // asked for, not of either plugin.
    EXPECT_NE(std::string::npos, std::string(e.what()).find("2 bindings for 'di_test::bindings::IPlugin'")) << e.what();
  }
}

}  // namespace di_test::bindings
