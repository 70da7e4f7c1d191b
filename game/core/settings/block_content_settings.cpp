/*
 * Puts the install delay into a labelled text for tools, using the shared timer format.
 */
#include "game/core/settings/block_content_settings.h"

#include "game/core/time/time_utils.h"

namespace game {

std::string BlockContentSettings::Time() const {
  return "Time after Install: " + TimeUtils::GetTimeFormat(delayAfterFirstEntry);
}

}  // namespace game
