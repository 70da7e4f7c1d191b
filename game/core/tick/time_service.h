#pragma once
// Puts the translated unit letters into the timer texts once, at start-up.
#include <memory>

#include "game/ui/l10n/localization_system.h"
#include "platform/di/container.h"

namespace game {

class TimeService {
 public:
  using Inject = platform::di::Deps<LocalizationSystem>;
  explicit TimeService(std::shared_ptr<LocalizationSystem> localizationSystem);

 private:
  std::shared_ptr<LocalizationSystem> _localizationSystem;
};

}  // namespace game
