#pragma once
// The template component types of the level's gradients and highlights: "GradientScript",
// "UIGradient", "GradientCanvas", "SpriteMask", "LevelItemGradient", "ShineMask".
//
//   RegisterGradientComponentTypes(registry);    // once, at start-up, before templates load
//
// Template fields (all optional):
//   GradientScript  colorPicture, gradient {mode, colorKeys, alphaKeys}, intensityGradient,
//                   reflectGradient, gradientMode ("Line", "Circle", "Cross", "Rectangle", "Rhombus"),
//                   gradientBlendMode ("Addition", "Multiplication"), angleGradient (degrees)
//   UIGradient      color, gradient, direction ("Vertical", "Horizontal"), intensity, raycastTarget
//   SpriteMask      customRange [back, front]
//   FXFadeComponent Duration (seconds), Curve [[t, value], ...]
//   the others      none: they find their parts when they wake
#include "platform/scene/component_type_registry.h"

namespace game {

void RegisterGradientComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
