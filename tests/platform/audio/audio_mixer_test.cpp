/*
 * Pins down the mixer's group tree through its public calls: the default layout, lookup by path
 * text, how volume and mute combine down the tree, what a group reads once its mixer is gone, and
 * which new groups are refused. Each test builds its own mixer with CreateDefault, so no state
 * passes between tests. Lookups return lists of shared pointers, and Paths turns them into text so
 * that one comparison checks both membership and order.
 */
#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"

namespace platform::audio {
namespace {

std::vector<std::string> Paths(const std::vector<std::shared_ptr<AudioMixerGroup>>& groups) {
  std::vector<std::string> paths;
  for (const auto& g : groups) paths.push_back(g->Path());
  return paths;
}

TEST(AudioMixer, DefaultMixerHasMasterWithMusicAndSound) {
  auto mixer = AudioMixer::CreateDefault();
  EXPECT_EQ(Paths(mixer->Groups()), (std::vector<std::string>{"Master", "Master/Music", "Master/Sound"}));
  EXPECT_EQ(mixer->Master().Children().size(), 2u);
  EXPECT_EQ(mixer->FindMatchingGroups("Music").front()->Parent(), mixer->MasterGroup());
}

TEST(AudioMixer, FindMatchingGroupsMatchesWholePathSegmentsFromTheEndInTreeOrder) {
  auto mixer = AudioMixer::CreateDefault();
  auto sound = mixer->FindMatchingGroups("Sound").front();
  auto music = mixer->FindMatchingGroups("Music").front();
  mixer->AddGroup("Music", *sound);  // a second group named Music, deeper in the tree
  mixer->AddGroup("UI", *sound);

  struct Case {
    const char* text;
    std::vector<std::string> paths;
  };
  // Text matches whole segments counted from the end of a path, so "Music" finds two groups while
  // "Sound/Music" finds only the deeper one. Empty text matches every group, with parents ahead of
  // their children.
  const Case cases[] = {
      {"Music", {"Master/Music", "Master/Sound/Music"}},
      {"Master/Music", {"Master/Music"}},
      {"Sound/Music", {"Master/Sound/Music"}},
      {"Master", {"Master"}},
      {"UI", {"Master/Sound/UI"}},
      {"usic", {}},   // no partial names
      {"music", {}},  // case counts
      {"Master/", {}},
      {"Nothing", {}},
      {"", {"Master", "Master/Music", "Master/Sound", "Master/Sound/Music", "Master/Sound/UI"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Paths(mixer->FindMatchingGroups(c.text)), c.paths) << "text: \"" << c.text << "\"";
  }
  // Compares pointers, not paths: the group from the default tree must stay first after a deeper
  // namesake is added, because callers that take front() depend on it.
  EXPECT_EQ(mixer->FindMatchingGroups("Music").front(), music);
}

TEST(AudioMixer, VolumeAndMuteReachEveryGroupBelow) {
  auto mixer = AudioMixer::CreateDefault();
  auto music = mixer->FindMatchingGroups("Music").front();
  auto sound = mixer->FindMatchingGroups("Sound").front();

  mixer->Master().SetVolume(0.5f);
  music->SetVolume(0.5f);
  // The master's 0.5 times the group's own 0.5 gives 0.25; sound still has its own volume of 1, so
  // it reads 0.5.
  EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.25f);
  EXPECT_FLOAT_EQ(sound->EffectiveVolume(), 0.5f);

  mixer->Master().SetMute(true);
  EXPECT_FLOAT_EQ(sound->EffectiveVolume(), 0.0f);
  EXPECT_FALSE(sound->IsAudible());
  EXPECT_FALSE(sound->Mute()) << "muting the master leaves the child's own switch alone";

  mixer->Master().SetMute(false);
  music->SetMute(true);
  EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.0f);
  EXPECT_TRUE(sound->IsAudible());

  music->SetVolume(3.0f);
  EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
  music->SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
  // A stored NaN would spread into every product below this group, and it would fail this
  // comparison because NaN equals nothing.
  music->SetVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
}

TEST(AudioMixer, GroupHeldPastItsMixerKeepsItsOwnSettings) {
  std::shared_ptr<AudioMixerGroup> music;
  {
    auto mixer = AudioMixer::CreateDefault();
    music = mixer->FindMatchingGroups("Music").front();
    mixer->Master().SetVolume(0.5f);
    music->SetVolume(0.8f);
  }
  // The mixer died at the closing brace, so the group stands alone: its path shrinks to its own
  // name and the master's 0.5 drops out, giving 0.8 and not 0.4.
  EXPECT_EQ(music->Parent(), nullptr);
  EXPECT_EQ(music->Path(), "Music");
  EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.8f);
}

TEST(AudioMixer, AddGroupRefusesNamesThatBreakLookup) {
  auto mixer = AudioMixer::CreateDefault();
  auto other = AudioMixer::CreateDefault();
  EXPECT_THROW(mixer->AddGroup("", mixer->Master()), ArgumentException);
  EXPECT_THROW(mixer->AddGroup("A/B", mixer->Master()), ArgumentException);
  // Siblings with one name would share a path. The last check shows that the same name is accepted
  // under a different parent.
  EXPECT_THROW(mixer->AddGroup("Music", mixer->Master()), ArgumentException);
  EXPECT_THROW(mixer->AddGroup("Voices", other->Master()), ArgumentException);
  EXPECT_NO_THROW(mixer->AddGroup("Music", *mixer->FindMatchingGroups("Sound").front()));
}

}  // namespace
}  // namespace platform::audio
