#pragma once
// ParticleSystem: a small, deterministic emitter of short-lived particles on a scene object.
// ParticleSystemRenderer (particle_system_renderer.h) on the same object draws them.
//
//   auto& trail = star.AddComponent<ParticleSystem>();
//   trail.Main().startLifetime = 0.5f;
//   trail.Emission().rateOverTime = 40.0f;
//   trail.Play();                                     // this system and those on its descendants
//   trail.Stop(true, StopBehavior::StopEmitting);     // emitted particles finish their lives
//   trail.Clear();                                    // removes every live particle
//   trail.Simulate(1.0f);                             // fast-forward from a fresh start, then paused
//
// Implemented: main module (duration, loop, lifetime, speed, size, colour, max particles, local or
// world simulation space, play on awake), emission rate over time, circle and box shapes with scale
// and position, Play/Stop/Clear/Simulate with children, reading live particles.
// Not implemented: bursts, over-lifetime modules, gravity, collisions, sub-emitters, pausing by call.
//
// States: stopped (the start), playing, paused (after Simulate). A playing system advances every
// frame in the component update by the scaled frame time; a stopped one still ages and moves its
// live particles until none is left, but emits nothing; a paused one does not move at all until Play
// or another Simulate. Play on a stopped system starts a new cycle from time 0 with emission on; Play
// on a paused one resumes where it was. A non-looping system stops emitting at the end of its
// duration and reads as stopped once its last particle died.
//
// "With children" means every ParticleSystem on this object and its descendants, inactive ones
// included, each acting on its own state.
//
// Determinism: every random draw (emission point, direction) comes from the system's own generator,
// seeded by SetRandomSeed (kDefaultSeed by default). Simulate with restart reseeds it, so two restarts
// with the same settings give the same particles. Simulate(t) with fixed time steps moves in steps of
// kFixedTimeStep (the remainder last), so the result does not depend on how t was reached.
//
// Re-entrancy: nothing here raises events or calls back, so any call is safe at any time.
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "platform/particles/particle_modules.h"
#include "platform/scene/component.h"

namespace platform::particles {

class ParticleSystem : public scene::Component {
 public:
  static constexpr uint32_t kDefaultSeed = 0x9A57u;
  // A power of two, so whole steps add up to t without rounding.
  static constexpr float kFixedTimeStep = 1.0f / 64.0f;

  MainModule& Main() { return _main; }
  const MainModule& Main() const { return _main; }
  EmissionModule& Emission() { return _emission; }
  const EmissionModule& Emission() const { return _emission; }
  ShapeModule& Shape() { return _shape; }
  const ShapeModule& Shape() const { return _shape; }
  TextureSheetAnimationModule& TextureSheetAnimation() { return _textureSheetAnimation; }
  const TextureSheetAnimationModule& TextureSheetAnimation() const { return _textureSheetAnimation; }

  uint32_t RandomSeed() const { return _seed; }
  // Reseeds the generator at once.
  void SetRandomSeed(uint32_t seed);

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Advances by `t` seconds now and leaves the system paused. With `restart` the system first loses
  // its particles and starts a new cycle from time 0 with emission on and its seed restored; without
  // it, it goes on from its current state (a stopped system only ages its live particles).
  void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);

  bool IsPlaying() const { return _state == State::Playing; }
  bool IsPaused() const { return _state == State::Paused; }
  bool IsStopped() const { return _state == State::Stopped; }
  bool IsEmitting() const { return _emitting; }
  // Playing, paused, or stopped with particles still alive.
  bool IsAlive() const { return _state != State::Stopped || !_particles.empty(); }
  // Seconds into the current cycle.
  float Time() const { return _time; }
  size_t ParticleCount() const { return _particles.size(); }
  // Copies up to out.size() live particles, oldest first, and returns how many it copied.
  size_t GetParticles(std::span<Particle> out) const;
  const std::vector<Particle>& Particles() const { return _particles; }

 protected:
  void Start() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Paused };

  std::vector<ParticleSystem*> Family(bool withChildren);
  void PlaySelf();
  void StopSelf(StopBehavior behavior);
  void SimulateSelf(float t, bool restart, bool fixedTimeStep);
  void Restart();
  // One step of `dt` seconds: ages and moves live particles, emits, and ends a finished cycle.
  void Step(float dt);
  void Emit(float age);
  void EnforceCap();

  MainModule _main;
  EmissionModule _emission;
  ShapeModule _shape;
  TextureSheetAnimationModule _textureSheetAnimation;
  State _state = State::Stopped;
  bool _emitting = false;
  bool _toldBeforeStart = false;  // a Play, Stop or Simulate came first: play on awake stands down
  float _time = 0.0f;
  float _emissionDebt = 0.0f;  // fractional particles owed by the rate
  uint32_t _seed = kDefaultSeed;
  std::mt19937 _random{kDefaultSeed};
  std::vector<Particle> _particles;
};

}  // namespace platform::particles
