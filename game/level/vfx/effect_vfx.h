#pragma once
// The pooled effect objects of a level tap, each the root component of its template:
//
// - ShineVFX (templates/level/vfx/shine): the pop over a found animal.
// - CrossVFX (templates/level/vfx/cross): the cross at a missed tap, with the bar that drains while
//   a touch block lasts; "Body/Canvas/Cross" and "Body/Canvas/BarBack/Bar" (images; the bar is filled).
//
// Both hold a small world-space canvas (one canvas unit is 0.01 world units), so they stand on the
// picture where the player tapped and scale with their root.
#include "game/level/vfx/vfx.h"
#include "platform/base/ref.h"
#include "platform/gui/image.h"

namespace game {

class ShineVFX final : public VFX {};

class CrossVFX final : public VFX {
 public:
  void Bind(platform::gui::Image* cross, platform::gui::Image* bar, platform::gui::Image* barBack) {
    _cross = cross;
    _bar = bar;
    _barBack = barBack;
  }
  platform::gui::Image* cross() const { return _cross.Get(); }
  platform::gui::Image* bar() const { return _bar.Get(); }
  // The bar's track, which shows and fades with the bar.
  platform::gui::Image* barBack() const { return _barBack.Get(); }

 private:
  platform::Ref<platform::gui::Image> _cross;
  platform::Ref<platform::gui::Image> _bar;
  platform::Ref<platform::gui::Image> _barBack;
};

}  // namespace game
