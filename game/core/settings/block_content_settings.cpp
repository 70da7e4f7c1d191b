#include "game/core/settings/block_content_settings.h"

#include <cstdio>

namespace game {

// FIXME: use TimeUtils.GetTimeFormat once the time utilities exist; this renders the same h:mm:ss.
std::string BlockContentSettings::Time() const {
  const int total = delayAfterFirstEntry < 0 ? 0 : delayAfterFirstEntry;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d:%02d", total / 3600, (total / 60) % 60, total % 60);
  return std::string("Time after Install: ") + buf;
}

}  // namespace game
