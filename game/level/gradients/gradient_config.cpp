/*
 * Turns gradient JSON into Gradient values, checking them as they are read. A load fetches the
 * document from the catalogue by key, wraps it in a reader that carries the source name, and reads
 * the Id and the gradient from it. Failures are raised on the reader of the object at fault, so a
 * bad key time is reported at that key and not at the gradient as a whole.
 */
#include "game/level/gradients/gradient_config.h"

#include <vector>

#include "game/core/settings/settings_catalogue.h"
#include "platform/base/format.h"

namespace game {

namespace {

using platform::json::ObjectReader;
using platform::render::Gradient;
using platform::render::GradientAlphaKey;
using platform::render::GradientColorKey;

// Checks one key's time and its place after the previous key; `previous` is -1 before the first.
float ReadKeyTime(ObjectReader& key, float previous) {
  const float time = key.Require<float>("time");
  if (time < 0.0f || time > 1.0f) key.FailAt("time", platform::Format("time {0} is outside 0..1", time));
  // Equal times pass, so two keys may both sit at 0.5, but 0.5 followed by 0.4 fails. The starting
  // value -1 lies below the permitted range, so a first key at 0 is accepted.
  if (time < previous) {
    key.FailAt("time", platform::Format("time {0} comes before the previous key's {1}: keys must ascend", time, previous));
  }
  return time;
}

// Called before any key is parsed, so an overlong list is reported as such even if its keys are
// bad too.
void CheckCount(ObjectReader& gradient, const std::string& member, size_t count) {
  if (count > Gradient::MaxKeys) {
    gradient.FailAt(member, platform::Format("{0} keys, at most {1} are allowed", count, Gradient::MaxKeys));
  }
}

}  // namespace

Gradient ReadGradient(ObjectReader& reader) {
  Gradient gradient;
  const std::string mode = reader.Get<std::string>("mode", "Blend");
  if (mode == "Fixed") {
    gradient.SetMode(platform::render::GradientMode::Fixed);
  } else if (mode != "Blend") {
    reader.FailAt("mode", "\"" + mode + "\" is not one of \"Blend\", \"Fixed\"");
  }

  // Starts from the keys of a fresh Gradient, which stay if the list is absent. A list that is
  // present replaces them whole; nothing is merged.
  std::vector<GradientColorKey> colors = gradient.ColorKeys();
  if (reader.Has("colorKeys")) {
    colors.clear();
    std::vector<ObjectReader> keys = reader.Array("colorKeys");
    CheckCount(reader, "colorKeys", keys.size());
    float previous = -1.0f;
    for (ObjectReader& key : keys) {
      previous = ReadKeyTime(key, previous);
      colors.push_back({key.Require<platform::Color>("color"), previous});
    }
  }
  std::vector<GradientAlphaKey> alphas = gradient.AlphaKeys();
  if (reader.Has("alphaKeys")) {
    alphas.clear();
    std::vector<ObjectReader> keys = reader.Array("alphaKeys");
    CheckCount(reader, "alphaKeys", keys.size());
    // The order check starts again here: alpha keys ascend among themselves, independently of the
    // colour keys.
    float previous = -1.0f;
    for (ObjectReader& key : keys) {
      previous = ReadKeyTime(key, previous);
      const float alpha = key.Require<float>("alpha");
      if (alpha < 0.0f || alpha > 1.0f) key.FailAt("alpha", platform::Format("alpha {0} is outside 0..1", alpha));
      alphas.push_back({alpha, previous});
    }
  }
  gradient.SetKeys(colors, alphas);
  return gradient;
}

GradientConfig GradientConfig::Read(ObjectReader& reader) {
  GradientConfig config;
  config.Id = reader.Get<int32_t>("Id", config.Id);
  // "Gradient" is the one required member; a missing "Id" falls back to the struct's 0.
  if (!reader.Has("Gradient")) reader.Fail("missing member 'Gradient'");
  ObjectReader gradient = reader.Child("Gradient");
  config.Gradient = ReadGradient(gradient);
  reader.Finish();
  return config;
}

// Needs no catalogue, so it also serves a document that is already in memory.
GradientConfig ParseGradientConfig(const platform::json::Json& document, const std::string& source) {
  ObjectReader reader(document, source);
  return GradientConfig::Read(reader);
}

GradientConfig LoadGradientConfig(const SettingsCatalogue& catalogue, std::string_view key) {
  return ParseGradientConfig(catalogue.LoadContent(key), SettingsCatalogue::SourceOf(key));
}

}  // namespace game
