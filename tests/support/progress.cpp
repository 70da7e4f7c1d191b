/*
 * Reaches the player's star record through the game's own services. UnlockRooms takes its count
 * from the progression settings and hands it to SetStars, so tests follow the catalogue when the
 * threshold changes.
 */
#include "tests/support/progress.h"

#include "game/core/settings/settings_catalogue.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/level/progression/progression_settings.h"

namespace testing_support {

void SetStars(HeadlessGame& game, int32_t count) {
  game.Resolve<game::GamePlayDataService>()->GamePlayData()->StorageData().Stars().GetData()->SetStarsCount(count);
}

void UnlockRooms(HeadlessGame& game) {
  auto settings = game.Resolve<game::SettingsCatalogue>()->Get<game::ProgressionManagerSettings>();
  SetStars(game, settings->StarsProgression.MinStarsToUnlockStuff);
}

}  // namespace testing_support
