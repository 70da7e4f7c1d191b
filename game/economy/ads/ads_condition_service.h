#pragma once
// AdsConditionService: whether each level move may show an interstitial. The rules arrive with the
// ads; until then no move asks for one.
namespace game {

class AdsConditionService {
 public:
  bool IsStartRegularLevel() const { return false; }
  bool IsStartStuffLevel() const { return false; }
  bool IsContinueRegularLevel() const { return false; }
  bool IsRestartLevel() const { return false; }
  bool IsLeaveLevel() const { return false; }
  bool IsCollectLevelItem() const { return false; }
};

}  // namespace game
