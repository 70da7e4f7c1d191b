/*
 * Makes a level's shape from the picture's size and rect, asking for the banner strip anew on each
 * call.
 */
#include "game/level/resources/level_resource.h"

#include "game/core/class_extensions.h"
#include "game/level/play/level_shape.h"

namespace game {

LevelResource::LevelResource(std::shared_ptr<IDynamicBottomSource> dynamicBottomSource)
    : _dynamicBottomSource(ClassExtensions::ThrowIfNull(dynamicBottomSource)) {}

std::shared_ptr<LevelShape> LevelResource::CreateShape(platform::Vector3 size, platform::Rect rect) const {
  // The depth is dropped: (20, 12, 3) goes in as (20, 12, 0).
  return std::make_shared<LevelShape>(platform::Vector3{size.x, size.y, 0.0f}, rect,
                                      _dynamicBottomSource->DynamicBottom());
}

}  // namespace game
