/*
 * Writes text to a label looked up on demand, and leaves its service's list when destroyed.
 */
#include "game/ui/l10n/localize_string.h"

#include "game/ui/l10n/localization_service.h"
#include "platform/app/log.h"
#include "platform/base/format.h"
#include "platform/scene/game_object.h"

namespace game {

platform::gui::Label* LocalizeString::Label() {
  // A failed lookup is not remembered, so a Label added to the object later is found by the next
  // call.
  if (!_label) _label = gameObject().GetComponent<platform::gui::Label>();
  return _label.Get();
}

void LocalizeString::SetText(const std::string& text) {
  if (auto* label = Label()) {
    label->SetText(text);
    return;
  }
  if (_warnedNoLabel) return;
  _warnedNoLabel = true;
  platform::Log::Warning(platform::Format("[LocalizeString] '{0}' has no label; the text of '{1}' is not shown.",
                                          gameObject().Name(), _id));
}

void LocalizeString::OnDestroy() {
  // The lock fails when the label was never added or the service is already gone; there is then no
  // list to leave.
  if (auto service = _service.lock()) service->Forget(*this);
}

}  // namespace game
