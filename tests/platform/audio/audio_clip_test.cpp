/*
 * Checks loading clips from WAV files, sharing them through AudioClipLibrary, and the sounds the
 * game itself ships. The loading tests write small files into a ScratchContent folder and open a
 * ContentStore on it, so each error case has a file made for it. The ShippedSounds tests instead
 * read the real settings and check the listed sounds for format, length and loudness. They fail
 * when content changes, even if no code does.
 */
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/app/log.h"
#include "platform/audio/audio_clip_library.h"
#include "platform/base/exceptions.h"
#include "tests/platform/audio/audio_fixture.h"

namespace platform::audio::testing {
namespace {

TEST(AudioClip, LoadedClipHasTheLengthOfItsSamples) {
  ScratchContent content;
  content.WriteClip("sounds/test/half", 0.5);
  // Both files hold 11025 samples: 0.5 * 22050 and 0.25 * 44100. Their lengths can differ only if
  // the sample rate is read from the file.
  content.WriteClip("sounds/test/quarter_at_44k", 0.25, 44100);
  content::ContentStore store(content.Root());

  std::shared_ptr<AudioClip> half = AudioClip::Load(store, "sounds/test/half");
  EXPECT_EQ(half->Name(), "sounds/test/half");
  EXPECT_FLOAT_EQ(half->Length(), 0.5f);
  EXPECT_EQ(half->Frequency(), 22050);
  EXPECT_EQ(half->Channels(), 1);
  EXPECT_EQ(half->SampleFrames(), 11025u);

  EXPECT_FLOAT_EQ(AudioClip::Load(store, "sounds/test/quarter_at_44k")->Length(), 0.25f);
}

TEST(AudioClip, MissingKeyThrowsKeyNotFoundNamingTheKeyAndFile) {
  ScratchContent content;
  content::ContentStore store(content.Root());
  try {
    AudioClip::Load(store, "sounds/none/here");
    // Reached only if Load returns. The try block is used because the test needs the message and
    // not just the exception type.
    FAIL() << "no error for a missing key";
  } catch (const KeyNotFoundException& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("\"sounds/none/here\""), std::string::npos) << message;
    EXPECT_NE(message.find("here.wav"), std::string::npos) << message;
  }
  // A key that would lead out of the content folder is a bad argument, reported differently from a
  // key that has no file.
  EXPECT_THROW(AudioClip::Load(store, "../outside"), ArgumentException);
}

TEST(AudioClip, BadFileThrowsFormatErrorNamingFileAndReason) {
  ScratchContent content;
  WriteFile(content.Root() / "sounds" / "broken.wav", "not a sound at all");
  content::ContentStore store(content.Root());
  try {
    AudioClip::Load(store, "sounds/broken");
    FAIL() << "no error for a broken file";
  } catch (const FormatException& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("broken.wav"), std::string::npos) << message;
    // The message must also give the reason, here the RIFF marker that the text in the file lacks.
    EXPECT_NE(message.find("RIFF"), std::string::npos) << message;
  }
}

TEST(AudioClip, TryLoadLogsTheErrorAndGivesNull) {
  ScratchContent content;
  content::ContentStore store(content.Root());
  // Captures from here on, so the single error expected below is the one TryLoad writes in place
  // of throwing.
  LogCapture log;
  EXPECT_EQ(AudioClip::TryLoad(store, "sounds/missing"), nullptr);
  ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[AudioClip] No sound has the key \"sounds/missing\""));
}

TEST(AudioClip, CreateRefusesSamplesThatCannotBeAClip) {
  EXPECT_THROW(AudioClip::Create("x", PcmData{22050, 0, {}}), ArgumentException);
  EXPECT_THROW(AudioClip::Create("x", PcmData{0, 1, {1}}), ArgumentException);
  // Three samples cannot be shared evenly between two channels. Having no samples is allowed, as
  // the next check shows, and gives a length of 0.
  EXPECT_THROW(AudioClip::Create("x", PcmData{22050, 2, {1, 2, 3}}), ArgumentException);
  EXPECT_FLOAT_EQ(AudioClip::Create("empty", PcmData{22050, 1, {}})->Length(), 0.0f);
}

TEST(AudioClip, AsyncLoadCompletesWithTheClipOrTheReason) {
  ScratchContent content;
  content.WriteClip("sounds/a", 0.2);
  // Holds just the four opening letters of a WAV file, so the marker is there but everything after
  // it is missing.
  WriteFile(content.Root() / "sounds" / "bad.wav", "RIFF");
  content::ContentStore store(content.Root());

  auto good = AudioClip::LoadAsync(store, "sounds/a");
  auto bad = AudioClip::LoadAsync(store, "sounds/bad");
  auto missing = AudioClip::LoadAsync(store, "sounds/missing");
  // Async loads make progress when the store is stepped. The limit of ten steps turns a load that
  // never finishes into a failed check instead of a hang.
  for (int i = 0; i < 10 && store.PendingLoadCount() > 0; ++i) store.Step();

  ASSERT_TRUE(good->Succeeded()) << good->Error();
  EXPECT_FLOAT_EQ(good->Result()->Length(), 0.2f);
  EXPECT_EQ(good->Result()->Name(), "sounds/a");
  EXPECT_TRUE(bad->IsDone());
  EXPECT_NE(bad->Error().find("bad.wav"), std::string::npos) << bad->Error();
  // A failed load still counts as done, so a caller must look at Succeeded() before using the
  // result.
  EXPECT_TRUE(missing->IsDone());
  EXPECT_FALSE(missing->Succeeded());
}

TEST(AudioClipLibrary, SharesOneClipPerKeyWhileHeldAndRereadsItAfter) {
  ScratchContent content;
  content.WriteClip("sounds/a", 0.1);
  content::ContentStore store(content.Root());
  AudioClipLibrary clips(store);

  std::shared_ptr<AudioClip> first = clips.Get("sounds/a");
  // Comparing shared_ptr values compares addresses, so this proves that one object is shared, not
  // that two clips are alike.
  EXPECT_EQ(clips.Get("sounds/a"), first);
  EXPECT_EQ(clips.LoadedCount(), 1u);

  // The library does not keep a clip alive: once the last outside holder lets go, the loaded count
  // falls to 0.
  first.reset();
  EXPECT_EQ(clips.LoadedCount(), 0u);
  std::shared_ptr<AudioClip> again = clips.Get("sounds/a");
  // The new pointer is not compared with the old one, because the allocator may reuse the same
  // address for a different clip.
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(clips.LoadedCount(), 1u);

  EXPECT_THROW(clips.Get("sounds/missing"), KeyNotFoundException);
}

TEST(AudioClipLibrary, TryGetAllKeepsTheGoodKeysInOrderAndLogsTheBad) {
  ScratchContent content;
  content.WriteClip("sounds/a", 0.1);
  content.WriteClip("sounds/b", 0.2);
  content::ContentStore store(content.Root());
  AudioClipLibrary clips(store);
  LogCapture log;

  // The keys are asked for as b, then a, so the result can match only if the request order is kept
  // and not a sorted one. The missing key leaves no null gap behind.
  auto found = clips.TryGetAll({"sounds/b", "sounds/missing", "sounds/a"});
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->Name(), "sounds/b");
  EXPECT_EQ(found[1]->Name(), "sounds/a");
  EXPECT_EQ(log.Count("[AudioClip]"), 1u);
}

// The sounds the game ships, as the audio settings list them.
class ShippedSounds : public ::testing::Test {
 protected:
  // Uses ordered_json because plain json sorts its keys, which would lose the field order that a
  // test below compares. A missing file gives empty text, and parse() throws on that, so the test
  // fails rather than passing on empty settings.
  static nlohmann::ordered_json ReadJson(const std::string& key) {
    std::ifstream in(fs::path(HIDEAWAY_CONTENT_DIR) / (key + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::ordered_json::parse(text.str());
  }
  // Gathers the tap sound and the sounds of the six animal lists. Music is left out because it has
  // limits of its own. The settings are const, so operator[] cannot add a name that is absent:
  // each list named here must exist.
  static std::vector<std::string> EffectKeys(const nlohmann::ordered_json& settings) {
    std::vector<std::string> keys{settings["TapSound"].get<std::string>()};
    for (const char* list : {"CatSounds", "RabbitSounds", "FrogSounds", "BirdSounds", "MouseSounds", "SheepSounds"}) {
      for (const auto& key : settings[list]) keys.push_back(key.get<std::string>());
    }
    return keys;
  }

  content::ContentStore store{HIDEAWAY_CONTENT_DIR};
};

TEST_F(ShippedSounds, AudioSettingsHoldExactlyTheDesignFieldsWithAClipForEveryAnimal) {
  nlohmann::ordered_json settings = ReadJson("settings/audio");
  std::vector<std::string> fields;
  for (const auto& [name, value] : settings.items()) fields.push_back(name);
  // Compares names and order together, so adding, removing or moving a field in the settings means
  // changing this list too.
  EXPECT_EQ(fields, (std::vector<std::string>{"EnableSoundOnStart", "EnableMusicOnStart", "EnableVibrationOnStart",
                                              "Music", "TapSound", "CatSounds", "RabbitSounds", "FrogSounds",
                                              "BirdSounds", "MouseSounds", "SheepSounds"}));
  EXPECT_TRUE(settings["EnableSoundOnStart"].get<bool>());
  EXPECT_FALSE(settings["EnableMusicOnStart"].get<bool>());
  EXPECT_TRUE(settings["EnableVibrationOnStart"].get<bool>());
  for (const char* list : {"CatSounds", "RabbitSounds", "FrogSounds", "BirdSounds", "MouseSounds", "SheepSounds"}) {
    EXPECT_FALSE(settings[list].empty()) << list;
  }
  // Compares the whole object, so an extra field fails as well as a different pool size.
  EXPECT_EQ(ReadJson("settings/audio_service"), nlohmann::ordered_json::parse(R"({"PoolSize": 2})"));
}

TEST_F(ShippedSounds, EffectsAreShortMonoAndBelowFullScale) {
  for (const std::string& key : EffectKeys(ReadJson("settings/audio"))) {
    // Adds the key to each failure message in the loop, which would otherwise not say which sound
    // is wrong.
    SCOPED_TRACE(key);
    std::shared_ptr<AudioClip> clip = AudioClip::Load(store, key);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_GT(clip->Length(), 0.03f);
    EXPECT_LT(clip->Length(), 1.5f);
    int peak = 0;
    // Works in int because the magnitude of -32768 does not fit in int16_t.
    for (int16_t s : clip->Pcm().samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000) << "too quiet to hear";
    EXPECT_LT(peak, 32000) << "clips at full scale";
    // Faded in and out, so a start or a stop never clicks.
    EXPECT_LT(std::abs(clip->Pcm().samples.front()), 200);
    EXPECT_LT(std::abs(clip->Pcm().samples.back()), 200);
  }
}

TEST_F(ShippedSounds, MusicIsAMonoLoopOfAtMostTwentySecondsThatJoinsWithoutAClick) {
  std::shared_ptr<AudioClip> music = AudioClip::Load(store, ReadJson("settings/audio")["Music"].get<std::string>());
  EXPECT_EQ(music->Frequency(), 22050);
  EXPECT_EQ(music->Channels(), 1);
  EXPECT_GT(music->Length(), 8.0f);
  EXPECT_LE(music->Length(), 20.0f);
  const std::vector<int16_t>& s = music->Pcm().samples;
  // The largest jump between neighbours sets the limit for the seam, so the limit follows the
  // music itself. If the largest step were 900, a last sample of 300 followed by a first of -500
  // would jump by 800 and pass.
  int largestStep = 0;
  int peak = 0;
  for (size_t i = 1; i < s.size(); ++i) {
    // The subtraction is done in int, since two int16_t samples can lie up to 65535 apart.
    largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    peak = std::max(peak, std::abs(static_cast<int>(s[i])));
  }
  EXPECT_LT(peak, 32000);
  // The seam from the last sample back to the first is no larger than a step inside the music.
  EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
}

}  // namespace
}  // namespace platform::audio::testing
