/*
 * These tests parse template text with Parse, copy the result into the fixture's world with
 * InstantiateTemplate, and check the tree, the hook lines or the error that comes out. Failures
 * fall into two stages: structure, names, field types and node references are refused while
 * parsing, whereas a missing container, a missing binding or a value refused by a setter shows
 * only when copying. The hook lines live in one static list that the fixture constructor empties,
 * so an expected list covers everything since the start of its test. The final tests use
 * AwakeBatch directly, which holds back Awake and OnEnable until the outermost batch commits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/template_awake_batch.h"
#include "template_fixture.h"

namespace platform::scene::testing {
namespace {

using Strings = std::vector<std::string>;

// The tree leaves values out on purpose: the position and scale have no z, Window's box has no
// height, and Title's Tag has no count. Those gaps show which defaults a copy falls back on.
constexpr const char* kPanel = R"({
  "name": "Panel",
  "transform": {"position": [1, 2], "rotation": 90, "scale": [2, 3]},
  "components": [{"type": "Tag", "text": "root", "count": 3}],
  "children": [
    {"name": "Window", "box": {"width": 9}, "children": [
      {"name": "Title", "components": [{"type": "Tag", "text": "title"}]},
      {"name": "Hidden", "active": false, "components": [{"type": "Recorder"}]}]},
    {"name": "Footer"}]})";

// Two copies are made from one parsed template, the first under a parent and the second without,
// so copying must neither use up nor alter the template.
TEST_F(TemplateTest, ACopyHasTheTreeWithNamesActiveFlagsTransformsAndFields) {
  auto panel = Parse("templates/panel", kPanel);
  GameObject& parent = GameObject::Create("Parent");
  GameObject& root = InstantiateTemplate(*panel, {.parent = &parent.transform()});

  EXPECT_EQ(root.Name(), "Panel");
  EXPECT_EQ(root.transform().Parent(), &parent.transform());
  // The missing third coordinate of [1, 2] becomes 0.
  EXPECT_EQ(root.transform().LocalPosition(), (Vector3{1, 2, 0}));
  EXPECT_FLOAT_EQ(root.transform().LocalRotationZ(), 90.0f);
  EXPECT_EQ(root.transform().LocalScale(), (Vector3{2, 3, 1}));  // a 2D scale keeps z at 1
  // This has to be an ASSERT, because the next lines index both children.
  ASSERT_EQ(root.transform().ChildCount(), 2u);
  EXPECT_EQ(root.transform().Child(0)->gameObject().Name(), "Window");
  EXPECT_EQ(root.transform().Child(1)->gameObject().Name(), "Footer");

  EXPECT_EQ(root.GetComponent<Tag>()->text, "root");
  EXPECT_EQ(root.GetComponent<Tag>()->count, 3);
  // The path starts below the node it is called on, so "Panel" is not part of it.
  Transform* title = root.transform().Find("Window/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->gameObject().GetComponent<Tag>()->text, "title");
  EXPECT_EQ(title->gameObject().GetComponent<Tag>()->count, 0);  // absent: the code default
  // Window lists no components; its Box comes from the node member "box", which the fixture
  // registers as another way to write a Box.
  Box* box = root.transform().Find("Window")->gameObject().GetComponent<Box>();
  ASSERT_NE(box, nullptr);
  EXPECT_FLOAT_EQ(box->width, 9.0f);
  EXPECT_FALSE(root.transform().Find("Window/Hidden")->gameObject().ActiveSelf());

  GameObject& second = InstantiateTemplate(*panel);
  EXPECT_NE(&second, &root);
  EXPECT_EQ(second.transform().Parent(), nullptr);
  EXPECT_EQ(second.GetComponent<Tag>()->text, "root");
}

// Field values must be in place before Awake, since Tag puts its text into the Awake line: "Awake
// set" rather than "Awake default" proves the order.
TEST_F(TemplateTest, FieldsAndInjectionComeBeforeAnyAwakeThenEachComponentWakesInOrder) {
  auto source = Parse("templates/wired", R"({
    "name": "Root", "components": [{"type": "Tag", "text": "set"}, {"type": "Wired"}],
    "children": [{"name": "Child", "components": [{"type": "Wired"}]},
                 {"name": "Off", "active": false, "components": [{"type": "Tag", "text": "off"}]}]})");
  di::Container container;
  // AsSingle makes the container hand out one shared Counter, which the pointer comparison at the
  // end of the test relies on.
  container.Bind<Counter>().AsSingle();

  GameObject& root = InstantiateTemplate(*source, {.container = &container});

  // Injection runs over the whole tree first, so Child is constructed before Root wakes. After
  // that each component gets its Awake and OnEnable as a pair before the next one starts, in
  // listed order and parent before child. Off is inactive, so its Tag gets Awake without OnEnable.
  EXPECT_EQ(Lines(), (Strings{"Root:Construct", "Child:Construct", "Root:Awake set", "Root:OnEnable",
                              "Root:Awake with counter", "Root:OnEnable", "Child:Awake with counter",
                              "Child:OnEnable", "Off:Awake off"}));
  EXPECT_EQ(root.GetComponent<Wired>()->counter, container.Resolve<Counter>());
}

// The option makes the copy inactive although the template does not say so. Awake still runs
// during the copy, and the later activation adds OnEnable without repeating Awake.
TEST_F(TemplateTest, AnInactiveCopyOnlyAwakesUntilItIsActivated) {
  auto source = Parse("templates/tag", R"({"name": "Effect", "components": [{"type": "Tag", "text": "fx"}]})");
  GameObject& copy = InstantiateTemplate(*source, {.active = false});
  EXPECT_EQ(Lines(), (Strings{"Effect:Awake fx"}));
  copy.SetActive(true);
  EXPECT_EQ(Lines(), (Strings{"Effect:Awake fx", "Effect:OnEnable"}));
}

TEST_F(TemplateTest, ANestedTemplateIsCopiedInPlaceWithTheNodesOwnValuesOnTop) {
  // Nested templates are looked up while the outer text is parsed, so the map must be filled
  // before Parse is called.
  files["templates/parts/button"] = R"({
    "name": "Button", "box": {"width": 4, "height": 2}, "active": true,
    "components": [{"type": "Tag", "text": "button"}],
    "children": [{"name": "Caption", "components": [{"type": "Tag", "text": "caption"}]}]})";
  // The same part is used twice: once with a new name and a partial box, and once with no name but
  // with an active flag, a child and a component of its own.
  auto dialog = Parse("templates/dialog", R"({
    "name": "Dialog", "children": [
      {"name": "OkButton", "template": "templates/parts/button", "box": {"width": 8}},
      {"template": "templates/parts/button", "active": false,
       "children": [{"name": "Badge"}], "components": [{"type": "Recorder"}]}]})");

  GameObject& root = InstantiateTemplate(*dialog);
  GameObject& ok = root.transform().Child(0)->gameObject();
  EXPECT_EQ(ok.Name(), "OkButton");
  ASSERT_EQ(ok.GetComponents<Box>().size(), 1u);  // the override reuses the nested root's box
  EXPECT_FLOAT_EQ(ok.GetComponent<Box>()->width, 8.0f);
  // Values are layered: Box starts at 1 x 1, the nested template makes it 4 x 2, and OkButton
  // changes just the width, which leaves 8 x 2.
  EXPECT_FLOAT_EQ(ok.GetComponent<Box>()->height, 2.0f);
  EXPECT_EQ(ok.GetComponent<Tag>()->text, "button");
  EXPECT_EQ(ok.transform().Find("Caption")->gameObject().GetComponent<Tag>()->text, "caption");

  GameObject& plain = root.transform().Child(1)->gameObject();
  EXPECT_EQ(plain.Name(), "Button");  // no name of its own: the nested root's
  EXPECT_FALSE(plain.ActiveSelf());
  // The node's own children are added after those of the nested template, so Caption keeps index 0
  // and Badge gets index 1.
  ASSERT_EQ(plain.transform().ChildCount(), 2u);
  EXPECT_EQ(plain.transform().Child(0)->gameObject().Name(), "Caption");
  EXPECT_EQ(plain.transform().Child(1)->gameObject().Name(), "Badge");
  EXPECT_NE(plain.GetComponent<Recorder>(), nullptr);
}

// A reference starts with "@" and is followed from the node that holds the component: "@" alone is
// that node, "@.." its parent, and "@Window/Title" a path downwards.
TEST_F(TemplateTest, NodeReferencesResolveFromTheComponentsNode) {
  files["templates/parts/label"] = R"({"name": "Label", "children": [{"name": "Text",
    "components": [{"type": "Tag", "text": "inner"}]}]})";
  // The path to the inner Tag crosses into a nested template. It has to use "Caption", the name
  // the node gives itself, because that replaces the nested root's "Label".
  auto source = Parse("templates/refs", R"({
    "name": "Root", "components": [{"type": "Pointer", "target": "@Window/Title", "tag": "@Window/Caption/Text"}],
    "children": [{"name": "Window", "children": [
      {"name": "Title", "components": [{"type": "Pointer", "target": "@..", "tag": "@"}, {"type": "Tag"}]},
      {"name": "Caption", "template": "templates/parts/label"}]}]})");

  GameObject& root = InstantiateTemplate(*source);
  GameObject& title = root.transform().Find("Window/Title")->gameObject();
  EXPECT_EQ(root.GetComponent<Pointer>()->target, &title);
  EXPECT_EQ(root.GetComponent<Pointer>()->tag->text, "inner");
  EXPECT_EQ(title.GetComponent<Pointer>()->target, &root.transform().Find("Window")->gameObject());
  // Tag is listed after Pointer on this node, yet the reference finds it, so a component may refer
  // to one that comes later in the list.
  EXPECT_EQ(title.GetComponent<Pointer>()->tag, title.GetComponent<Tag>());
}

// The template has no member for this link. The path is fixed where Binder is registered, through
// RequireChild, and is looked up from the node carrying the Binder.
TEST_F(TemplateTest, ARequiredChildIsBoundByName) {
  auto source = Parse("templates/binder", R"({"name": "View", "components": [{"type": "Binder"}],
    "children": [{"name": "Body", "children": [{"name": "Caption"}]}]})");
  GameObject& root = InstantiateTemplate(*source);
  EXPECT_EQ(root.GetComponent<Binder>()->caption, &root.transform().Find("Body/Caption")->gameObject());
}

// A template with a mistake must be refused at parse time, before there is any copy. Each message
// has to start with the source and the path inside the JSON, then give the reason.
TEST_F(TemplateTest, BadTemplatesFailAtLoadNamingTheFileThePathAndTheReason) {
  // Used without a name of its own, this part brings the name "Empty" along, which must clash with
  // a sibling that is called "Empty" outright.
  files["templates/parts/empty"] = R"({"name": "Empty"})";
  // This mistake is reported against the nested file's own source and path, not against the
  // template that refers to it.
  files["templates/parts/broken"] = R"({"name": "Broken", "components": [{"type": "Nope"}]})";
  // Paths count from zero, so the second component is /components/1, and "/" alone stands for the
  // root. A mistake in one member's value points at that member, as in /components/0/count, while
  // an unknown or missing member points at the object around it.
  const struct {
    const char* json;
    const char* where;   // source and path
    const char* reason;  // a fragment of the reason
  } cases[] = {
      {R"({"name": "A", "components": [{"type": "Tag"}, {"type": "Labl"}]})",
       "content/templates/bad.json: /components/1/type: ", "unknown component type \"Labl\""},
      {R"({"name": "A", "components": [{"type": "Tag", "txet": "typo"}]})", "content/templates/bad.json: /components/0: ",
       "unknown member 'txet'"},
      {R"({"name": "A", "children": [{"active": true}]})", "content/templates/bad.json: /children/0: ",
       "missing member 'name'"},
      {R"({"name": "A", "components": [{"type": "Tag", "count": "three"}]})",
       "content/templates/bad.json: /components/0/count: ", "expected an integer"},
      {R"({"name": "A", "components": [{"type": "Pointer", "target": "@Window/Titel"}], "children": [{"name": "Window"}]})",
       "content/templates/bad.json: /components/0/target: ", "no node \"@Window/Titel\" from 'A'"},
      {R"({"name": "A", "components": [{"type": "Pointer", "target": "Window"}]})",
       "content/templates/bad.json: /components/0/target: ", "expected a node reference"},
      {R"({"name": "A", "components": [{"type": "Pointer", "target": "@.."}]})",
       "content/templates/bad.json: /components/0/target: ", "no node \"@..\""},
      {R"({"name": "A", "children": [{"name": "View", "components": [{"type": "Binder"}], "children": [{"name": "Body"}]}]})",
       "content/templates/bad.json: /children/0/components/0: ", "Binder needs a child \"Body/Caption\" of 'View'"},
      {R"({"name": "A", "children": [{"name": "B"}, {"name": "B"}]})", "content/templates/bad.json: /children/1: ",
       "a second child named 'B'"},
      {R"({"name": "A", "children": [{"template": "templates/parts/empty", "children": [{"name": "X"}]}, {"name": "Empty"}]})",
       "content/templates/bad.json: /children/1: ", "a second child named 'Empty'"},
      {R"({"name": "A", "transform": {}, "rect": {}})", "content/templates/bad.json: /transform: ",
       "\"transform\" or \"rect\""},
      {R"({"name": "A", "children": [{"name": "B", "template": "templates/parts/missing"}]})",
       "content/templates/bad.json: /children/0/template: ", "\"templates/parts/missing\" not found"},
      {R"({"name": "A", "children": [{"name": "B", "template": "templates/parts/broken"}]})",
       "content/templates/parts/broken.json: /components/0/type: ", "unknown component type \"Nope\""},
      {R"({"name": "A/B"})", "content/templates/bad.json: /name: ", "no \"/\""},
      {R"(["not", "an", "object"])", "content/templates/bad.json: /: ", "expected an object"},
  };
  // Only JsonError is caught. For the missing nested template the resolver throws
  // KeyNotFoundException, so the parser must turn that into a JsonError with a path, or the
  // exception would leave the loop and fail the test.
  for (const auto& c : cases) {
    try {
      Parse("templates/bad", c.json);
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const json::JsonError& e) {
      const std::string what = e.what();
      // Searching backwards from position 0 can match only at the very start, which makes this a
      // "starts with" check.
      EXPECT_EQ(what.rfind(c.where, 0), 0u) << what;
      EXPECT_NE(what.find(c.reason), std::string::npos) << what;
    }
  }
}

// In both templates the trouble sits on child B, while the root A has a valid Tag. A copy that
// cleaned up only the failing node, or woke A early, would leave an object or a hook line behind.
TEST_F(TemplateTest, AFailedCopyLeavesNothingBehindAndRunsNoHook) {
  auto needsContainer = Parse("templates/a", R"({"name": "A", "components": [{"type": "Tag"}],
    "children": [{"name": "B", "components": [{"type": "Wired"}]}]})");
  auto badValue = Parse("templates/b", R"({"name": "A", "components": [{"type": "Tag"}],
    "children": [{"name": "B", "components": [{"type": "Fussy", "size": -1}]}]})");
  // A container without bindings fails differently from no container at all: the first error comes
  // from resolving Counter, the second from the instantiator.
  di::Container empty;
  const size_t before = world->ObjectCount();

  try {
    InstantiateTemplate(*needsContainer);
    ADD_FAILURE() << "no error without a container";
  } catch (const InvalidOperationException& e) {
    EXPECT_NE(std::string(e.what()).find("Wired on 'B'"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("without a container"), std::string::npos) << e.what();
  }
  try {
    InstantiateTemplate(*needsContainer, {.container = &empty});
    ADD_FAILURE() << "no error for a missing binding";
  } catch (const di::ResolveException& e) {
    EXPECT_NE(std::string(e.what()).find("Counter"), std::string::npos) << e.what();
  }
  try {
    InstantiateTemplate(*badValue);
    ADD_FAILURE() << "no error for a refused value";
  } catch (const json::JsonError& e) {
    // Fussy's setter throws a plain ArgumentException that knows nothing of templates. The copy
    // must rethrow it as a JsonError with the source, the component's path and the type name in
    // front.
    EXPECT_EQ(std::string(e.what()),
              "content/templates/b.json: /children/0/components/0: Fussy: the size cannot be negative");
  }
  // The count must be back to its old value at once, before another frame has run.
  EXPECT_EQ(world->ObjectCount(), before);
  // The streamed part is evaluated only when the check fails, that is when the list has a first
  // element.
  EXPECT_TRUE(Lines().empty()) << Lines().front();
  Frames();
  EXPECT_EQ(world->PendingFreeCount(), 0u);
}

// The type must be on the root itself. A Tag that the root gets from its nested template counts,
// but one on a child does not.
TEST_F(TemplateTest, AComponentTemplateIsOnlyMadeFromATemplateWhoseRootCarriesThatType) {
  files["templates/parts/tagged"] = R"({"name": "Tagged", "components": [{"type": "Tag"}]})";
  auto direct = Parse("templates/direct", R"({"name": "D", "components": [{"type": "Tag"}]})");
  auto nested = Parse("templates/nested", R"({"name": "N", "template": "templates/parts/tagged"})");
  auto childOnly = Parse("templates/child", R"({"name": "C", "children": [{"name": "X", "components": [{"type": "Tag"}]}]})");

  EXPECT_TRUE(ComponentTemplate<Tag>::From(direct).IsValid());
  EXPECT_TRUE(ComponentTemplate<Tag>::From(nested).IsValid());
  try {
    ComponentTemplate<Tag>::From(childOnly);
    ADD_FAILURE() << "no error for a template without Tag on its root";
  } catch (const json::JsonError& e) {
    EXPECT_NE(std::string(e.what()).find("content/templates/child.json: /: the root 'C' has no component"),
              std::string::npos)
        << e.what();
  }
}

// The fixture has already registered the test types, so these calls collide with existing entries:
// a name or a type may be registered once, and a node member needs a free name and a known
// component type.
TEST_F(TemplateTest, TheRegistryRefusesAmbiguousOrUnknownEntries) {
  EXPECT_THROW(registry.Register<Tag>("Tag"), InvalidOperationException);         // the name again
  EXPECT_THROW(registry.Register<Tag>("OtherTag"), InvalidOperationException);    // the type again
  // "children" already has a meaning in every node, so it cannot become shorthand for a component.
  EXPECT_THROW(registry.RegisterNodeMember("children", "Tag"), InvalidOperationException);
  EXPECT_THROW(registry.RegisterNodeMember("label", "Unknown"), InvalidOperationException);
  EXPECT_THROW(registry.RegisterNodeMember("box", "Box"), InvalidOperationException);
  EXPECT_EQ(registry.FindByType(typeid(Box)), registry.FindNodeMember("box"));
  // Wired declares Inject dependencies and Tag does not, and that is the difference this flag
  // reports.
  EXPECT_TRUE(registry.Find("Wired")->NeedsInjection());
  EXPECT_FALSE(registry.Find("Tag")->NeedsInjection());
}

// Reuses the template fixture for its empty hook list and its policy of rethrowing hook errors.
class AwakeBatchTest : public TemplateTest {};

TEST_F(AwakeBatchTest, ComponentsAttachedInABatchWakeWhenTheOutermostBatchCommits) {
  // A exists before the batch starts. What gets held back is the waking of components attached
  // while a batch is open, whatever the age of their object.
  GameObject& a = GameObject::Create("A");
  {
    AwakeBatch outer(*world);
    a.AddComponent<Recorder>();
    {
      AwakeBatch inner(*world);
      GameObject& b = GameObject::Create("B", &a.transform());
      b.AddComponent<Recorder>();
      // B ends up active, so it gets a single OnEnable at the commit; the switching in between
      // leaves no trace.
      b.SetActive(false);
      b.SetActive(true);  // no OnEnable before Awake
      // Committing an inner batch wakes nothing by itself, since its components wait for the outer
      // one.
      inner.Commit();
    }
    EXPECT_TRUE(Lines().empty());
    outer.Commit();
  }
  // Components wake in the order they were attached, A before B, even though B's batch was
  // committed first.
  EXPECT_EQ(Lines(), (Strings{"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable"}));
}

// Covers both ways to lose a component before it wakes: destroying its object, and destroying the
// component while its object stays.
TEST_F(AwakeBatchTest, AComponentDestroyedBeforeItsBatchEndsGetsNoHookAtAll) {
  {
    AwakeBatch batch(*world);
    GameObject& doomed = GameObject::Create("Doomed");
    doomed.AddComponent<Recorder>();
    GameObject& kept = GameObject::Create("Kept");
    Recorder& removed = kept.AddComponent<Recorder>();
    Destroy(doomed);
    Destroy(removed);
    world->FlushDestroyed();  // waits for the batch: the held-back pointers stay valid
    // There is one pending entry for each Destroy call: the Doomed object and the Recorder removed
    // from Kept.
    EXPECT_EQ(world->PendingFreeCount(), 2u);
    // The commit must skip both destroyed Recorders. They had no Awake, so they get no OnDisable
    // or OnDestroy either.
    batch.Commit();
  }
  EXPECT_TRUE(Lines().empty()) << Lines().front();
  Frames();
  EXPECT_EQ(world->PendingFreeCount(), 0u);
}

}  // namespace
}  // namespace platform::scene::testing
