#pragma once
// IRateUsService: the way to the game's store page, for the rate-us dialog's rate button.
namespace game {

class IRateUsService {
 public:
  virtual ~IRateUsService() = default;
  virtual void GotoStore() = 0;
};

}  // namespace game
