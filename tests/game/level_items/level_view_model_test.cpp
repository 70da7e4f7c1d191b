// Level view models: ownership of the container, item queries, picture geometry.
#include "game/level/items/level_container.h"
#include "game/level/items/level_image.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_item.h"
#include "game/level/items/level_stuff_view_model.h"
#include "game/level/play/level_shape.h"
#include "level_items_fixture.h"
#include "platform/base/exceptions.h"
#include "platform/scene/core.h"
#include "platform/scene/sorting_group.h"
#include "platform/scene/sprite_renderer.h"

namespace {

using namespace game;
using platform::scene::GameObject;

// Kept outside the component, which is destroyed together with the container it sits on; the
// fixture's constructor sets it back to zero for each test.
int destroyedContainers = 0;

class DestroyCounter : public platform::scene::Component {
 protected:
  void OnDestroy() override { ++destroyedContainers; }
};

class LevelViewModelTest : public level_items_test::LevelItemsFixture {
 protected:
  LevelViewModelTest() { destroyedContainers = 0; }

  // The named children are made before the LevelRegularContainer is added, and no field is set
  // here: the container finds its Background and Foreground itself. The counter sits on the root,
  // so destroying the container raises it.
  LevelRegularContainer& MakeContainer() {
    GameObject& root = GameObject::Create("LevelContainer");
    GameObject::Create("Background", &root.transform());
    GameObject::Create("Foreground", &root.transform());
    root.AddComponent<DestroyCounter>();
    return root.AddComponent<LevelRegularContainer>();
  }
  std::shared_ptr<LevelShape> Shape(float w, float h) {
    return std::make_shared<LevelShape>(platform::Vector3{w, h, 0}, platform::Rect(-w / 2, -h / 2, w, h));
  }
};

TEST_F(LevelViewModelTest, DisposingTwiceDestroysTheContainerOnce) {
  auto environment = std::make_shared<LevelRegularEnvironment>();
  environment->Container = &MakeContainer();
  LevelRegularViewModel viewModel(environment, Shape(20, 12));
  int disposed = 0;
  auto c = viewModel.OnDisposed.Subscribe([&] { ++disposed; });
  viewModel.Dispose();
  EXPECT_EQ(destroyedContainers, 1);
  // The environment's reference already reads as empty here, before the frame that frees the
  // memory.
  EXPECT_FALSE(environment->Container);
  layers.Step();  // the container's memory goes at the end of the frame
  viewModel.Dispose();
  EXPECT_EQ(destroyedContainers, 1);
  // The second Dispose finds nothing to destroy but still raises OnDisposed.
  EXPECT_EQ(disposed, 2);
  // The handler writes to disposed, which is declared after viewModel and dies before it, so the
  // handler is removed first.
  viewModel.OnDisposed.Unsubscribe(c);
}

TEST_F(LevelViewModelTest, AViewModelNeedsItsEnvironmentAndShape) {
  EXPECT_THROW(LevelRegularViewModel(nullptr, Shape(1, 1)), platform::ArgumentNullException);
  EXPECT_THROW(LevelRegularViewModel(std::make_shared<LevelRegularEnvironment>(), nullptr),
               platform::ArgumentNullException);
  EXPECT_THROW(LevelStuffViewModel(nullptr, Shape(1, 1)), platform::ArgumentNullException);
}

TEST_F(LevelViewModelTest, HideViewShrinksTheForegroundThenCallsBack) {
  auto environment = std::make_shared<LevelRegularEnvironment>();
  auto& container = MakeContainer();
  environment->Container = &container;
  LevelRegularViewModel viewModel(environment, Shape(20, 12));
  bool called = false;
  viewModel.HideView([&] { called = true; });
  // At 60 frames a second this is about 0.08 s, and the next ten frames bring it to 0.25 s, by
  // when the shrinking must have ended.
  layers.Step(5);
  EXPECT_FALSE(called);
  layers.Step(10);
  EXPECT_TRUE(called);
  EXPECT_EQ(container.ContainerForeground->LocalScale().x, 0.0f);
}

TEST_F(LevelViewModelTest, NonCollectedStuffItemsComeGoalByGoalWithRepeats) {
  GameObject& root = GameObject::Create("Picture");
  auto& picture = root.AddComponent<LevelStuffImage>();
  std::vector<LevelStuffItem*> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(&GameObject::Create("item" + std::to_string(i), &root.transform()).AddComponent<LevelStuffItem>());
    picture.levelItems.emplace_back(items.back());
  }
  picture.goals = {StuffGoal{{items[0], items[1]}}, StuffGoal{{items[1]}}};  // item 2 is a decoy
  auto environment = std::make_shared<LevelStuffEnvironment>();
  environment->LevelStuffImage = &picture;
  LevelStuffViewModel viewModel(environment, Shape(12, 16));

  // Items 0 and 1 share the first goal and item 1 is alone in the second, so with item 0 collected
  // item 1 is left twice, once per goal. GetItems still counts all three, the collected one and
  // the decoy included.
  items[0]->Collect();
  const auto left = viewModel.GetNonCollectedItems();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].Get(), items[1]);
  EXPECT_EQ(left[1].Get(), items[1]);
  EXPECT_EQ(viewModel.GetItems().size(), 3u);
}

TEST_F(LevelViewModelTest, ScaleLevelImageFitsThePictureIntoTheZone) {
  LevelStuffViewModel viewModel(std::make_shared<LevelStuffEnvironment>(), Shape(12, 16));
  // The smaller ratio wins, so the picture fits both ways: 6/12 against 6/16 gives 0.375, then
  // 3/12 against 100/16 gives 0.25. The environment is empty, so the size comes from the shape
  // alone.
  EXPECT_FLOAT_EQ(viewModel.ScaleLevelImage(platform::Rect(-3, -3, 6, 6)), 6.0f / 16.0f);
  EXPECT_FLOAT_EQ(viewModel.ScaleLevelImage(platform::Rect(0, 0, 3, 100)), 3.0f / 12.0f);
}

TEST_F(LevelViewModelTest, GetRectOfA20By12PictureIsItsCentredHalf) {
  GameObject& root = GameObject::Create("Picture");
  auto& picture = root.AddComponent<LevelStuffImage>();
  auto& front = GameObject::Create("Front", &root.transform()).AddComponent<platform::scene::SpriteRenderer>();
  front.SetSprite(sprites->Load({.key = "sprites/picture"}));
  picture.front = &front;
  // GetRect halves both sides and centres the result, 20 x 12 becoming 10 x 6 from (-5, -3), while
  // GetSize keeps the full width.
  const platform::Rect rect = picture.GetRect();
  EXPECT_FLOAT_EQ(rect.x, -5.0f);
  EXPECT_FLOAT_EQ(rect.y, -3.0f);
  EXPECT_FLOAT_EQ(rect.width, 10.0f);
  EXPECT_FLOAT_EQ(rect.height, 6.0f);
  EXPECT_FLOAT_EQ(picture.GetSize().x, 20.0f);
}

TEST_F(LevelViewModelTest, TheWinAnimationFadesTheFrontInScalesThePictureAndCallsBackInOrder) {
  auto& container = MakeContainer();
  GameObject& root = GameObject::Create("Picture", &container.ContainerForeground->gameObject().transform());
  auto& picture = root.AddComponent<LevelStuffImage>();
  auto& front = GameObject::Create("Front", &root.transform()).AddComponent<platform::scene::SpriteRenderer>();
  front.SetSprite(sprites->Load({.key = "sprites/picture"}));
  picture.front = &front;
  auto environment = std::make_shared<LevelStuffEnvironment>();
  environment->Container = &container;
  environment->LevelStuffImage = &picture;
  auto viewModel = std::make_unique<LevelStuffViewModel>(environment, Shape(20, 12));

  std::vector<std::string> order;
  // The zone is 10 wide against the shape's 20 and as high as its 12, so the picture ends at scale
  // 0.5, the smaller ratio. The foreground ends at x 1, taken from the target point.
  auto task = viewModel->CompleteEnvironment(platform::Rect(0, 0, 10, 12), {1, 2, 0}, [&] { order.push_back("started"); },
                                             [&] { order.push_back("done"); });
  viewModel.reset();  // the animation must not need its view model
  // The front turns transparent in the call itself, before a frame has run.
  EXPECT_EQ(front.Color().a, 0.0f);
  // Ten frames are 0.17 s; with 20 more it is 0.5 s, past the interval, and the last 45 bring it
  // to 1.25 s.
  layers.Step(10);
  EXPECT_TRUE(order.empty()) << "started before the 0.33 s interval";
  layers.Step(20);
  EXPECT_EQ(order, std::vector<std::string>{"started"});
  layers.Step(45);
  EXPECT_EQ(order, (std::vector<std::string>{"started", "done"}));
  EXPECT_FLOAT_EQ(front.Color().a, 1.0f);
  EXPECT_FLOAT_EQ(root.transform().LocalScale().x, 0.5f);
  EXPECT_FLOAT_EQ(container.ContainerForeground->Position().x, 1.0f);
  ASSERT_NE(root.GetComponent<platform::scene::SortingGroup>(), nullptr);
  EXPECT_EQ(root.GetComponent<platform::scene::SortingGroup>()->SortingOrder(), 3005);
}

}  // namespace
