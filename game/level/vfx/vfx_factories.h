#pragma once
// The factories over the level effect pools, one type per pool so each is given only to the service
// that plays it. The installer hands each its template key; the initial sizes are the game's content.
#include <memory>
#include <string>

#include "game/level/vfx/effect_vfx.h"
#include "game/level/vfx/vfx_factory.h"

namespace game {

class ShineVFXFactory final : public VFXFactory<ShineVFX> {
 public:
  static constexpr int kInitialSize = 4;
  ShineVFXFactory(std::shared_ptr<CreateManager> createManager, std::string templateKey)
      : VFXFactory(std::move(createManager), std::move(templateKey), kInitialSize) {}
};

class CrossVFXFactory final : public VFXFactory<CrossVFX> {
 public:
  static constexpr int kInitialSize = 3;
  CrossVFXFactory(std::shared_ptr<CreateManager> createManager, std::string templateKey)
      : VFXFactory(std::move(createManager), std::move(templateKey), kInitialSize) {}
};

}  // namespace game
