#pragma once
// ABTestsService: every A/B test the player was ever put in ("<source>:<name>" to group), saved in
// "ab_tests_params". Once remote configuration has started it sets the game's one test, "FB:group",
// to the group remote configuration (or its default) gives.
//
//   abTests->GetABTests();                     // "FB:group:B", tests joined by "/"; "" for none
//   abTests->AddABTest("FB", "group", "C");    // "Changed test" log, OnRemoved(old), save, OnAdded(new)
//
// An equal group changes nothing (no log, no save, no event). A missing config inside the start-up
// completion is logged there and sets nothing. Main thread only.
#include <memory>
#include <string>

#include "game/core/storage/ab_tests_data.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/services/analytics/i_ab_tests_groups.h"
#include "game/services/remote_config/remote_config_initializer.h"
#include "game/services/remote_config/remote_config_service.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

struct ABTestsConstants {
  static constexpr const char* SOURCE = "FB";
  static constexpr const char* GROUP = "group";
};

class ABTestsService final : public IABTestsGroups, public platform::di::IInitializable, public platform::Trackable {
 public:
  using Inject = platform::di::Deps<GamePlayDataService, RemoteConfigService, RemoteConfigInitializer>;
  ABTestsService(std::shared_ptr<GamePlayDataService> gamePlayDataService,
                 std::shared_ptr<RemoteConfigService> remoteConfigService,
                 std::shared_ptr<RemoteConfigInitializer> remoteConfigInitializer);

  void Initialize() override;
  std::string GetABTests() override;
  void SetAbTestByConfig();
  void AddABTest(const std::string& source, const std::string& name, const std::string& group);

  platform::Event<const std::string&> OnAdded;
  platform::Event<const std::string&> OnRemoved;

 private:
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<RemoteConfigService> _remoteConfigService;
  std::shared_ptr<RemoteConfigInitializer> _remoteConfigInitializer;
  bool _isInitialized = false;
  storage::ABTestGroups _abTests;
};

}  // namespace game
