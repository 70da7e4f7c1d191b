#pragma once
// Keeps translatable texts up to date: an observer is translated when added and again on every
// language change, in the order it was added. Observers are watched, not owned.
#include <memory>
#include <vector>

#include "game/ui/l10n/localization_system.h"
#include "platform/base/event.h"
#include "platform/di/container.h"

namespace game {

class ILocalizeObserver {
 public:
  virtual ~ILocalizeObserver() = default;
  virtual void Localize(const LocalizationSystem& localization) = 0;
};

class LocalizationService final : public platform::di::IDisposable {
 public:
  using Inject = platform::di::Deps<LocalizationSystem>;
  explicit LocalizationService(std::shared_ptr<LocalizationSystem> localizationSystem);

  void AddObserver(const std::shared_ptr<ILocalizeObserver>& observer);
  std::string Translate(const std::string& key) const { return _localizationSystem->Translate(key); }
  void Dispose() override { _changed.Disconnect(); }

 private:
  void Refresh();

  std::shared_ptr<LocalizationSystem> _localizationSystem;
  std::vector<std::weak_ptr<ILocalizeObserver>> _observers;
  platform::ScopedConnection _changed;
};

}  // namespace game
