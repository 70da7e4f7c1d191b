#pragma once
// Punches and shakes: a Vector3 value that swings about its start value through a row of offsets
// and comes back to it exactly.
//
//   using namespace platform::tween;
//   auto punch = Punch(getScale, setScale, {0.25f, 0.25f, 0.25f}, 0.2f);       // vibrato 10, elasticity 1
//   auto shake = Shake(getPos, setPos, 0.66f, {0.05f, 0.05f, 0.05f});          // vibrato 10, randomness 90
//   RandomSource seeded(7);
//   auto same = Shake(getPos, setPos, 0.66f, {0.05f, 0.05f, 0.05f}, 10, 90, true, ShakeRandomness::Full, &seeded);
//
// Shape. The tween plays n = max(2, round(vibrato * duration)) segments of equal time, moving
// linearly from one point to the next: start, start + offset 0, ..., start + offset n-2, start.
// - Punch: offset i = punch * (-1)^i * (1 - i/n), the backswings (odd i) scaled by the elasticity
//   (clamped to 0..1), so the value overshoots the way it was punched, then swings back ever less.
// - Shake: offset i = a direction in the x-y plane times strength (per axis) times (1 - i/n) when
//   fading out, or times 1. The first direction is random; each next one turns round (180 degrees)
//   and then by a random angle within +-randomness/2 (Full) or within +-randomness/20 (Harmonic, a
//   near back-and-forth). The z offset stays 0: the game is flat.
// Offsets are drawn when the tween is made, from the given generator or RandomSource::Shared(), so
// a seeded generator gives the same shake every run. The start value is read at the first update,
// as for every tween; the last update writes it back exactly.
//
// The ease is Linear by default; another ease reshapes the timing of the whole row. Loops, delay,
// target, stopping and rewind are those of every tween (tween.h): Rewind writes the start value.
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/vector.h"
#include "platform/tween/random_source.h"
#include "platform/tween/tween.h"

namespace platform::tween {

enum class ShakeRandomness {
  Full,      // each direction turns round by a random angle within +-randomness/2
  Harmonic,  // each direction turns round with only a small jitter
};

class VibrationTweener final : public Tween {
  struct Passkey {
    explicit Passkey() = default;
  };

 public:
  // Throws ArgumentNullException for a missing getter or setter, ArgumentException for a negative
  // or non-finite duration, InvalidOperationException when no tween system exists.
  static std::shared_ptr<VibrationTweener> Create(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                                  std::vector<Vector3> offsets, float duration);
  VibrationTweener(Passkey, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                   std::vector<Vector3> offsets, double duration);

  // The offsets between the start and the return to it; there is one segment more than offsets.
  const std::vector<Vector3>& Offsets() const { return _offsets; }
  int Segments() const { return static_cast<int>(_offsets.size()) + 1; }
  const Vector3& StartValue() const { return _start; }

 protected:
  void DoStartup() override;
  bool DoGoto(double previous, double position, Callbacks callbacks) override;
  void DoRewind() override;
  void DoRelease() override;

 private:
  std::function<Vector3()> _getter;
  std::function<void(Vector3)> _setter;
  std::vector<Vector3> _offsets;
  Vector3 _start;
};

// n = max(2, round(vibrato * duration)).
int VibrationSegments(int vibrato, float duration);
std::vector<Vector3> PunchOffsets(Vector3 punch, int segments, float elasticity);
std::vector<Vector3> ShakeOffsets(Vector3 strength, int segments, float randomness, bool fadeOut,
                                  ShakeRandomness mode, RandomSource& random);

std::shared_ptr<VibrationTweener> Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                        Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
std::shared_ptr<VibrationTweener> Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                        float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                                        bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full,
                                        RandomSource* random = nullptr);

}  // namespace platform::tween
