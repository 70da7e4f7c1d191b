#pragma once
// BoosterType: the three boosters, with the values the saved data and the editor use.
namespace game {

enum class BoosterType { AddTime = 1, HelpFind = 2, Projector = 3 };

}  // namespace game
