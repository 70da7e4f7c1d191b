/*
 * Runs the installers of the core services one after another on the container it is given and adds
 * no binding of its own.
 */
#include "game/app/installers/core_installer.h"

#include "game/core/log_service_installer.h"
#include "game/services/ab_tests/ab_tests_installer.h"
#include "game/services/analytics/analytics_services_installer.h"
#include "game/services/ntp/ntp_service_installer.h"

namespace game {

void CoreInstaller::InstallBindings(platform::di::Container& container) {
  container.Install<ABTestsInstaller>();
  container.Install<NTPServiceInstaller>();
  container.Install<LogServiceInstaller>();
  container.Install<AnalyticsServicesInstaller>();
}

}  // namespace game
