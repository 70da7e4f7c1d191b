#include "game/economy/lives/lives_service.h"

#include "platform/app/log.h"

namespace game {

void LivesService::DecreaseLives(const std::string& reason) { platform::Log::Info("[LivesService] Decrease lives: " + reason); }

}  // namespace game
