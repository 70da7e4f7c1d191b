/*
 * Reads the JSON fields of level components and turns them into functions that fill in a
 * component. Work happens in two steps: a reader first converts and checks the fields, failing the
 * load on bad input, then returns a closure that is applied to a component together with the links
 * to its nodes. The closures capture by value, so they need nothing from the reader afterwards and
 * can fill several components alike. Optional fields that the JSON leaves out mostly keep the
 * component's own defaults. RegisterLevelComponentTypes ties the type names to these readers.
 */
#include "game/level/items/level_component_types.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/level/data/picture_borders.h"
#include "game/level/items/level_container.h"
#include "game/level/items/level_image.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_item.h"
#include "game/level/items/room_image.h"
#include "game/level/items/room_item.h"
#include "platform/base/format.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/scene/sorting_group.h"
#include "platform/scene/sprite.h"
#include "platform/scene/sprite_library.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/touch/selectable.h"

namespace game {

namespace {

using platform::Color;
using platform::Vector2;
using platform::scene::ComponentFields;
using platform::scene::Fields;
using platform::scene::NodeLinks;
using platform::scene::NodePath;

// Null means that the JSON names no sprite; a sprite that is named but cannot be loaded fails the
// load instead. The code counts on FailAt not returning, since the library pointer is used right
// after its null check.
std::shared_ptr<platform::scene::Sprite> ReadSprite(ComponentFields& f) {
  if (!f.Reader().Has("sprite")) return nullptr;
  platform::scene::SpriteRequest request;
  // The plain string form carries a key alone, so pivot and pixels per unit stay at the
  // SpriteRequest defaults. The object form needs a key and may replace either of the two.
  if (f.Reader().Object().at("sprite").is_string()) {
    request.key = f.Require<std::string>("sprite");
  } else {
    platform::json::ObjectReader sprite = f.Reader().Child("sprite");
    request.key = sprite.Require<std::string>("key");
    request.pivot = sprite.Get<Vector2>("pivot", request.pivot);
    if (sprite.Has("ppu")) request.pixelsPerUnit = sprite.Require<float>("ppu");
  }
  auto* library = platform::scene::SpriteLibrary::Current();
  if (!library) f.FailAt("sprite", platform::Format("no sprite library is current to load \"{0}\"", request.key));
  std::string problem;
  auto loaded = library->Load(request, &problem);
  if (!loaded) f.FailAt("sprite", platform::Format("sprite \"{0}\": {1}", request.key, problem));
  return loaded;
}

Fields<platform::scene::SpriteRenderer> ReadSpriteRenderer(ComponentFields& f) {
  // Loading happens while the fields are read, not when the closure runs, so renderers filled by
  // the same closure share one sprite, and the captured pointer keeps it alive.
  auto sprite = ReadSprite(f);
  auto color = f.Read<Color>("color");
  auto order = f.Read<int32_t>("sortingOrder");
  auto flipX = f.Read<bool>("flipX");
  return [=](platform::scene::SpriteRenderer& renderer, const NodeLinks&) {
    if (sprite) renderer.SetSprite(sprite);
    // The tests ask whether the field was given, not what it holds: a sortingOrder of 0 or a flipX
    // of false is still applied.
    if (color) renderer.SetColor(*color);
    if (order) renderer.SetSortingOrder(*order);
    if (flipX) renderer.SetFlipX(*flipX);
  };
}

Fields<platform::scene::SortingGroup> ReadSortingGroup(ComponentFields& f) {
  auto order = f.Read<int32_t>("sortingOrder");
  return [=](platform::scene::SortingGroup& group, const NodeLinks&) {
    if (order) group.SetSortingOrder(*order);
  };
}

Fields<platform::physics::PolygonCollider2D> ReadPolygon(ComponentFields& f) {
  auto points = f.Read<std::vector<Vector2>>("points");
  if (points) {
    // Validate answers with an empty string for acceptable points. Checking here ties a bad
    // outline to its JSON member and means that SetPoints receives checked points only; without
    // the member the collider is left as it is.
    const std::string problem = platform::physics::PolygonCollider2D::Validate(*points);
    if (!problem.empty()) f.FailAt("points", problem);
  }
  return [=](platform::physics::PolygonCollider2D& collider, const NodeLinks&) {
    if (points) collider.SetPoints(*points);
  };
}

Fields<platform::physics::CircleCollider2D> ReadCircle(ComponentFields& f) {
  auto radius = f.Read<float>("radius");
  // A radius of 0 passes here, and a missing radius is not an error.
  if (radius && *radius < 0.0f) f.FailAt("radius", "the radius may not be negative");
  auto offset = f.Read<Vector2>("offset");
  return [=](platform::physics::CircleCollider2D& collider, const NodeLinks&) {
    if (radius) collider.SetRadius(*radius);
    if (offset) collider.SetOffset(*offset);
  };
}

// Shared by LevelItem and LevelStuffItem so that both keep the same range: 1 and 999 pass, 0 and
// 1000 fail. A missing id gives an empty optional and the item keeps its own. Uniqueness within a
// picture is not checked here, as one component cannot see its siblings; ItemIds in the picture
// translator does that.
std::optional<int32_t> ReadItemId(ComponentFields& f) {
  auto id = f.Read<int32_t>("id");
  if (id && (*id < 1 || *id > 999)) f.FailAt("id", platform::Format("id {0} is outside 1..999", *id));
  return id;
}

Fields<LevelImage> ReadLevelImage(ComponentFields& f) {
  auto percent = f.Read<float>("colliderSizePercent");
  auto isAsset = f.Read<bool>("isAsset");
  return [=](LevelImage& image, const NodeLinks&) {
    if (percent) image.colliderSizePercent = *percent;
    if (isAsset) image.isAsset = *isAsset;
  };
}

Fields<LevelItem> ReadLevelItem(ComponentFields& f) {
  auto id = ReadItemId(f);
  auto center = f.Read<Vector2>("center");
  auto scaleFactor = f.Read<float>("scaleFactor");
  auto percent = f.Read<float>("colliderSizePercent");
  return [=](LevelItem& item, const NodeLinks&) {
    if (id) item.id = *id;
    if (center) item.center = *center;
    if (scaleFactor) item.scaleFactor = *scaleFactor;
    if (percent) item.colliderSizePercent = *percent;
  };
}

// A missing member gives nullopt and leaves the item's text alone. A member that is present
// replaces the whole value, so an empty object sets the text to "" and isId to the
// StringInformation default.
std::optional<StringInformation> ReadStringInformation(ComponentFields& f, const std::string& name) {
  if (!f.Reader().Has(name)) return std::nullopt;
  platform::json::ObjectReader reader = f.Reader().Child(name);
  StringInformation info;
  info.text = reader.Get<std::string>("text", "");
  info.isId = reader.Get<bool>("isId", info.isId);
  return info;
}

// A missing list counts as an empty one. Each path goes through RequireChild while the fields are
// read, so an unknown child is reported at load rather than when the closure looks it up. The
// order of the list is kept.
std::vector<NodePath> RequireChildren(ComponentFields& f, const std::string& name) {
  std::vector<NodePath> paths;
  for (const std::string& path : f.Read<std::vector<std::string>>(name).value_or(std::vector<std::string>{})) {
    paths.push_back(f.RequireChild(path));
  }
  return paths;
}

Fields<LevelStuffItem> ReadLevelStuffItem(ComponentFields& f) {
  auto id = ReadItemId(f);
  auto name = ReadStringInformation(f, "name");
  auto group = ReadStringInformation(f, "Group");
  std::optional<LevelStuffItem::Colors> colors;
  if (f.Reader().Has("colors")) {
    platform::json::ObjectReader reader = f.Reader().Child("colors");
    // Starting from a default Colors lets each member fall back by itself. The closure then
    // assigns the object as a whole, so colors with only a fill list also resets outline and
    // isPresset to their defaults.
    colors.emplace();
    colors->outline = reader.Get<Color>("outline", colors->outline);
    colors->isPresset = reader.Get<bool>("isPresset", colors->isPresset);
    colors->fill = reader.Get<std::vector<Color>>("fill", {});
  }
  auto outlines = RequireChildren(f, "outlines");
  auto renderers = RequireChildren(f, "renderers");
  return [=](LevelStuffItem& item, const NodeLinks& links) {
    if (id) item.id = *id;
    if (name) item.name = *name;
    if (group) item.Group = *group;
    if (colors) item.colors = *colors;
    // The paths are resolved through the links at apply time, which gives each item handles to its
    // own child renderers. Entries are appended, so the lists must start empty to match the JSON
    // exactly.
    for (const auto& path : outlines) item.outlines.emplace_back(&links.Get<platform::scene::SpriteRenderer>(path));
    for (const auto& path : renderers) item.renderers.emplace_back(&links.Get<platform::scene::SpriteRenderer>(path));
  };
}

Fields<LevelStuffImage> ReadLevelStuffImage(ComponentFields& f) {
  auto id = f.Read<std::string>("Id");
  auto spawnOffset = f.Read<Vector2>("spawnOffset");
  auto isStepByStep = f.Read<bool>("isStepByStep");
  auto isSilhouette = f.Read<bool>("isSilhouette");
  auto glitter = f.Read<bool>("glitter");
  // Not an optional, unlike the fields around it: the closure assigns the result in each case, so
  // whatever ReadMember returns for a missing member replaces the component's borders.
  const PictureBorders cameraBorders = PictureBorders::ReadMember(f.Reader());
  auto front = f.ReadReference("front");
  auto mask = f.ReadReference("mask");
  auto itemsRoot = f.ReadReference("itemsRoot");
  std::vector<std::vector<NodePath>> goals;
  // The outer list holds goals and the inner lists hold the item paths of one goal. Two lists of
  // two paths and one path become two StuffGoal entries with two items and one item, in the same
  // order. An empty inner list is accepted here and still makes a goal.
  for (const auto& goal : f.Read<std::vector<std::vector<std::string>>>("goals").value_or(
           std::vector<std::vector<std::string>>{})) {
    auto& paths = goals.emplace_back();
    for (const auto& path : goal) paths.push_back(f.RequireChild(path));
  }
  return [=](LevelStuffImage& image, const NodeLinks& links) {
    if (id) image.Id = *id;
    if (spawnOffset) image.spawnOffset = *spawnOffset;
    if (isStepByStep) image.isStepByStep = *isStepByStep;
    if (isSilhouette) image.isSilhouette = *isSilhouette;
    if (glitter) image.glitter = *glitter;
    image.cameraBorders = cameraBorders;
    if (front) image.front = &links.Get<platform::scene::SpriteRenderer>(*front);
    if (mask) image.mask = &links.Get<platform::scene::SpriteRenderer>(*mask);
    // levelItems is filled from the components found below this root, so without itemsRoot the
    // closure adds nothing to it. The goals further down look up their items by path and do not
    // depend on this step.
    if (itemsRoot) {
      image.itemsRoot = &links.Node(*itemsRoot).transform();
      for (LevelStuffItem* item : links.Node(*itemsRoot).GetComponentsInChildren<LevelStuffItem>(true)) {
        image.levelItems.emplace_back(item);
      }
    }
    for (const auto& goal : goals) {
      StuffGoal& stuffGoal = image.goals.emplace_back();
      for (const auto& path : goal) stuffGoal.goals.emplace_back(&links.Get<LevelStuffItem>(path));
    }
  };
}

Fields<RoomImage> ReadRoomImage(ComponentFields& f) {
  auto id = f.Read<std::string>("Id");
  auto size = f.Read<Vector2>("size");
  auto center = f.Read<Vector2>("center");
  auto centerOffset = f.Read<Vector2>("centerOffset");
  return [=](RoomImage& room, const NodeLinks&) {
    if (id) room.Id = *id;
    if (size) room.size = *size;
    if (center) room.center = *center;
    if (centerOffset) room.centerOffset = *centerOffset;
  };
}

Fields<RoomItem> ReadRoomItem(ComponentFields& f) {
  auto level = f.Read<std::string>("Level");
  return [=](RoomItem& item, const NodeLinks&) {
    if (level) item.Level = *level;
  };
}

Fields<LevelRegularContainer> ReadContainer(ComponentFields& f) {
  // Both children are required, so a template that lacks either fails while loading and the
  // closure can bind the two transforms without testing them.
  NodePath background = f.RequireChild(LevelContainer::kBackgroundName);
  NodePath foreground = f.RequireChild(LevelContainer::kForegroundName);
  return [=](LevelRegularContainer& container, const NodeLinks& links) {
    container.ContainerBackground = &links.Node(background).transform();
    container.ContainerForeground = &links.Node(foreground).transform();
  };
}

}  // namespace

// These names are what the JSON gives as "type", and the picture translator writes most of them as
// literals, so a renamed entry must be changed there and in the templates as well.
void RegisterLevelComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<platform::scene::SpriteRenderer>("SpriteRenderer", ReadSpriteRenderer);
  registry.Register<platform::scene::SortingGroup>("SortingGroup", ReadSortingGroup);
  registry.Register<platform::physics::PolygonCollider2D>("PolygonCollider2D", ReadPolygon);
  registry.Register<platform::physics::CircleCollider2D>("CircleCollider2D", ReadCircle);
  registry.Register<LevelImage>("LevelImage", ReadLevelImage);
  registry.Register<LevelItem>("LevelItem", ReadLevelItem);
  registry.Register<LevelStuffImage>("LevelStuffImage", ReadLevelStuffImage);
  registry.Register<LevelStuffItem>("LevelStuffItem", ReadLevelStuffItem);
  registry.Register<RoomImage>("RoomImage", ReadRoomImage);
  registry.Register<RoomItem>("RoomItem", ReadRoomItem);
  registry.Register<LevelRegularContainer>("LevelRegularContainer", ReadContainer);
  // Registered without a reader, as no fields are read for it.
  registry.Register<platform::touch::Selectable>("Selectable");
}

}  // namespace game
