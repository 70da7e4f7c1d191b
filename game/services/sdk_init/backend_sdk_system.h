#pragma once
// BackendSdkSystem: starts the app back-end SDK once the consent gate opens.
//
//   Initialize():  "[BackendSdkSystem] Start resolving dependencies", then next frame either
//     available:   "... Dependencies resolved successfully: Available", crash reporting on, the
//                  installation id asked for (logged when it arrives), IsInitialized true, OnInitialized
//     otherwise:   an error line naming the status; nothing is retried and IsInitialized stays false.
//
// A second Initialize while the check runs or after it succeeded is ignored. Answers that arrive after this
// object is gone are dropped (callbacks hold a weak handle).
#include <memory>

#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/sdk/backend_sdk.h"

namespace game {

class BackendSdkSystem final : public platform::Trackable {
 public:
  using Inject = platform::di::Deps<platform::sdk::BackendSdk>;
  explicit BackendSdkSystem(std::shared_ptr<platform::sdk::BackendSdk> sdk);

  void Initialize();
  bool IsInitialized() const { return _isInitialized; }

  platform::Event<> OnInitialized;

 private:
  void OnDependenciesChecked(platform::sdk::DependencyStatus status);

  std::shared_ptr<platform::sdk::BackendSdk> _sdk;
  bool _isResolving = false;
  bool _isInitialized = false;
};

}  // namespace game
