/*
 * Builds one run's simulated SDKs in a single initialiser list, feeding them from the environment
 * and settings.
 */
#include "platform/sdk/sdk_suite.h"

namespace platform::sdk {

// Members initialise in declaration order, so _environment, _settings and _analyticsFile must stay
// declared before the SDKs built from them.
SdkSuite::SdkSuite(SdkEnvironment environment, SdkSimulationSettings settings)
    : _environment(std::make_shared<SdkEnvironment>(std::move(environment))),
      _settings(std::move(settings)),
      _analyticsFile(std::make_shared<AnalyticsFile>(_environment->DataFolder() / AnalyticsFile::kFileName,
                                                     _environment->RunId())),
      _productAnalytics(std::make_shared<ProductAnalyticsSdk>(_analyticsFile)),
      _attribution(std::make_shared<AttributionSdk>(_analyticsFile)),
      _backend(std::make_shared<BackendSdk>(_environment->InstallationId())),
      _mediation(std::make_shared<MediationSdk>(_settings.ads, _environment->RandomStream("ads"))),
      _social(std::make_shared<SocialSdk>()) {}

}  // namespace platform::sdk
