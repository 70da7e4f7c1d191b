/*
 * Places an arrow next to an item, pops it in by scaling and then lets it bob until it is stopped.
 * The pop-in and the shrink share one tween handle, so starting either one cancels the other; the
 * bob has its own handle and is created only when the pop-in completes.
 */
#include "game/level/gradients/arrow_vfx.h"

#include "game/level/items/level_item.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

// Inactive children are searched too, since the arrow is hidden between hints.
platform::scene::SpriteRenderer* ArrowVFX::Renderer() const {
  return gameObject().GetComponentInChildren<platform::scene::SpriteRenderer>(/*includeInactive=*/true);
}

void ArrowVFX::Awake() {
  if (auto* renderer = Renderer(); renderer && renderer->sprite()) _rendererSize = renderer->sprite()->Size();
  if (auto* renderer = Renderer()) renderer->SetSortingOrder(kSortingOrder);
}

void ArrowVFX::KillIdle() {
  if (_scaleIn && _scaleIn->IsActive()) _scaleIn->Kill(false);
  if (_idleSequence && _idleSequence->IsActive()) _idleSequence->Kill(false);
  _scaleIn.reset();
  _idleSequence.reset();
}

void ArrowVFX::DoIdle(const LevelItem& target) {
  KillIdle();
  // An arrow made hidden wakes only when first shown: its size is read here then.
  if (_rendererSize.y == 0.0f) Awake();
  const platform::Vector3 itemPosition = target.transform().Position();
  float h = 0.0f;
  // An item without a renderer or sprite counts as having no height, so the arrow is placed from
  // its centre.
  if (auto* renderer = target.spriteRenderer.Get(); renderer && renderer->sprite()) {
    h = renderer->sprite()->Size().y * target.transform().LocalScale().y;
  }
  const float a = _rendererSize.y;
  // With the item at y = -5, h = 1 and a = 0.8, resting is -4.09 and start is -3.89, which is
  // under the limit, so the arrow stays above. With the item at y = 0, start is 1.11, so the lower
  // branch applies: resting becomes -0.89 and start -1.09.
  float resting = itemPosition.y + h / 2.0f + a / 2.0f + 0.01f;
  float start = resting + a / 4.0f;
  float vertical = 1.0f;
  auto* renderer = Renderer();
  if (start - kBelowLimit >= 0.0f) {
    if (renderer) renderer->transform().SetLocalScale({1.0f, -1.0f, 1.0f});
    resting = itemPosition.y - h / 2.0f - a / 2.0f + 0.01f;
    start = resting - a / 4.0f;
    vertical = -1.0f;
  } else if (renderer) {
    renderer->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  auto& node = transform();
  // Scale and position are set before activation, so the arrow never appears at full size in its
  // previous place.
  node.SetLocalScale({0.0f, 0.0f, 0.0f});
  node.SetLocalPosition({itemPosition.x, start, 0.0f});
  gameObject().SetActive(true);
  _scaleIn = platform::tween::ScaleTo(node, platform::Vector3{1.0f, vertical, 1.0f}, kScaleSeconds);
  // The position is captured by value, so the arrow does not follow an item that moves later.
  _scaleIn->OnComplete([self = platform::Ref<ArrowVFX>(this), resting, x = itemPosition.x] {
    if (!self) return;
    auto bob = platform::tween::LocalMoveTo(self->transform(), {x, resting, 0.0f}, kBobSeconds);
    bob->SetEase(platform::tween::Ease::InOutSine);
    bob->SetLoops(-1, platform::tween::LoopType::Yoyo);
    self->_idleSequence = bob;
  });
}

void ArrowVFX::Stop() {
  if (_scaleIn && _scaleIn->IsActive()) _scaleIn->Kill(false);
  _scaleIn = platform::tween::ScaleTo(transform(), 0.0f, kScaleSeconds);
  _scaleIn->OnComplete([self = platform::Ref<ArrowVFX>(this)] {
    if (!self) return;
    if (self->_idleSequence && self->_idleSequence->IsActive()) self->_idleSequence->Kill(false);
    self->_idleSequence.reset();
    self->gameObject().SetActive(false);
  });
}

void ArrowVFX::OnDestroy() { KillIdle(); }

}  // namespace game
