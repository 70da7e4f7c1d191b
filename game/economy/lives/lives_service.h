#pragma once
// LivesService: the player's lives. Until lives and their refill are built the player never runs
// out; a life taken is only logged.
#include <string>

namespace game {

class LivesService {
 public:
  bool IsLivesEmpty() const { return false; }
  void DecreaseLives(const std::string& reason);
};

}  // namespace game
