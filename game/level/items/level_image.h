#pragma once
// LevelImage: the items template of a regular picture, the parent of its LevelItem nodes.
//
//   auto& image = *copy.GetComponent<LevelImage>();
//   image.SetGradientAndColor(useGradient, itemColor, &gradientConfig);
//   for (auto& item : image.levelItems) ...
//
// `levelItems` holds the LevelItem components of the subtree (inactive ones included) in hierarchy
// order, gathered at Awake unless someone filled it before.
#include <vector>

#include "game/level/items/level_broadcast.h"
#include "platform/base/color.h"
#include "platform/base/ref.h"

namespace game {

class LevelItem;
struct GradientConfig;

class LevelImage : public LevelBroadcast {
 public:
  std::vector<platform::Ref<LevelItem>> levelItems;
  float colliderSizePercent = 1.2f;
  bool isAsset = false;

  // `gradient` may be null: the items then keep whatever highlight gradient they had.
  void SetGradientAndColor(bool useGradient, platform::Color color, const GradientConfig* gradient);

 protected:
  void Awake() override;
};

}  // namespace game
