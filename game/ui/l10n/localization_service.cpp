#include "game/ui/l10n/localization_service.h"

#include <algorithm>

#include "game/core/class_extensions.h"

namespace game {

LocalizationService::LocalizationService(std::shared_ptr<LocalizationSystem> localizationSystem)
    : _localizationSystem(ClassExtensions::ThrowIfNull(localizationSystem, "localizationSystem")) {
  _changed = _localizationSystem->OnLocalizationChanged.Subscribe([this] { Refresh(); });
}

void LocalizationService::AddObserver(const std::shared_ptr<ILocalizeObserver>& observer) {
  if (!observer) return;
  _observers.push_back(observer);
  observer->Localize(*_localizationSystem);
}

void LocalizationService::Refresh() {
  std::erase_if(_observers, [](const auto& weak) { return weak.expired(); });
  const auto snapshot = _observers;
  for (const auto& weak : snapshot) {
    if (auto observer = weak.lock()) observer->Localize(*_localizationSystem);
  }
}

}  // namespace game
