// Truncated and mutated documents fed to the loader, a few hundred from a fixed seed: start-up always
// succeeds, leaves a complete document that the next start reads without change, and loses nothing
// valid: every member the mutation left intact is written back as it was, and a text that could not
// be used whole is kept under "data_corrupt".
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/app/log.h"
#include "platform/json/json_text.h"
#include "platform/json/type_tag.h"
#include "tests/game/core/storage/storage_world.h"

namespace game::testing_storage {
namespace {

using platform::json::Json;

const char* const kRecords[] = {"player_lifes",        "player_stars",          "player_booster_help_find",
                                "player_booster_add_time", "player_booster_projector", "player_bonus_infinity_lifes",
                                "player_stuff",        "preferences_params",    "premium_market",
                                "player_statistics"};

std::optional<Json> TryParse(const std::string& text) {
  try {
    return platform::json::ParseText(text, "fuzz");
  } catch (const platform::FormatException&) {
    return std::nullopt;
  }
}

class Mutator {
 public:
  explicit Mutator(uint32_t seed) : _random(seed) {}

  std::string Mutate(std::string text) {
    const int kind = Pick(6);
    const size_t at = text.empty() ? 0 : static_cast<size_t>(Pick(static_cast<int>(text.size())));
    static const std::string alphabet = "{}[],:\"0123456789.-e nultrfas\\";
    static const char* const tokens[] = {"\"x\"", "[]", "{}", "null", "true", "1.5", "99999999999", "-1", "\"\""};
    switch (kind) {
      case 0:  // cut short, as a write torn by a full disk would leave it
        return text.substr(0, at);
      case 1:
        if (!text.empty()) text.erase(at, 1);
        return text;
      case 2:
        text.insert(at, 1, alphabet[static_cast<size_t>(Pick(static_cast<int>(alphabet.size())))]);
        return text;
      case 3:
        if (!text.empty()) text[at] = alphabet[static_cast<size_t>(Pick(static_cast<int>(alphabet.size())))];
        return text;
      case 4: {  // one value of a member replaced by a value of another kind
        size_t start = text.find_first_of("0123456789tf\"[{", at);
        if (start == std::string::npos || start == 0 || text[start - 1] != ' ') start = text.find(": ", at);
        if (start == std::string::npos) return text;
        if (text.compare(start, 2, ": ") == 0) start += 2;
        const size_t end = text.find_first_of(",\n}", start);
        if (end == std::string::npos || end <= start) return text;
        const std::string token = tokens[Pick(static_cast<int>(std::size(tokens)))];
        return text.replace(start, end - start, token);
      }
      default: {  // a slice written twice
        const size_t length = static_cast<size_t>(Pick(40));
        return text.insert(at, text.substr(at, length));
      }
    }
  }

 private:
  int Pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(_random); }
  std::mt19937 _random;
};

TEST(DocumentFuzz, EveryMutatedDocumentStartsAndLosesNothingValid) {
  const std::string original = FixtureText("played_data.json");
  const Json originalTree = platform::json::ParseText(original, "fixture");
  const std::string firstLaunch = FixtureText("first_launch_data.json");
  Mutator mutator(0x5eed);
  platform::Log::SetConsoleEnabled(false);

  int usedWhole = 0;
  int keptAside = 0;
  for (int i = 0; i < 300; ++i) {
    std::string text = mutator.Mutate(original);
    if (i % 3 == 0) text = mutator.Mutate(text);  // some cases carry two faults
    SCOPED_TRACE("case " + std::to_string(i) + ":\n" + text);

    StorageWorld world({{"data", text}, {"sessions_count", "3"}});
    platform::LogCapture log;
    ASSERT_NO_THROW(world.Start());
    // The document as the next save point (a focus loss) writes it.
    world.service->Save();

    // A complete document: all ten records, each an object tagged first.
    const auto saved = TryParse(world.Data());
    ASSERT_TRUE(saved && saved->is_object());
    for (const char* key : kRecords) {
      ASSERT_TRUE(saved->contains(key) && (*saved)[key].is_object()) << key;
      ASSERT_EQ((*saved)[key].begin().key(), platform::json::kTypeMember) << key;
    }
    EXPECT_EQ(world.store->GetString("sessions_count"), "3");

    const auto mutated = TryParse(text);
    if (!mutated || !mutated->is_object()) {
      ++keptAside;
      EXPECT_EQ(world.store->GetString("data_corrupt"), text);
      EXPECT_EQ(world.Data(), firstLaunch);
    } else {
      ++usedWhole;
      bool allIntact = true;
      for (const auto& [key, value] : originalTree.items()) {
        if (mutated->contains(key) && (*mutated)[key] == value) {
          EXPECT_EQ((*saved)[key], value) << "a member the mutation did not touch changed: " << key;
        } else {
          allIntact = false;
        }
      }
      if (allIntact && mutated->size() == originalTree.size()) {
        EXPECT_FALSE(world.store->HasKey("data_corrupt"));
      }
      if (world.store->HasKey("data_corrupt")) {
        EXPECT_EQ(world.store->GetString("data_corrupt"), text);
      }
    }

    // The next start reads that document as it is: nothing left to repair.
    const std::string after = world.Data();
    StorageWorld next({{"data", after}});
    next.Start();
    EXPECT_EQ(next.Data(), after);
    EXPECT_EQ(next.store->WriteCount(), 0) << "the repaired document needed repair again";
  }
  platform::Log::SetConsoleEnabled(true);
  // The seed gives both kinds of case.
  EXPECT_GT(usedWhole, 40) << usedWhole << " used whole, " << keptAside << " kept aside";
  EXPECT_GT(keptAside, 40) << usedWhole << " used whole, " << keptAside << " kept aside";
}

}  // namespace
}  // namespace game::testing_storage
