#pragma once
// The factories over the level effect pools, one type per pool so each is given only to the service
// that plays it. Template keys and initial sizes are the game's content.
#include "game/level/vfx/effect_vfx.h"
#include "game/level/vfx/vfx_factory.h"
#include "platform/di/deps.h"

namespace game {

class ShineVFXFactory final : public VFXFactory<ShineVFX> {
 public:
  static constexpr const char* kTemplate = "templates/level/vfx/shine";
  static constexpr int kInitialSize = 4;
  using Inject = platform::di::Deps<CreateManager>;
  explicit ShineVFXFactory(std::shared_ptr<CreateManager> createManager)
      : VFXFactory(std::move(createManager), kTemplate, kInitialSize) {}
};

class CrossVFXFactory final : public VFXFactory<CrossVFX> {
 public:
  static constexpr const char* kTemplate = "templates/level/vfx/cross";
  static constexpr int kInitialSize = 3;
  using Inject = platform::di::Deps<CreateManager>;
  explicit CrossVFXFactory(std::shared_ptr<CreateManager> createManager)
      : VFXFactory(std::move(createManager), kTemplate, kInitialSize) {}
};

}  // namespace game
