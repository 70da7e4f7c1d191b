/*
 * Null and present values of several pointer kinds go through the ThrowIfNull guard, and the name
 * carried by its exception is compared. Reported turns a throw into a plain string, so each kind
 * of value takes one expectation. The static assertions at the end check at compile time that the
 * guard has no form taking a name.
 */
#include "game/core/class_extensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/core/containers/registrator.h"

namespace game::guard_test {

class LogService {};
// Trackable is what lets a platform::Ref to the node notice MarkDestroyed.
class Node : public platform::Trackable {};

namespace {

// What the guard reported as the missing collaborator, or "" when it let the value through.
template <typename P>
std::string Reported(const P& value) {
  try {
    // The returned value is ignored, since only a throw matters here. An exception of another type
    // is not caught and fails the test.
    ClassExtensions::ThrowIfNull(value);
    return "";
  } catch (const platform::ArgumentNullException& e) {
    // Checked on every throw, so each null case below also covers the full message text.
    EXPECT_EQ(std::string(e.what()), "Value cannot be null. (Parameter '" + e.ParamName() + "')");
    return e.ParamName();
  }
}

TEST(ClassExtensions, AMissingCollaboratorIsReportedByItsShortTypeName) {
  EXPECT_EQ(Reported(std::shared_ptr<LogService>{}), "LogService");
  // The const of the pointed-to type is not part of the reported name.
  EXPECT_EQ(Reported(std::shared_ptr<const LogService>{}), "LogService");
  EXPECT_EQ(Reported(std::unique_ptr<LogService>{}), "LogService");
  EXPECT_EQ(Reported(static_cast<LogService*>(nullptr)), "LogService");
  EXPECT_EQ(Reported(platform::Ref<Node>{}), "Node");
  EXPECT_EQ(Reported(std::shared_ptr<Registrator<std::shared_ptr<LogService>>>{}),
            "Registrator<std::shared_ptr<game::guard_test::LogService> >")
      << "only the outer name loses its namespace";
  EXPECT_EQ(Reported(std::shared_ptr<int>{}), "int");
}

TEST(ClassExtensions, APresentValueComesBackUnchanged) {
  auto service = std::make_shared<LogService>();
  // Comparing addresses shows that the guard hands back its own argument and not a copy.
  EXPECT_EQ(&ClassExtensions::ThrowIfNull(service), &service);
  EXPECT_EQ(ClassExtensions::ThrowIfNull(service), service);
  Node node;
  platform::Ref<Node> ref(&node);
  EXPECT_EQ(ClassExtensions::ThrowIfNull(ref).Get(), &node);
  std::function<void()> callback = [] {};
  EXPECT_EQ(Reported(callback), "");
  // The node still exists on the stack, so the handle turns missing because of the mark and not
  // because memory was freed.
  node.MarkDestroyed();
  EXPECT_EQ(Reported(ref), "Node") << "a handle to a destroyed object is missing";
}

// One guard form: a name written at the call site could drift from the code it names.
template <typename P>
concept TakesAParameterName = requires(const P& p) { ClassExtensions::ThrowIfNull(p, "name"); };
static_assert(!TakesAParameterName<std::shared_ptr<LogService>>);
static_assert(!TakesAParameterName<LogService*>);

}  // namespace
}  // namespace game::guard_test
