#pragma once
// The factories over the floating texts' and images' pools (Part of the effects' installer), one
// type per pool: the penalty text, the benefit text, the pixel image and the flying star.
#include "game/level/vfx/floating_sprite_with_trail.h"
#include "game/level/vfx/ui_floating_text.h"
#include "game/level/vfx/vfx_factory.h"
#include "platform/di/deps.h"

namespace game {

class UIPenaltyTextFloatingFactory final : public VFXFactory<UIFloatingText> {
 public:
  static constexpr const char* kTemplate = "templates/ui/vfx/penalty_text";
  using Inject = platform::di::Deps<CreateManager>;
  explicit UIPenaltyTextFloatingFactory(std::shared_ptr<CreateManager> createManager)
      : VFXFactory(std::move(createManager), kTemplate, 2) {}
};

class UIBenefitTextFloatingFactory final : public VFXFactory<UIFloatingText> {
 public:
  static constexpr const char* kTemplate = "templates/ui/vfx/benefit_text";
  using Inject = platform::di::Deps<CreateManager>;
  explicit UIBenefitTextFloatingFactory(std::shared_ptr<CreateManager> createManager)
      : VFXFactory(std::move(createManager), kTemplate, 1) {}
};

class UIImageFloatingFactory final : public VFXFactory<UIFloatingImage> {
 public:
  static constexpr const char* kTemplate = "templates/ui/vfx/pixel";
  using Inject = platform::di::Deps<CreateManager>;
  explicit UIImageFloatingFactory(std::shared_ptr<CreateManager> createManager)
      : VFXFactory(std::move(createManager), kTemplate, 1) {}
};

// Create also sets the star's scale and its icon's back to 1.
class StarFloatingFactory final : public VFXFactory<FloatingSpriteWithTrail> {
 public:
  static constexpr const char* kTemplate = "templates/ui/vfx/star";
  using Inject = platform::di::Deps<CreateManager>;
  explicit StarFloatingFactory(std::shared_ptr<CreateManager> createManager)
      : VFXFactory(std::move(createManager), kTemplate, 1) {}

  FloatingSpriteWithTrail& CreateStar() {
    auto& star = Create();
    star.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* icon = star.Icon()) icon->SetLocalScale({1.0f, 1.0f, 1.0f});
    return star;
  }
};

}  // namespace game
