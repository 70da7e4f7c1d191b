#pragma once
// The scene parts of a level, gathered by the level builder and handed to the level's view model.
// Plain records of weak handles: the container's scene object owns everything they point at.
#include "platform/base/ref.h"

namespace platform::scene {
class SpriteRenderer;
class Transform;
}  // namespace platform::scene

namespace game {

class GradientCanvas;
class LevelImage;
class LevelRegularContainer;
class LevelStuffImage;
class ShineMask;

struct LevelRegularEnvironment {
  platform::Ref<game::LevelRegularContainer> Container;
  platform::Ref<platform::scene::Transform> Background;
  platform::Ref<game::GradientCanvas> GradientBackground;
  platform::Ref<game::GradientCanvas> GradientForeground;
  platform::Ref<platform::scene::SpriteRenderer> Blank;
  platform::Ref<game::ShineMask> ShineEffect;
  platform::Ref<game::LevelImage> LevelImage;
};

struct LevelStuffEnvironment {
  platform::Ref<game::LevelRegularContainer> Container;
  platform::Ref<game::GradientCanvas> GradientBackground;
  platform::Ref<game::LevelStuffImage> LevelStuffImage;
};

}  // namespace game
