#pragma once
// Puts the translated unit letters into the timer texts once, at start-up. It lives with the
// localisation because the timer texts (game/core/time) know nothing of translation.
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
