/*
 * Rewrites picture and room documents into template JSON: nodes with a name, a transform,
 * components and children. Translate picks one of four translators from the document's key, and
 * these build their nodes from shared helpers that check a member and convert it in the same step,
 * so bad content fails with its path in the source document. The component types and field names
 * written here are the ones that the readers in level_component_types.cpp expect, so both must
 * change together. Node names matter too, because references and goal paths are written as text
 * and resolved when the template loads.
 */
#include "game/level/items/level_picture_translator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <vector>

#include "game/core/utils/string_information.h"
#include "game/level/data/picture_borders.h"
#include "platform/base/format.h"
#include "platform/base/matrix.h"
#include "platform/base/rect.h"
#include "platform/content/content_store.h"
#include "platform/content/template_library.h"
#include "platform/json/json_error.h"
#include "platform/json/object_reader.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/scene/sprite.h"
#include "platform/scene/sprite_library.h"

namespace game {

namespace {

using platform::Format;
using platform::Vector2;
using platform::Vector3;
using platform::json::Json;
using platform::json::ObjectReader;

// Default sorting orders inside a stuff picture: outlines lie just above fills, both lie above the
// front, and the mask covers them all. A node's own sortingOrder replaces its default.
constexpr int kStuffFrontOrder = 0;
constexpr int kStuffFillOrder = 10;
constexpr int kStuffOutlineOrder = 11;
constexpr int kStuffMaskOrder = 20;
// How far the centre of the layers may be off on either axis, which leaves room for float rounding
// in the box arithmetic.
constexpr float kCentreTolerance = 0.01f;

// The colours of one stuff item. The defaults stand for an item without "colors": white outlines
// and an empty fill list, which leaves its fills white.
struct StuffColors {
  platform::Color outline = platform::Color::White();
  bool isPresset = true;
  std::vector<platform::Color> fill;
};

Json ToJson(Vector2 v) { return Json::array({v.x, v.y}); }

// Names already used among one node's children, with where each came from, so a repeat can point
// at the first use.
class SiblingNames {
 public:
  void Claim(ObjectReader& reader, const std::string& member, const std::string& name) {
    // emplace leaves an existing entry untouched, so on a repeat it->second still holds the path
    // of the first use.
    auto [it, added] = _used.emplace(name, reader.MemberLocation(member).Path());
    if (!added) reader.FailAt(member, Format("the name \"{0}\" is used twice (first at {1})", name, it->second));
  }

 private:
  std::map<std::string, std::string> _used;
};

// A sprite member in either form, checked through the current library when there is one. Returns
// the raw value for the template and the sprite for size checks.
std::shared_ptr<platform::scene::Sprite> CheckSprite(ObjectReader& reader, const std::string& member, Json& raw) {
  // The value is passed on exactly as written, string or object, because ReadSprite accepts the
  // same two forms when the template loads. The request below serves the check alone.
  raw = reader.Require<Json>(member);
  platform::scene::SpriteRequest request;
  if (raw.is_string()) {
    request.key = raw.get<std::string>();
  } else if (raw.is_object()) {
    ObjectReader sprite = reader.Child(member);
    request.key = sprite.Require<std::string>("key");
    request.pivot = sprite.Get<Vector2>("pivot", request.pivot);
    if (sprite.Has("ppu")) request.pixelsPerUnit = sprite.Require<float>("ppu");
  } else {
    reader.FailAt(member, "a sprite is a key or {\"key\", \"pivot\", \"ppu\"}");
  }
  auto* library = platform::scene::SpriteLibrary::Current();
  // Without a library the sprite goes unchecked and null is returned. Callers must take null as
  // "size unknown", not as an error; a sprite that fails to load never gets that far.
  if (!library) return nullptr;
  std::string problem;
  auto sprite = library->Load(request, &problem);
  if (!sprite) reader.FailAt(member, Format("sprite \"{0}\": {1}", request.key, problem));
  return sprite;
}

// Holds one transform twice: json is what goes into the template and contains only the members
// that were given, while the plain values feed the box calculation. The z parts survive in json
// alone.
struct NodeTransform {
  Json json = Json::object();
  Vector2 position;
  float rotation = 0.0f;
  Vector2 scale{1.0f, 1.0f};
};

// Members that are absent keep the identity values and stay out of json, so the template does not
// spell out defaults.
NodeTransform ReadTransform(ObjectReader& reader) {
  NodeTransform t;
  if (reader.Has("position")) {
    const Vector3 p = reader.Require<Vector3>("position");
    t.position = {p.x, p.y};
    t.json["position"] = Json::array({p.x, p.y, p.z});
  }
  if (reader.Has("rotation")) {
    t.rotation = reader.Require<float>("rotation");
    t.json["rotation"] = t.rotation;
  }
  if (reader.Has("scale")) {
    const Vector3 s = reader.Require<Vector3>("scale");
    t.scale = {s.x, s.y};
    t.json["scale"] = Json::array({s.x, s.y, s.z});
  }
  return t;
}

// The transform is left out when nothing was set. The components array starts empty for the caller
// to fill or to replace.
Json Node(const std::string& name, const NodeTransform& transform) {
  Json node = {{"name", name}};
  if (!transform.json.empty()) node["transform"] = transform.json;
  node["components"] = Json::array();
  return node;
}

// A renderer node of the content format: {"name", "sprite", "position", "rotation", "scale",
// "color", "sortingOrder"}. `name` replaces the node's own when given; `color` is the colour used
// when the node sets none.
struct RendererNode {
  Json node;
  std::shared_ptr<platform::scene::Sprite> sprite;
  NodeTransform transform;
  int order = 0;
};

RendererNode ReadRenderer(ObjectReader& reader, const std::string& name, int defaultOrder,
                          std::optional<platform::Color> defaultColor = std::nullopt) {
  RendererNode out;
  // The name was settled by the caller, which may have passed a fixed one such as "Front", so the
  // member is marked as dealt with here.
  reader.Ignore("name");
  Json sprite;
  out.sprite = CheckSprite(reader, "sprite", sprite);
  out.transform = ReadTransform(reader);
  out.order = reader.Get<int32_t>("sortingOrder", defaultOrder);
  Json renderer = {{"type", "SpriteRenderer"}, {"sprite", sprite}, {"sortingOrder", out.order}};
  // A colour of the node's own wins, then the caller's default; with neither, no colour is written
  // and the renderer keeps its own. Require is called for its check, and the raw value is what
  // gets copied.
  if (reader.Has("color")) {
    reader.Require<platform::Color>("color");
    renderer["color"] = reader.Object().at("color");
  } else if (defaultColor) {
    renderer["color"] = Json::array({defaultColor->r, defaultColor->g, defaultColor->b, defaultColor->a});
  }
  out.node = Node(name, out.transform);
  out.node["components"].push_back(renderer);
  return out;
}

std::string NodeName(ObjectReader& reader, const std::string& fallback) {
  return reader.Get<std::string>("name", fallback);
}

// The world box of a renderer node at the picture's root.
std::optional<platform::Rect> WorldBounds(const RendererNode& renderer) {
  // Happens when no sprite library was current, so the size is not known.
  if (!renderer.sprite) return std::nullopt;
  const platform::Rect local = renderer.sprite->Bounds();
  // Rotation is given in degrees and the matrix takes radians: 90 becomes about 1.571.
  const auto matrix = platform::Matrix2D::TRS(renderer.transform.position,
                                              renderer.transform.rotation * std::numbers::pi_v<float> / 180.0f,
                                              renderer.transform.scale);
  // All four corners are needed because rotation can make any of them the outermost. A box of 2 by
  // 4 centred on the origin and turned by 90 degrees comes out as 4 by 2. Taking minimum and
  // maximum also copes with a negative scale, which swaps the sides.
  const Vector2 corners[] = {matrix.Apply({local.x, local.y}), matrix.Apply({local.XMax(), local.y}),
                             matrix.Apply({local.x, local.y + local.height}),
                             matrix.Apply({local.XMax(), local.y + local.height})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vector2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return platform::Rect(minX, minY, maxX - minX, maxY - minY);
}

// Returns the outline scaled about the node's local origin, not about the outline's own centre:
// with a percent of 1.2 the point (0.5, -1) becomes (0.6, -1.2). The points are validated as
// written, before scaling.
std::vector<Vector2> ReadCollider(ObjectReader& reader, float percent) {
  const auto points = reader.Require<std::vector<Vector2>>("collider");
  const std::string problem = platform::physics::PolygonCollider2D::Validate(points);
  if (!problem.empty()) reader.FailAt("collider", problem);
  std::vector<Vector2> scaled;
  scaled.reserve(points.size());
  for (const Vector2& p : points) scaled.push_back(p * percent);
  return scaled;
}

Json PointsJson(const std::vector<Vector2>& points) {
  Json out = Json::array();
  for (const Vector2& p : points) out.push_back(ToJson(p));
  return out;
}

// Item ids are unique in 1..999 within one picture.
class ItemIds {
 public:
  // Reads and claims the id in one go, so it must be called once per item; a second call for the
  // same item would report a repeat. One ItemIds object serves one picture.
  int Read(ObjectReader& reader) {
    const int id = reader.Require<int32_t>("id");
    if (id < 1 || id > 999) reader.FailAt("id", Format("id {0} is outside 1..999", id));
    auto [it, added] = _used.emplace(id, reader.MemberLocation("id").Path());
    if (!added) reader.FailAt("id", Format("id {0} is used twice (first at {1})", id, it->second));
    return id;
  }

 private:
  std::map<int, std::string> _used;
};

// Builds the background node from its layers and checks that their common box is centred on the
// origin. The box grows layer by layer from the layers whose sprite size is known.
Json TranslateBackground(ObjectReader& root) {
  Json layers = Json::array();
  SiblingNames names;
  std::optional<platform::Rect> bounds;
  auto layerReaders = root.Array("layers");
  for (size_t i = 0; i < layerReaders.size(); ++i) {
    ObjectReader& layer = layerReaders[i];
    // Layers without a name get one from their index, such as layer_0 for the first, so these
    // fallbacks differ from each other.
    const std::string name = NodeName(layer, Format("layer_{0}", i));
    if (layer.Has("name")) names.Claim(layer, "name", name);
    RendererNode renderer = ReadRenderer(layer, name, 0);
    if (auto box = WorldBounds(renderer)) {
      // The first box is taken as it is. Starting from an empty box at the origin would stretch
      // the result to include the origin.
      if (!bounds) {
        bounds = *box;
      } else {
        const float x0 = std::min(bounds->x, box->x), y0 = std::min(bounds->y, box->y);
        const float x1 = std::max(bounds->XMax(), box->XMax());
        const float y1 = std::max(bounds->y + bounds->height, box->y + box->height);
        bounds = platform::Rect(x0, y0, x1 - x0, y1 - y0);
      }
    }
    layers.push_back(std::move(renderer.node));
  }
  // There is no box when there are no layers or when no library could supply sizes, and the
  // centring check is then skipped. Layers that span x from -4 to 0 and from 0 to 6 join to -4..6
  // with the centre at 1, which fails.
  if (bounds) {
    const float cx = bounds->x + bounds->width / 2.0f, cy = bounds->y + bounds->height / 2.0f;
    if (std::abs(cx) > kCentreTolerance || std::abs(cy) > kCentreTolerance) {
      root.FailAt("layers", Format("the layers are centred on ({0}, {1}), not on the origin", cx, cy));
    }
  }
  return {{"name", "Background"}, {"children", layers}};
}

// Builds the LevelImage node with the items first and the overlays after them, as children of one
// parent. For that reason a single SiblingNames object covers both lists.
Json TranslateRegularItems(ObjectReader& root) {
  const float imagePercent = root.Get<float>("colliderSizePercent", 1.2f);
  const bool isAsset = root.Get<bool>("isAsset", false);
  Json children = Json::array();
  SiblingNames names;
  ItemIds ids;
  for (ObjectReader& item : root.Array("levelItems")) {
    const std::string objectName = item.Require<std::string>("objectName");
    names.Claim(item, "objectName", objectName);
    const int id = ids.Read(item);
    // Only the check and the raw value are wanted here; the returned sprite is not used.
    Json sprite;
    CheckSprite(item, "sprite", sprite);
    const NodeTransform transform = ReadTransform(item);
    const std::optional<float> ownPercent =
        item.Has("colliderSizePercent") ? std::optional<float>(item.Require<float>("colliderSizePercent")) : std::nullopt;
    // An item's own percent beats the picture's. With 1.2 on the picture and 1.5 on the item, the
    // outline is scaled by 1.5 and 1.5 is written to the LevelItem. The points in the template are
    // therefore already scaled.
    const float percent = ownPercent.value_or(imagePercent);
    const auto points = ReadCollider(item, percent);
    Json levelItem = {{"type", "LevelItem"}, {"id", id}, {"colliderSizePercent", percent}};
    // Written only when given, so that LevelItem's own defaults apply otherwise.
    if (item.Has("center")) levelItem["center"] = ToJson(item.Require<Vector2>("center"));
    if (item.Has("scaleFactor")) levelItem["scaleFactor"] = item.Require<float>("scaleFactor");

    Json node = Node(objectName, transform);
    // The id doubles as the sorting order, the same order LevelItem::SetSortingOrder gives an item
    // that is neither collected nor above the UI. Unique ids thus give the items a definite
    // stacking.
    node["components"] = Json::array({Json{{"type", "SpriteRenderer"}, {"sprite", sprite}, {"sortingOrder", id}},
                                      Json{{"type", "PolygonCollider2D"}, {"points", PointsJson(points)}},
                                      Json{{"type", "Selectable"}}, levelItem});
    children.push_back(std::move(node));
  }
  auto overlays = root.Array("overlays");
  for (size_t i = 0; i < overlays.size(); ++i) {
    ObjectReader& overlay = overlays[i];
    const std::string name = NodeName(overlay, Format("overlay_{0}", i));
    if (overlay.Has("name")) names.Claim(overlay, "name", name);
    // Tested before ReadRenderer, which would quietly fall back to order 0 and lead to a range
    // error about a number that the document does not contain.
    if (!overlay.Has("sortingOrder")) overlay.Fail("an overlay needs a sortingOrder in 1..999");
    RendererNode renderer = ReadRenderer(overlay, name, 0);
    // The same range as the item ids, so an overlay can sit between items: order 5 lies above item
    // 4 and below item 6.
    if (renderer.order < 1 || renderer.order > 999) {
      overlay.FailAt("sortingOrder", Format("overlay order {0} is outside 1..999", renderer.order));
    }
    children.push_back(std::move(renderer.node));
  }
  Json image = {{"type", "LevelImage"}, {"colliderSizePercent", imagePercent}, {"isAsset", isAsset}};
  return {{"name", "LevelImage"}, {"components", Json::array({image})}, {"children", children}};
}

Json StringInformationJson(ObjectReader& item, const std::string& member) {
  ObjectReader info = item.Child(member);
  // The isId default is taken from the type itself, as ReadStringInformation does, so both agree
  // if it changes.
  return {{"text", info.Get<std::string>("text", "")}, {"isId", info.Get<bool>("isId", StringInformation{}.isId)}};
}

// Builds a stuff picture: a root with the LevelStuffImage component and the children Front, Items
// and, if given, Mask. The component refers to these children by name, so the names written in its
// fields and on the nodes must stay equal.
Json TranslateStuffPicture(ObjectReader& root) {
  Json image = {{"type", "LevelStuffImage"}, {"Id", root.Require<std::string>("Id")}};
  if (root.Has("spawnOffset")) image["spawnOffset"] = ToJson(root.Require<Vector2>("spawnOffset"));
  const bool isSilhouette = root.Get<bool>("isSilhouette", false);
  image["isStepByStep"] = root.Get<bool>("isStepByStep", false);
  image["isSilhouette"] = isSilhouette;
  image["glitter"] = root.Get<bool>("glitter", false);
  if (root.Has(PictureBorders::kMember)) {
    PictureBorders::ReadMember(root);  // checked here, so a bad member fails with the picture's path
    image[PictureBorders::kMember] = root.Object()[PictureBorders::kMember];
  }
  // These two members may be present but are not carried into the template.
  root.Ignore("levelGoals");
  root.Ignore("levelSets");

  if (!root.Has("front")) root.Fail("missing member 'front'");
  ObjectReader frontReader = root.Child("front");
  // The fixed name replaces any name in the document, because the "@Front" reference below has to
  // find this node.
  Json front = ReadRenderer(frontReader, "Front", kStuffFrontOrder).node;
  image["front"] = "@Front";

  Json items = Json::array();
  SiblingNames names;
  ItemIds ids;
  for (ObjectReader& item : root.Array("levelItems")) {
    const std::string objectName = item.Require<std::string>("objectName");
    names.Claim(item, "objectName", objectName);
    Json stuffItem = {{"type", "LevelStuffItem"}, {"id", ids.Read(item)}};
    if (item.Has("name")) stuffItem["name"] = StringInformationJson(item, "name");
    if (item.Has("Group")) stuffItem["Group"] = StringInformationJson(item, "Group");
    // Made anew for each item, so colours do not carry over from the one before. The result is
    // written even when the item has no "colors", which makes the defaults explicit in the
    // template.
    StuffColors colors;
    if (item.Has("colors")) {
      ObjectReader c = item.Child("colors");
      colors.outline = c.Get<platform::Color>("outline", colors.outline);
      colors.isPresset = c.Get<bool>("isPresset", true);
      colors.fill = c.Get<std::vector<platform::Color>>("fill", {});
    }
    auto colorJson = [](platform::Color c) { return Json::array({c.r, c.g, c.b, c.a}); };
    Json fillJson = Json::array();
    for (const auto& c : colors.fill) fillJson.push_back(colorJson(c));
    stuffItem["colors"] = {{"outline", colorJson(colors.outline)}, {"isPresset", colors.isPresset}, {"fill", fillJson}};

    const NodeTransform transform = ReadTransform(item);
    // A factor of 1 keeps the outline as drawn; stuff items have no percent setting here.
    const auto points = ReadCollider(item, 1.0f);
    Json layers = Json::array();
    Json fillNames = Json::array();
    Json outlineNames = Json::array();
    auto fills = item.Array("renderers");
    for (size_t i = 0; i < fills.size(); ++i) {
      // The generated name is used twice, on the child node and in the "renderers" list, whose
      // entries ReadLevelStuffItem looks up as children of the item.
      const std::string name = Format("Fill{0}", i);
      // Colours pair with renderers by index and missing ones count as white: three renderers with
      // two colours leave Fill2 white. A colour set on the renderer node itself still wins.
      const platform::Color color = i < colors.fill.size() ? colors.fill[i] : platform::Color::White();
      layers.push_back(ReadRenderer(fills[i], name, kStuffFillOrder, color).node);
      fillNames.push_back(name);
    }
    auto outlines = item.Array("outlines");
    for (size_t i = 0; i < outlines.size(); ++i) {
      const std::string name = Format("Outline{0}", i);
      // All outlines share the item's one outline colour unless a node sets its own.
      layers.push_back(ReadRenderer(outlines[i], name, kStuffOutlineOrder, colors.outline).node);
      outlineNames.push_back(name);
    }
    stuffItem["renderers"] = fillNames;
    stuffItem["outlines"] = outlineNames;

    Json node = Node(objectName, transform);
    // The item's node has no sprite renderer of its own; its picture is made up of the fill and
    // outline children.
    node["components"] = Json::array({Json{{"type", "PolygonCollider2D"}, {"points", PointsJson(points)}},
                                      Json{{"type", "Selectable"}}, stuffItem});
    node["children"] = layers;
    items.push_back(std::move(node));
  }

  // Goals name items by objectName; the template refers to their nodes under "Items".
  const auto goals = root.Get<std::vector<std::vector<std::string>>>("goals", {});
  Json goalPaths = Json::array();
  std::set<std::string> known;
  // Gathered after the item loop, so a goal may name any item of the picture, whatever their
  // order.
  for (const auto& item : items) known.insert(item["name"].get<std::string>());
  const platform::json::JsonLocation goalsAt = root.MemberLocation("goals");
  for (size_t g = 0; g < goals.size(); ++g) {
    // Errors below carry the index path of the goal, or of the entry inside it. They are thrown
    // directly because the reader's FailAt takes a member name and cannot point into nested lists.
    const auto goalAt = goalsAt.Index(g);
    if (goals[g].empty()) throw platform::json::JsonError(goalAt.Source(), goalAt.Path(), "a goal needs at least one item");
    // An empty goal was refused just above, so this catches goals with two or more items.
    if (isSilhouette && goals[g].size() != 1) {
      throw platform::json::JsonError(goalAt.Source(), goalAt.Path(), "a silhouette picture's goals hold one item each");
    }
    Json paths = Json::array();
    for (size_t i = 0; i < goals[g].size(); ++i) {
      if (!known.count(goals[g][i])) {
        const auto at = goalAt.Index(i);
        throw platform::json::JsonError(at.Source(), at.Path(), Format("the goal names \"{0}\", which is no item of this picture", goals[g][i]));
      }
      // The path starts at the picture's root, where the items hang under the "Items" child: an
      // item named frog becomes Items/frog.
      paths.push_back("Items/" + goals[g][i]);
    }
    goalPaths.push_back(paths);
  }
  image["goals"] = goalPaths;
  // Makes ReadLevelStuffImage collect the picture's levelItems from below this node.
  image["itemsRoot"] = "@Items";

  Json children = Json::array({front, Json{{"name", "Items"}, {"children", items}}});
  if (root.Has("mask")) {
    ObjectReader maskReader = root.Child("mask");
    children.push_back(ReadRenderer(maskReader, "Mask", kStuffMaskOrder).node);
    image["mask"] = "@Mask";
  }
  return {{"name", image["Id"]}, {"components", Json::array({image})}, {"children", children}};
}

// Builds a room: the RoomImage root with its layers under "Layers" and its level entries under
// "Items".
Json TranslateRoom(ObjectReader& root) {
  Json room = {{"type", "RoomImage"}, {"Id", root.Require<std::string>("Id")}};
  // These names are the same in the document and in ReadRoomImage. A member left out is not
  // written, so the component keeps its default.
  for (const char* member : {"size", "center", "centerOffset"}) {
    if (root.Has(member)) room[member] = ToJson(root.Require<Vector2>(member));
  }
  Json layers = Json::array();
  SiblingNames layerNames;
  auto layerReaders = root.Array("layers");
  for (size_t i = 0; i < layerReaders.size(); ++i) {
    ObjectReader& layer = layerReaders[i];
    const std::string name = NodeName(layer, Format("layer_{0}", i));
    if (layer.Has("name")) layerNames.Claim(layer, "name", name);
    layers.push_back(ReadRenderer(layer, name, 0).node);
  }
  Json entries = Json::array();
  // Separate from the layer names, as the two lists end up under different parents; an entry may
  // share its name with a layer.
  SiblingNames entryNames;
  for (ObjectReader& entry : root.Array("levelItems")) {
    const std::string objectName = entry.Require<std::string>("objectName");
    entryNames.Claim(entry, "objectName", objectName);
    const std::string level = entry.Require<std::string>("Level");
    if (!platform::content::ContentStore::IsValidKey(level)) entry.FailAt("Level", Format("\"{0}\" is not a content key", level));
    Json sprite;
    CheckSprite(entry, "sprite", sprite);
    const float radius = entry.Require<float>("radius");
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    // This is stricter than ReadCircle, which lets zero pass.
    if (!(radius > 0.0f)) entry.FailAt("radius", "the radius must be above zero");
    Json node = Node(objectName, ReadTransform(entry));
    // No sortingOrder is written for an entry, so its renderer keeps the default order.
    node["components"] = Json::array({Json{{"type", "SpriteRenderer"}, {"sprite", sprite}},
                                      Json{{"type", "CircleCollider2D"}, {"radius", radius}},
                                      Json{{"type", "Selectable"}}, Json{{"type", "RoomItem"}, {"Level", level}}});
    entries.push_back(std::move(node));
  }
  return {{"name", room["Id"]},
          {"components", Json::array({room})},
          {"children", Json::array({Json{{"name", "Layers"}, {"children", layers}},
                                    Json{{"name", "Items"}, {"children", entries}}})}};
}

// substr cuts at the end of a shorter text, so "pictures" tested against "pictures/stuff/"
// compares unequal and nothing is read past its end.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

Json LevelPictureTranslator::Translate(const Json& document, const std::string& key, const std::string& source) {
  ObjectReader root(document, source);
  Json translated;
  // The order of the tests decides overlaps: a stuff key that ends in /background is still read as
  // a stuff picture. Keys that match none of the three tests are read as regular items.
  if (StartsWith(key, kRoomsPrefix)) {
    translated = TranslateRoom(root);
  } else if (StartsWith(key, "pictures/stuff/")) {
    translated = TranslateStuffPicture(root);
  } else if (key.ends_with("/background")) {
    translated = TranslateBackground(root);
  } else {
    translated = TranslateRegularItems(root);
  }
  // Has to come after the translator, once the members it knows have been read or ignored.
  root.Finish();
  return translated;
}

void AddLevelPictureTranslators(platform::content::TemplateLibrary& library) {
  // One function serves both prefixes because Translate looks at the key again to choose the kind.
  // A prefix added here without its own test there would be read as regular items, unless its key
  // ends in /background.
  for (std::string_view prefix : {LevelPictureTranslator::kPicturesPrefix, LevelPictureTranslator::kRoomsPrefix}) {
    library.AddTranslator(std::string(prefix), &LevelPictureTranslator::Translate);
  }
}

}  // namespace game
