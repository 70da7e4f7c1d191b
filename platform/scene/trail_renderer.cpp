/*
 * Records where a moving object has been and turns that into a tapered, coloured triangle strip.
 * LateUpdate appends to a deque kept in time order, oldest at the front, and drops aged points.
 * BuildStrip walks it backwards from the live position, and Draw indexes the resulting vertex
 * pairs. The draw list reaches the component through the connection held between OnEnable and
 * OnDisable.
 */
#include "platform/scene/trail_renderer.h"

#include <algorithm>

#include "platform/app/time.h"
#include "platform/base/bind_weak.h"
#include "platform/gui/gui_system.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite.h"
#include "platform/scene/transform.h"
#include "platform/scene/world_draw_entry.h"

namespace platform::scene {

namespace {

// Closer positions than this add no length and would give the strip no direction.
constexpr float kSamePoint = 1e-5f;

Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

}  // namespace

void TrailRenderer::LateUpdate() {
  const double now = app::Time::TimeSinceStart();
  DropAged(now);
  const Vector3 here = transform().Position();
  // The floor keeps a resting object from adding a point every frame when minVertexDistance is 0.
  if (_points.empty() || Vector3::Distance(_points.back().position, here) >= std::max(minVertexDistance, kSamePoint)) {
    _points.push_back({here, now});
  }
}

void TrailRenderer::DropAged(double now) {
  while (!_points.empty() && now - _points.front().time > static_cast<double>(time)) _points.pop_front();
}

std::vector<render::Vertex> TrailRenderer::BuildStrip(const Matrix2D& worldToScreen) const {
  if (startWidth <= 0.0f && endWidth <= 0.0f) return {};
  // Head first: where the object is now, then the recorded points that are still young enough.
  const double now = app::Time::TimeSinceStart();
  std::vector<Vector2> line{transform().Position().XY()};
  for (auto it = _points.rbegin(); it != _points.rend(); ++it) {
    // Age is tested again since this const method cannot drop points itself; everything further on
    // is older still.
    if (now - it->time > static_cast<double>(time)) break;
    const Vector2 p = it->position.XY();
    // Skips repeats, such as a point just recorded at the head, so two kept positions guarantee a
    // length above zero for the division below.
    if (Vector2::Distance(p, line.back()) > kSamePoint) line.push_back(p);
  }
  if (line.size() < 2) return {};

  std::vector<float> along(line.size(), 0.0f);
  for (size_t i = 1; i < line.size(); ++i) along[i] = along[i - 1] + Vector2::Distance(line[i - 1], line[i]);
  const float length = along.back();

  std::vector<render::Vertex> strip;
  strip.reserve(line.size() * 2);
  for (size_t i = 0; i < line.size(); ++i) {
    // Across the strip at a corner: perpendicular to the line through its neighbours.
    const Vector2 before = line[i == 0 ? 0 : i - 1];
    const Vector2 after = line[i + 1 == line.size() ? i : i + 1];
    const Vector2 side = Perpendicular((before - after).Normalized());
    const float t = along[i] / length;
    // Widths 1 and 0 at t = 0.25 give 0.5 * 0.75 = 0.375 to each side; the clamp stops a negative
    // width from swapping the edges.
    const float half = 0.5f * std::max(0.0f, startWidth + (endWidth - startWidth) * t);
    const Color color = Color::Lerp(startColor, endColor, t);
    strip.push_back({worldToScreen.Apply(line[i] + side * half), color, {t, 0.0f}});
    strip.push_back({worldToScreen.Apply(line[i] - side * half), color, {t, 1.0f}});
  }
  return strip;
}

void TrailRenderer::Draw(render::Renderer& renderer, const Matrix2D& worldToScreen) const {
  const std::vector<render::Vertex> strip = BuildStrip(worldToScreen);
  if (strip.empty()) return;
  std::vector<int> indices;
  // Three positions make 6 vertices and 2 quads, hence 12 indices; the first quad is 0,1,2 and
  // 1,3,2.
  indices.reserve((strip.size() / 2 - 1) * 6);
  for (int i = 0; i + 3 < static_cast<int>(strip.size()); i += 2) {
    indices.insert(indices.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
  }
  const render::Texture* texture = _sprite && _sprite->EnsureTexture(renderer) ? _sprite->Texture().get() : nullptr;
  renderer.DrawGeometry(texture, strip, indices);
}

void TrailRenderer::OnEnable() { _collect = scene::JoinWorldDrawList(*this, &TrailRenderer::CollectDrawEntry); }

void TrailRenderer::CollectDrawEntry(render::DrawList& list) {
  scene::AddWorldDrawEntry(list, *this, _sortingOrder);
}

void TrailRenderer::OnDisable() { _collect.Disconnect(); }

}  // namespace platform::scene
