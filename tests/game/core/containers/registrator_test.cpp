/*
 * Checks a registry that holds each item once, in order of registration, and can be searched by
 * type. Most cases fill a registry, attach an EventLog, perform one operation and compare the
 * result, the events and the remaining names. Unlike the observer list, a single operation that
 * changes nothing raises no event, while registering a sequence raises one collection event
 * whatever it adds. The later cases cover type queries, the error for an absent type, overriding
 * in a derived registry and items held by weak handles.
 */
#include "game/core/containers/registrator.h"

#include <gtest/gtest.h>

#include <map>

#include "container_events.h"
#include "platform/base/exceptions.h"

namespace game::containers_test {

// Types of the type queries: Menu and Shop derive from Model, MainMenu from Menu.
class Menu : public Model {
 public:
  using Model::Model;
};
class MainMenu : public Menu {
 public:
  using Menu::Menu;
};
class Shop : public Model {
 public:
  using Model::Model;
};

namespace {

using Names_ = std::vector<std::string>;

// Maps letters to objects for the tables. The registry compares items by identity, so a repeated
// letter has to give the same pointer, or duplicates in a table would count as new items.
class RegistratorTest : public ::testing::Test {
 protected:
  // Every table names its items by letter; each letter is one object for the whole case.
  ModelPtr Item(const std::string& name) {
    // Indexing the map inserts a null pointer for an unknown name; the reference lets the next
    // line fill that entry in place.
    auto& item = _items[name];
    if (!item) item = std::make_shared<Model>(name);
    return item;
  }
  // Keeps order and repeats: {"b", "b", "a"} gives three pointers, of which the first two are the
  // same object.
  std::vector<ModelPtr> Items(const Names_& names) {
    std::vector<ModelPtr> items;
    for (const auto& n : names) items.push_back(Item(n));
    return items;
  }
  void Reset() { _items.clear(); }

 private:
  std::map<std::string, ModelPtr> _items;
};

TEST_F(RegistratorTest, RegisteringOneItemAddsItOnceWithItsEventThenTheCollectionEvent) {
  struct Case {
    Names_ before;
    std::string item;
    bool result;
    Names_ events;
    Names_ after;
  };
  const Case cases[] = {
      {{}, "a", true, {"added:a", "changed"}, {"a"}},
      {{"a"}, "b", true, {"added:b", "changed"}, {"a", "b"}},
      {{"a"}, "a", false, {}, {"a"}},
      {{"a", "b"}, "b", false, {}, {"a", "b"}},
  };
  for (const auto& c : cases) {
    Reset();
    Registrator<ModelPtr> registry;
    for (const auto& item : Items(c.before)) registry.Registrate(item);
    // Attached only after the starting items are in, so their events do not end up in the expected
    // list.
    EventLog log(registry);
    EXPECT_EQ(registry.Registrate(Item(c.item)), c.result) << c.item;
    EXPECT_EQ(log.entries, c.events) << c.item;
    EXPECT_EQ(Names(registry.Registers()), c.after) << c.item;
  }
}

// The sequence overload skips items already present, also those added earlier by the same
// sequence: {"b", "b", "a"} on a registry with a adds just b. It raises no added events, so
// listeners have to read the list again on changed.
TEST_F(RegistratorTest, RegisteringASequenceAddsTheNewItemsOnceAndRaisesOnlyOneCollectionEvent) {
  struct Case {
    Names_ before;
    Names_ sequence;
    Names_ after;
  };
  const Case cases[] = {
      {{"a"}, {"b", "b", "a"}, {"a", "b"}},  // one new item twice and one already registered
      {{}, {"a", "b", "c"}, {"a", "b", "c"}},
      {{"a"}, {"a"}, {"a"}},  // nothing new: the collection event all the same
      {{"a"}, {}, {"a"}},
  };
  for (const auto& c : cases) {
    Reset();
    Registrator<ModelPtr> registry;
    for (const auto& item : Items(c.before)) registry.Registrate(item);
    EventLog log(registry);
    registry.Registrate(Items(c.sequence));
    EXPECT_EQ(log.entries, Names_{"changed"});
    EXPECT_EQ(Names(registry.Registers()), c.after);
  }
}

// The result tells whether the item was there, and events are raised only in that case. The others
// keep their order.
TEST_F(RegistratorTest, UnregisteringRemovesThePresentItemWithItsEventsAndIgnoresAnAbsentOne) {
  struct Case {
    Names_ before;
    std::string item;
    bool result;
    Names_ events;
    Names_ after;
  };
  const Case cases[] = {
      {{"a", "b"}, "a", true, {"removed:a", "changed"}, {"b"}},
      {{"a", "b"}, "b", true, {"removed:b", "changed"}, {"a"}},
      {{"a"}, "b", false, {}, {"a"}},
      {{}, "a", false, {}, {}},
  };
  for (const auto& c : cases) {
    Reset();
    Registrator<ModelPtr> registry;
    for (const auto& item : Items(c.before)) registry.Registrate(item);
    EventLog log(registry);
    EXPECT_EQ(registry.UnRegistrate(Item(c.item)), c.result);
    EXPECT_EQ(log.entries, c.events);
    EXPECT_EQ(Names(registry.Registers()), c.after);
  }
}

// Two models of the same name are separate objects, so both registrations succeed and the registry
// holds two entries.
TEST_F(RegistratorTest, EqualObjectsThatAreNotTheSameObjectAreTwoItems) {
  Registrator<ModelPtr> registry;
  EXPECT_TRUE(registry.Registrate(std::make_shared<Model>("a")));
  EXPECT_TRUE(registry.Registrate(std::make_shared<Model>("a")));
  EXPECT_EQ(registry.Registers().size(), 2u);
}

TEST_F(RegistratorTest, HandlersMayChangeTheRegistryAndRemovingAnItemByItsOwnEntryIsSafe) {
  Registrator<ModelPtr> registry;
  EventLog log(registry);
  // This handler removes a while its registration is still raising events. The removal completes
  // inside the outer call, so the log shows removed:a and a changed before the outer changed, and
  // Registrate still returns true for an item that is already gone.
  auto bounce = registry.onItemAdded.Subscribe([&](const ModelPtr& m) {
    if (m->Name() == "a") registry.UnRegistrate(m);
  });
  EXPECT_TRUE(registry.Registrate(Item("a")));
  EXPECT_EQ(log.entries, (Names_{"added:a", "removed:a", "changed", "changed"}));
  EXPECT_TRUE(registry.Registers().empty());
  registry.onItemAdded.Unsubscribe(bounce);

  // The registry is empty again at this point, so b becomes the front entry that the next removal
  // refers to.
  registry.Registrate(Items({"b", "c"}));
  // The argument refers into the list that the removal shrinks.
  EXPECT_TRUE(registry.UnRegistrate(registry.Registers().front()));
  EXPECT_EQ(Names(registry.Registers()), Names_{"c"});
  EXPECT_EQ(log.entries.back(), "changed");
  EXPECT_EQ(log.entries[log.entries.size() - 2], "removed:b");
}

// There are two kinds of query. The template form accepts derived types, as a dynamic cast does;
// the forms taking a typeid or an object want the exact runtime type.
TEST_F(RegistratorTest, IsAnTypeQueriesMatchDerivedTypesAndExactQueriesDoNot) {
  Registrator<ModelPtr> registry;
  auto mainMenu = std::make_shared<MainMenu>("main");
  auto menu = std::make_shared<Menu>("menu");
  auto shop = std::make_shared<Shop>("shop");
  // The braces choose the sequence overload. The order matters: mainMenu comes before menu, so it
  // is the first match for Menu as well as for Model.
  registry.Registrate({mainMenu, shop, menu});

  EXPECT_TRUE(registry.ContainsType<Menu>());
  EXPECT_TRUE(registry.ContainsType<MainMenu>());
  EXPECT_TRUE(registry.ContainsType<Model>());
  EXPECT_EQ(registry.Get<Menu>(), mainMenu) << "the earliest registered Menu, a MainMenu";
  EXPECT_EQ(registry.Get<Shop>(), shop);
  EXPECT_EQ(registry.Get<Model>(), mainMenu);
  std::shared_ptr<Menu> asMenu = registry.GetAs<Menu>();
  EXPECT_EQ(asMenu, mainMenu);

  EXPECT_TRUE(registry.ContainsType(typeid(Menu)));
  EXPECT_TRUE(registry.ContainsType(typeid(MainMenu)));
  EXPECT_FALSE(registry.ContainsType(typeid(Model))) << "no item is exactly a Model";
  // The probe is never registered; only its type is used for the query.
  const Menu probe("probe");
  EXPECT_TRUE(registry.ContainsType(probe));
  // The static type is Model, for which an exact query has no match, so true can only come from
  // the runtime type MainMenu.
  const Model& mainAsModel = *mainMenu;
  EXPECT_TRUE(registry.ContainsType(mainAsModel)) << "the runtime type of the argument counts";

  // With the plain Menu gone only mainMenu is left of that family, and here the two kinds of query
  // give different answers.
  registry.UnRegistrate(menu);
  EXPECT_TRUE(registry.ContainsType<Menu>()) << "a MainMenu is a Menu";
  EXPECT_FALSE(registry.ContainsType(typeid(Menu))) << "but not exactly one";
  EXPECT_FALSE(registry.ContainsType(probe));
}

// On a match the out pointer receives the item already cast to the requested type. Without one it
// is cleared, so the caller cannot go on with an old value.
TEST_F(RegistratorTest, TheOutQueryGivesTheFirstMatchOrNothing) {
  Registrator<ModelPtr> registry;
  auto shop = std::make_shared<Shop>("shop");
  registry.Registrate({Item("plain"), shop});
  std::shared_ptr<Shop> found;
  EXPECT_TRUE(registry.ContainsType<Shop>(found));
  EXPECT_EQ(found, shop);
  std::shared_ptr<Menu> menu = std::make_shared<Menu>("stale");
  EXPECT_FALSE(registry.ContainsType<Menu>(menu));
  EXPECT_EQ(menu, nullptr) << "the out value is reset when nothing matches";
}

TEST_F(RegistratorTest, LookupsOfAnAbsentTypeFailWithTheFullTypeName) {
  Registrator<ModelPtr> registry;
  // The type appears with its namespaces, so moving or renaming Shop means changing this text too.
  const std::string expected = "REGISTRATOR DOESN'T CONTAINS game::containers_test::Shop ERROR";
  struct Case {
    const char* lookup;
    std::function<void()> call;
  };
  // The rows share one registry and the last one fills it. It has to stay last, because the first
  // two rely on the registry being empty.
  const Case cases[] = {
      {"Get on an empty registry", [&] { registry.Get<Shop>(); }},
      {"GetAs on an empty registry", [&] { registry.GetAs<Shop>(); }},
      {"Get with only other types", [&] {
         registry.Registrate(Item("plain"));
         registry.Registrate(std::make_shared<Menu>("menu"));
         registry.Get<Shop>();
       }},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.lookup << ": no error";
    } catch (const platform::KeyNotFoundException& e) {
      EXPECT_EQ(std::string(e.what()), expected) << c.lookup;
    }
  }
}

TEST_F(RegistratorTest, ADerivedRegistryOverridesTheSingleOperationsAndKeepsTheSequenceOne) {
  // As the view registry does: it refuses null items and counts what it was asked.
  class Guarded : public Registrator<ModelPtr> {
   public:
    using Registrator<ModelPtr>::Registrate;
    // Overriding one overload hides the others of that name in the derived class; the using
    // declaration above makes the sequence overload callable on Guarded again.
    bool Registrate(const ModelPtr& item) override {
      ++asked;
      // The null test comes first, so a null item is refused before the base sees it, though it
      // has already been counted.
      return item != nullptr && Registrator<ModelPtr>::Registrate(item);
    }
    bool UnRegistrate(const ModelPtr& item) override {
      ++asked;
      return Registrator<ModelPtr>::UnRegistrate(item);
    }
    int asked = 0;
  };
  Guarded guarded;
  Registrator<ModelPtr>& base = guarded;
  EXPECT_FALSE(base.Registrate(ModelPtr{}));
  EXPECT_TRUE(base.Registrate(Item("a")));
  base.Registrate(Items({"b"}));
  EXPECT_TRUE(base.UnRegistrate(Item("a")));
  // The three are the null item, a, and the removal of a. The sequence with b does not pass
  // through the override, so a derived class that guards single items does not guard sequences.
  EXPECT_EQ(guarded.asked, 3);
  EXPECT_EQ(Names(guarded.Registers()), Names_{"b"});
}

// Trackable lets a Ref notice that the object was destroyed. The virtual destructor makes the
// class polymorphic, without which typeid and dynamic casts could not see a Button behind a Node.
class Node : public platform::Trackable {
 public:
  virtual ~Node() = default;
};
class Button : public Node {};

TEST_F(RegistratorTest, WeakHandleItemsToDestroyedObjectsMatchNoType) {
  Registrator<platform::Ref<Node>> registry;
  Button button;
  registry.Registrate(platform::Ref<Node>(&button));
  EXPECT_TRUE(registry.ContainsType<Button>());
  EXPECT_EQ(registry.GetAs<Button>().Get(), &button);
  // Only marks the object as destroyed; the button itself stays in memory until the test ends. The
  // handle then counts as empty, so both kinds of query must skip it without looking at its type.
  button.MarkDestroyed();
  EXPECT_FALSE(registry.ContainsType<Button>());
  EXPECT_FALSE(registry.ContainsType(typeid(Button)));
  EXPECT_EQ(registry.Registers().size(), 1u) << "the registry does not prune by itself";
}

}  // namespace
}  // namespace game::containers_test
