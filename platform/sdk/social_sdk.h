#pragma once
// SocialSdk: the simulated social-network SDK, which may cover the game with its own screens.
//
// Implemented:
//   [X] Init(onInitComplete, onHideGame): completes next frame, initialised unless the script fails it
//   [X] IsInitialized, ActivateApp
//   [X] Test hook HideGame(shown): the hide/show notice reaches onHideGame next frame
//
// A second Init while one is pending or done is recorded and ignored. Notices go through the main-thread
// queue and are dropped if the SDK is destroyed first.
#include <functional>

#include "platform/base/ref.h"
#include "platform/sdk/sdk_call_log.h"

namespace platform::sdk {

struct SocialSdkScript {
  bool failInit = false;
};

class SocialSdk : public platform::Trackable {
 public:
  using InitCompleteHandler = std::function<void()>;
  using HideGameHandler = std::function<void(bool isGameShown)>;

  SocialSdkScript& Script() { return _script; }

  bool IsInitialized() const { return _initialized; }
  void Init(InitCompleteHandler onInitComplete, HideGameHandler onHideGame);
  void ActivateApp();
  void HideGame(bool isGameShown);

  const SdkCallLog& CallLog() const { return _calls; }

 private:
  SocialSdkScript _script;
  SdkCallLog _calls;
  HideGameHandler _onHideGame;
  bool _initStarted = false;
  bool _initialized = false;
};

}  // namespace platform::sdk
