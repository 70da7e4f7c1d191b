#pragma once
// UIParticleSystemExtended: draws the particles of the ParticleSystem on its object as quads of the
// canvas UI, so particle effects in view templates sort and fade with the rest of the UI. It runs
// the simulation itself, at most Fps steps a second of unscaled time, and rebuilds its quads after
// each step.
//
//   auto& system = spark.AddComponent<ParticleSystem>();
//   auto& ui = spark.AddComponent<UIParticleSystemExtended>();   // the system's own renderer goes off
//   ui.SetSprite(star);            // none: plain white quads
//   ui.SetFps(30.0f);              // clamped to 1..60
//
// Steps: in the late update when fixedTime (the default), else in the update. Nothing is simulated or
// drawn while the object is inactive or the nearest canvas group above has alpha 0 or less (no group
// counts as visible). A step simulates the accumulated time without children, without restart and
// with fixed time steps. The particle cap is min(the system's, 100). A sprite changed since the
// last step re-initialises the drawer at the next step. With CheckStopAction, the end of a
// non-looping cycle applies the main module's stop action: None goes on, Disable deactivates the
// object, Destroy destroys it (neither counts as a step), Callback throws NotSupportedException.
// Each particle is a square of its size about its position, turned by its rotation, its UVs the
// sprite's, or a tile of the texture sheet when that module is on. Never a raycast target.
// Without a ParticleSystem on its object it disables itself when it awakes. Main thread only.
#include <array>
#include <memory>
#include <vector>

#include "platform/base/ref.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/graphic.h"
#include "platform/particles/particle_modules.h"
#include "platform/render/renderer.h"

namespace platform::scene {
class Sprite;
}

namespace platform::particles {

class ParticleSystem;

class UIParticleSystemExtended : public gui::Graphic {
 public:
  static constexpr float kDefaultFps = 15.0f;
  static constexpr int kMaxParticles = 100;

  UIParticleSystemExtended();

  bool fixedTime = true;
  bool CheckStopAction = false;

  float Fps() const { return _fps; }
  // Takes effect at the next Initialize (or step), as a new particle system would.
  void SetFps(float fps) {
    _fps = fps;
    _initialized = false;
  }
  const std::shared_ptr<scene::Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<scene::Sprite> sprite) { _sprite = std::move(sprite); }
  // Particles never take taps, whatever the raycast flag says.
  bool Contains(Vector2) const override { return false; }

  // Caches, caps the system and prepares the buffers; false without a particle system.
  bool Initialize();
  // Adds the frame's unscaled time; a step when a whole tick has gathered.
  bool Simulate(float unscaledDelta);
  // The quads of the live particles, four vertices each, in the node's canvas units.
  void PopulateMesh();

  bool IsVisible() const;
  float Tick() const { return _tick; }
  int Steps() const { return _steps; }
  int Rebuilds() const { return _rebuilds; }
  const std::vector<render::Vertex>& Vertices() const { return _vertices; }
  std::array<float, 4> ImageUV() const { return _imageUV; }

  void Draw(const gui::GraphicDrawContext& context) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void FindCanvasGroup();
  void Step();
  void Quad(const Particle& particle, bool localSpace);

  float _fps = kDefaultFps;
  Ref<gui::CanvasGroup> _canvasGroup;
  Ref<ParticleSystem> _particleSystem;
  std::vector<Particle> _particles;
  std::vector<render::Vertex> _vertices;
  std::array<float, 4> _imageUV{0.0f, 0.0f, 1.0f, 1.0f};
  int _textureSheetAnimationFrames = 0;
  Vector2 _textureSheetAnimationFrameSize;
  std::shared_ptr<scene::Sprite> _sprite;
  std::shared_ptr<scene::Sprite> _currentSprite;
  float _tick = 1.0f / kDefaultFps;
  float _delta = 0.0f;
  bool _initialized = false;
  bool _dirty = false;
  int _steps = 0;
  int _rebuilds = 0;
};

}  // namespace platform::particles
