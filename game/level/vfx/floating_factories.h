#pragma once
// The factories over the floating texts' and images' pools, one type per pool: the penalty text, the
// benefit text, the pixel image and the flying star. The installer hands each its template key.
#include <memory>
#include <string>

#include "game/level/vfx/floating_sprite_with_trail.h"
#include "game/level/vfx/ui_floating_text.h"
#include "game/level/vfx/vfx_factory.h"

namespace game {

class UIPenaltyTextFloatingFactory final : public VFXFactory<UIFloatingText> {
 public:
  static constexpr int kInitialSize = 2;
  UIPenaltyTextFloatingFactory(std::shared_ptr<CreateManager> createManager, std::string templateKey)
      : VFXFactory(std::move(createManager), std::move(templateKey), kInitialSize) {}
};

class UIBenefitTextFloatingFactory final : public VFXFactory<UIFloatingText> {
 public:
  static constexpr int kInitialSize = 1;
  UIBenefitTextFloatingFactory(std::shared_ptr<CreateManager> createManager, std::string templateKey)
      : VFXFactory(std::move(createManager), std::move(templateKey), kInitialSize) {}
};

class UIImageFloatingFactory final : public VFXFactory<UIFloatingImage> {
 public:
  static constexpr int kInitialSize = 1;
  UIImageFloatingFactory(std::shared_ptr<CreateManager> createManager, std::string templateKey)
      : VFXFactory(std::move(createManager), std::move(templateKey), kInitialSize) {}
};

// Create also sets the star's scale and its icon's back to 1.
class StarFloatingFactory final : public VFXFactory<FloatingSpriteWithTrail> {
 public:
  static constexpr int kInitialSize = 1;
  StarFloatingFactory(std::shared_ptr<CreateManager> createManager, std::string templateKey)
      : VFXFactory(std::move(createManager), std::move(templateKey), kInitialSize) {}

  FloatingSpriteWithTrail& CreateStar() {
    auto& star = Create();
    star.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* icon = star.Icon()) icon->SetLocalScale({1.0f, 1.0f, 1.0f});
    return star;
  }
};

}  // namespace game
