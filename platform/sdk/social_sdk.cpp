/*
 * Records each call at once and delivers its callbacks later through the main-thread queue, with
 * Init storing the hide handler that HideGame uses.
 */
#include "platform/sdk/social_sdk.h"

#include "platform/base/bind_weak.h"
#include "platform/base/format.h"
#include "platform/sdk/main_thread.h"

namespace platform::sdk {

void SocialSdk::Init(InitCompleteHandler onInitComplete, HideGameHandler onHideGame) {
  _calls.Record("Init");
  if (_initStarted) return;
  _initStarted = true;
  _onHideGame = std::move(onHideGame);
  // The script's failInit is read now, so changing it after Init has no effect. The callback runs
  // on failure too; IsInitialized tells the two apart.
  PostToMainThread(BindWeak(this, [succeed = !_script.failInit, cb = std::move(onInitComplete)](SocialSdk& sdk) {
    sdk._initialized = succeed;
    if (cb) cb();
  }));
}

void SocialSdk::ActivateApp() { _calls.Record("ActivateApp"); }

void SocialSdk::HideGame(bool isGameShown) {
  _calls.Record("HideGame", ToInvariantString(isGameShown));
  PostToMainThread(BindWeak(this, [isGameShown](SocialSdk& sdk) {
    if (!sdk._onHideGame) return;
    auto handler = sdk._onHideGame;  // the handler may re-enter Init or destroy its owner
    handler(isGameShown);
  }));
}

}  // namespace platform::sdk
