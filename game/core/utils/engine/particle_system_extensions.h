#pragma once
// ParticleSystemExtensions: the game's shortcuts on particle systems.
//
//   ParticleSystemExtensions::PlayNow(star.trail);   // a fresh burst, the old particles fade out
//
// - PlayNow(system): stops the emission of the system and its children (particles already emitted
//   live on), then plays the system and its children, so each starts a new cycle from time 0 even
//   when it was playing.
namespace platform::particles {
class ParticleSystem;
}

namespace game {

class ParticleSystemExtensions {
 public:
  static void PlayNow(platform::particles::ParticleSystem& system);
};

}  // namespace game
