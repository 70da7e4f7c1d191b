/*
 * Takes a star from the pool, places it and builds one sequence that flies it, shrinks it, lets
 * its particles die out and resets it for reuse. The sequence is returned to the caller while its
 * callbacks hold the star only weakly. Icon, particles and trail are each optional, and a missing
 * one just leaves out its step.
 */
#include "game/level/vfx/floating_service.h"

#include "game/core/class_extensions.h"
#include "game/core/utils/engine/particle_system_extensions.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/trail_renderer.h"
#include "platform/scene/transform.h"
#include "platform/tween/path_tweener.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

FloatingService::FloatingService(std::shared_ptr<StarFloatingFactory> starFloatingFactory)
    : _starFloatingFactory(ClassExtensions::ThrowIfNull(starFloatingFactory)) {}

// Returns null without running the callback when there is no factory, as after the protected
// constructor.
std::shared_ptr<platform::tween::Sequence> FloatingService::PlayStar(platform::Vector3 start, platform::Vector3 target,
                                                                     std::function<void()> callback) {
  if (!_starFloatingFactory) return nullptr;
  auto& random = platform::tween::RandomSource::Shared();
  FloatingSpriteWithTrail& star = _starFloatingFactory->CreateStar();
  const float share = random.Range(kMinShare, kMaxShare);
  const float side = random.Range(0.0f, kMaxSideOffset);
  // From (0, 0) to (10, 4) with share 0.5 and side 1, the middle is (6, 2, 0). The side offset is
  // never negative, so it pushes towards larger x only.
  const platform::Vector3 middle{start.x + (target.x - start.x) * share + side, start.y + (target.y - start.y) * share,
                                 0.0f};
  auto& node = star.transform();
  node.SetPosition(start);
  // Clearing has to follow SetPosition, or the jump from the old place to the start could leave a
  // streak.
  star.ClearTrail();
  if (auto* particles = star.ParticleSystem()) ParticleSystemExtensions::PlayNow(*particles);

  platform::Ref<FloatingSpriteWithTrail> ref(&star);
  auto path = platform::tween::MoveAlongPath(node, {middle, target}, kFlightSeconds);
  path->SetEase(platform::tween::Ease::OutQuart);
  auto sequence = platform::tween::Sequence::Create();
  sequence->Append(path);
  if (auto* icon = star.Icon()) sequence->Join(platform::tween::ScaleTo(*icon, 0.0f, kFlightSeconds));
  if (auto* trailRenderer = star.TrailRenderer()) {
    platform::Ref<platform::scene::TrailRenderer> trailRef(trailRenderer);
    // The width is tweened through a getter and setter that check the weak reference, so a
    // destroyed trail renderer is not touched.
    auto trail = platform::tween::To([trailRef] { return trailRef ? trailRef->startWidth : 0.0f; },
                                     [trailRef](float width) {
                                       if (trailRef) trailRef->startWidth = width;
                                     },
                                     0.0f, kFlightSeconds);
    trail->SetTarget(*trailRenderer);
    sequence->Join(trail);
  }
  // Runs when the flight step ends, at 1.66 s; the linger after it brings the whole sequence to
  // 4.66 s.
  sequence->AppendCallback([ref] {
    if (!ref) return;
    if (auto* particles = ref->ParticleSystem()) particles->Stop(true);
  });
  sequence->AppendInterval(kLingerSeconds);
  sequence->SetTarget(node);
  sequence->OnComplete([ref, callback = std::move(callback)] {
    if (ref) {
      ref->DespawnIt();
      // The flight left the icon's scale and the trail's width at 0, so both are restored here for
      // the next use.
      if (auto* icon = ref->Icon()) icon->SetLocalScale({1.0f, 1.0f, 1.0f});
      if (auto* trail = ref->TrailRenderer()) trail->startWidth = ref->StartTrailSize;
      ref->ClearTrail();
      if (auto* particles = ref->ParticleSystem()) particles->Clear(true);
    }
    // Outside the star check, so on completion the callback runs even if the star is gone.
    if (callback) callback();
  });
  return sequence;
}

}  // namespace game
