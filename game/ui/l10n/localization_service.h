#pragma once
// LocalizationService: keeps the labels of live views translated. A label added is translated at
// once, and every label in the list is translated again, in the order they were added, whenever the
// locale changes.
//
//   localizationService->AddObserver(text);      // when the view is created
//   localizationService->RemoveObserver(text);   // when it goes (a destroyed label also leaves alone)
//
// The list is the Observer list: AddObserver order, no duplicate check, so a label added twice is
// listed, and translated, twice; RemoveObserver takes out the first entry. A label that is destroyed
// takes out all of its entries (through RemoveObserver, so the list's events tell of it).
//
// Lifetime: the container makes it. Owned by a shared_ptr, it lets destroyed labels find it; a
// service made otherwise still never touches a destroyed label, but keeps its entry. Initialize
// subscribes to the locale change and Dispose unsubscribes. The list watches labels and owns none.
//
// Re-entrancy: re-translation walks a copy of the list, so a label added or removed while it runs
// changes the next pass, not this one; a label destroyed meanwhile is skipped.
#include <memory>
#include <string>
#include <string_view>

#include "game/core/containers/observer.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/l10n/localize_string.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/container.h"

namespace platform::scene {
class GameObject;
}

namespace game {

class LocalizationService final : public Observer<platform::Ref<LocalizeString>>,
                                  public platform::di::IInitializable,
                                  public platform::di::IDisposable,
                                  public std::enable_shared_from_this<LocalizationService> {
 public:
  using Inject = platform::di::Deps<LocalizationSystem>;
  explicit LocalizationService(std::shared_ptr<LocalizationSystem> localizationSystem);

  void Initialize() override;
  void Dispose() override;

  void AddObserver(const platform::Ref<LocalizeString>& label) override;
  void AddObserver(LocalizeString& label) { AddObserver(platform::Ref<LocalizeString>(&label)); }
  using Observer::RemoveObserver;
  void RemoveObserver(LocalizeString& label) { RemoveObserver(platform::Ref<LocalizeString>(&label)); }
  // Registers every LocalizeString of a view's node tree, inactive nodes included, in tree order.
  void AddObservers(const platform::scene::GameObject& root);

  std::string Translate(std::string_view id) const { return _localizationSystem->Translate(id); }

 private:
  friend class LocalizeString;

  void Forget(LocalizeString& label);
  void OnLocalizationChanged();
  void Localize(LocalizeString& label) const;

  std::shared_ptr<LocalizationSystem> _localizationSystem;
  platform::ScopedConnection _localizationChanged;
};

}  // namespace game
