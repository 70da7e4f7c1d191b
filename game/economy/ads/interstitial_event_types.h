#pragma once
// The game moves that may show an interstitial. The numbers are the ones the remote pacing rules
// list in "EventTypes".
namespace game {

enum class InterstitialEventTypes {
  StartRegularLevel = 0,
  ContinueRegularLevel = 1,
  StartStuffLevel = 2,
  LeaveLevel = 3,
  RestartLevel = 4,
  CollectLevelItem = 5,
  CloseSettingsDialog = 6,
};

inline constexpr int kInterstitialEventTypesCount = 7;

}  // namespace game
