/*
 * Derives the animal and the suffix from BaseName on each call instead of storing them, and joins
 * them to the name for LevelName. Read fills the fields first and then checks the animal through
 * the same accessor that other callers use, so the check and later use cannot disagree.
 */
#include "game/level/data/level_regular_config.h"

#include <vector>

#include "game/level/data/level_regular_type_factory.h"

namespace game {
namespace {

// With keepEmpty the result has at least one part, even for an empty text, so callers may use
// front() and back() directly. Without it the result can be empty, as for "_". "Frog__2" split at
// "_" gives "Frog", "", "2" with keepEmpty and "Frog", "2" without.
std::vector<std::string> Split(const std::string& text, char separator, bool keepEmpty) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    // After a trailing separator, start equals the text's length; substr accepts that and yields
    // an empty last part.
    std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (keepEmpty || !part.empty()) parts.push_back(std::move(part));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// Culture-independent: only ASCII letters change, so the result never depends on the machine's locale.
std::string ToLowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// "Pond Frog_2" gives "Frog_2". A trailing blank gives an empty token, which Read then refuses as
// an unknown animal.
std::string AnimalToken(const std::string& baseName) { return Split(baseName, ' ', true).back(); }

// Needed beside LevelRegularTypeFactory::GetType, which answers Cat for unknown names and so
// cannot tell a real cat from a misspelt animal.
bool IsKnownAnimal(const std::string& animal) {
  for (const char* known : {LevelRegularConstants::CAT, LevelRegularConstants::RABBIT, LevelRegularConstants::FROG,
                            LevelRegularConstants::BIRD, LevelRegularConstants::MOUSE, LevelRegularConstants::SHEEP}) {
    if (animal == known) return true;
  }
  return false;
}

}  // namespace

std::string LevelRegularConfig::GetLevelTypeName() const {
  return ToLowerAscii(Split(AnimalToken(BaseName), '_', true).front());
}

// Empty parts are dropped, so "Frog" and "Frog_" both give no suffix, while "Frog_a_2" gives "_2".
std::string LevelRegularConfig::GetAlt() const {
  const std::vector<std::string> parts = Split(AnimalToken(BaseName), '_', false);
  return parts.size() < 2 ? std::string() : "_" + parts.back();
}

std::string LevelRegularConfig::GetLevelType_Analytic() const {
  return LevelRegularTypeName(LevelRegularTypeFactory::GetType(GetLevelTypeName()));
}

// An unknown animal keeps its suffix but is named as a cat: name "level_9" with BaseName "Pond
// Fox_2" gives "level_9_cat_2".
std::string LevelRegularConfig::LevelName() const { return name + "_" + GetLevelType_Analytic() + GetAlt(); }

LevelRegularConfig LevelRegularConfig::Read(platform::json::ObjectReader& reader) {
  LevelRegularConfig c;
  c.BaseName = reader.Get<std::string>("BaseName", c.BaseName);
  c.id = reader.Get<int32_t>("id", c.id);
  c.name = reader.Get<std::string>("name", c.name);
  c.BackgroundKey = reader.Get<std::string>("BackgroundKey", c.BackgroundKey);
  c.ItemsKey = reader.Get<std::string>("ItemsKey", c.ItemsKey);
  c.estimatedTime = reader.Get<int32_t>("estimatedTime", c.estimatedTime);
  c.IsXReflected = reader.Get<bool>("IsXReflected", c.IsXReflected);
  c.CameraBorders = PictureBorders::ReadMember(reader);
  reader.Finish();
  if (c.estimatedTime <= 0) {
    reader.FailAt("estimatedTime", "must be above 0 seconds, got " + std::to_string(c.estimatedTime));
  }
  if (!IsKnownAnimal(c.GetLevelTypeName())) {
    reader.FailAt("BaseName", "animal \"" + c.GetLevelTypeName() + "\" of \"" + c.BaseName +
                                  "\" is not one of cat, rabbit, frog, bird, mouse, sheep");
  }
  return c;
}

}  // namespace game
