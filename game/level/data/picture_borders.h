#pragma once
// PictureBorders: what a picture's content says of it for the camera borders (CameraBorders): the
// picture's world rectangle, for the edge tests, and its size, for turning camera coordinates into
// picture coordinates.
//
//   "CameraBorders": {"Rect": [-10, -6, 20, 12], "ImageSize": [20, 12]}
//
// Rect is [x, y, width, height] with a size above 0; ImageSize is [x, y] or [x, y, z] with x and y
// above 0. A picture without the member has empty borders.
#include "platform/base/rect.h"
#include "platform/base/vector.h"
#include "platform/json/object_reader.h"

namespace game {

struct PictureBorders {
  static constexpr const char* kMember = "CameraBorders";

  platform::Rect Rect;
  platform::Vector3 ImageSize;

  bool operator==(const PictureBorders&) const = default;

  // Reads `reader`'s CameraBorders member when it has one; errors throw JsonError at its path.
  static PictureBorders ReadMember(platform::json::ObjectReader& reader);
};

}  // namespace game
