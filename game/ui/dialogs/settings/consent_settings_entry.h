#pragma once
// ConsentSettingsEntry: the settings dialog's consent-settings button over the consent gate's service.
// Active once the player accepted through the consent form and its status is granted; a press asks
// again (the privacy-options form when granted, else the whole request), unobserved: an error of the
// request is logged by the task.
#include <memory>

#include "game/services/consent/i_cmp_service.h"
#include "game/ui/ux/i_consent_settings.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"

namespace game {

class ConsentSettingsEntry final : public IConsentSettings, public platform::Trackable {
 public:
  using Inject = platform::di::Deps<ICMPService>;
  // ArgumentNullException naming ICMPService when it is missing.
  explicit ConsentSettingsEntry(std::shared_ptr<ICMPService> cmpService);

  bool IsCMPActive() const override;
  bool IsGranted() const override;
  void ReRequestCMP() override;
  void RequestConsent() override;

 private:
  std::shared_ptr<ICMPService> _cmpService;
  platform::ScopedConnection _completed;
};

}  // namespace game
