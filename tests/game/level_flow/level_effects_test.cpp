// What a regular level's taps look, sound and feel like in the whole game: the effect objects out of
// their pools, the clips the audio system started and the haptics played, with the player's switches
// on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/storage/game_play_data_service.h"
#include "game/core/factory/create_manager.h"
#include "game/level/gradients/arrow_vfx.h"
#include "game/level/gradients/level_item_outline.h"
#include "game/level/vfx/cross_vfx_service.h"
#include "game/level/vfx/effect_vfx.h"
#include "game/level/vfx/ui_floating_text.h"
#include "game/level/vfx/vfx_templates.h"
#include "platform/audio/audio_system.h"
#include "platform/haptics/haptics.h"
#include "tests/game/level_flow/level_flow_fixture.h"

namespace game::level_flow_test {
namespace {

// Runs a regular level, taps it or calls an effect service directly, and compares the spawned
// effects, the audio play log and the haptics log with what is expected. Logs are measured by
// their growth, but effects by what is spawned at the moment of reading, so leftovers of an
// earlier action would be counted too. That is why the tests wait for effects to return to their
// pools between actions. Pooled objects stay under the persistent scene's roots, and IsSpawned
// tells the ones in use from the idle ones.
template <typename T>
int SpawnedCount(platform::scene::World& world) {
  int count = 0;
  for (auto* root : world.PersistentScene().RootObjects()) {
    for (auto* effect : root->GetComponentsInChildren<T>()) count += effect->IsSpawned() ? 1 : 0;
  }
  return count;
}

// The three effect counts are everything spawned when read; the clips and vibrations are only
// those the action added.
struct Outcome {
  int shines = 0;
  int crosses = 0;
  int penaltyTexts = 0;
  std::vector<std::string> clips;
  size_t vibrations = 0;
};

class LevelEffectsTest : public LevelFlowFixture {
 protected:
  void SetUp() override {
    StartRegularLevel();
    WaitForTransitionEnd();
  }

  // Changes the stored preferences object in place while the level runs, so a switch takes effect
  // only if it is read when an effect plays.
  void SetSwitches(bool sound, bool vibration) {
    auto preferences = game.Resolve<GamePlayDataService>()->GamePlayData()->StorageData().Preferences().GetData();
    ASSERT_TRUE(preferences);
    preferences->Sound = sound;
    preferences->Vibration = vibration;
  }

  // Runs the action, steps a frame and reads what it set off.
  template <typename Action>
  Outcome Play(Action action) {
    auto& audio = platform::audio::AudioSystem::Current();
    // Log lengths are noted before the action. If the log grows from 4 to 6 entries, the loop
    // below collects entries 4 and 5.
    const size_t clipsBefore = audio.PlayLog().size();
    const size_t hapticsBefore = Haptics().PlayedLog().size();
    action();
    // A single frame lets the action take effect while its short-lived effects are still out of
    // the pool.
    game.Step();
    Outcome outcome;
    auto& world = game.Host().Stack().World();
    outcome.shines = SpawnedCount<ShineVFX>(world);
    outcome.crosses = SpawnedCount<CrossVFX>(world);
    outcome.penaltyTexts = SpawnedCount<UIFloatingText>(world);
    for (size_t i = clipsBefore; i < audio.PlayLog().size(); ++i) outcome.clips.push_back(audio.PlayLog()[i].clip);
    outcome.vibrations = Haptics().PlayedLog().size() - hapticsBefore;
    return outcome;
  }

  platform::haptics::Haptics& Haptics() { return *game.Resolve<platform::haptics::Haptics>(); }
};

TEST_F(LevelEffectsTest, EachTapHasItsEffectSoundAndVibrationAndTheSwitchesSilenceOnlySoundAndVibration) {
  struct Row {
    const char* what;
    bool switchesOn;
  };
  // Both rows play on the same level, so the item found in the first is gone in the second. The
  // search below therefore takes the first uncollected item that has a point to tap.
  for (Row row : {Row{"switches on", true}, Row{"switches off", false}}) {
    SCOPED_TRACE(row.what);
    SetSwitches(row.switchesOn, row.switchesOn);
    StepSeconds(3.0);  // whatever played before is back in its pool

    // A find: a shine over the animal, one of the cat clips, one vibration.
    LevelItem* item = nullptr;
    for (auto* candidate : Items()) {
      if (!candidate->IsCollected() && TapPointOf(*candidate)) {
        item = candidate;
        break;
      }
    }
    ASSERT_TRUE(item);
    const Outcome find = Play([&] { TapWorld(*TapPointOf(*item)); });
    EXPECT_EQ(find.shines, 1);
    EXPECT_EQ(find.crosses, 0);
    if (row.switchesOn) {
      ASSERT_EQ(find.clips.size(), 1u);
      EXPECT_TRUE(find.clips[0].starts_with("sounds/animals/cat_")) << find.clips[0];
      EXPECT_EQ(find.vibrations, 1u);
    } else {
      EXPECT_TRUE(find.clips.empty());
      EXPECT_EQ(find.vibrations, 0u);
    }
    StepSeconds(3.0);

    // A counted miss: a cross with its penalty text, no sound, no vibration.
    const Outcome miss = Play([&] { TapWorld(*EmptyPoint()); });
    EXPECT_EQ(miss.shines, 0);
    EXPECT_EQ(miss.crosses, 1);
    EXPECT_EQ(miss.penaltyTexts, 1);
    EXPECT_TRUE(miss.clips.empty());
    EXPECT_EQ(miss.vibrations, 0u);
    StepSeconds(3.0);
    // An empty action: it steps one frame and reads what is still spawned.
    const Outcome after = Play([] {});
    EXPECT_EQ(after.crosses, 0) << "the cross went back to its pool when its fade ended";
    EXPECT_EQ(after.penaltyTexts, 0);
  }
}

TEST_F(LevelEffectsTest, AShakeOfTheLastBlockCrossVibratesOnlyWhileThatCrossPlays) {
  auto crosses = game.Resolve<CrossVFXService>();
  SetSwitches(true, true);
  // Every later check is against this count, so it rises by one in the whole test, for the one
  // shake made while a cross plays.
  const size_t before = Haptics().PlayedLog().size();
  crosses->ShakeLastCross();  // no block yet
  EXPECT_EQ(Haptics().PlayedLog().size(), before);

  crosses->PlayCrossBarVFX({0.0f, 0.0f, 0.0f}, 1.0f, 0.5f);
  crosses->PlayCrossBarVFX({1.0f, 1.0f, 0.0f}, 1.0f, 0.5f);  // overlapping blocks
  game.Step();
  EXPECT_EQ(SpawnedCount<CrossVFX>(game.Host().Stack().World()), 2);
  // Two crosses are up, yet one shake gives one vibration, since only the latest cross is shaken.
  crosses->ShakeLastCross();
  EXPECT_EQ(Haptics().PlayedLog().size(), before + 1);

  StepSeconds(1.5);  // 0.16 + 0.5 + 0.33 s: both crosses are back, each in its own place in the pool
  EXPECT_EQ(SpawnedCount<CrossVFX>(game.Host().Stack().World()), 0);
  // The service has to forget the cross once it is back in the pool, or the next shake would reach
  // an idle object and vibrate.
  EXPECT_EQ(crosses->LastCrossVFX(), nullptr);
  crosses->ShakeLastCross();
  EXPECT_EQ(Haptics().PlayedLog().size(), before + 1);
}

TEST_F(LevelEffectsTest, TheNavigatorsArrowStandsAboveAnItemLowOnThePictureAndBelowOneHigherUp) {
  auto templates = game.Resolve<VFXTemplates>();
  auto createManager = game.Resolve<CreateManager>();
  auto& outline = createManager->InstantiateTemplateForComponent<LevelItemOutline>(templates->ItemOutlineTemplate);
  EXPECT_NE(outline.Outline(), nullptr);
  EXPECT_EQ(outline.Alpha(), 0.0f) << "invisible until the navigator pulses it";
  auto& arrow = createManager->InstantiateTemplateForComponent<ArrowVFX>(templates->ArrowVFXTemplate);
  ASSERT_NE(arrow.Renderer(), nullptr);
  EXPECT_EQ(arrow.Renderer()->SortingOrder(), ArrowVFX::kSortingOrder);

  LevelItem& item = *Items().front();
  // Kept so that the item can be put back at the end.
  const platform::Vector3 home = item.transform().Position();
  struct Row {
    float itemY;
    bool below;
  };
  // The same arrow serves both rows with no Stop between them, so DoIdle must set the side and the
  // mirroring anew each time. At -9 the arrow stands above the item and upright, at 0 below it and
  // flipped by a negative y scale.
  for (Row row : {Row{-9.0f, false}, Row{0.0f, true}}) {
    SCOPED_TRACE(row.itemY);
    item.transform().SetPosition({home.x, row.itemY, home.z});
    arrow.DoIdle(item);
    StepSeconds(1.0);
    const float arrowY = arrow.transform().Position().y;
    EXPECT_EQ(arrowY < row.itemY, row.below);
    EXPECT_EQ(arrow.Renderer()->transform().LocalScale().y < 0.0f, row.below) << "mirrored below";
    EXPECT_TRUE(arrow.IsIdle());
  }
  arrow.Stop();
  // The arrow object is switched off within this half second after Stop.
  StepSeconds(0.5);
  EXPECT_FALSE(arrow.gameObject().ActiveSelf());
  item.transform().SetPosition(home);
}

}  // namespace
}  // namespace game::level_flow_test
