/*
 * Exercises the object factory on fixture templates: a template is loaded by key, copied into the
 * world, and its components get their collaborators from the container before Awake runs. The same
 * factory also builds plain objects through their constructors and injects trees that were
 * assembled in code. The failure tests check two things: that the message names the culprit, and
 * that a copy which could not be finished leaves no objects behind in the world. Container, world
 * and test components come from the shared fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "factory_fixture.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/image.h"
#include "platform/gui/rect_transform.h"
#include "platform/json/json_error.h"

namespace game::factory_test {
namespace {

// Built by CreateManager::Instantiate with constructor injection.
class ScoreViewModel {
 public:
  using Inject = platform::di::Deps<ScoreService>;
  // The container passes the types listed in Inject to this constructor, so the list and the
  // parameters have to agree.
  explicit ScoreViewModel(std::shared_ptr<ScoreService> service) : service(std::move(service)) {}
  std::shared_ptr<ScoreService> service;
};

using CreateManagerTest = FactoryTest;

TEST_F(CreateManagerTest, ATemplateCopyHasEveryComponentInjectedAndReturnsTheRootComponent) {
  auto panel = createManager->LoadTemplate("templates/ui/score_panel");
  GameObject& dialogs = GameObject::Create("Dialogs");

  // Returns the component of the asked type and places the copy under the given parent; the second
  // copy below passes no parent and ends up without one.
  ScoreView& view = createManager->InstantiateTemplateForComponent<ScoreView>(*panel, &dialogs.transform());

  EXPECT_EQ(view.gameObject().Name(), "ScorePanel");
  EXPECT_EQ(view.transform().Parent(), &dialogs.transform());
  // ScoreService is bound as a single instance, so the view must hold the very object the
  // container resolves.
  EXPECT_EQ(view.service, container.Resolve<ScoreService>());
  EXPECT_TRUE(view.awokeReady) << "the service and the node references were set before Awake";
  ASSERT_NE(view.title, nullptr);
  EXPECT_EQ(view.title->gameObject().Name(), "Title");
  EXPECT_FLOAT_EQ(view.title->FontSize(), 64.0f);
  EXPECT_FLOAT_EQ(view.gameObject().GetComponent<platform::gui::CanvasGroup>()->Alpha(), 0.75f);

  // The nested button: its component is injected too, and the node's rect overrides its own.
  ASSERT_NE(view.okButton, nullptr);
  auto* button = view.okButton->GetComponent<ScoreButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->constructed);
  EXPECT_EQ(button->service, view.service);
  // NeverBound has no binding; as an optional dependency it arrives as null instead of failing the
  // whole copy.
  EXPECT_FALSE(button->sawNeverBound);
  auto* rect = view.okButton->GetComponent<platform::gui::RectTransform>();
  EXPECT_EQ(rect->AnchoredPosition(), (platform::Vector2{0, 40}));
  EXPECT_EQ(rect->SizeDelta(), (platform::Vector2{400, 120}));
  EXPECT_NE(view.okButton->GetComponent<platform::gui::Image>(), nullptr);

  // The key form loads the template first.
  ScoreView& second = createManager->InstantiateTemplateForComponent<ScoreView>("templates/ui/score_panel");
  // A second copy from the same template is a separate object, not the first one handed out again.
  EXPECT_NE(&second, &view);
  EXPECT_EQ(second.transform().Parent(), nullptr);
}

TEST_F(CreateManagerTest, InstantiateBuildsAnObjectWithItsConstructorCollaborators) {
  auto first = createManager->Instantiate<ScoreViewModel>();
  auto second = createManager->Instantiate<ScoreViewModel>();
  // The built objects are new on each call, while the service inside them is the container's
  // shared one.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->service, container.Resolve<ScoreService>());
}

// Both faults, a reference to a node that does not exist and an unregistered component type, are
// reported by LoadTemplate, before any copy is made. The message leads with the file and the path
// inside it.
TEST_F(CreateManagerTest, BadTemplatesFailWithTheFileAndPath) {
  const struct {
    const char* key;
    const char* message;
  } cases[] = {
      {"templates/ui/broken_reference",
       "content/templates/ui/broken_reference.json: /components/0/title: no node \"@Window/Titel\" from 'Broken'"},
      {"templates/ui/unknown_type",
       "content/templates/ui/unknown_type.json: /children/0/components/1/type: unknown component type \"ScoreVeiw\""},
  };
  for (const auto& c : cases) {
    try {
      createManager->LoadTemplate(c.key);
      ADD_FAILURE() << "no error for " << c.key;
    } catch (const platform::json::JsonError& e) {
      // rfind with position 0 matches only at the start of the text, so this is a prefix check and
      // further detail may follow.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

TEST_F(CreateManagerTest, ACopyWithoutTheAskedComponentIsDestroyedAndTheErrorNamesBoth) {
  auto spark = createManager->LoadTemplate("templates/fx/spark");
  // Taken after the template is loaded, so the comparison at the end covers just the copy.
  const size_t before = world.ObjectCount();
  try {
    createManager->InstantiateTemplateForComponent<ScoreView>(*spark);
    FAIL() << "expected an error";
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_NE(std::string(e.what()).find("'Spark'"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("ScoreView"), std::string::npos) << e.what();
  }
  // No frame runs in between, so the rejected copy must be gone by the time the exception reaches
  // the caller.
  EXPECT_EQ(world.ObjectCount(), before);
}

TEST_F(CreateManagerTest, AMissingCollaboratorFailsTheCopyAndLeavesNothing) {
  // A second container with the same content and component types but no ScoreService binding.
  // Loading the template still works, as that needs no collaborators; the lack shows when the copy
  // is injected.
  platform::di::Container bare;
  bare.Bind<platform::content::ContentStore>().FromInstance(store);
  bare.Install<CreateManagerInstaller>();
  RegisterFactoryTestTypes(*bare.Resolve<platform::scene::ComponentTypeRegistry>());
  bare.Build();
  auto factory = bare.Resolve<CreateManager>();
  auto panel = factory->LoadTemplate("templates/ui/score_panel");
  const size_t before = world.ObjectCount();
  try {
    factory->InstantiateTemplateForComponent<ScoreView>(*panel);
    FAIL() << "expected a resolve error";
  } catch (const platform::di::ResolveException& e) {
    EXPECT_NE(std::string(e.what()).find("ScoreService"), std::string::npos) << e.what();
  }
  // The failure comes halfway through building the copy, so the objects already made for it have
  // to be removed again.
  EXPECT_EQ(world.ObjectCount(), before);
}

TEST_F(CreateManagerTest, InjectingATreeMadeInCodeReachesEveryRegisteredComponent) {
  GameObject& root = GameObject::Create("Root");
  auto& view = root.AddComponent<ScoreView>();
  GameObject& child = GameObject::Create("Child", &root.transform());
  child.SetActive(false);
  auto& button = child.AddComponent<ScoreButton>();
  // AddComponent alone does not inject; the service stays null until InjectGameObject walks the
  // tree from the root.
  EXPECT_EQ(view.service, nullptr);

  createManager->InjectGameObject(root);
  EXPECT_EQ(view.service, container.Resolve<ScoreService>());
  EXPECT_TRUE(button.constructed);  // inactive children too
}

TEST_F(CreateManagerTest, ItNeedsTheContainer) {
  try {
    // The factory takes its collaborators from the container, so a null one is refused at
    // construction and not at the first use.
    CreateManager manager(nullptr);
    FAIL() << "expected ArgumentNullException";
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "Container");
  }
}

}  // namespace
}  // namespace game::factory_test
