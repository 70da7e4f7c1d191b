/*
 * Turns the progression JSON into range lists that the services can look up and divide by without
 * checking them again. The top-level reader hands each block that is present to its own reader,
 * and both of those pass their entries through ReadRange, which compares an entry with the one
 * accepted before it. The order of entries in the file therefore matters.
 */
#include "game/level/progression/progression_settings.h"

#include <string>

namespace game {

namespace {

// Reads From and To and checks the range against the one before it: the first must start at `first`,
// each later one where the previous ends.
Progression ReadRange(platform::json::ObjectReader& reader, const Progression* previous, int32_t first,
                      const char* kind) {
  Progression range;
  range.From = reader.Require<int32_t>("From");
  range.To = reader.Require<int32_t>("To");
  if (previous == nullptr && range.From != first) {
    reader.FailAt("From", std::string(kind) + " ranges must start at " + std::to_string(first) + ", got " +
                              std::to_string(range.From));
  }
  // After {1, 4} the next From must be 4: 3 would overlap the range before, and 5 would leave
  // level 4 in no range.
  if (previous != nullptr && range.From != previous->To) {
    reader.FailAt("From", std::string(kind) + " ranges must be contiguous: this one must start at " +
                              std::to_string(previous->To) + " where the one before ends, got " +
                              std::to_string(range.From));
  }
  // With the first start fixed at 0 or 1 and the rest chained to it, this keeps Length positive
  // and free of overflow.
  if (range.To <= range.From) {
    reader.FailAt("To", "a range must end after it starts: To must be greater than " + std::to_string(range.From) +
                            ", got " + std::to_string(range.To));
  }
  return range;
}

}  // namespace

ProgressionSettings ProgressionSettings::Read(platform::json::ObjectReader& reader) {
  ProgressionSettings settings;
  for (platform::json::ObjectReader item : reader.Array("progresses")) {
    // Points into the vector, so it must be used up before push_back, which may move the elements.
    // Null marks the first entry.
    const Progression* previous = settings.progresses.empty() ? nullptr : &settings.progresses.back();
    settings.progresses.push_back(ReadRange(item, previous, 1, "level"));
  }
  return settings;
}

StuffProgressionSettings StuffProgressionSettings::Read(platform::json::ObjectReader& reader) {
  StuffProgressionSettings settings;
  for (platform::json::ObjectReader item : reader.Array("Progresses")) {
    const Progression* previous = settings.Progresses.empty() ? nullptr : &settings.Progresses.back();
    StuffProgression range;
    // Assigns just the From and To base part; Image is read separately below.
    static_cast<Progression&>(range) = ReadRange(item, previous, 0, "star");
    range.Image = item.Require<std::string>("Image");
    if (range.Image.empty()) item.FailAt("Image", "a star range must name the sprite of its room picture");
    settings.Progresses.push_back(std::move(range));
  }
  settings.MinStarsToUnlockStuff = reader.Get<int32_t>("MinStarsToUnlockStuff", settings.MinStarsToUnlockStuff);
  // The default is checked too: with the key absent, ranges 0 to 4 and 4 to 9 fail because 5 is
  // not 4. With fewer than two ranges the value is not compared.
  if (settings.Progresses.size() >= 2 && settings.MinStarsToUnlockStuff != settings.Progresses[1].From) {
    reader.FailAt("MinStarsToUnlockStuff",
                  "must equal the From of the second star range (" + std::to_string(settings.Progresses[1].From) +
                      "), so the rooms tab opens when the first room picture is complete; got " +
                      std::to_string(settings.MinStarsToUnlockStuff));
  }
  return settings;
}

ProgressionManagerSettings ProgressionManagerSettings::Read(platform::json::ObjectReader& reader) {
  ProgressionManagerSettings settings;
  if (reader.Has("RegularLevelSettings")) {
    auto levels = reader.Child("RegularLevelSettings");
    settings.RegularLevelSettings = ProgressionSettings::Read(levels);
  }
  if (reader.Has("StarsProgression")) {
    auto stars = reader.Child("StarsProgression");
    settings.StarsProgression = StuffProgressionSettings::Read(stars);
  }
  reader.Finish();
  return settings;
}

}  // namespace game
