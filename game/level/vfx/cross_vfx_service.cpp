/*
 * Builds the two cross effects as tweens over pooled objects. Both play methods go through Spawn,
 * which gives a pooled cross a known starting state, and then hand its return to the pool to a
 * completion callback. Only the bar variant records its cross in the weak last-cross slot;
 * LastCrossVFX reads that slot and ShakeLastCross acts through it. Callbacks hold weak references,
 * since they run long after the method has returned.
 */
#include "game/level/vfx/cross_vfx_service.h"

#include <algorithm>
#include <cctype>

#include "game/core/class_extensions.h"
#include "platform/gui/image.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/gui_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/transform_tweens.h"

namespace game {

namespace {

// Empty text counts as blank too, because all_of is true on an empty range. The unsigned char
// parameter matters: isspace is undefined for negative char values, which UTF-8 bytes can give.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void SetAlpha(platform::gui::Image* image, float alpha) {
  if (!image) return;
  auto color = image->Color();
  color.a = alpha;
  image->SetColor(color);
}

}  // namespace

CrossVFXService::CrossVFXService(std::shared_ptr<IFloatingUIService> floatingUIService,
                                 std::shared_ptr<ShakeVFXService> shakeVFXService,
                                 std::shared_ptr<CrossVFXFactory> crossFactory)
    : _floatingUIService(ClassExtensions::ThrowIfNull(floatingUIService)),
      _shakeVFXService(ClassExtensions::ThrowIfNull(shakeVFXService)),
      _crossFactory(ClassExtensions::ThrowIfNull(crossFactory)) {}

// Old tweens on the root are killed before any state is written, or they could overwrite the new
// scale. Only z is replaced: (3, 2, 7) becomes (3, 2, -5). Bar and track start invisible, so a
// miss cross shows none; PlayCrossBarVFX fades them in.
CrossVFX& CrossVFXService::Spawn(platform::Vector3 point) {
  CrossVFX& vfx = _crossFactory->Create();
  auto& node = vfx.transform();
  platform::tween::KillTweensOf(node);
  node.SetLocalScale({0.0f, 0.0f, 0.0f});
  node.SetPosition({point.x, point.y, kCrossZ});
  SetAlpha(vfx.cross(), 1.0f);
  SetAlpha(vfx.bar(), 0.0f);
  SetAlpha(vfx.barBack(), 0.0f);
  return vfx;
}

void CrossVFXService::PlayCrossVFX(platform::Vector3 point, float scale, const std::string& text) {
  if (!_crossFactory) return;
  CrossVFX& vfx = Spawn(point);
  // A pooled copy that was the last block cross is that no more.
  if (_lastCrossVFX.Get() == &vfx) _lastCrossVFX = nullptr;
  platform::Ref<CrossVFX> ref(&vfx);
  platform::tween::ScaleTo(vfx.transform(), scale, kScaleInSeconds);
  if (auto* cross = vfx.cross()) {
    auto fade = platform::tween::FadeTo(*cross, 0.0f, kFadeSeconds);
    // The delay lets the scale-in end first: it is done at 0.16 s, the fade runs from 0.33 s to
    // 0.99 s, and then the cross is returned.
    fade->SetDelay(kFadeDelaySeconds);
    fade->OnComplete([ref] {
      if (ref) ref->DespawnIt();
    });
  } else {
    vfx.DespawnIt();
  }
  if (!IsBlank(text)) _floatingUIService->PlayPenaltyTextVFX(vfx.transform().Position(), text);
}

void CrossVFXService::PlayCrossBarVFX(platform::Vector3 point, float scale, float duration) {
  if (!_crossFactory) return;
  CrossVFX& vfx = Spawn(point);
  _lastCrossVFX = &vfx;
  auto* cross = vfx.cross();
  auto* bar = vfx.bar();
  // The drain leaves the fill at 0, so a reused bar has to be filled again before it is shown.
  if (bar) bar->SetFillAmount(1.0f);
  auto sequence = platform::tween::Sequence::Create();
  // Append starts a new step and Join runs beside the last one. With a duration of 2, scale and
  // fade-in take 0 to 0.16 s, the drain lasts until 2.16 s and the fade-out until 2.49 s.
  sequence->Append(platform::tween::ScaleTo(vfx.transform(), scale, kScaleInSeconds));
  if (bar) {
    sequence->Join(platform::tween::FadeTo(*bar, 1.0f, kScaleInSeconds));
    if (auto* back = vfx.barBack()) sequence->Join(platform::tween::FadeTo(*back, 1.0f, kScaleInSeconds));
    auto drain = platform::tween::FillTo(*bar, 0.0f, duration);
    drain->SetEase(platform::tween::Ease::Linear);
    sequence->Append(drain);
  } else {
    // Without a bar the wait takes the drain's place, so the cross still stays for the whole
    // duration.
    sequence->AppendInterval(duration);
  }
  if (cross) sequence->Append(platform::tween::FadeTo(*cross, 0.0f, kBarFadeOutSeconds));
  if (bar) {
    // Join would attach to the drain if there were no cross fade before it, and the bar would fade
    // while draining; hence Append in that case.
    if (cross) {
      sequence->Join(platform::tween::FadeTo(*bar, 0.0f, kBarFadeOutSeconds));
    } else {
      sequence->Append(platform::tween::FadeTo(*bar, 0.0f, kBarFadeOutSeconds));
    }
    if (auto* back = vfx.barBack()) sequence->Join(platform::tween::FadeTo(*back, 0.0f, kBarFadeOutSeconds));
  }
  // Targeting the root lets KillTweensOf in Spawn find this sequence.
  sequence->SetTarget(vfx.transform());
  // Each block cross returns itself, also when a newer block took the last-cross slot meanwhile.
  sequence->OnComplete([ref = platform::Ref<CrossVFX>(&vfx)] {
    if (ref) ref->DespawnIt();
  });
}

// The weak reference covers a destroyed cross, IsSpawned one that still exists but is back in the
// pool.
CrossVFX* CrossVFXService::LastCrossVFX() const {
  auto* vfx = _lastCrossVFX.Get();
  return vfx && vfx->IsSpawned() ? vfx : nullptr;
}

void CrossVFXService::ShakeLastCross() {
  auto* vfx = LastCrossVFX();
  if (!vfx || !vfx->cross() || !_shakeVFXService) return;
  // The shake rewinds the tweens of its target, so it gets the cross image's transform and not the
  // root that carries the block's sequence.
  _shakeVFXService->ShakeTransform(vfx->cross()->transform(), /*isWorld=*/false, /*useVibration=*/true);
}

}  // namespace game
