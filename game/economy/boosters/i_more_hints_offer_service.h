#pragma once
// IMoreHintsOfferService: the more-hints offer that the free-booster dialog opens once the day's
// rewarded help finds are used up (the offers' MoreHintsOfferService).
#include <string>

namespace game {

class IMoreHintsOfferService {
 public:
  virtual ~IMoreHintsOfferService() = default;
  virtual void ShowOffer(const std::string& showReason) = 0;
};

}  // namespace game
