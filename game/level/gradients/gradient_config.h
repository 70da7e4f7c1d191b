#pragma once
// GradientConfig: one gradient of the level's colour scheme, from content/gradients/<name>.json.
//
//   GradientConfig dusk = LoadGradientConfig(catalogue, "gradients/level_dusk");
//   canvas.SetGradient(&dusk);
//
// File form: {"Id": 2, "Gradient": {"mode": "Blend", "colorKeys": [{"time": 0, "color": "#833AB4"}],
// "alphaKeys": [{"time": 0, "alpha": 0.35}]}}. At most 8 keys of each kind, times in 0..1 and
// ascending, alphas in 0..1, mode "Blend" or "Fixed"; absent key lists keep the white, opaque
// default. Bad data throws platform::json::JsonError naming the file, the JSON path and the reason,
// so a broken gradient stops the content load rather than showing a wrong colour.
#include <string>
#include <string_view>

#include "platform/json/json.h"
#include "platform/json/object_reader.h"
#include "platform/render/gradient.h"

namespace game {

class SettingsCatalogue;

struct GradientConfig {
  int Id = 0;
  platform::render::Gradient Gradient;

  static GradientConfig Read(platform::json::ObjectReader& reader);
  bool operator==(const GradientConfig&) const = default;
};

// The {"mode", "colorKeys", "alphaKeys"} object alone, with the same checks (templates use it too).
platform::render::Gradient ReadGradient(platform::json::ObjectReader& reader);

// `source` is the name errors give the document ("content/gradients/level_dusk.json").
GradientConfig ParseGradientConfig(const platform::json::Json& document, const std::string& source);
// The config under a content key; a missing file or bad data throws JsonError.
GradientConfig LoadGradientConfig(const SettingsCatalogue& catalogue, std::string_view key);

}  // namespace game
