#pragma once
// ViewElementsService: wires the buttons and labels a new view lists (its ViewElements) to the tap
// feedback and the localisation, and unwires them when the view goes.
//
//   elements->AddObserver(view.ViewElements());     // containers do this in AddView
//   elements->RemoveObserver(view.ViewElements());  // and this in RemoveView
//
// Buttons get a click handler that plays the tap feedback: UIVSFXService's tap sound and vibration,
// or what SetTapFeedback put in its place (nothing when neither is there). Labels go to LocalizationService, which translates
// them at once and on every locale change. Entries that read as gone are skipped.
// Lifetime: one per container; the click handlers it adds are released by RemoveObserver or with it.
// Main thread only.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/level/vfx/ui_vsfx_service.h"
#include "game/ui/kit/view_elements.h"
#include "game/ui/l10n/localization_service.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"

namespace game {

class ViewElementsService final : public platform::Trackable {
 public:
  using Inject = platform::di::Deps<LocalizationService, platform::di::Optional<UIVSFXService>>;
  // ArgumentNullException naming the missing localisation service.
  explicit ViewElementsService(std::shared_ptr<LocalizationService> localizationService,
                               std::shared_ptr<UIVSFXService> uiVSFXService = nullptr);

  void AddObserver(game::ViewElements& elements);
  void RemoveObserver(game::ViewElements& elements);
  void SetTapFeedback(std::function<void()> tap) { _tap = std::move(tap); }

  size_t ObserverCount() const { return _observers.size(); }

 private:
  void ButtonClickedHandler() const;

  std::shared_ptr<LocalizationService> _localizationService;
  std::function<void()> _tap;
  std::vector<game::ViewElements*> _observers;
  std::unordered_map<game::ViewElements*, std::vector<platform::ScopedConnection>> _clicks;
};

}  // namespace game
