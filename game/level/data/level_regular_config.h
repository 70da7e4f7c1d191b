#pragma once
// LevelRegularConfig: one regular level, from content/levels/regular/<nn>_<picture>_<animal>.json.
//
//   {"BaseName": "Pond Frog_2", "id": 3, "name": "level_3",
//    "BackgroundKey": "pictures/regular/pond/background", "ItemsKey": "pictures/regular/pond/items",
//    "estimatedTime": 150, "IsXReflected": false,
//    "CameraBorders": {"Rect": [-10, -6, 20, 12], "ImageSize": [20, 12]}}
//
//   config.GetLevelTypeName();       // "frog": what LevelRegularTypeFactory::Create takes
//   config.GetAlt();                 // "_2"
//   config.LevelName();              // "level_3_frog_2"
//
// The animal is not a field: it is the last blank-separated token of BaseName, up to its first "_",
// lower-cased; the alternative suffix is "_" and the token's last "_"-separated part. The accessors
// accept any BaseName (an unknown animal plays as a cat), but Read refuses a file whose animal is
// not one of the six kinds, or whose estimatedTime is not positive, so shipped content never relies
// on the fallback.
#include <string>

#include "game/level/data/level_config.h"
#include "game/level/data/picture_borders.h"
#include "platform/json/object_reader.h"

namespace game {

struct LevelRegularConfig : LevelConfig {
  std::string BackgroundKey;
  std::string ItemsKey;
  int32_t estimatedTime = 300;  // seconds of the countdown
  bool IsXReflected = false;
  // The picture's camera borders (empty when the file has none).
  PictureBorders CameraBorders;

  std::string GetLevelTypeName() const;
  std::string GetAlt() const;
  // The lower-case enum name of the animal kind; "cat" for any animal outside the six.
  std::string GetLevelType_Analytic() const;
  std::string LevelName() const override;

  // Reads and checks one config file; errors throw JsonError naming the reader's source and path.
  static LevelRegularConfig Read(platform::json::ObjectReader& reader);
};

}  // namespace game
