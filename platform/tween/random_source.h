#pragma once
// RandomSource: the seeded generator behind every random draw of effects (shake directions, random
// picks), so a test that seeds it sees the same effect every run.
//
//   platform::tween::RandomSource random(42);
//   float angle = random.Range(0.0f, 360.0f);          // [0, 360)
//   int index = random.Range(0, 5);                     // [0, 5): the upper bound is excluded
//   RandomSource::Shared().SetSeed(7);                  // the generator used when none is given
//
// Shared() lives for the whole process and starts from kDefaultSeed. Main thread only: the shared
// generator is not locked.
#include <cstdint>
#include <random>

namespace platform::tween {

class RandomSource {
 public:
  static constexpr uint64_t kDefaultSeed = 0x5EEDu;

  explicit RandomSource(uint64_t seed = kDefaultSeed) : _engine(seed) {}

  static RandomSource& Shared();

  void SetSeed(uint64_t seed) { _engine.seed(seed); }
  // A float in [min, max); min when the range is empty or reversed.
  float Range(float min, float max);
  // An int in [min, maxExclusive); min when the range is empty or reversed.
  int Range(int min, int maxExclusive);

 private:
  std::mt19937_64 _engine;
};

}  // namespace platform::tween
