#pragma once
// BoosterManagerAward: a market booster item granted through the booster manager, which adds it to
// the saved stock (the buttons follow the record) and saves the document.
#include <memory>

#include "game/economy/boosters/booster_manager.h"
#include "game/economy/market/i_booster_award.h"
#include "platform/di/deps.h"

namespace game {

class BoosterManagerAward final : public IBoosterAward {
 public:
  using Inject = platform::di::Deps<BoosterManager>;
  explicit BoosterManagerAward(std::shared_ptr<BoosterManager> boosterManager);

  void Award(const std::string& reason, const BoosterProduct& booster) override;

 private:
  std::shared_ptr<BoosterManager> _boosterManager;
};

}  // namespace game
