#pragma once
// PathTweener: a Vector3 value that travels a smooth curve from where it is through waypoints.
//
//   using namespace platform::tween;
//   auto fly = Path([&] { return star.Position(); }, [&](Vector3 p) { star.SetPosition(p); },
//                   {top, target}, 0.6f);              // current position -> top -> target
//   fly->SetEase(Ease::InOutSine).SetTarget(star);
//
// The curve: the start value (read at the first update) followed by the waypoints, joined by
// Catmull-Rom segments with the end points doubled (the first and last segment use their own end as
// the missing neighbour), so it passes through every point. Each segment is sampled in
// kStepsPerSegment steps into an arc-length table, and the ease applies to the length travelled:
// with Linear the value moves at an even speed along the whole curve. A curve of zero length sits on
// its last point. The last update writes the last waypoint exactly; Rewind writes the start value.
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/vector.h"
#include "platform/tween/tween.h"

namespace platform::tween {

class PathTweener final : public Tween {
  struct Passkey {
    explicit Passkey() = default;
  };

 public:
  static constexpr int kStepsPerSegment = 10;

  // Throws ArgumentNullException for a missing getter or setter, ArgumentException for no waypoint
  // or a negative or non-finite duration, InvalidOperationException when no tween system exists.
  static std::shared_ptr<PathTweener> Create(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                             std::vector<Vector3> waypoints, float duration);
  PathTweener(Passkey, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
              std::vector<Vector3> waypoints, double duration);

  // The Catmull-Rom point between p1 (t = 0) and p2 (t = 1).
  static Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

  const std::vector<Vector3>& Waypoints() const { return _waypoints; }
  // From the first update on: the start value, then the waypoints.
  const std::vector<Vector3>& Points() const { return _points; }
  // From the first update on: the length of the curve as the table measures it.
  float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }
  // The point `distance` along the curve (clamped to the curve).
  Vector3 PointAtDistance(float distance) const;

 protected:
  void DoStartup() override;
  bool DoGoto(double previous, double position, Callbacks callbacks) override;
  void DoRewind() override;
  void DoRelease() override;

 private:
  Vector3 PointOnSegment(size_t segment, float t) const;

  std::function<Vector3()> _getter;
  std::function<void(Vector3)> _setter;
  std::vector<Vector3> _waypoints;
  std::vector<Vector3> _points;
  // Arc length at each sample: segment s, step k sits at s * kStepsPerSegment + k.
  std::vector<float> _lengths;
};

std::shared_ptr<PathTweener> Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                  std::vector<Vector3> waypoints, float duration);

}  // namespace platform::tween
