/*
 * Pulses and fades the alpha of the OutlineRenderer on this node. The renderer is looked up on
 * each call, so without one the setters do nothing and Alpha returns 0. DoIdle, Stop and OnDestroy
 * share one sequence and kill it before dropping the handle.
 */
#include "game/level/gradients/level_item_outline.h"

#include "game/core/utils/engine/tween_extensions.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite.h"

namespace game {

platform::scene::OutlineRenderer* LevelItemOutline::Outline() const {
  return gameObject().GetComponent<platform::scene::OutlineRenderer>();
}

void LevelItemOutline::Awake() {
  if (!Outline()) {
    auto& outline = gameObject().AddComponent<platform::scene::OutlineRenderer>();
    // An outline added here starts invisible, until Fade or the pulse raises its alpha.
    outline.Parameters().color.a = 0.0f;
  }
}

void LevelItemOutline::SetSprite(std::shared_ptr<platform::scene::Sprite> sprite) {
  if (auto* outline = Outline()) outline->SetSprite(std::move(sprite));
}

void LevelItemOutline::Fade(float alpha) {
  if (auto* outline = Outline()) outline->Parameters().color.a = alpha;
}

float LevelItemOutline::Alpha() const {
  auto* outline = Outline();
  return outline ? outline->Parameters().color.a : 0.0f;
}

void LevelItemOutline::DoIdle() {
  // Repeated pause notifications restart the pulse: an endless yoyo must never run twice.
  if (_idleSequence && _idleSequence->IsActive()) _idleSequence->Kill(false);
  _idleSequence.reset();
  if (auto* outline = Outline()) _idleSequence = TweenExtensions::DoYoyo(outline->Parameters(), kIdleSeconds);
}

// The pulse is killed before the fade; a running one would write its own alpha over the zero.
void LevelItemOutline::Stop() {
  if (_idleSequence && _idleSequence->IsActive()) _idleSequence->Kill(false);
  _idleSequence.reset();
  Fade(0.0f);
}

void LevelItemOutline::Pause(bool pause) {
  if (pause) {
    Stop();
  } else {
    DoIdle();
  }
}

void LevelItemOutline::OnDestroy() {
  if (_idleSequence && _idleSequence->IsActive()) _idleSequence->Kill(false);
  _idleSequence.reset();
}

}  // namespace game
