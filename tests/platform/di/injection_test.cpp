// Constructor injection, Instantiate, and the messages of a failed resolve.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/container.h"
#include "tests/platform/di/journal.h"

namespace di_test::injection {

using platform::di::All;
using platform::di::Container;
using platform::di::Deps;
using platform::di::Optional;
using platform::di::ResolveException;

class LeftLeaf : public Noted<LeftLeaf> {};
class Left : public Noted<Left> {
 public:
  using Inject = Deps<LeftLeaf>;
  explicit Left(std::shared_ptr<LeftLeaf> leaf) : leaf(std::move(leaf)) {}
  std::shared_ptr<LeftLeaf> leaf;
};
class Right : public Noted<Right> {};
// Reaches LeftLeaf twice, once through Left and once directly as an optional, so the test can see
// whether both paths give the same object.
class Top : public Noted<Top> {
 public:
  using Inject = Deps<Left, Right, Optional<LeftLeaf>>;
  Top(std::shared_ptr<Left> left, std::shared_ptr<Right> right, std::shared_ptr<LeftLeaf> leaf)
      : left(std::move(left)), right(std::move(right)), leaf(std::move(leaf)) {}
  std::shared_ptr<Left> left;
  std::shared_ptr<Right> right;
  std::shared_ptr<LeftLeaf> leaf;
};

class InjectionTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal::Clear(); }
};

TEST_F(InjectionTest, DependenciesAreMadeDepthFirstInParameterOrder) {
  Container container;
  // The bindings are made in the reverse of the expected creation order, so that order can come
  // only from the Inject lists.
  container.Bind<Top>().AsSingle();
  container.Bind<Right>().AsSingle();
  container.Bind<Left>().AsSingle();
  container.Bind<LeftLeaf>().AsSingle();
  auto top = container.Resolve<Top>();
  // Top needs Left first and Left needs LeftLeaf, so these two come out in the order LeftLeaf,
  // Left. Right follows, the optional LeftLeaf reuses the single without a new line, and Top is
  // built last.
  EXPECT_EQ((std::vector<std::string>{"LeftLeaf", "Left", "Right", "Top"}), Journal::Of("new"));
  EXPECT_EQ(container.Resolve<Left>(), top->left);
  EXPECT_EQ(container.Resolve<LeftLeaf>(), top->left->leaf);
  // Holds because LeftLeaf is a single; as a transient, Left and Top would each get their own.
  EXPECT_EQ(top->left->leaf, top->leaf);
}

class Feature {};
// Asks for the same type as an optional and as a list, the two requests that accept an unbound
// type.
class WithOptional {
 public:
  using Inject = Deps<Optional<Feature>, All<Feature>>;
  WithOptional(std::shared_ptr<Feature> feature, std::vector<std::shared_ptr<Feature>> all)
      : feature(std::move(feature)), all(std::move(all)) {}
  std::shared_ptr<Feature> feature;
  std::vector<std::shared_ptr<Feature>> all;
};

TEST_F(InjectionTest, OptionalGivesNullWhenUnboundAndTheObjectWhenBound) {
  Container unbound;
  unbound.Bind<WithOptional>();
  auto without = unbound.Resolve<WithOptional>();
  EXPECT_EQ(nullptr, without->feature);
  EXPECT_TRUE(without->all.empty());

  Container bound;
  // WithOptional is bound before the Feature it wants. That is fine, because dependencies are
  // looked up at resolve time, not when the binding is made.
  bound.Bind<WithOptional>();
  bound.Bind<Feature>().AsSingle();
  auto with = bound.Resolve<WithOptional>();
  // AsSingle makes these comparisons possible: the optional, the list entry and the direct resolve
  // all have to be one object.
  EXPECT_EQ(bound.Resolve<Feature>(), with->feature);
  ASSERT_EQ(1u, with->all.size());
  EXPECT_EQ(with->feature, with->all[0]);
}

// Could be default constructed, but the container does not make up a binding for it: resolving it
// unbound is an error.
class Missing {};
class NeedsMissing {
 public:
  using Inject = Deps<Missing>;
  explicit NeedsMissing(std::shared_ptr<Missing>) {}
};
// Adds one more level above NeedsMissing, which is what brings the path part into the message.
class Outer {
 public:
  using Inject = Deps<NeedsMissing>;
  explicit Outer(std::shared_ptr<NeedsMissing>) {}
};
// Optional forgives a type that is not bound. Here NeedsMissing is bound but cannot be built, and
// that error must come through instead of turning into null.
class OptionalOfBroken {
 public:
  using Inject = Deps<Optional<NeedsMissing>>;
  explicit OptionalOfBroken(std::shared_ptr<NeedsMissing>) {}
};
// CycleA names CycleB in its Inject list and its constructor before CycleB is defined; the forward
// declaration is enough for both.
class CycleB;
class CycleA {
 public:
  using Inject = Deps<CycleB>;
  explicit CycleA(std::shared_ptr<CycleB>) {}
};
class CycleB {
 public:
  using Inject = Deps<CycleA>;
  explicit CycleB(std::shared_ptr<CycleA>) {}
};
class IShape {
 public:
  virtual ~IShape() = default;
  virtual int Sides() const = 0;
};
class Circle : public IShape {
 public:
  int Sides() const override { return 0; }
};
// Is an IShape and also needs one, so a single binding under IShape is enough to close a circle.
class SelfNeeding : public IShape {
 public:
  using Inject = Deps<IShape>;
  explicit SelfNeeding(std::shared_ptr<IShape>) {}
  int Sides() const override { return 1; }
};

TEST_F(InjectionTest, FailedResolvesThrowMessagesThatNameTheTypes) {
  // Setup and action are kept apart so that only the action runs inside the try. An exception
  // thrown while binding is then not mistaken for the expected failure.
  struct Case {
    const char* name;
    std::function<void(Container&)> bind;
    std::function<void(Container&)> act;
    std::string message;
  };
  const Case cases[] = {
      {"unbound, asked directly", [](Container&) {}, [](Container& c) { c.Resolve<Missing>(); },
       "[Container] No binding for 'di_test::injection::Missing'"},
      {"unbound, needed by a constructor", [](Container& c) { c.Bind<NeedsMissing>(); },
       [](Container& c) { c.Resolve<NeedsMissing>(); },
       "[Container] No binding for 'di_test::injection::Missing' (required by 'di_test::injection::NeedsMissing')"},
      {"unbound, deeper, with the path",
       [](Container& c) {
         // The chain is Outer, NeedsMissing, Missing. The message names the direct requirer first
         // and then the whole path, whereas the case above, with a single requirer, has no path.
         c.Bind<Outer>();
         c.Bind<NeedsMissing>();
       },
       [](Container& c) { c.Resolve<Outer>(); },
       "[Container] No binding for 'di_test::injection::Missing' (required by 'di_test::injection::NeedsMissing'; "
       "path: 'di_test::injection::Outer' -> 'di_test::injection::NeedsMissing')"},
      {"unbound, found at Build", [](Container& c) { c.Bind<NeedsMissing>().NonLazy(); },
       [](Container& c) { c.Build(); },
       "[Container] No binding for 'di_test::injection::Missing' (required by 'di_test::injection::NeedsMissing')"},
      {"Optional of a bound type that fails still fails",
       [](Container& c) {
         // The path starts at the type that was asked for, so an optional step in the chain is
         // listed like any other.
         c.Bind<OptionalOfBroken>();
         c.Bind<NeedsMissing>();
       },
       [](Container& c) { c.Resolve<OptionalOfBroken>(); },
       "[Container] No binding for 'di_test::injection::Missing' (required by 'di_test::injection::NeedsMissing'; "
       "path: 'di_test::injection::OptionalOfBroken' -> 'di_test::injection::NeedsMissing')"},
      {"cycle of two",
       [](Container& c) {
         // The chain ends with the type it began with, so both links of the loop can be read from
         // the message.
         c.Bind<CycleA>().AsSingle();
         c.Bind<CycleB>().AsSingle();
       },
       [](Container& c) { c.Resolve<CycleA>(); },
       "[Container] Circular dependency: 'di_test::injection::CycleA' -> 'di_test::injection::CycleB' -> "
       "'di_test::injection::CycleA'"},
      {"transient cycle through an interface", [](Container& c) { c.BindAs<IShape, SelfNeeding>(); },
       [](Container& c) { c.Resolve<IShape>(); },
       "[Container] Circular dependency: 'di_test::injection::SelfNeeding' -> 'di_test::injection::SelfNeeding'"},
      {"method that resolves its own binding",
       [](Container& c) {
         // The inner resolve meets the binding that is still being made and throws, so the loop is
         // reported instead of recursing without end. The message names Circle, the concrete type,
         // not IShape.
         c.BindAs<IShape, Circle>().FromMethod(
             [](Container& inner) { return std::static_pointer_cast<Circle>(inner.Resolve<IShape>()); });
       },
       [](Container& c) { c.Resolve<IShape>(); },
       "[Container] Circular dependency: 'di_test::injection::Circle' -> 'di_test::injection::Circle'"},
      {"abstract type with no source", [](Container& c) { c.Bind<IShape>(); },
       [](Container& c) { c.Resolve<IShape>(); },
       "[Container] 'di_test::injection::IShape' cannot be made by the container (abstract, or no Inject list and "
       "no default constructor); bind it FromInstance or FromMethod"},
      {"method that returns null",
       [](Container& c) { c.Bind<Missing>().FromMethod([](Container&) { return std::shared_ptr<Missing>(); }); },
       [](Container& c) { c.Resolve<Missing>(); },
       "[Container] The method bound for 'di_test::injection::Missing' returned null"},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    Container container;
    tc.bind(container);
    try {
      tc.act(container);
      ADD_FAILURE() << "expected a ResolveException";
    } catch (const ResolveException& e) {
      // A std::string on one side makes this compare the text and not pointers, and the whole
      // message has to match, not just its start.
      EXPECT_EQ(tc.message, e.what());
    }
  }
}

TEST_F(InjectionTest, ResolveExceptionIsAnInvalidOperation) {
  Container container;
  // Code that catches the platform's general invalid-operation type therefore handles failed
  // resolves too.
  EXPECT_THROW(container.Resolve<Missing>(), platform::InvalidOperationException);
}

TEST_F(InjectionTest, MethodMayInstantiateTheTypeItIsBoundFor) {
  Container container;
  container.Bind<LeftLeaf>().AsSingle();
  // Instantiate builds a Left directly and does not go through its binding, so this is no circle,
  // unlike a method that resolves its own contract. The leaf is still injected from the container.
  container.Bind<Left>().FromMethod([](Container& c) { return c.Instantiate<Left>(); }).AsSingle();
  auto left = container.Resolve<Left>();
  EXPECT_EQ(container.Resolve<LeftLeaf>(), left->leaf);
}

class SteppedService : public Stepped<SteppedService> {};

TEST_F(InjectionTest, InstantiateMakesAFreshInjectedObjectThatTheContainerNeitherKeepsNorSteps) {
  // Lives outside the block so it can be asked after the container is gone, and being weak it does
  // not keep the object alive itself.
  std::weak_ptr<SteppedService> watched;
  {
    Container container;
    container.Bind<LeftLeaf>().AsSingle();
    container.Build();
    auto a = container.Instantiate<Left>();
    auto b = container.Instantiate<Left>();
    EXPECT_NE(a, b);
    // The two Lefts are separate objects, but their dependency comes from the container and keeps
    // its scope, here one shared single.
    EXPECT_EQ(a->leaf, b->leaf);
    // Instantiating a type does not register it.
    EXPECT_FALSE(container.HasBinding<Left>());

    auto stepped = container.Instantiate<SteppedService>();
    watched = stepped;
    // Runs the container through its whole life while stepped is still held. If Instantiate had
    // enrolled the object, its init, tick or dispose would show up in the journal.
    container.Initialize();
    container.Tick();
    container.Dispose();
    EXPECT_TRUE(Journal::Of("init").empty());
    EXPECT_TRUE(Journal::Of("tick").empty());
    EXPECT_TRUE(Journal::Of("dispose").empty());
  }
  // By now both the local pointer and the container are gone, so an object still alive would mean
  // a reference was left behind somewhere.
  EXPECT_TRUE(watched.expired());
}

}  // namespace di_test::injection
