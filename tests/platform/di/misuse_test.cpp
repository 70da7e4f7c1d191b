// Programming mistakes with the container throw and say what was wrong.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/di/container.h"

namespace di_test::misuse {

using platform::di::Container;

// Feeds a table of wrong call sequences to fresh containers and compares the exception text word
// for word, so rewording a message in the container means changing it here too. Two separate tests
// cover null arguments, which have their own exception type, and a repeated binding that looks
// like a conflict but is allowed.
class Service {};
class Other {};
class NoopInstaller {
 public:
  // Binds nothing, so the error after Build can come from Install alone, not from a Bind inside
  // it.
  void InstallBindings(Container&) {}
};

TEST(ContainerMisuse, MistakesThrowInvalidOperationNamingTheMistake) {
  struct Case {
    // Shown through SCOPED_TRACE when a case fails; it plays no part in the comparison.
    const char* name;
    // Has to throw before it returns. The steps ahead of the mistake are valid, so the last one is
    // what the message must describe.
    std::function<void(Container&)> act;
    std::string message;
  };
  const Case cases[] = {
      {"bind after Build",
       [](Container& c) {
         c.Build();
         c.Bind<Service>();
       },
       "[Container] Bind of 'di_test::misuse::Service' after Build(): bindings are closed once the container is "
       "built"},
      {"install after Build",
       [](Container& c) {
         c.Build();
         c.Install<NoopInstaller>();
       },
       "[Container] Install of 'di_test::misuse::NoopInstaller' after Build(): bindings are closed once the "
       "container is built"},
      {"builder used after Build",
       [](Container& c) {
         // The builder is taken while binding is still open. This shows that the check sits in the
         // builder's calls too, not just in Bind.
         auto builder = c.Bind<Service>();
         c.Build();
         builder.AsSingle();
       },
       "[Container] The binding of 'di_test::misuse::Service' cannot change after Build()"},
      {"Build twice",
       [](Container& c) {
         c.Build();
         c.Build();
       },
       "[Container] Build() called twice"},
      {"Initialize before Build", [](Container& c) { c.Initialize(); }, "[Container] Initialize() before Build()"},
      {"Tick before Build", [](Container& c) { c.Tick(); }, "[Container] Tick() before Build()"},
      {"scope twice", [](Container& c) { c.Bind<Service>().AsSingle().AsCached(); },
       "[Container] The binding of 'di_test::misuse::Service' already has a scope"},
      {"source twice",
       [](Container& c) {
         // The second source is refused although the method is not called.
         c.Bind<Service>().FromInstance(std::make_shared<Service>()).FromMethod([](Container&) {
           return std::make_shared<Service>();
         });
       },
       "[Container] The binding of 'di_test::misuse::Service' already has a source"},
      {"transient instance",
       [](Container& c) { c.Bind<Service>().FromInstance(std::make_shared<Service>()).AsTransient(); },
       "[Container] The instance binding of 'di_test::misuse::Service' cannot be AsTransient"},
      {"two conditions", [](Container& c) { c.Bind<Service>().WhenInjectedInto<Other>().WhenInjectedInto<Other>(); },
       "[Container] The binding of 'di_test::misuse::Service' already has a WhenInjectedInto condition"},
      {"single from two sources",
       [](Container& c) {
         // Taken alone, both bindings are legal. The clash is reported while binding, with no
         // Build or Resolve needed.
         c.Bind<Service>().FromInstance(std::make_shared<Service>()).AsSingle();
         c.Bind<Service>().AsSingle().FromMethod([](Container&) { return std::make_shared<Service>(); });
       },
       "[Container] 'di_test::misuse::Service' is bound AsSingle from two sources; bind it once, with all its "
       "contracts"},
      {"single made by its constructor before its source was bound",
       [](Container& c) {
         c.Bind<Service>().AsSingle();
         // Makes the single by its constructor. The instance given on the next line could then no
         // longer be the shared object, so the container refuses it rather than hold two singles.
         c.Resolve<Service>();
         c.Bind<Service>().AsSingle().FromInstance(std::make_shared<Service>());
       },
       "[Container] 'di_test::misuse::Service' was already made by its constructor before an AsSingle binding "
       "gave it a source; bind the source first"},
      {"making a new object after Dispose",
       [](Container& c) {
         // No object exists yet when Dispose runs, so the Resolve would have to make one.
         // Resolving a service that already exists is still allowed after Dispose.
         c.Bind<Service>();
         c.Build();
         c.Dispose();
         c.Resolve<Service>();
       },
       "[Container] Cannot make 'di_test::misuse::Service' after Dispose()"},
      {"Build after Dispose",
       [](Container& c) {
         // Dispose is accepted on a container that was not built; the Build after it is the
         // mistake.
         c.Dispose();
         c.Build();
       },
       "[Container] Build() after Dispose()"},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    // A new container for each case, as Build and Dispose cannot be undone.
    Container container;
    try {
      tc.act(container);
      // Reached when act returned normally. It records a failure without leaving the loop, so the
      // remaining cases still run. An exception of another type is not caught here and would end
      // the loop.
      ADD_FAILURE() << "expected an InvalidOperationException";
    } catch (const platform::InvalidOperationException& e) {
      // The left side is a std::string, so the texts are compared, not the pointers.
      EXPECT_EQ(tc.message, e.what());
    }
  }
}

TEST(ContainerMisuse, NullInstanceAndNullMethodThrowArgumentNullNamingTheType) {
  Container container;
  EXPECT_THROW(container.Bind<Service>().FromInstance(nullptr), platform::ArgumentNullException);
  try {
    container.Bind<Service>().FromMethod(nullptr);
    // FAIL returns from the test, so a missing exception ends it here.
    FAIL() << "expected an ArgumentNullException";
  } catch (const platform::ArgumentNullException& e) {
    // ParamName carries the bound type, not the name of a C++ parameter.
    EXPECT_EQ("di_test::misuse::Service", e.ParamName());
  }
}

TEST(ContainerMisuse, TheSameInstanceBoundAsSingleTwiceIsNotAConflict) {
  auto service = std::make_shared<Service>();
  Container container;
  container.Bind<Service>().FromInstance(service).AsSingle();
  // The scope and the source come in the opposite order from the line above, so the comparison of
  // sources must work either way round. Both sources are the same pointer, hence no conflict. The
  // condition limits this binding to Other, which leaves the first to answer the plain Resolve.
  container.Bind<Service>().AsSingle().FromInstance(service).WhenInjectedInto<Other>();
  EXPECT_EQ(service, container.Resolve<Service>());
}

}  // namespace di_test::misuse
