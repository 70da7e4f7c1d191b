#pragma once
// Colours and fades of scene renderers, each a value tween targeting what it animates, so it dies
// with it and the by-target functions (KillTweensOf, CompleteTweensOf, RewindTweensOf) reach it.
//
//   using namespace platform::tween;
//   ColorTo(item, found, 0.25f);                   // a sprite renderer's whole colour
//   FadeTo(front, 1.0f, 0.33f);                    // its alpha only
//   FadeTo(outline.Parameters(), 1.0f, 0.66f);     // an outline's colour alpha
//
// Each starts from the value it finds at its first update (after its delay) with the default ease
// (OutQuad). Life and stop rules: tween.h.
#include <memory>

#include "platform/base/color.h"
#include "platform/tween/tween.h"

namespace platform::scene {
class OutlineParameters;
class SpriteRenderer;
}  // namespace platform::scene

namespace platform::tween {

std::shared_ptr<Tween> ColorTo(scene::SpriteRenderer& renderer, Color color, float duration);
std::shared_ptr<Tween> FadeTo(scene::SpriteRenderer& renderer, float alpha, float duration);
std::shared_ptr<Tween> FadeTo(scene::OutlineParameters& outline, float alpha, float duration);

}  // namespace platform::tween
