/*
 * Fills the six head sets through one helper, then finishes the parent reader.
 */
#include "game/level/data/level_regular_settings.h"

namespace game {

LevelRegularSettings LevelRegularSettings::Read(platform::json::ObjectReader& reader) {
  LevelRegularSettings s;
  const auto readHeads = [&reader](const char* member) {
    // A named local is needed because LevelTypeHeads::Read takes a non-const reference, which
    // cannot bind to a temporary.
    platform::json::ObjectReader child = reader.Child(member);
    return LevelTypeHeads::Read(child);
  };
  s.catHeads = readHeads("catHeads");
  s.rabbitHeads = readHeads("rabbitHeads");
  s.frogHeads = readHeads("frogHeads");
  s.birdHeads = readHeads("birdHeads");
  s.mouseHeads = readHeads("mouseHeads");
  s.sheepHeads = readHeads("sheepHeads");
  reader.Finish();
  return s;
}

}  // namespace game
