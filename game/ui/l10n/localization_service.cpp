/*
 * Translates labels through LocalizationSystem, both as they join the observer list and when the
 * locale changes. Each label added gets a weak link back to the service, and Forget clears its
 * entries out of the list.
 */
#include "game/ui/l10n/localization_service.h"

#include <algorithm>

#include "game/core/class_extensions.h"
#include "platform/base/bind_weak.h"
#include "platform/scene/game_object.h"

namespace game {

LocalizationService::LocalizationService(std::shared_ptr<LocalizationSystem> localizationSystem)
    : _localizationSystem(ClassExtensions::ThrowIfNull(localizationSystem)) {}

void LocalizationService::Initialize() {
  _localizationChanged = _localizationSystem->OnLocalizationChanged.Subscribe(
      platform::BindWeak(weak_from_this(), &LocalizationService::OnLocalizationChanged));
}

void LocalizationService::Dispose() { _localizationChanged.Disconnect(); }

void LocalizationService::AddObserver(const platform::Ref<LocalizeString>& label) {
  auto* live = label.Get();
  // Checked before the list is touched, so an empty or dead reference throws without leaving an
  // entry.
  ClassExtensions::ThrowIfNull(live);
  Observer::AddObserver(label);
  // This weak pointer is empty when no shared_ptr owns the service, so adding a label still works
  // then.
  live->_service = weak_from_this();
  Localize(*live);
}

void LocalizationService::AddObservers(const platform::scene::GameObject& root) {
  for (auto* label : root.GetComponentsInChildren<LocalizeString>(true)) AddObserver(*label);
}

void LocalizationService::Forget(LocalizeString& label) {
  // Refs compare by address, which still holds while the label's OnDestroy runs.
  const platform::Ref<LocalizeString> ref(&label);
  while (std::find(Observers().begin(), Observers().end(), ref) != Observers().end()) RemoveObserver(ref);
}

void LocalizationService::OnLocalizationChanged() {
  const auto snapshot = Observers();
  for (const auto& label : snapshot) {
    if (auto* live = label.Get()) Localize(*live);
  }
}

void LocalizationService::Localize(LocalizeString& label) const {
  label.SetText(_localizationSystem->Translate(label.Id()));
}

}  // namespace game
