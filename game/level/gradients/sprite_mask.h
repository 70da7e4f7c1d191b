#pragma once
// SpriteMask: the shape that limits what a highlight or a shine shows: where its sprite's alpha is at
// least 0.2. The software renderer has no stencil, so a mask never draws by itself; the components
// that own one bake it into their picture (LevelItemGradient; ShineMask if it is ever shown).
//
//   auto& mask = node.AddComponent<SpriteMask>();
//   mask.SetSprite(itemSprite);
//   mask.SetCustomRange(3008, 3009);      // affects renderers with back < order <= front
//
// Without a custom range the mask affects the members of its own sorting group.
#include <memory>

#include "platform/scene/component.h"

namespace platform::scene {
class Sprite;
}

namespace game {

class SpriteMask : public platform::scene::Component {
 public:
  static constexpr float kAlphaCutoff = 0.2f;

  const std::shared_ptr<platform::scene::Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<platform::scene::Sprite> sprite) { _sprite = std::move(sprite); }

  bool IsCustomRange() const { return _isCustomRange; }
  int BackSortingOrder() const { return _backSortingOrder; }
  int FrontSortingOrder() const { return _frontSortingOrder; }
  void SetCustomRange(int back, int front);
  // True when a renderer at `order` is masked under the custom range.
  bool AffectsOrder(int order) const { return _isCustomRange && _backSortingOrder < order && order <= _frontSortingOrder; }

 private:
  std::shared_ptr<platform::scene::Sprite> _sprite;
  bool _isCustomRange = false;
  int _backSortingOrder = 0;
  int _frontSortingOrder = 0;
};

}  // namespace game
