#pragma once
// The two level kinds, the six animal kinds of regular levels and their lower-case names.
#include <string>

namespace game {

enum class LevelType { Regular = 0, Stuff = 1 };

// The game mode sent with analytics: "regular" or "hiddenstuff".
inline std::string GameModeName(LevelType type) { return type == LevelType::Stuff ? "hiddenstuff" : "regular"; }

enum class LevelRegularType { Cat = 0, Rabbit = 1, Frog = 2, Bird = 3, Mouse = 4, Sheep = 5 };

namespace LevelRegularConstants {
inline constexpr const char* CAT = "cat";
inline constexpr const char* RABBIT = "rabbit";
inline constexpr const char* FROG = "frog";
inline constexpr const char* BIRD = "bird";
inline constexpr const char* MOUSE = "mouse";
inline constexpr const char* SHEEP = "sheep";
}  // namespace LevelRegularConstants

}  // namespace game
