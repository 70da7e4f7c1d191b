/*
 * Plays a pooled shine as one sequence: it bounces in, holds, bounces out and returns itself to
 * the pool.
 */
#include "game/level/vfx/shine_vfx_service.h"

#include "game/core/class_extensions.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"

namespace game {

ShineVFXService::ShineVFXService(std::shared_ptr<ShineVFXFactory> shineFactory)
    : _shineFactory(ClassExtensions::ThrowIfNull(shineFactory)) {}

void ShineVFXService::PlayShineVFX(platform::Vector3 position, float scaleFactor) {
  // Without a factory, as after a default construction by a test double, nothing plays.
  if (!_shineFactory) return;
  ShineVFX& shine = _shineFactory->Create();
  auto& node = shine.transform();
  // The scale starts at 0 so that the first tween grows from nothing to scaleFactor.
  node.SetLocalScale({0.0f, 0.0f, 0.0f});
  node.SetPosition(position);
  auto sequence = platform::tween::Sequence::Create();
  auto in = platform::tween::ScaleTo(node, scaleFactor, kScaleInSeconds);
  in->SetEase(platform::tween::Ease::OutBounce);
  auto out = platform::tween::ScaleTo(node, 0.0f, kScaleOutSeconds);
  out->SetEase(platform::tween::Ease::InBounce);
  sequence->Append(in).AppendInterval(kHoldSeconds).Append(out);
  sequence->SetTarget(node);
  // The weak reference lets the callback skip a shine that was destroyed before the sequence
  // ended.
  sequence->OnComplete([ref = platform::Ref<ShineVFX>(&shine)] {
    if (ref) ref->DespawnIt();
  });
}

}  // namespace game
