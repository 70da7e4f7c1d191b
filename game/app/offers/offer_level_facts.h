#pragma once
// OfferLevelFacts: the menu offers' view of level play, read from the level manager (the kind of
// the level played last) and the stars progression.
#include <memory>

#include "game/economy/offers/i_offer_level_facts.h"
#include "game/level/flow/level_manager.h"
#include "game/level/progression/stars_progression_service.h"
#include "platform/di/deps.h"

namespace game {

class OfferLevelFacts final : public IOfferLevelFacts {
 public:
  using Inject = platform::di::Deps<LevelManager, StarsProgressionService>;
  OfferLevelFacts(std::shared_ptr<LevelManager> levelManager,
                  std::shared_ptr<StarsProgressionService> starsProgressionService);

  bool IsPreviousLevelStuff() const override;
  int32_t StarsCount() const override;
  int32_t StarsProgressIndex() const override;

 private:
  std::shared_ptr<LevelManager> _levelManager;
  std::shared_ptr<StarsProgressionService> _starsProgressionService;
};

}  // namespace game
