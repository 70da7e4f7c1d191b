/*
 * Checks that labels given to the localization service are translated when added and again at each
 * locale change, until they are removed, destroyed or the service is disposed. The fixture chains
 * string tables, system and service; tests switch the language through the system and read the
 * result from the labels. In the fixture's tables locale 0 is English and locale 1 is Russian. The
 * order test builds its own tables, because it needs a locale in which the keys are missing.
 */
#include "game/ui/l10n/localization_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/l10n/localize_string.h"
#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/gui/label.h"
#include "platform/l10n/string_tables.h"
#include "platform/scene/game_object.h"
#include "tests/game/ui/l10n/l10n_fixture.h"
#include "tests/support/engine_layers.h"

namespace game {
namespace {

using platform::gui::Label;
using platform::scene::GameObject;

class LocalizationServiceTest : public ::testing::Test {
 protected:
  // English is selected before the service starts, so each test begins from the same texts.
  LocalizationServiceTest() {
    tables->SelectLocale(0);
    service->Initialize();
  }
  // Also runs after a test that has disposed the service itself, so Dispose has to bear a second
  // call.
  ~LocalizationServiceTest() override { service->Dispose(); }

  // A node with a label and the component that translates it.
  LocalizeString& MakeText(const std::string& name, const std::string& id, GameObject* parent = nullptr) {
    // Without a parent the node is created at the top level.
    auto& node = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    node.AddComponent<Label>();
    return node.AddComponent<LocalizeString>(id);
  }
  // Only for texts that have a label; the pointer is not checked.
  static std::string TextOf(LocalizeString& text) { return text.Label()->Text(); }

  // The order of these members matters: each is built from the one above it, and the engine layers
  // come first so that they are destroyed last.
  testing_support::EngineLayers layers;
  std::shared_ptr<platform::l10n::StringTables> tables = l10n_test::MakeTables();
  std::shared_ptr<LocalizationSystem> system = std::make_shared<LocalizationSystem>(tables);
  std::shared_ptr<LocalizationService> service = std::make_shared<LocalizationService>(system);
};

TEST_F(LocalizationServiceTest, AnAddedLabelIsTranslatedAtOnceAndOnEveryLocaleChange) {
  auto& title = MakeText("Title", "ui.title");
  // Still empty here, which shows that the text comes from AddObserver and not from creating the
  // component.
  EXPECT_EQ(title.Label()->Text(), "");
  service->AddObserver(title);
  EXPECT_EQ(TextOf(title), "Title");
  system->ChangeLocale(1);
  EXPECT_EQ(TextOf(title), "Заголовок");
  system->ChangeLocale(0);
  EXPECT_EQ(TextOf(title), "Title");
}

// Each label's key exists only in English, and the default locale of these tables has none of them,
// so every re-translation after the switch writes one warning: the warnings give the order.
TEST(LocalizationServiceOrderTest, ALocaleChangeReTranslatesLiveLabelsInTheOrderTheyWereAdded) {
  testing_support::EngineLayers layers;
  // Locale 0 is "xx", the default, which gets no table; locale 1 is "en", the only one with texts.
  auto tables = std::make_shared<platform::l10n::StringTables>(
      platform::l10n::LocaleCatalog({{"xx", "Test"}, {"en", "English"}}, "xx"));
  tables->SetTable("en", "ui", l10n_test::Table({{"ui.a", "A"}, {"ui.b", "B"}, {"ui.c", "C"}, {"ui.d", "D"}}));
  tables->CompleteInitialization();
  tables->SelectLocale(1);
  auto system = std::make_shared<LocalizationSystem>(tables);
  auto service = std::make_shared<LocalizationService>(system);
  service->Initialize();

  std::vector<LocalizeString*> texts;
  // Neither alphabetical nor the order of the table, so a service that sorted its labels or
  // followed the table would give a different list.
  for (const char* id : {"ui.c", "ui.a", "ui.d", "ui.b"}) {
    auto& node = GameObject::Create(id);
    node.AddComponent<Label>();
    texts.push_back(&node.AddComponent<LocalizeString>(id));
    service->AddObserver(*texts.back());
  }
  EXPECT_EQ(texts[0]->Label()->Text(), "C");
  // One label is taken from the middle, to show that the rest keep their order around the gap.
  // texts[2] must not be used after this.
  platform::scene::Destroy(texts[2]->gameObject());  // "ui.d" leaves with its view
  ASSERT_EQ(service->Observers().size(), 3u);

  // Capturing starts only now, so the log holds what the switch writes and nothing from the setup.
  platform::LogCapture log;
  system->ChangeLocale(0);
  std::vector<std::string> order;
  for (const auto& line : log.Texts(platform::LogLevel::Warning)) {
    // Takes the key between the first two quotes. In "No 'ui.c' here" they stand at 3 and 8, so 8
    // - 3 - 1 = 4 characters are read from position 4: "ui.c".
    const size_t open = line.find('\'');
    order.push_back(line.substr(open + 1, line.find('\'', open + 1) - open - 1));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"ui.c", "ui.a", "ui.b"}));
  // A key found in no table is shown as it is, so the label does not keep its English text.
  EXPECT_EQ(texts[0]->Label()->Text(), "ui.c");
  service->Dispose();
}

TEST_F(LocalizationServiceTest, DestroyedLabelsLeaveTheListAndAreNotTranslatedAgain) {
  auto& view = GameObject::Create("View");
  auto& title = MakeText("Title", "ui.title", &view);
  auto& body = MakeText("Body", "ui.body", &view);
  auto& other = MakeText("Other", "ui.title");
  // Passing the parent adds the labels of both children, which with the separate one makes three
  // entries.
  service->AddObservers(view);
  service->AddObserver(other);
  ASSERT_EQ(service->Observers().size(), 3u);
  // The label pointers are taken while the view is alive, since the components should not be asked
  // for them after the destruction.
  Label* titleLabel = title.Label();
  Label* bodyLabel = body.Label();

  platform::scene::Destroy(view);
  // The list shrinks during Destroy itself, with no frame stepped in between.
  ASSERT_EQ(service->Observers().size(), 1u);
  EXPECT_EQ(service->Observers()[0].Get(), &other);
  system->ChangeLocale(1);
  EXPECT_EQ(TextOf(other), "Заголовок");
  // Memory of the destroyed nodes lives to the end of the frame: their texts were left alone.
  EXPECT_EQ(titleLabel->Text(), "Title");
  EXPECT_EQ(bodyLabel->Text(), "Body");
  // This ends the frame that kept the destroyed nodes in memory, so titleLabel and bodyLabel must
  // not be read from here on. The second switch shows that the remaining label still follows.
  layers.Step();
  system->ChangeLocale(0);
  EXPECT_EQ(TextOf(other), "Title");
}

// The list runs a, b, a; removing a leaves b, a; removing b leaves a; adding a again gives a, a,
// and destroying the label empties it with two removal events.
TEST_F(LocalizationServiceTest, TheListKeepsDuplicatesAndRemoveTakesOutTheFirstEntryOnly) {
  auto& a = MakeText("A", "ui.title");
  auto& b = MakeText("B", "ui.body");
  service->AddObserver(a);
  service->AddObserver(b);
  service->AddObserver(a);
  ASSERT_EQ(service->Observers().size(), 3u);

  service->RemoveObserver(a);
  ASSERT_EQ(service->Observers().size(), 2u);
  EXPECT_EQ(service->Observers()[0].Get(), &b);
  EXPECT_EQ(service->Observers()[1].Get(), &a);
  service->RemoveObserver(b);
  service->RemoveObserver(b);  // not listed: nothing happens
  ASSERT_EQ(service->Observers().size(), 1u);

  service->AddObserver(a);
  int removed = 0;
  // Subscribed after the manual removals, so only those caused by the destruction are counted. The
  // comparison adds 1 for each event that names this label.
  platform::ScopedConnection c =
      service->onItemRemoved.Subscribe([&](const platform::Ref<LocalizeString>& item) { removed += item == &a; });
  platform::scene::Destroy(a.gameObject());  // destruction takes every entry of the label, as removals
  EXPECT_TRUE(service->Observers().empty());
  EXPECT_EQ(removed, 2);
}

TEST_F(LocalizationServiceTest, AddingADestroyedLabelIsAnArgumentNullError) {
  auto& a = MakeText("A", "ui.title");
  // The reference is taken while the label is alive, because the case under test is a reference
  // that outlives its object.
  platform::Ref<LocalizeString> gone(&a);
  platform::scene::Destroy(a.gameObject());
  EXPECT_THROW(service->AddObserver(gone), platform::ArgumentNullException);
  EXPECT_TRUE(service->Observers().empty());
}

// Removal only ends the updates: the label is not cleared, and it stays English when the language
// changes.
TEST_F(LocalizationServiceTest, ARemovedLabelKeepsItsLastText) {
  auto& a = MakeText("A", "ui.title");
  service->AddObserver(a);
  service->RemoveObserver(a);
  system->ChangeLocale(1);
  EXPECT_EQ(TextOf(a), "Title");
}

TEST_F(LocalizationServiceTest, AfterDisposeALocaleChangeTranslatesNothing) {
  auto& a = MakeText("A", "ui.title");
  service->AddObserver(a);
  service->Dispose();
  system->ChangeLocale(1);
  EXPECT_EQ(TextOf(a), "Title");
}

TEST_F(LocalizationServiceTest, TheLabelIsTheOneSetOrElseTheOneOnTheSameObject) {
  auto& node = GameObject::Create("Node");
  auto& own = node.AddComponent<Label>();
  auto& elsewhere = GameObject::Create("Elsewhere").AddComponent<Label>();
  auto& text = node.AddComponent<LocalizeString>("ui.title");
  // The node has a label of its own, so this shows that an explicitly set label wins and the one
  // beside the component stays empty.
  text.SetLabel(&elsewhere);
  service->AddObserver(text);
  EXPECT_EQ(elsewhere.Text(), "Title");
  EXPECT_EQ(own.Text(), "");

  // A second text on the same node, this time with no label set, falls back to the node's own
  // label.
  auto& lazy = node.AddComponent<LocalizeString>("ui.body");
  service->AddObserver(lazy);
  EXPECT_EQ(lazy.Label(), &own);
  EXPECT_EQ(own.Text(), "Body");
}

// Two translations are attempted, one on adding and one on the locale change, yet exactly one
// warning is expected.
TEST_F(LocalizationServiceTest, ALabelWithoutALabelComponentWarnsOnceAndIsSkipped) {
  auto& bare = GameObject::Create("Bare").AddComponent<LocalizeString>("ui.title");
  // Capturing has to start before the label is added, or a warning written at that moment would be
  // missed.
  platform::LogCapture log;
  service->AddObserver(bare);
  system->ChangeLocale(1);
  EXPECT_EQ(bare.Label(), nullptr);
  EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
            (std::vector<std::string>{"[LocalizeString] 'Bare' has no label; the text of 'ui.title' is not shown."}));
}

// Uses try and catch because the name carried by the exception is checked as well as its type;
// reaching the line after the constructor counts as a failure.
TEST_F(LocalizationServiceTest, AServiceWithoutItsSystemIsAnArgumentNullErrorNamingIt) {
  try {
    LocalizationService broken(nullptr);
    ADD_FAILURE() << "no error";
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "LocalizationSystem");
  }
}

}  // namespace
}  // namespace game
