#pragma once
// The sorting orders of the level scene, from the gradient behind the picture to the mask above
// the UI. Items sit between ITEMS and FOREGROUND at their own id while hidden.
namespace game::LevelSortingOrders {

inline constexpr int BACKGROUND = -1;
inline constexpr int LEVEL = 0;
inline constexpr int ITEMS = 1;
inline constexpr int FOREGROUND = 1000;
inline constexpr int ABOVE_FOREGROUND_ITEMS = 1002;
inline constexpr int BTW_UI_AND_ITEMS = 2001;
inline constexpr int ABOVE_UI_BLANK = 3004;
inline constexpr int ABOVE_UI_LEVEL = 3005;
inline constexpr int ABOVE_UI_ITEMS = 3006;
inline constexpr int ABOVE_UI_FOREGROUND = 3007;
inline constexpr int ABOVE_UI_FOREGROUND_ITEMS = 3008;
inline constexpr int ABOVE_UI_MASK = 3009;

}  // namespace game::LevelSortingOrders
