/*
 * Builds the colour scheme of a level from its settings and picks entries from it by stored
 * counters. Loading checks the list sizes, then parses the flat colours, and only then loads
 * gradient files, so a mistake in the settings themselves surfaces before any file is read. The
 * lookups share GradientIndex, which maps any int to a valid place in a list that has entries.
 */
#include "game/level/gradients/gradient_scheme.h"

#include "game/core/settings/settings_catalogue.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/json/json_error.h"

namespace game {

int GradientIndex(int stored, size_t count) {
  if (count == 0) throw platform::ArgumentException("GradientIndex: an empty gradient list has no index");
  // The count must be signed before the modulo: mixed with size_t, a negative counter would turn
  // into a huge positive number.
  const long n = static_cast<long>(count);
  // The remainder of a negative number is zero or negative in C++, so n is added and the modulo
  // taken again. With 3 entries, -1 gives -1, then 2, then 2; 4 gives 1, then 4, then 1.
  const long index = ((static_cast<long>(stored) % n) + n) % n;
  return static_cast<int>(index);
}

const GradientConfig& GradientScheme::LevelGradient(int stored) const {
  return levelGradients.at(static_cast<size_t>(GradientIndex(stored, levelGradients.size())));
}

const GradientConfig& GradientScheme::ItemGradient(int stored) const {
  return itemGradients.at(static_cast<size_t>(GradientIndex(stored, itemGradients.size())));
}

// With 3 gradients and 5 colours, counter 4 selects index 1 in both lists; taken modulo 5 it would
// select colour 4. The size check at load keeps this index within the colours.
platform::Color GradientScheme::ItemColor(int stored) const {
  // Indexed by the item gradient count, so the flat colour always pairs with its gradient.
  return itemColors.at(static_cast<size_t>(GradientIndex(stored, itemGradients.size())));
}

GradientScheme LoadGradientScheme(const GradientSettings& settings, const SettingsCatalogue& catalogue,
                                  const std::string& source) {
  const platform::json::JsonLocation at =
      platform::json::JsonLocation(source).Member("gradientSettings");
  if (settings.levelGradients.empty()) at.Member("levelGradients").Fail("needs at least one gradient");
  if (settings.itemGradients.empty()) at.Member("itemGradients").Fail("needs at least one gradient");
  // Surplus colours are accepted and simply never selected, though each must still parse below.
  if (settings.itemColors.size() < settings.itemGradients.size()) {
    at.Member("itemColors")
        .Fail(platform::Format("{0} colours for {1} item gradients: every item gradient needs its colour",
                               settings.itemColors.size(), settings.itemGradients.size()));
  }

  GradientScheme scheme;
  scheme.useItemGradient = settings.useItemGradient;
  for (size_t i = 0; i < settings.itemColors.size(); ++i) {
    std::optional<platform::Color> color = platform::Color::FromHex(settings.itemColors[i]);
    // Fail throws, so the optional is known to hold a colour once this block is passed.
    if (!color) {
      at.Member("itemColors").Index(i).Fail("\"" + settings.itemColors[i] + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
    }
    scheme.itemColors.push_back(*color);
  }
  if (!settings.levelBackgroundGradient.empty()) {
    scheme.levelBackgroundGradient = LoadGradientConfig(catalogue, settings.levelBackgroundGradient);
  }
  for (const std::string& key : settings.levelGradients) scheme.levelGradients.push_back(LoadGradientConfig(catalogue, key));
  for (const std::string& key : settings.itemGradients) scheme.itemGradients.push_back(LoadGradientConfig(catalogue, key));
  return scheme;
}

}  // namespace game
