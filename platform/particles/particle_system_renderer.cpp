/*
 * Draws a ParticleSystem's live particles one by one, either textured or as plain colour. OnEnable
 * keeps the connection through which CollectDrawEntry adds this component to a world draw list,
 * and OnDisable cuts it, so a disabled renderer is no longer collected. Draw looks the system up
 * on the same object at each call and keeps no particle state of its own.
 */
#include "platform/particles/particle_system_renderer.h"

#include <numbers>

#include "platform/base/bind_weak.h"
#include "platform/base/ref.h"
#include "platform/gui/gui_system.h"
#include "platform/particles/particle_system.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite.h"
#include "platform/scene/transform.h"
#include "platform/scene/world_draw_entry.h"

namespace platform::particles {

void ParticleSystemRenderer::Draw(render::Renderer& renderer, const Matrix2D& worldToScreen) const {
  const ParticleSystem* system = gameObject().GetComponent<ParticleSystem>();
  if (!system || system->ParticleCount() == 0) return;
  const Matrix2D toWorld = system->Main().simulationSpace == SimulationSpace::Local ? transform().WorldMatrix()
                                                                                   : Matrix2D::Identity();
  const bool textured = _sprite && _sprite->EnsureTexture(renderer);
  // The unit square is centred on the origin, so the matrix scales and turns it about the
  // particle's own centre: size 2 at x = 3 covers x from 2 to 4.
  const Rect quad(-0.5f, -0.5f, 1.0f, 1.0f);
  constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
  for (const Particle& p : system->Particles()) {
    const Color color = p.CurrentColor();
    if (color.a <= 0.0f) continue;
    const float size = p.CurrentSize();
    // Read right to left: the particle's own placement, then the node (identity for world space),
    // then the screen.
    const Matrix2D toScreen =
        worldToScreen * toWorld * Matrix2D::TRS(p.position.XY(), p.rotation * kRadiansPerDegree, {size, size});
    if (textured) {
      renderer.DrawTexture(*_sprite->Texture(), toScreen, quad, color);
    } else {
      renderer.FillQuad(toScreen, quad, color);
    }
  }
}

void ParticleSystemRenderer::OnEnable() {
  _collect = scene::JoinWorldDrawList(*this, &ParticleSystemRenderer::CollectDrawEntry);
}

void ParticleSystemRenderer::CollectDrawEntry(render::DrawList& list) {
  scene::AddWorldDrawEntry(list, *this, _sortingOrder);
}

void ParticleSystemRenderer::OnDisable() { _collect.Disconnect(); }

}  // namespace platform::particles
