#pragma once
// InterstitialService: the gate that may show a full-screen ad before a level move. Until ads are
// built no ad is ever due, so the gate runs the move at once.
//
//   interstitials->ProvideActionThroughAd("start_level", conditions->IsStartRegularLevel(),
//                                         [=] { StartRegularGame(); }, /*withAwait=*/true, /*withBreaker=*/false);
#include <functional>
#include <string>

namespace game {

class InterstitialService {
 public:
  void ProvideActionThroughAd(const std::string& placement, bool condition, const std::function<void()>& action,
                              bool withAwait, bool withBreaker);
};

}  // namespace game
