// Level pictures loaded as templates: the errors they report and what they build.
#include "game/level/items/level_container.h"
#include "game/level/items/level_image.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_item.h"
#include "game/level/items/room_image.h"
#include "game/level/items/room_item.h"
#include "level_items_fixture.h"
#include "platform/app/log.h"
#include "platform/json/json_error.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/scene/core.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/touch/selectable.h"

namespace {

using namespace game;
using platform::physics::Physics2D;
using platform::scene::GameObject;
using platform::scene::SpriteRenderer;

// JSON text, not points: a 1 x 1 square around the item's origin, pasted into the pictures below.
constexpr const char* kSquareCollider = R"([[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [-0.5, 0.5]])";

// Wraps the entries in a whole regular picture. The items come as bare objects joined by commas,
// since the brackets are added here, while overlays has to be a complete JSON array.
std::string RegularItems(const std::string& items, const std::string& overlays = "[]") {
  return R"({"colliderSizePercent": 1.0, "levelItems": [)" + items + R"(], "overlays": )" + overlays + "}";
}
// Makes one valid entry that a case can spoil. The extra text lands behind the collider, so it
// must begin with a comma, as in , "colour": "#FFF".
std::string Item(const std::string& name, int id, const std::string& extra = "") {
  return R"({"objectName": ")" + name + R"(", "id": )" + std::to_string(id) +
         R"(, "sprite": "sprites/square", "collider": )" + kSquareCollider + extra + "}";
}

class LevelPictureTest : public level_items_test::LevelItemsFixture {};

// Each case spoils one thing in an otherwise valid text. Parsing alone must throw, before anything
// is instantiated, and the message must name the file, the place inside it and the cause.
TEST_F(LevelPictureTest, BadPicturesFailNamingTheFileThePathAndTheReason) {
  // The path points into the JSON with indexes from 0, so /levelItems/1/id is the id of the second
  // item. Path and reason are searched as parts of the message, not compared with the whole of it.
  struct Case {
    const char* what;
    std::string key;
    std::string text;
    std::string path;
    std::string reason;
  };
  // Left open inside the levelItems array: a case adds the item and then closes the array and the
  // object itself, with its own goals or camera borders in between.
  const std::string stuffHead = R"({"Id": "shelf", "front": {"sprite": "sprites/picture"}, "levelItems": [)";
  const std::string stuffItem =
      R"({"objectName": "cup_1", "id": 1, "renderers": [{"sprite": "sprites/square"}], "collider": )" +
      std::string(kSquareCollider) + "}";
  // For duplicates the error points at the second entry, the one that repeats the value. The
  // self-crossing outline has its first edge, (0,0) to (2,2), cut by its third, (2,0) to (0,1),
  // near (0.67, 0.67); its signed area is -1, so a test for zero area alone would let it pass. The
  // zero-area outline has three points on one line.
  const Case cases[] = {
      {"unknown member", "pictures/regular/t/items", RegularItems(Item("a", 1, R"(, "colour": "#FFF")")),
       "/levelItems/0", "unknown member 'colour'"},
      {"id 0", "pictures/regular/t/items", RegularItems(Item("a", 0)), "/levelItems/0/id", "outside 1..999"},
      {"id 1000", "pictures/regular/t/items", RegularItems(Item("a", 1000)), "/levelItems/0/id", "outside 1..999"},
      {"duplicate id", "pictures/regular/t/items", RegularItems(Item("a", 4) + "," + Item("b", 4)),
       "/levelItems/1/id", "used twice"},
      {"duplicate objectName", "pictures/regular/t/items", RegularItems(Item("a", 4) + "," + Item("a", 5)),
       "/levelItems/1/objectName", "used twice"},
      {"two points", "pictures/regular/t/items",
       RegularItems(R"({"objectName": "a", "id": 1, "sprite": "sprites/square", "collider": [[0, 0], [1, 1]]})"),
       "/levelItems/0/collider", "3"},
      {"self-crossing", "pictures/regular/t/items",
       RegularItems(
           R"({"objectName": "a", "id": 1, "sprite": "sprites/square", "collider": [[0, 0], [2, 2], [2, 0], [0, 1]]})"),
       "/levelItems/0/collider", "cross"},
      {"zero area", "pictures/regular/t/items",
       RegularItems(
           R"({"objectName": "a", "id": 1, "sprite": "sprites/square", "collider": [[0, 0], [1, 1], [2, 2]]})"),
       "/levelItems/0/collider", "area"},
      {"overlay order 0", "pictures/regular/t/items",
       RegularItems(Item("a", 1), R"([{"name": "reed", "sprite": "sprites/bar", "sortingOrder": 0}])"),
       "/overlays/0/sortingOrder", "outside 1..999"},
      {"overlay order 1000", "pictures/regular/t/items",
       RegularItems(Item("a", 1), R"([{"name": "reed", "sprite": "sprites/bar", "sortingOrder": 1000}])"),
       "/overlays/0/sortingOrder", "outside 1..999"},
      {"missing sprite", "pictures/regular/t/items",
       RegularItems(R"({"objectName": "a", "id": 1, "sprite": "sprites/nope", "collider": )" +
                    std::string(kSquareCollider) + "}"),
       "/levelItems/0/sprite", "sprites/nope"},
      {"off-centre background", "pictures/regular/t/background",
       R"({"layers": [{"sprite": "sprites/picture", "position": [1, 0]}]})", "/layers", "centred"},
      {"unknown goal item", "pictures/stuff/shelf", stuffHead + stuffItem + R"(], "goals": [["cup_1", "cup_2"]]})",
       "/goals/0/1", "cup_2"},
      {"empty goal", "pictures/stuff/shelf", stuffHead + stuffItem + R"(], "goals": [[]]})", "/goals/0",
       "at least one"},
      {"camera borders without a size", "pictures/stuff/shelf",
       stuffHead + stuffItem + R"(], "CameraBorders": {"Rect": [-10, -6, 20, 12]}})", "/CameraBorders",
       "missing member 'ImageSize'"},
      {"room entry without radius", "rooms/kitchen",
       R"({"Id": "kitchen", "levelItems": [{"objectName": "e", "Level": "pictures/stuff/shelf", "sprite": "sprites/square"}]})",
       "/levelItems/0", "radius"},
  };
  platform::LogCapture log;  // the missing sprite is logged as well as thrown
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      Parse(c.key, c.text);
      // Reached only if nothing was thrown. It records a failure without ending the loop, so the
      // remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const platform::json::JsonError& e) {
      const std::string message = e.what();
      // The message names the file by the key with content/ in front and .json behind, though
      // these texts are parsed straight from memory.
      EXPECT_NE(message.find("content/" + c.key + ".json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.path), std::string::npos) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
}

// Writes a small set of pictures that the tests load by key. The base constructor has already made
// the folder and the store, so the files only have to be there before the first Load.
class LevelPictureFixtureTest : public level_items_test::LevelItemsFixture {
 protected:
  LevelPictureFixtureTest() {
    // The two items share one lopsided collider, from -0.2 to 0.4 in x, so that mirroring shows.
    // The first takes the picture's colliderSizePercent of 1.5; the second is mirrored by its
    // scale of -1 and sets its own 1.0.
    Write("pictures/regular/t/items.json", R"({
      "colliderSizePercent": 1.5,
      "levelItems": [
        {"objectName": "frog_01", "id": 10, "position": [-6, 2], "sprite": "sprites/square",
         "collider": [[-0.2, -0.2], [0.4, -0.2], [0.4, 0.2], [-0.2, 0.2]]},
        {"objectName": "frog_02", "id": 11, "position": [4, -1], "scale": [-1, 1], "sprite": "sprites/square",
         "colliderSizePercent": 1.0, "center": [0.0, 0.1], "scaleFactor": 3,
         "collider": [[-0.2, -0.2], [0.4, -0.2], [0.4, 0.2], [-0.2, 0.2]]}],
      "overlays": [{"name": "reed_front", "sprite": "sprites/bar", "position": [-6, 1.8], "sortingOrder": 500}]})");
    Write("pictures/regular/t/background.json",
          R"({"layers": [{"name": "sky", "sprite": "sprites/picture"}, {"sprite": "sprites/bar", "color": "#00FF00"}]})");
    // The goal names its item by objectName. Only pumpkin_1 gives a sortingOrder, so the other
    // orders tested below are the defaults.
    Write("pictures/stuff/shelf.json", R"({
      "Id": "shelf", "isStepByStep": true, "front": {"sprite": "sprites/picture"}, "mask": {"sprite": "sprites/bar"},
      "glitter": true, "CameraBorders": {"Rect": [-10, -6, 20, 12], "ImageSize": [20, 12]},
      "levelItems": [
        {"objectName": "cup_1", "id": 1, "position": [1, -1], "name": {"text": "item.stuff.cups", "isId": true},
         "colors": {"outline": "#000000", "fill": ["#3355DD"]},
         "outlines": [{"sprite": "sprites/square"}], "renderers": [{"sprite": "sprites/square"}],
         "collider": [[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [-0.5, 0.5]]},
        {"objectName": "pumpkin_1", "id": 2, "renderers": [{"sprite": "sprites/square", "sortingOrder": 15}],
         "collider": [[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [-0.5, 0.5]]}],
      "goals": [["cup_1"]]})");
    // The entry refers to the hidden picture by its content key, and the test expects to read that
    // key back as text.
    Write("rooms/kitchen.json", R"({
      "Id": "kitchen", "size": [12, 16], "layers": [{"sprite": "sprites/picture"}],
      "levelItems": [{"objectName": "shelf", "Level": "pictures/stuff/shelf", "position": [2, 3],
                      "sprite": "sprites/square", "radius": 1.5}]})");
  }
};

TEST_F(LevelPictureFixtureTest, ARegularItemsFileBuildsItemsWithScaledCollidersAndOrders) {
  GameObject& root = Instantiate(*library->Load("pictures/regular/t/items"));
  auto* image = root.GetComponent<LevelImage>();
  ASSERT_NE(image, nullptr);
  EXPECT_FLOAT_EQ(image->colliderSizePercent, 1.5f);
  ASSERT_EQ(image->levelItems.size(), 2u);
  LevelItem& first = *image->levelItems[0];
  LevelItem& mirrored = *image->levelItems[1];
  EXPECT_EQ(first.id, 10);
  // The file gives the item no order of its own; it is taken from the id, while the overlay states
  // its order, 500.
  EXPECT_EQ(first.spriteRenderer->SortingOrder(), 10);
  EXPECT_FLOAT_EQ(first.spriteRenderer->sprite()->Size().x, 1.0f);
  EXPECT_TRUE(first.selectableByFinger);
  EXPECT_FLOAT_EQ(mirrored.scaleFactor, 3.0f);
  EXPECT_FLOAT_EQ(mirrored.center.y, 0.1f);
  // The item's own value wins over the 1.5 of the picture.
  EXPECT_FLOAT_EQ(mirrored.colliderSizePercent, 1.0f);
  EXPECT_EQ(root.transform().Find("reed_front")->gameObject().GetComponent<SpriteRenderer>()->SortingOrder(), 500);

  struct Hit {
    platform::Vector2 world;
    const LevelItem* item;
  };
  // The first item's right side lies at 0.4 * 1.5 = 0.6, so 0.55 hits and 0.65 misses; its top at
  // 0.2 * 1.5 = 0.3 takes in the point 0.25 up. The mirrored item reaches from -0.4 to 0.2 around
  // x = 4, so 0.35 to the left hits and 0.35 to the right misses. Its scaleFactor of 3 must not
  // widen the collider, or the right-hand point would hit too.
  const Hit hits[] = {
      {{-6.0f + 0.55f, 2.0f}, &first},     // inside only because of the image's 1.5
      {{-6.0f + 0.65f, 2.0f}, nullptr},
      {{-6.0f - 0.25f, 2.25f}, &first},
      {{4.0f - 0.35f, -1.0f}, &mirrored},  // the collider's long side is mirrored to the left
      {{4.0f + 0.35f, -1.0f}, nullptr},
  };
  for (const Hit& h : hits) {
    auto* collider = Physics2D::OverlapPoint(h.world);
    // No collider at the point gives a null item, so misses and hits go through the same
    // comparison.
    const auto* item = collider ? collider->gameObject().GetComponent<LevelItem>() : nullptr;
    EXPECT_EQ(item, h.item) << "at (" << h.world.x << ", " << h.world.y << ")";
  }
}

TEST_F(LevelPictureFixtureTest, ABackgroundBuildsItsLayersAtOrderZero) {
  GameObject& root = Instantiate(*library->Load("pictures/regular/t/background"));
  auto renderers = root.GetComponentsInChildren<SpriteRenderer>();
  ASSERT_EQ(renderers.size(), 2u);
  EXPECT_EQ(renderers[0]->gameObject().Name(), "sky");
  // The picture is 2000 pixels wide and 100 pixels make one unit, hence 20.
  EXPECT_FLOAT_EQ(renderers[0]->sprite()->Size().x, 20.0f);
  EXPECT_EQ(renderers[1]->Color(), platform::Color(0, 1, 0, 1));
  // Neither layer names an order, and the background builds both at 0, below the items, whose ids
  // start at 1.
  for (auto* r : renderers) EXPECT_EQ(r->SortingOrder(), 0);
}

TEST_F(LevelPictureFixtureTest, AHiddenStuffPictureBuildsFrontItemsMaskAndGoals) {
  GameObject& root = Instantiate(*library->Load("pictures/stuff/shelf"));
  auto* picture = root.GetComponent<LevelStuffImage>();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Id, "shelf");
  EXPECT_TRUE(picture->isStepByStep);
  EXPECT_TRUE(picture->glitter);
  EXPECT_EQ(picture->cameraBorders.Rect, platform::Rect(-10, -6, 20, 12));
  // The file gives two numbers; the third component is filled with 0.
  EXPECT_EQ(picture->cameraBorders.ImageSize, (platform::Vector3{20, 12, 0}));
  // Without orders in the file the parts stack as front 0, fills 10, outlines 11 and mask 20, so
  // the mask covers the items and an outline covers its fill.
  EXPECT_EQ(picture->front->SortingOrder(), 0);
  EXPECT_EQ(picture->mask->SortingOrder(), 20);
  EXPECT_FLOAT_EQ(picture->GetSize().x, 20.0f);
  ASSERT_EQ(picture->levelItems.size(), 2u);
  ASSERT_EQ(picture->goals.size(), 1u);
  ASSERT_EQ(picture->goals[0].goals.size(), 1u);
  LevelStuffItem& cup = *picture->goals[0].goals[0];
  // The goal must point at the very object in levelItems, not at a copy, or collecting the item
  // would not show in the goal.
  EXPECT_EQ(&cup, picture->levelItems[0].Get());
  EXPECT_EQ(cup.name.text, "item.stuff.cups");
  EXPECT_TRUE(cup.name.isId);
  ASSERT_EQ(cup.renderers.size(), 1u);
  ASSERT_EQ(cup.outlines.size(), 1u);
  EXPECT_EQ(cup.renderers[0]->SortingOrder(), 10);
  EXPECT_EQ(cup.outlines[0]->SortingOrder(), 11);
  // The fill colours go to the renderers and the single outline colour to the outlines.
  EXPECT_EQ(cup.renderers[0]->Color(), *platform::Color::FromHex("#3355DD"));
  EXPECT_EQ(cup.outlines[0]->Color(), platform::Color::Black());
  // An order written in the file replaces the default of 10.
  EXPECT_EQ(picture->levelItems[1]->renderers[0]->SortingOrder(), 15);
  // The cup sits at (1, -1) and covers 0.5 to 1.5 in x and -1.5 to -0.5 in y, so the point is
  // inside it. The second item has no position, stays at the origin and reaches only to 0.5.
  auto* hit = Physics2D::OverlapPoint({1.3f, -1.3f});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->gameObject().GetComponent<LevelStuffItem>(), &cup);
}

TEST_F(LevelPictureFixtureTest, ARoomBuildsEntriesWithCirclesAndTheirSpritesOff) {
  GameObject& root = Instantiate(*library->Load("rooms/kitchen"));
  auto* room = root.GetComponent<RoomImage>();
  ASSERT_NE(room, nullptr);
  EXPECT_FLOAT_EQ(room->size.y, 16.0f);
  ASSERT_EQ(room->levelItems.size(), 1u);
  RoomItem& entry = *room->levelItems[0];
  EXPECT_EQ(entry.Level, "pictures/stuff/shelf");
  // The entry has a sprite, but its renderer starts switched off.
  EXPECT_FALSE(entry.spriteRenderer->Enabled());
  EXPECT_FLOAT_EQ(entry.collider2D->Radius(), 1.5f);
  // The circle around (2, 3) with radius 1.5 reaches x = 3.5, so 3.4 is inside. The 1 x 1 sprite
  // would end at 2.5, which shows that the hit comes from the radius.
  EXPECT_NE(Physics2D::OverlapPoint({3.4f, 3.0f}), nullptr);
  // After Mark(false) the same point must find nothing, so the entry can no longer be hit.
  entry.Mark(false);
  EXPECT_EQ(Physics2D::OverlapPoint({3.4f, 3.0f}), nullptr);
}

// Loads templates from the game's own content folder instead of the temporary one, with the
// component types registered by the fixture.
TEST_F(LevelPictureFixtureTest, TheLevelTemplatesOfTheGameLoad) {
  auto gameStore = std::make_shared<platform::content::ContentStore>(HIDEAWAY_CONTENT_DIR);
  platform::scene::SpriteLibrary gameSprites(gameStore);
  // Sprites are looked up in the current library while a template loads, so the switch has to come
  // before the first Load.
  platform::scene::SpriteLibrary::SetCurrent(&gameSprites);
  platform::content::TemplateLibrary gameLibrary(gameStore, registry);
  GameObject& container = Instantiate(*gameLibrary.Load("templates/level/regular_container"));
  auto* levelContainer = container.GetComponent<LevelRegularContainer>();
  ASSERT_NE(levelContainer, nullptr);
  EXPECT_TRUE(levelContainer->ContainerBackground);
  EXPECT_TRUE(levelContainer->ContainerForeground);
  GameObject& blank = Instantiate(*gameLibrary.Load("templates/level/blank"));
  const auto size = blank.GetComponent<SpriteRenderer>()->sprite()->Size();
  // The blank picture measures 20 x 12 units.
  EXPECT_FLOAT_EQ(size.x, 20.0f);
  EXPECT_FLOAT_EQ(size.y, 12.0f);
  // gameSprites ends with this body, so the fixture's library is made current again first.
  platform::scene::SpriteLibrary::SetCurrent(sprites.get());
}

}  // namespace

namespace {

class SpriteFieldTest : public level_items_test::LevelItemsFixture {};

// A sprite is resolved while the template is parsed, so a wrong key shows up at load and not when
// the object is instantiated. Both halves expect the same error type, with a different reason.
TEST_F(SpriteFieldTest, ASpriteRendererTemplateFailsAtLoadForABadSpriteOrWithoutALibrary) {
  platform::LogCapture log;
  const std::string text = R"({"name": "X", "components": [{"type": "SpriteRenderer", "sprite": "sprites/nope"}]})";
  try {
    Parse("templates/x", text);
    ADD_FAILURE() << "no error";
  } catch (const platform::json::JsonError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("content/templates/x.json: /components/0/sprite"), std::string::npos) << message;
    EXPECT_NE(message.find("sprites/nope"), std::string::npos) << message;
  }
  // The second text names a sprite that exists, so the lack of a library is the only thing left to
  // fail on. The fixture's destructor sets the current library again.
  platform::scene::SpriteLibrary::SetCurrent(nullptr);
  try {
    Parse("templates/y", R"({"name": "Y", "components": [{"type": "SpriteRenderer", "sprite": "sprites/square"}]})");
    ADD_FAILURE() << "no error without a library";
  } catch (const platform::json::JsonError& e) {
    EXPECT_NE(std::string(e.what()).find("no sprite library"), std::string::npos) << e.what();
  }
}

// Besides a plain key, the sprite field takes an object with key and pivot.
TEST_F(SpriteFieldTest, TheObjectFormSetsThePivot) {
  auto source = Parse("templates/z", R"({"name": "Z", "components": [{"type": "SpriteRenderer",
      "sprite": {"key": "sprites/bar", "pivot": [0, 0]}, "sortingOrder": 7, "flipX": true}]})");
  auto& renderer = *Instantiate(*source).GetComponent<SpriteRenderer>();
  EXPECT_EQ(renderer.SortingOrder(), 7);
  EXPECT_TRUE(renderer.FlipX());
  // The bar is 2 units wide. With the pivot at 0 its left edge lies on the origin, where a centred
  // pivot would put it at -1. The template also sets flipX, yet the bounds still start at 0, so
  // LocalBounds leaves the flip out.
  EXPECT_FLOAT_EQ(renderer.LocalBounds().x, 0.0f);
  EXPECT_FLOAT_EQ(renderer.LocalBounds().width, 2.0f);
}

}  // namespace
