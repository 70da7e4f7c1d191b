#pragma once
// SdkSuite: every simulated outside SDK of one run, made by the app before the container and destroyed
// after it. The container gets the pieces as instances, so game services receive them by injection:
//
//   SdkSuite sdks(SdkEnvironment::Open(dataDir, settings.seed), settings);
//   container.Bind<platform::sdk::ProductAnalyticsSdk>().FromInstance(sdks.ProductAnalytics());
//   container.Bind<platform::sdk::IMediationSdk>().FromInstance(sdks.Mediation());
//
// The two analytics SDKs share one analytics.jsonl in the data folder (one sequence for the run). Each SDK
// that draws random numbers has its own stream derived from the environment's seed.
#include <memory>

#include "platform/sdk/analytics_file.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/backend_sdk.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/product_analytics_sdk.h"
#include "platform/sdk/sdk_environment.h"
#include "platform/sdk/sdk_simulation_settings.h"
#include "platform/sdk/social_sdk.h"

namespace platform::sdk {

class SdkSuite {
 public:
  explicit SdkSuite(SdkEnvironment environment, SdkSimulationSettings settings = {});
  SdkSuite(const SdkSuite&) = delete;
  SdkSuite& operator=(const SdkSuite&) = delete;

  const std::shared_ptr<SdkEnvironment>& Environment() const { return _environment; }
  const SdkSimulationSettings& Settings() const { return _settings; }
  const std::shared_ptr<AnalyticsFile>& Analytics() const { return _analyticsFile; }
  const std::shared_ptr<ProductAnalyticsSdk>& ProductAnalytics() const { return _productAnalytics; }
  const std::shared_ptr<AttributionSdk>& Attribution() const { return _attribution; }
  const std::shared_ptr<BackendSdk>& Backend() const { return _backend; }
  const std::shared_ptr<MediationSdk>& Mediation() const { return _mediation; }
  const std::shared_ptr<SocialSdk>& Social() const { return _social; }

 private:
  std::shared_ptr<SdkEnvironment> _environment;
  SdkSimulationSettings _settings;
  std::shared_ptr<AnalyticsFile> _analyticsFile;
  std::shared_ptr<ProductAnalyticsSdk> _productAnalytics;
  std::shared_ptr<AttributionSdk> _attribution;
  std::shared_ptr<BackendSdk> _backend;
  std::shared_ptr<MediationSdk> _mediation;
  std::shared_ptr<SocialSdk> _social;
};

}  // namespace platform::sdk
