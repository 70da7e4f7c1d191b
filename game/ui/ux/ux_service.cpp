#include "game/ui/ux/ux_service.h"

#include "platform/app/log.h"

namespace game {

void UXService::OpenLivesDialogNoLives() { platform::Log::Info("[UXService] No lives dialog"); }

}  // namespace game
