/*
 * Each ViewElements list is tracked by its address, which also keys the click connections of its
 * buttons. The list must therefore stay in place from AddObserver to RemoveObserver. Button clicks
 * end in one handler that runs the current feedback.
 */
#include "game/ui/views/view_elements_service.h"

#include <algorithm>

#include "game/core/class_extensions.h"
#include "game/ui/kit/ui_button_component.h"
#include "game/ui/l10n/localize_string.h"
#include "platform/base/bind_weak.h"

namespace game {

ViewElementsService::ViewElementsService(std::shared_ptr<LocalizationService> localizationService,
                                         std::shared_ptr<UIVSFXService> uiVSFXService)
    : _localizationService(ClassExtensions::ThrowIfNull(localizationService)) {
  if (uiVSFXService) _tap = [uiVSFXService] { uiVSFXService->PlayUITap(); };
}

// Add a list once: a second call would subscribe its buttons again and play the feedback twice per
// tap. ViewContainer::AddView guards against this.
void ViewElementsService::AddObserver(game::ViewElements& elements) {
  _observers.push_back(&elements);
  auto& clicks = _clicks[&elements];
  for (auto& button : elements.Buttons) {
    if (!button) continue;
    clicks.emplace_back(
        button->OnButtonClicked.Subscribe(platform::BindWeak(this, &ViewElementsService::ButtonClickedHandler)));
  }
  for (auto& label : elements.Strings) {
    if (label) _localizationService->AddObserver(label);
  }
}

void ViewElementsService::RemoveObserver(game::ViewElements& elements) {
  auto it = std::find(_observers.begin(), _observers.end(), &elements);
  if (it != _observers.end()) _observers.erase(it);
  // Erasing the entry destroys its ScopedConnections, which ends the click subscriptions.
  _clicks.erase(&elements);
  for (auto& label : elements.Strings) {
    if (label) _localizationService->RemoveObserver(*label);
  }
}

// _tap is read at click time, so SetTapFeedback also changes buttons that are already wired.
void ViewElementsService::ButtonClickedHandler() const {
  if (_tap) _tap();
}

}  // namespace game
