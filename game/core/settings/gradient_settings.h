#pragma once
// The colour gradients of regular levels: the "gradientSettings" block of the gameplay settings. The
// level paints with them; the saved gradient numbers (GameFastData) wrap over the two lists.
#include <string>
#include <vector>

namespace game {

struct GradientSettings {
  bool useItemGradient = true;
  std::string levelBackgroundGradient;
  std::vector<std::string> levelGradients;
  std::vector<std::string> itemGradients;
  std::vector<std::string> itemColors;
};

}  // namespace game
