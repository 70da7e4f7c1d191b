/*
 * Simulates particles by repeated calls to Step, which trims, ages, moves, removes and then emits.
 * Update drives it with frame time and SimulateSelf with a requested span, so both share the same
 * rules. The public calls gather the systems concerned through Family and apply the matching
 * per-system method to each. Emission is tracked apart from the play state: a system can be
 * playing with emission over while its last particles die, and Step then stops it.
 */
#include "platform/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/app/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace platform::particles {

namespace {
constexpr float kMinimumDuration = 0.001f;

float Uniform(std::mt19937& random) { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random); }
}  // namespace

void ParticleSystem::SetRandomSeed(uint32_t seed) {
  _seed = seed;
  _random.seed(seed);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren) return {this};
  return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  for (ParticleSystem* system : Family(withChildren)) system->StopSelf(behavior);
}

// Only the particles go: cycle time, emission debt and state carry on, and a Clear before Start
// does not cancel play on awake.
void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) system->_particles.clear();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
  for (ParticleSystem* system : Family(withChildren)) system->SimulateSelf(t, restart, fixedTimeStep);
}

size_t ParticleSystem::GetParticles(std::span<Particle> out) const {
  const size_t count = std::min(out.size(), _particles.size());
  std::copy_n(_particles.begin(), count, out.begin());
  return count;
}

void ParticleSystem::Start() {
  if (_main.playOnAwake && !_toldBeforeStart && _state == State::Stopped) PlaySelf();
}

void ParticleSystem::Update() {
  if (_state == State::Playing || (_state == State::Stopped && !_particles.empty())) Step(app::Time::DeltaTime());
}

void ParticleSystem::PlaySelf() {
  _toldBeforeStart = true;
  if (_state == State::Playing) return;
  // A paused system skips this block, so it resumes with its time, debt and emission flag
  // untouched.
  if (_state == State::Stopped) {
    // A new cycle; particles still alive from the last one live on.
    _time = 0.0f;
    _emissionDebt = 0.0f;
    _emitting = true;
  }
  _state = State::Playing;
}

void ParticleSystem::StopSelf(StopBehavior behavior) {
  _toldBeforeStart = true;
  _state = State::Stopped;
  _emitting = false;
  if (behavior == StopBehavior::StopEmittingAndClear) _particles.clear();
}

void ParticleSystem::SimulateSelf(float t, bool restart, bool fixedTimeStep) {
  _toldBeforeStart = true;
  if (restart) Restart();
  t = std::max(t, 0.0f);
  if (fixedTimeStep) {
    // Whole steps are counted, not subtracted, so rounding never adds or loses a step.
    const auto steps = static_cast<int64_t>(std::floor(t / kFixedTimeStep));
    for (int64_t i = 0; i < steps; ++i) Step(kFixedTimeStep);
    const float rest = t - static_cast<float>(steps) * kFixedTimeStep;
    // A rest below a microsecond is rounding of t / kFixedTimeStep, not time.
    if (rest > 1e-6f) Step(rest);
  } else {
    Step(t);
  }
  // Set after the steps because Step may have switched a playing system to Stopped; Simulate ends
  // paused either way.
  _state = State::Paused;
}

void ParticleSystem::Restart() {
  _particles.clear();
  _time = 0.0f;
  _emissionDebt = 0.0f;
  _emitting = true;
  _random.seed(_seed);
}

void ParticleSystem::Step(float dt) {
  EnforceCap();
  // Besides refusing to run backwards, this keeps the upper bound of the clamp below from falling
  // under its lower bound of 0.
  dt = std::max(dt, 0.0f);
  for (Particle& p : _particles) {
    p.remainingLifetime -= dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

  if (_emitting) {
    const float duration = std::max(_main.duration, kMinimumDuration);
    // A non-looping cycle emits only for the part of the step that lies inside its duration. With
    // duration 5, time 4.75 and dt 0.5, the window is 0.25 s; a duration lowered below the current
    // time gives 0.
    const float window = _main.loop ? dt : std::clamp(duration - _time, 0.0f, dt);
    const float rate = _emission.enabled ? std::max(_emission.rateOverTime, 0.0f) : 0.0f;
    if (rate > 0.0f) {
      const float before = _emissionDebt;
      // The fraction left over is carried to the next step, so the rate holds at any frame length.
      // With debt 0.5, rate 10 and a window of 0.25 s the debt reaches 3.0: three particles, due
      // at 0.05, 0.15 and 0.25 s, and nothing carried.
      _emissionDebt += rate * window;
      const float whole = std::floor(_emissionDebt);
      _emissionDebt -= whole;
      for (int k = 1; k <= static_cast<int>(whole); ++k) {
        // The k-th particle of the step was due when the debt crossed k; it has aged since.
        const float bornAt = (static_cast<float>(k) - before) / rate;
        Emit(std::max(dt - bornAt, 0.0f));
      }
    }
    _time += dt;
    if (_main.loop) {
      // Keeps the overshoot, so a loop loses no time at the wrap.
      _time = std::fmod(_time, duration);
    } else if (_time >= duration) {
      _time = duration;
      _emitting = false;
    }
  }
  if (_state == State::Playing && !_emitting && _particles.empty()) _state = State::Stopped;
}

void ParticleSystem::Emit(float age) {
  const float lifetime = _main.startLifetime;
  // A particle that would already be dead is skipped, as is one over the cap. Both return before
  // any random draw, so changing the cap or lifetime can shift the random sequence for later
  // particles.
  if (static_cast<int>(_particles.size()) >= std::max(_main.maxParticles, 0) || age >= lifetime) return;

  Vector2 point;
  Vector2 direction;
  if (_shape.shapeType == ShapeType::Circle) {
    const float angle = Uniform(_random) * 2.0f * std::numbers::pi_v<float>;
    // The square root spreads points evenly over the area: a draw of 0.25 gives half the radius,
    // and that inner circle holds a quarter of the area. Without it they would crowd the centre.
    const float radius = _shape.radius * std::sqrt(Uniform(_random));
    direction = {std::cos(angle), std::sin(angle)};
    point = {direction.x * radius * _shape.scale.x, direction.y * radius * _shape.scale.y};
  } else {
    point = {(Uniform(_random) - 0.5f) * _shape.scale.x, (Uniform(_random) - 0.5f) * _shape.scale.y};
    direction = {0.0f, 1.0f};
  }
  point += _shape.position.XY();

  Particle p;
  p.startSize = _main.startSize;
  p.startColor = _main.startColor;
  p.startLifetime = lifetime;
  p.remainingLifetime = lifetime - age;
  if (_main.simulationSpace == SimulationSpace::World) {
    const scene::Transform& node = transform();
    const Vector2 at = node.TransformPoint(point);
    p.position = Vector3(at.x, at.y, node.Position().z);
    // Normalizing after the transform keeps the node's scale out of the speed.
    p.velocity = node.WorldMatrix().ApplyVector(direction).Normalized() * _main.startSpeed;
  } else {
    p.position = Vector3(point.x, point.y, _shape.position.z);
    p.velocity = direction * _main.startSpeed;
  }
  // Moves the particle along by the time since it was due, so one long step leaves a spaced trail
  // instead of a clump at the emitter.
  p.position += p.velocity * age;
  _particles.push_back(p);
}

void ParticleSystem::EnforceCap() {
  const auto cap = static_cast<size_t>(std::max(_main.maxParticles, 0));
  // Emit appends and the removal in Step keeps order, so the front holds the oldest particles.
  if (_particles.size() > cap) _particles.erase(_particles.begin(), _particles.begin() + (_particles.size() - cap));
}

}  // namespace platform::particles
