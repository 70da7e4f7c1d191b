#pragma once
// A regular level assembled from its real parts (model, view model over a few LevelItems, camera,
// selection, countdown, presenter, gameplay) on a manual clock, with fakes for the services the
// gameplay calls out to.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/level/camera/level_regular_camera.h"
#include "game/level/items/level_environments.h"
#include "game/level/items/level_image.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_shape.h"
#include "game/level/play/level_timer.h"
#include "game/level/play/regular_level_gameplay.h"
#include "game/level/vfx/cross_vfx_service.h"
#include "game/level/vfx/regular_vsfx_service.h"
#include "tests/support/engine_layers.h"
#include "tests/support/gameplay_fakes.h"

namespace level_play_testing {

using testing_support::FakeAnalytics;
using testing_support::Param;

struct FakeCrossVFX final : game::CrossVFXService {
  struct Cross {
    platform::Vector3 point;
    std::string text;
  };
  std::vector<Cross> crosses;
  std::vector<float> barDurations;
  int shakes = 0;
  void PlayCrossVFX(platform::Vector3 point, float, const std::string& text) override { crosses.push_back({point, text}); }
  void PlayCrossBarVFX(platform::Vector3, float, float duration) override { barDurations.push_back(duration); }
  void ShakeLastCross() override { ++shakes; }
};

struct FakeVSFX final : game::RegularVSFXService {
  std::vector<int> playedItemIds;
  void PlayCollectRegular(game::LevelItem& item, const game::LevelRegularModel&) override {
    playedItemIds.push_back(item.id);
  }
};

// Picture 20 x 30 world units centred on the origin; items "cat_<n>" at (n, n).
class RegularLevelTest : public ::testing::Test, protected testing_support::GameplayFakes {
 protected:
  static constexpr float kEstimatedTime = 60.0f;

  void SetUp() override;
  void TearDown() override;
  // Builds the level with `itemCount` items. Tests call it first.
  void Build(int itemCount = 3, int levelNumber = 7);

  void SelectItem(int index);
  int FoundCount() const { return model->ItemsFounded().CurrentValue(); }
  game::LevelItem& Item(int index) const { return *items.at(static_cast<size_t>(index)); }

  testing_support::EngineLayers layers;
  std::shared_ptr<FakeCrossVFX> crossVfx = std::make_shared<FakeCrossVFX>();
  std::shared_ptr<FakeVSFX> vsfx = std::make_shared<FakeVSFX>();

  std::vector<game::LevelItem*> items;
  std::shared_ptr<game::LevelShape> shape;
  std::shared_ptr<game::LevelRegularModel> model;
  std::shared_ptr<game::LevelRegularViewModel> viewModel;
  std::shared_ptr<game::LevelRegularCamera> camera;
  std::shared_ptr<game::LevelSelection> selection;
  std::shared_ptr<game::LevelTimer> timer;
  std::shared_ptr<game::LevelRegularPresenter> presenter;
  std::shared_ptr<game::RegularLevelGameplay> gameplay;
  int completions = 0;

 private:
  platform::ScopedConnection _completed;
};

}  // namespace level_play_testing
