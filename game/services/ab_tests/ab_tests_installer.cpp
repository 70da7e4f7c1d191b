/*
 * Registers the A/B test service and its event sender as eager single instances; the service can
 * also be resolved through its two listed interfaces.
 */
#include "game/services/ab_tests/ab_tests_installer.h"

#include "game/services/ab_tests/ab_tests_event_sender.h"
#include "game/services/ab_tests/ab_tests_service.h"

namespace game {

void ABTestsInstaller::InstallBindings(platform::di::Container& container) {
  container.BindInterfacesAndSelfTo<ABTestsService, IABTestsGroups, platform::di::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<ABTestsEventSender, platform::di::IDisposable>().AsSingle().NonLazy();
}

}  // namespace game
