#pragma once
// World boxes of sprite renderers: the picture size of a level background is the box of all its
// layers.
//
//   Rect box = RendererExtensions::GetBounds(renderers);      // always holds the world origin
//   Vector3 size = SpriteRendererExtension::GetSize(renderers);   // (0, 0, 0) for none
//
// The box starts empty at the origin and grows to hold every renderer's world corners, so a
// single renderer spanning x 2..4 gives a box spanning 0..4. Renderers without a sprite add
// only their node's position.
#include <vector>

#include "platform/base/rect.h"
#include "platform/base/vector.h"

namespace platform::scene {
class SpriteRenderer;
}

namespace game {

struct RendererExtensions {
  static platform::Rect GetBounds(const std::vector<platform::scene::SpriteRenderer*>& renderers);
};

struct SpriteRendererExtension {
  static platform::Vector3 GetSize(const std::vector<platform::scene::SpriteRenderer*>& renderers);
};

}  // namespace game
