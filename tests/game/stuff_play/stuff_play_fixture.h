#pragma once
// A hidden-stuff level assembled from its real parts (model, view model over a small picture of
// LevelStuffItems, camera, selection, presenter, gameplay) on a manual clock, with fakes for the
// services the gameplay calls out to.
//
// The picture: items 1..kItemCount at (n, 0); goals A = {1, 2} and B = {3}; items 4, 5 and 6 are
// decoys. The level starts with kLives lives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/level/camera/level_stuff_camera.h"
#include "game/level/items/level_environments.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_item.h"
#include "game/level/items/level_stuff_view_model.h"
#include "game/level/play/level_selection.h"
#include "game/level/play/level_shape.h"
#include "game/level/play/level_stuff_model.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/play/stuff_level_gameplay.h"
#include "game/level/vfx/cross_vfx_service.h"
#include "game/level/vfx/stuff_vsfx_service.h"
#include "platform/base/event.h"
#include "tests/support/engine_layers.h"
#include "tests/support/gameplay_fakes.h"

namespace stuff_play_testing {

using testing_support::Param;

struct FakeCrossVFX final : game::CrossVFXService {
  std::vector<std::string> crossTexts;
  std::vector<float> barDurations;
  int shakes = 0;
  void PlayCrossVFX(platform::Vector3, float, const std::string& text) override { crossTexts.push_back(text); }
  void PlayCrossBarVFX(platform::Vector3, float, float duration) override { barDurations.push_back(duration); }
  void ShakeLastCross() override { ++shakes; }
};

// Records each effect by item id and still plays the item's own animation, which the rules rely on
// (a collect marks the item collected).
struct RecordingStuffVSFX final : game::StuffVSFXService {
  std::vector<int> collected;
  std::vector<int> denied;
  std::vector<int> shaken;
  void PlayCollectStuff(game::LevelStuffItem& item, platform::Color color) override {
    collected.push_back(item.id);
    StuffVSFXService::PlayCollectStuff(item, color);
  }
  void PlayDenyStuff(game::LevelStuffItem& item, platform::Color color) override {
    denied.push_back(item.id);
    item.DoDeny(color);
  }
  void PlayShakeStuff(game::LevelStuffItem& item) override { shaken.push_back(item.id); }
};

class StuffPlayTest : public ::testing::Test, protected testing_support::GameplayFakes {
 protected:
  static constexpr int kItemCount = 6;
  static constexpr int kLives = 3;

  void SetUp() override;
  void TearDown() override;
  // Builds the level; `goals` lists item ids per goal. Tests call it first.
  void Build(bool isStepByStep, std::vector<std::vector<int>> goals = {{1, 2}, {3}}, std::string id = "kitchen_table");
  // Drops the level and the fakes' records, for the next row of a table.
  void Reset();

  // 1-based item ids.
  game::LevelStuffItem& Item(int id) const { return *items.at(static_cast<size_t>(id - 1)); }
  void TapItem(int id);
  // A tap on the bare picture that the miss-click logic counts (no cooldown).
  void TapPicture();
  int Lives() const { return model->LivesCount().CurrentValue(); }

  testing_support::EngineLayers layers;
  std::shared_ptr<FakeCrossVFX> crossVfx = std::make_shared<FakeCrossVFX>();
  std::shared_ptr<RecordingStuffVSFX> vsfx = std::make_shared<RecordingStuffVSFX>();

  std::vector<game::LevelStuffItem*> items;
  game::LevelStuffImage* picture = nullptr;
  std::shared_ptr<game::LevelShape> shape;
  std::shared_ptr<game::LevelStuffModel> model;
  std::shared_ptr<game::LevelStuffViewModel> viewModel;
  std::shared_ptr<game::LevelStuffCamera> camera;
  std::shared_ptr<game::LevelSelection> selection;
  std::shared_ptr<game::LevelStuffPresenter> presenter;
  std::shared_ptr<game::StuffLevelGameplay> gameplay;
  int completions = 0;
  int failures = 0;

 private:
  platform::ConnectionBag _ends;
};

}  // namespace stuff_play_testing
