/*
 * Advances a ParticleSystem in throttled steps and turns its particles into quads for the canvas.
 * Update or LateUpdate, whichever fixedTime selects, calls Step; when Simulate reports a step,
 * PopulateMesh rebuilds the vertices. Draw only converts the stored vertices to triangles, so the
 * same mesh serves until the next rebuild. Simulate runs Initialize by itself whenever
 * _initialized is false.
 */
#include "platform/particles/ui_particle_system_extended.h"

#include <algorithm>
#include <cmath>

#include "platform/app/time.h"
#include "platform/base/exceptions.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/particle_system_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite.h"

namespace platform::particles {

namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

UIParticleSystemExtended::UIParticleSystemExtended() { _raycastTarget = false; }

void UIParticleSystemExtended::Awake() {
  FindCanvasGroup();
  if (!Initialize()) SetEnabled(false);
}

void UIParticleSystemExtended::OnDisable() { _canvasGroup = nullptr; }

void UIParticleSystemExtended::OnTransformParentChanged() { FindCanvasGroup(); }

// The search starts at the parent, so a group on this object itself is not considered. Clearing
// first means a node moved out from under its group ends up with none.
void UIParticleSystemExtended::FindCanvasGroup() {
  _canvasGroup = nullptr;
  for (scene::Transform* node = transform().Parent(); node; node = node->Parent()) {
    if (auto* group = node->gameObject().GetComponent<gui::CanvasGroup>()) {
      _canvasGroup = group;
      return;
    }
  }
}

bool UIParticleSystemExtended::IsVisible() const {
  if (!gameObject().ActiveInHierarchy()) return false;
  const gui::CanvasGroup* group = _canvasGroup.Get();
  return !group || group->Alpha() > 0.0f;
}

// The first block runs only while _initialized is false; the rest runs on each call, so calling
// again resizes the particle buffer and re-reads the sheet's tile counts.
bool UIParticleSystemExtended::Initialize() {
  _raycastTarget = false;
  if (!_initialized) {
    // The clamp also rules out a division by zero. Starting _delta at a full tick makes the next
    // Simulate step at once instead of waiting for a tick to gather.
    _tick = _delta = 1.0f / std::clamp(_fps, 1.0f, 60.0f);
    _particleSystem = gameObject().GetComponent<ParticleSystem>();
    ParticleSystem* system = _particleSystem.Get();
    if (!system) return false;
    // The cap is written into the system's own settings, so it limits emission as well as drawing.
    system->Main().maxParticles = std::min(system->Main().maxParticles, kMaxParticles);
    // This drawer takes the place of the system's own.
    if (auto* renderer = gameObject().GetComponent<ParticleSystemRenderer>()) renderer->SetEnabled(false);
    _currentSprite = _sprite;
    _particles.clear();
    _initialized = true;
  }
  ParticleSystem* system = _particleSystem.Get();
  if (!system) return false;
  // A negative maximum gives an empty buffer, not a huge size after the cast.
  _particles.assign(static_cast<size_t>(std::max(system->Main().maxParticles, 0)), Particle{});
  _imageUV = {0.0f, 0.0f, 1.0f, 1.0f};
  const TextureSheetAnimationModule& sheet = system->TextureSheetAnimation();
  _textureSheetAnimationFrames = 0;
  _textureSheetAnimationFrameSize = {0.0f, 0.0f};
  if (sheet.enabled && sheet.tilesX > 0 && sheet.tilesY > 0) {
    _textureSheetAnimationFrames = sheet.tilesX * sheet.tilesY;
    // A 4 x 2 sheet has 8 frames, each 0.25 wide and 0.5 high in UV units.
    _textureSheetAnimationFrameSize = {1.0f / static_cast<float>(sheet.tilesX), 1.0f / static_cast<float>(sheet.tilesY)};
  }
  return true;
}

bool UIParticleSystemExtended::Simulate(float unscaledDelta) {
  if (!_initialized && !Initialize()) return false;
  ParticleSystem* system = _particleSystem.Get();
  if (!system) return false;
  _delta += unscaledDelta;
  if (_delta < _tick) return false;
  // All the gathered time goes into one step and no remainder is carried over. At 15 fps the tick
  // is about 0.067 s, so from an empty _delta, frames of 0.05 s give nothing, then one step of
  // 0.10 s.
  const float d = _delta;
  _delta = 0.0f;
  // This call leaves the system paused, which keeps its own Update from advancing the particles a
  // second time.
  system->Simulate(d, false, false, true);
  _dirty = true;
  // Time() is read after the advance, so the test compares this step with what is left of the
  // cycle: with duration 5, time 4.95 and d 0.1, 0.1 > 0.05 applies the action.
  if (CheckStopAction && !system->Main().loop && d > system->Main().duration - system->Time()) {
    switch (system->Main().stopAction) {
      case StopAction::None:
        break;
      case StopAction::Disable:
        gameObject().SetActive(false);
        return false;
      case StopAction::Destroy:
        scene::Destroy(gameObject());
        return false;
      case StopAction::Callback:
        throw NotSupportedException("UIParticleSystemExtended: the callback stop action");
      default:
        throw std::out_of_range("UIParticleSystemExtended: unknown stop action");
    }
  }
  ++_steps;
  return true;
}

void UIParticleSystemExtended::Step() {
  if (!Simulate(app::Time::UnscaledDeltaTime())) return;
  // A new sprite (the material's texture) since the last step: start over with it.
  if (_sprite != _currentSprite) {
    // Clearing the flag makes Initialize copy _sprite to _currentSprite; otherwise the two would
    // still differ at the next step. It has to come before PopulateMesh, since Initialize also
    // blanks the particle buffer.
    _initialized = false;
    Initialize();
  }
  PopulateMesh();
}

void UIParticleSystemExtended::Update() {
  // Frames spent invisible never reach Simulate, so their time is not gathered and the effect goes
  // on from where it stood.
  if (!IsVisible() || fixedTime) return;
  Step();
}

void UIParticleSystemExtended::LateUpdate() {
  if (!IsVisible() || !fixedTime) return;
  Step();
}

void UIParticleSystemExtended::PopulateMesh() {
  // Emptied before the early return, so a missing system or a hidden object leaves no old quads
  // for Draw.
  _vertices.clear();
  ++_rebuilds;
  _dirty = false;
  ParticleSystem* system = _particleSystem.Get();
  if (!system || !IsVisible() || _particles.empty()) return;
  // Only the first count entries are fresh; the buffer may hold older particles after them.
  const size_t count = system->GetParticles(std::span<Particle>(_particles));
  const bool localSpace = system->Main().simulationSpace == SimulationSpace::Local;
  for (size_t i = 0; i < count; ++i) Quad(_particles[i], localSpace);
}

void UIParticleSystemExtended::Quad(const Particle& particle, bool localSpace) {
  Vector2 p{particle.position.x, particle.position.y};
  // Vertices are in this node's space, so world-space positions are brought back into it. Size and
  // rotation are used as they are.
  if (!localSpace) p = transform().InverseTransformPoint(p);
  const float r = particle.rotation;
  const platform::Color color = particle.CurrentColor();
  const float s = particle.CurrentSize();

  std::array<float, 4> uv = _imageUV;
  const TextureSheetAnimationModule& sheet = _particleSystem->TextureSheetAnimation();
  if (sheet.enabled && _textureSheetAnimationFrames > 0) {
    const float life = particle.startLifetime > 0.0f ? particle.remainingLifetime / particle.startLifetime : 0.0f;
    const float f = 1.0f - life;
    const float cycles = f * sheet.cycleCount;
    // The fraction of the cycle restarts at each whole number: with cycleCount 2, a particle three
    // quarters through its life has cycles 1.5 and phase 0.5.
    const float phase = std::clamp(cycles - std::floor(cycles), 0.0f, 1.0f);
    int frame = 0;
    if (sheet.animation == SheetAnimation::WholeSheet) {
      frame = static_cast<int>(std::floor(phase * static_cast<float>(_textureSheetAnimationFrames)));
    } else if (sheet.animation == SheetAnimation::SingleRow) {
      frame = static_cast<int>(std::floor(phase * static_cast<float>(sheet.tilesX))) + sheet.rowIndex * sheet.tilesX;
    }
    // Wraps a row index beyond the sheet: on 4 x 2 tiles, row 3 starts at frame 12, which becomes
    // frame 4, the start of row 1.
    frame %= _textureSheetAnimationFrames;
    const Vector2 size = _textureSheetAnimationFrameSize;
    uv[0] = size.x * static_cast<float>(frame % sheet.tilesX);
    // Frames count from the top row while v runs upwards, hence the flip. On a 4 x 2 sheet, frame
    // 4 gets u from 0 to 0.25 and v from 0 to 0.5.
    uv[1] = 1.0f - (size.y + size.y * static_cast<float>(frame / sheet.tilesX));
    uv[2] = uv[0] + size.x;
    uv[3] = uv[1] + size.y;
  }

  const float h = s * 0.5f;
  // The minus sign makes a positive rotation turn the quad from +y towards +x.
  const float a = r * (-kPi / 180.0f);
  std::array<Vector2, 4> corners;
  if (a == 0.0f) {
    corners = {Vector2{p.x - h, p.y - h}, Vector2{p.x - h, p.y + h}, Vector2{p.x + h, p.y + h}, Vector2{p.x + h, p.y - h}};
  } else {
    // (A, B) is half the quad's turned x axis and (C, D) half its turned y axis. Adding or
    // subtracting them gives the corners in the same order as the unrotated branch, which the uvs
    // below rely on.
    const float A = std::cos(a) * h, B = std::sin(a) * h;
    const float C = std::cos(a + kPi / 2.0f) * h, D = std::sin(a + kPi / 2.0f) * h;
    corners = {Vector2{p.x - A - C, p.y - B - D}, Vector2{p.x - A + C, p.y - B + D}, Vector2{p.x + A + C, p.y + B + D},
               Vector2{p.x + A - C, p.y + B - D}};
  }
  const std::array<Vector2, 4> uvs = {Vector2{uv[0], uv[1]}, Vector2{uv[0], uv[3]}, Vector2{uv[2], uv[3]},
                                      Vector2{uv[2], uv[1]}};
  for (size_t i = 0; i < 4; ++i) _vertices.push_back({corners[i], color, uvs[i]});
}

void UIParticleSystemExtended::Draw(const gui::GraphicDrawContext& context) {
  if (_vertices.empty()) return;
  const render::Texture* texture = nullptr;
  // Uses _currentSprite rather than _sprite, so a newly set sprite shows only once a step has
  // taken it up. Without a texture the pointer stays null.
  if (_currentSprite && _currentSprite->EnsureTexture(context.renderer)) texture = _currentSprite->Texture().get();
  std::vector<render::Vertex> screen;
  screen.reserve(_vertices.size() / 4 * 6);
  // Texture v runs downwards; the quads' v upwards.
  auto put = [&](const render::Vertex& v) {
    screen.push_back({context.toScreen.Apply(v.position), context.Tint(v.color), {v.uv.x, 1.0f - v.uv.y}});
  };
  // Each quad becomes two triangles, 0-1-2 and 0-2-3, sharing a diagonal: 100 particles turn 400
  // vertices into 600.
  for (size_t q = 0; q + 3 < _vertices.size(); q += 4) {
    put(_vertices[q]);
    put(_vertices[q + 1]);
    put(_vertices[q + 2]);
    put(_vertices[q]);
    put(_vertices[q + 2]);
    put(_vertices[q + 3]);
  }
  context.renderer.DrawGeometry(texture, screen);
}

}  // namespace platform::particles
