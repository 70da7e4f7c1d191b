#pragma once
// GoalPreview: a picture of a hidden-stuff item shown in a goal element's icon. It copies the item's
// sprite renderers (sharing their sprites and colours) and, every late update, fits them into the
// icon's world rectangle, because UI rectangles move in world units whenever the camera or the
// layout does.
//
//   auto& preview = GoalPreview::Create(item, icon);   // a child object of `icon`
//   platform::scene::Destroy(preview.gameObject());   // goes with its icon anyway
//
// The copies draw at sorting order 3002, above the screens canvas and below the dialogs.
// Main thread only.
#include "game/level/items/level_stuff_item.h"
#include "platform/base/rect.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace game {

class GoalPreview final : public platform::scene::Component {
 public:
  static constexpr int kSortingOrder = 3002;
  static constexpr float kFill = 0.9f;  // of the icon's smaller side, leaving a margin

  static GoalPreview& Create(const LevelStuffItem& item, platform::scene::Transform& icon);
  // Places the copies over the icon now (LateUpdate does it every frame).
  void Fit();

 protected:
  void LateUpdate() override { Fit(); }

 private:
  platform::Rect _bounds;  // the copies' box in the preview's own space
};

}  // namespace game
