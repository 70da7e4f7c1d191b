#pragma once
// LevelResource: what both level resources share: the shape of a picture, made over the banner strip
// of the UI's dynamic canvas so the camera's zoom limit and clamp leave room for it.
//
//   auto shape = CreateShape({20, 12, 0}, Rect(-10, -6, 20, 12));   // Center at the origin
#include <memory>

#include "game/level/resources/i_dynamic_bottom_source.h"
#include "platform/base/rect.h"
#include "platform/base/vector.h"

namespace game {

class LevelShape;

class LevelResource {
 protected:
  // ArgumentNullException naming the missing type.
  explicit LevelResource(std::shared_ptr<IDynamicBottomSource> dynamicBottomSource);
  ~LevelResource() = default;

  std::shared_ptr<LevelShape> CreateShape(platform::Vector3 size, platform::Rect rect) const;

 private:
  std::shared_ptr<IDynamicBottomSource> _dynamicBottomSource;
};

}  // namespace game
