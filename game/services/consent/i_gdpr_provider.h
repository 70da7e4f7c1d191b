#pragma once
#include <functional>

namespace game {

// The game's own GDPR layer: accepted once and remembered.
class IGDPRProvider {
 public:
  virtual ~IGDPRProvider() = default;
  virtual bool HasUserConsent() const = 0;
  // Shows the GDPR dialog; runs onConfirmed once the player accepted it.
  virtual void HandleGdpr(std::function<void()> onConfirmed) = 0;
};

}  // namespace game
