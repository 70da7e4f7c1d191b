#pragma once
// LevelItem: one hidden animal of a regular picture. It draws through its sprite renderer at its
// own id while hidden and is tapped through its polygon collider.
//
//   item.SetIsGradient(false);
//   item.itemsColor = Color::FromHex("#FFD84D");
//   item.Collect();           // order 1002, sprite tinted to itemsColor, then the base Collect
//   item.AnimationBlick();    // the help-find booster's flash: to itemsColor and back, 0.33 s each
//
// Sorting (SetSortingOrder): hidden at `id`, collected at ABOVE_FOREGROUND_ITEMS, and above the UI
// at ABOVE_UI_ITEMS / ABOVE_UI_FOREGROUND_ITEMS; the highlight's sorting group takes the order when
// IsGradient, else the sprite renderer. An item with IsGradient but no highlight (none was made, or
// it went) is coloured and sorted as without gradient, so a found animal never vanishes. The renderer and collider are found on the item's own
// object at Awake unless set before; the highlight is set by whoever builds it (the level resource).
#include <memory>

#include "game/level/items/selectable_item.h"
#include "platform/base/color.h"
#include "platform/base/vector.h"

namespace platform::physics {
class PolygonCollider2D;
}
namespace platform::scene {
class SpriteRenderer;
}
namespace platform::tween {
class Sequence;
}

namespace game {

class LevelItemGradient;
struct GradientConfig;

class LevelItem : public SelectableItem {
 public:
  static constexpr float kBlickHalfSeconds = 0.33f;

  platform::Vector2 center;
  float scaleFactor = 2.0f;
  float colliderSizePercent = 1.2f;
  platform::Ref<platform::scene::SpriteRenderer> spriteRenderer;
  platform::Ref<LevelItemGradient> itemGradient;
  platform::Ref<platform::physics::PolygonCollider2D> polygonCollider2D;
  platform::Color itemsColor = platform::Color::White();

  bool IsGradient() const { return _isGradient; }
  void SetIsGradient(bool isGradient) { _isGradient = isGradient; }
  // IsGradient and a highlight to show it with.
  bool ShowsHighlight() const;

  platform::physics::Collider2D* Collider2D() const override;
  void Collect() override;

  void SetSortingOrder(bool isCollected, bool isAboveUI);
  void Coloring();
  // Null without a sprite renderer.
  std::shared_ptr<platform::tween::Sequence> AnimationBlick();
  // Hands the gradient to the highlight; nothing without one.
  void SetGradient(const GradientConfig& config);

 protected:
  void Awake() override;

 private:
  bool _isGradient = false;
};

}  // namespace game
