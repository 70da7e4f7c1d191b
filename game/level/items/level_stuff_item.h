#pragma once
// LevelStuffItem: one item of a hidden-stuff picture: fill layers tinted by the game, outline layers
// over them, a polygon collider, and the goal display's name and group.
//
//   item.DoCollect(foundColor);     // collected: collider and selectable off, fills tween in 0.33 s
//   item.DoDeny(grey);              // not collected, cannot be tapped again, fills tween in 0.33 s
//   item.SetColors(item.colors.fill);
//
// Tweens started here target the renderers they move, so they die with them.
#include <memory>
#include <string>
#include <vector>

#include "game/core/utils/string_information.h"
#include "game/level/items/selectable_item.h"
#include "platform/base/color.h"
#include "platform/base/ref.h"

namespace platform::physics {
class PolygonCollider2D;
}
namespace platform::scene {
class SpriteRenderer;
}

namespace game {

class LevelStuffItem : public SelectableItem {
 public:
  static constexpr float kColorSeconds = 0.33f;

  struct Colors {
    platform::Color outline = platform::Color::White();
    bool isPresset = true;
    std::vector<platform::Color> fill;
  };

  StringInformation name;
  StringInformation Group;
  Colors colors;
  std::vector<platform::Ref<platform::scene::SpriteRenderer>> outlines;
  std::vector<platform::Ref<platform::scene::SpriteRenderer>> renderers;
  platform::Ref<platform::physics::PolygonCollider2D> collider;

  platform::physics::Collider2D* Collider2D() const override;

  void DoCollect(platform::Color color);
  void DoDeny(platform::Color color);
  std::vector<platform::Color> GetColors() const;
  void SetColor(platform::Color color);
  void SetColors(const std::vector<platform::Color>& colors);
  void DoFade(float alpha, float duration);
  void DoComplete(bool withCallbacks);
  void Disable();

 protected:
  void Awake() override;

 private:
  void TweenFills(platform::Color color);
};

}  // namespace game
