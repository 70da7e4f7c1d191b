#pragma once
// SocialSdkManager: starts the social-network SDK when the container builds it (before consent) and stops
// game time while that SDK covers the game: time scale 0 when it hides the game, 1 when it shows it again.
//
// Callbacks hold a weak handle, so a notice that arrives after this object is gone is dropped.
#include <memory>

#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/sdk/social_sdk.h"

namespace game {

class SocialSdkManager final : public platform::Trackable {
 public:
  using Inject = platform::di::Deps<platform::sdk::SocialSdk>;
  explicit SocialSdkManager(std::shared_ptr<platform::sdk::SocialSdk> sdk);

 private:
  void OnInitComplete();
  static void OnGameShownChanged(bool isGameShown);

  std::shared_ptr<platform::sdk::SocialSdk> _sdk;
};

}  // namespace game
