#pragma once
// TrailRenderer: a streak behind a moving object. It remembers the world positions its object passed
// through over the last `time` seconds and draws them as a strip from the object (the head) to the
// oldest point (the tail).
//
//   auto& trail = star.AddComponent<TrailRenderer>();
//   trail.time = 0.4f;                        // seconds a point stays
//   trail.startWidth = 0.5f;                  // world units at the head; tween it to thin the trail
//   trail.endWidth = 0.0f;
//   trail.startColor = Color(1, 0.85f, 0.3f);
//   trail.endColor = Color(1, 0.6f, 0.1f, 0); // the tail fades out
//   trail.SetSprite(softBand);                // optional: u runs along the trail, v across it
//   trail.Clear();                            // before a pooled object starts somewhere new
//
// Recording: at each LateUpdate (after tweens moved the object) points older than `time` drop out on
// the scaled frame clock, and the object's position is added when it lies at least
// `minVertexDistance` from the newest point. Nothing is recorded while the object is inactive or the
// renderer disabled; points kept from before age out by their time stamps once it runs again.
//
// Drawing: width and colour go from the start values at the head to the end values at the tail, by
// the share of the strip's length from the head. The strip is textured by the sprite, else plain
// colour. Nothing draws with fewer than two positions or when both widths are 0. It joins the current
// GuiSystem's draw list while active and enabled, keyed like a sprite renderer outside any sorting
// group (sorting order, distance from the camera, creation order), as ParticleSystemRenderer does.
#include <deque>
#include <memory>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/event.h"
#include "platform/base/matrix.h"
#include "platform/base/vector.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"

namespace platform::render {
class DrawList;
}

namespace platform::scene {

class Sprite;

struct TrailPoint {
  Vector3 position;  // world
  double time = 0.0;  // scaled seconds since start when recorded
};

class TrailRenderer : public Component {
 public:
  float time = 5.0f;                // seconds a point lives
  float minVertexDistance = 0.1f;   // world units
  float startWidth = 1.0f;          // world units at the head
  float endWidth = 0.0f;            // world units at the tail
  Color startColor = Color::White();
  Color endColor = Color(1, 1, 1, 0);

  const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // Forgets every recorded point, so the next one starts a new trail.
  void Clear() { _points.clear(); }
  // Recorded points, oldest first (the live head is not among them).
  const std::deque<TrailPoint>& Points() const { return _points; }
  size_t PositionCount() const { return _points.size(); }

  // The strip as drawn: two corners per position from the head to the tail, screen pixels through
  // `worldToScreen`; empty when nothing would draw.
  std::vector<render::Vertex> BuildStrip(const Matrix2D& worldToScreen) const;
  void Draw(render::Renderer& renderer, const Matrix2D& worldToScreen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void DropAged(double now);
  void CollectDrawEntry(render::DrawList& list);

  std::shared_ptr<Sprite> _sprite;
  int _sortingOrder = 0;
  std::deque<TrailPoint> _points;
  ScopedConnection _collect;
};

}  // namespace platform::scene
