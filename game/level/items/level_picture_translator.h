#pragma once
// LevelPictureTranslator: turns the picture formats of level content (backgrounds, regular item
// sets, hidden-stuff pictures, rooms) into ordinary template node trees, so they load, nest and
// instantiate like every other template.
//
//   AddLevelPictureTranslators(templateLibrary);     // once, where the library is made
//   auto items = templateLibrary.Load("pictures/regular/pond/items");   // a LevelImage template
//
// Which format a key holds follows from where it lives:
//   pictures/regular/<p>/background   {"layers"}                         -> "Background" with layers
//   pictures/regular/<p>/<other>      {"colliderSizePercent", "levelItems", "overlays", ...}
//                                                                        -> LevelImage with LevelItem nodes
//   pictures/stuff/<Id>               LevelStuffImage picture            -> Front, Items, Mask
//   rooms/<Id>                        RoomImage                          -> Layers, Items
// The item highlights are not made here: the level resource adds them after loading.
//
// Every error throws json::JsonError naming the picture file, the JSON path in it and the reason:
// an unknown member, an id outside 1..999 or repeated, a repeated objectName or node name, a
// collider that is not a usable polygon (< 3 points, self-crossing, zero area), a goal naming an
// unknown item, an overlay order outside 1..999, a background not centred on the origin, a sprite
// that does not load (checked through the current SpriteLibrary when there is one).
#include <string>
#include <string_view>

#include "platform/json/json.h"

namespace platform::content {
class TemplateLibrary;
}

namespace game {

class LevelPictureTranslator {
 public:
  static constexpr std::string_view kPicturesPrefix = "pictures/";
  static constexpr std::string_view kRoomsPrefix = "rooms/";

  LevelPictureTranslator() = delete;

  static platform::json::Json Translate(const platform::json::Json& document, const std::string& key,
                                        const std::string& source);
};

// Makes `library` translate every template key under pictures/ and rooms/ first.
void AddLevelPictureTranslators(platform::content::TemplateLibrary& library);

}  // namespace game
