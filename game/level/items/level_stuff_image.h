#pragma once
// LevelStuffImage: a hidden-stuff picture: its front layer (whose bounds give the picture's size),
// the mask drawn over the items, the items root, every item and the goals that group them.
//
//   auto& picture = *copy.GetComponent<LevelStuffImage>();
//   Vector2 size = picture.GetSize();       // the front sprite's world size, scale included
//   Rect zone = picture.GetRect();          // half of it, centred: where the hidden-stuff camera works
//   for (const StuffGoal& goal : picture.goals) ...
//
// An item listed in no goal is a decoy. `levelGoals` and `levelSets` are kept for completeness and
// stay empty in our content. `glitter` says the level resource should add a highlight over `front`
// for the win animation.
#include <string>
#include <vector>

#include "game/level/data/picture_borders.h"
#include "game/level/items/level_broadcast.h"
#include "platform/base/rect.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"

namespace platform::scene {
class SpriteRenderer;
class Transform;
}  // namespace platform::scene

namespace game {

class LevelStuffItem;

struct StuffGoal {
  std::vector<platform::Ref<LevelStuffItem>> goals;
};

class LevelStuffImage : public LevelBroadcast {
 public:
  std::string Id;
  platform::Ref<platform::scene::Transform> itemsRoot;
  platform::Ref<platform::scene::SpriteRenderer> mask;
  platform::Ref<platform::scene::SpriteRenderer> front;
  platform::Vector2 spawnOffset;
  bool isStepByStep = false;
  bool isSilhouette = false;
  bool glitter = false;
  // The picture's camera borders, from its content (empty when it has none).
  PictureBorders cameraBorders;
  std::vector<StuffGoal> goals;
  std::vector<platform::Ref<LevelStuffItem>> levelItems;
  std::vector<platform::Ref<LevelStuffItem>> levelGoals;
  std::vector<platform::Ref<LevelStuffItem>> levelSets;

  // Zero without a front renderer or sprite.
  platform::Vector2 GetSize() const;
  platform::Rect GetRect() const;
};

}  // namespace game
