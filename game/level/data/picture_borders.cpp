/*
 * Reads the optional camera-border member of a picture's JSON and checks its numbers; without the
 * member the default borders come back and nothing fails.
 */
#include "game/level/data/picture_borders.h"

#include <vector>

namespace game {

PictureBorders PictureBorders::ReadMember(platform::json::ObjectReader& reader) {
  PictureBorders borders;
  if (!reader.Has(kMember)) return borders;
  platform::json::ObjectReader member = reader.Child(kMember);
  const auto rect = member.Require<std::vector<float>>("Rect");
  // The count is tested first, so rect[2] and rect[3] are never read from a shorter array; x and y
  // may be negative, as in [-10, -6, 20, 12].
  if (rect.size() != 4 || rect[2] <= 0.0f || rect[3] <= 0.0f) {
    member.FailAt("Rect", "expected [x, y, width, height] with a width and height above 0");
  }
  borders.Rect = platform::Rect(rect[0], rect[1], rect[2], rect[3]);
  borders.ImageSize = member.Require<platform::Vector3>("ImageSize");
  if (borders.ImageSize.x <= 0.0f || borders.ImageSize.y <= 0.0f) {
    member.FailAt("ImageSize", "expected a width and height above 0");
  }
  member.Finish();
  return borders;
}

}  // namespace game
