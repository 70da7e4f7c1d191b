/*
 * Moves a Vector3 along a curve at a pace set by the ease. DoStartup must run first: it reads the
 * start value and fills the point list and the length table that the other steps read. Each update
 * then goes from time to eased share, to distance, to a table sample, to a curve point, and hands
 * that to the setter. Release drops both functions, so no write may follow it.
 */
#include "platform/tween/path_tweener.h"

#include <algorithm>
#include <cmath>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace platform::tween {

std::shared_ptr<PathTweener> PathTweener::Create(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                                 std::vector<Vector3> waypoints, float duration) {
  if (!getter) throw ArgumentNullException("getter");
  if (!setter) throw ArgumentNullException("setter");
  if (waypoints.empty()) throw ArgumentException("[Tween] Path(...): a path needs at least one waypoint");
  // The finite test also stops NaN, which would pass the comparison with 0. Zero is allowed and
  // makes DoGoto write the last point.
  if (!std::isfinite(duration) || duration < 0.0f) {
    throw ArgumentException(
        Format("[Tween] Path(..., {0}): a duration is a finite number of seconds >= 0", duration));
  }
  auto tween = std::make_shared<PathTweener>(Passkey{}, std::move(getter), std::move(setter), std::move(waypoints),
                                             duration);
  Track(tween);
  return tween;
}

// Public so that make_shared can reach it; the private Passkey keeps outside callers on Create and
// its checks.
PathTweener::PathTweener(Passkey, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                         std::vector<Vector3> waypoints, double duration)
    : Tween(duration, Ease::OutQuad),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _waypoints(std::move(waypoints)) {}

// At t = 1 the p0, p1 and p3 terms cancel, leaving p2. The slope at p1 is (p2 - p0) / 2, which the
// neighbouring segment shares, so joints have no corner.
Vector3 PathTweener::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

Vector3 PathTweener::PointOnSegment(size_t segment, float t) const {
  const size_t last = _points.size() - 1;
  const Vector3& p1 = _points[segment];
  const Vector3& p2 = _points[segment + 1];
  const Vector3& p0 = segment == 0 ? p1 : _points[segment - 1];
  const Vector3& p3 = segment + 1 == last ? p2 : _points[segment + 2];
  return CatmullRom(p0, p1, p2, p3, t);
}

void PathTweener::DoStartup() {
  _points.clear();
  _points.push_back(_getter());
  _points.insert(_points.end(), _waypoints.begin(), _waypoints.end());
  // The leading 0 makes the index formula hold: two waypoints give two segments and 21 entries.
  _lengths.assign(1, 0.0f);
  Vector3 previous = _points.front();
  for (size_t segment = 0; segment + 1 < _points.size(); ++segment) {
    for (int step = 1; step <= kStepsPerSegment; ++step) {
      const Vector3 point = PointOnSegment(segment, static_cast<float>(step) / kStepsPerSegment);
      _lengths.push_back(_lengths.back() + Vector3::Distance(previous, point));
      previous = point;
    }
  }
}

Vector3 PathTweener::PointAtDistance(float distance) const {
  if (_points.empty()) return {};
  const float length = Length();
  if (!(length > 0.0f) || distance >= length) return _points.back();
  if (distance <= 0.0f) return _points.front();
  // The first sample at or past the distance; the point lies between it and the sample before.
  const auto after = std::lower_bound(_lengths.begin() + 1, _lengths.end(), distance);
  const auto sample = static_cast<size_t>(after - _lengths.begin());
  const float before = _lengths[sample - 1];
  const float span = *after - before;
  const float within = span > 0.0f ? (distance - before) / span : 0.0f;
  // Sample 14 gives segment 1, step 3; halfway to that sample, t is 0.35.
  const size_t segment = (sample - 1) / kStepsPerSegment;
  const int step = static_cast<int>((sample - 1) % kStepsPerSegment);
  return PointOnSegment(segment, (static_cast<float>(step) + within) / kStepsPerSegment);
}

bool PathTweener::DoGoto(double /*previous*/, double position, Callbacks /*callbacks*/) {
  const double duration = Duration();
  const double ratio = duration > 0.0 ? position / duration : 1.0;
  if (ratio >= 1.0) {
    _setter(_points.back());
  } else if (ratio <= 0.0) {
    _setter(_points.front());
  } else {
    _setter(PointAtDistance(Evaluate(CurrentEase(), static_cast<float>(ratio)) * Length()));
  }
  // The setter is caller code and may have killed this tween.
  return IsActive();
}

void PathTweener::DoRewind() {
  // Before startup there is no start value to restore, so nothing is written.
  if (!_points.empty()) _setter(_points.front());
}

void PathTweener::DoRelease() {
  _getter = nullptr;
  _setter = nullptr;
}

std::shared_ptr<PathTweener> Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                  std::vector<Vector3> waypoints, float duration) {
  return PathTweener::Create(std::move(getter), std::move(setter), std::move(waypoints), duration);
}

}  // namespace platform::tween
