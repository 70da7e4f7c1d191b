/*
 * Moves a content rectangle inside a viewport by changing its anchored position, either from the
 * drag handlers or from Step, which Update runs. OnBeginDrag records the starting points and
 * OnDrag places the content relative to them; meanwhile Step samples the content's speed, which
 * becomes the coasting speed once OnEndDrag clears the flag. CalculateOffset tells both paths how
 * far the content is from covering the view, and SetContentPosition writes the result and tells
 * the listeners.
 */
#include "platform/gui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/app/time.h"
#include "platform/gui/canvas.h"
#include "platform/gui/canvas_camera.h"
#include "platform/gui/rect_clip.h"
#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"

namespace platform::gui {

namespace {

constexpr float kSnapDistance = 0.5f;  // canvas units

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

platform::Rect Bounds(const Matrix2D& m, const platform::Rect& r) {
  const Vector2 corners[4] = {m.Apply(r.Min()), m.Apply({r.XMax(), r.YMin()}), m.Apply(r.Max()), m.Apply({r.XMin(), r.YMax()})};
  Vector2 low = corners[0], high = corners[0];
  for (const Vector2& c : corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  }
  return platform::Rect::MinMax(low, high);
}

}  // namespace

float ScrollRect::RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // The result starts near 0.55 of the over-stretch and flattens toward viewSize. An over-stretch
  // of 100 in a view of 500 gives (1 - 1/1.11) * 500, roughly 50.
  const float magnitude = (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize;
  return overStretch < 0.0f ? -magnitude : magnitude;
}

float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x); it shrinks toward zero as x grows, which keeps the spring stable over
  // long frames.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // The spring never carries the content past its rest point.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
  }
  return output;
}

void ScrollRect::SetContent(RectTransform* content) {
  _content = Ref<RectTransform>(content);
  // Without a viewport of its own the view clips to its own node.
  if (content && !_viewport && !gameObject().GetComponent<RectClip>()) gameObject().AddComponent<RectClip>();
  _velocity = {};
  // Keeps the next Step from reading the jump from the old content's position to the new one's as
  // drag speed.
  _hasPrevious = false;
}

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = _viewport.Get()) return viewport;
  return gameObject().GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
  _viewport = Ref<RectTransform>(viewport);
  if (viewport && !viewport->gameObject().GetComponent<RectClip>()) viewport->gameObject().AddComponent<RectClip>();
}

// The rate is the share of speed left after one second: at 0.135, a speed of 1000 falls to 135.
// Zero ends the coast at the first step, and 1 never slows it.
void ScrollRect::SetDecelerationRate(float rate) { _decelerationRate = std::clamp(rate, 0.0f, 1.0f); }

platform::Rect ScrollRect::ViewBounds() const {
  const RectTransform* viewport = Viewport();
  return viewport ? viewport->Rect() : platform::Rect{};
}

platform::Rect ScrollRect::ContentBounds() const {
  const RectTransform* viewport = Viewport();
  const RectTransform* content = _content.Get();
  if (!viewport || !content) return {};
  const Matrix2D viewportWorld = viewport->WorldMatrix();
  // A viewport scaled to zero has no inverse, so the content is reported as an empty rectangle.
  if (viewportWorld.Determinant() == 0.0f) return {};
  return Bounds(viewportWorld.Inverse() * content->WorldMatrix(), content->Rect());
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  const RectTransform* content = _content.Get();
  if (!content || _movement == MovementType::Unrestricted) return offset;
  const platform::Rect bounds = ContentBounds();
  const platform::Rect view = ViewBounds();
  const bool enabled[2] = {_horizontal, _vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    float low = At(bounds.Min(), axis) + At(delta, axis);
    float high = At(bounds.Max(), axis) + At(delta, axis);
    const float viewLow = At(view.Min(), axis), viewHigh = At(view.Max(), axis);
    // Content smaller than the view rests where its pivot says, as if it were as large as the view.
    const float excess = (viewHigh - viewLow) - (high - low);
    // With a view 500 high and content 200 high, excess is 300: pivot y 1 puts it all below the
    // content, and 0.5 puts 150 on each side.
    if (excess > 0.0f) {
      low -= excess * At(content->Pivot(), axis);
      high += excess * (1.0f - At(content->Pivot(), axis));
    }
    // With a view from -250 to 250 and content from -200 to 800, the low end shows a gap of 50, so
    // the offset is -50.
    if (high < viewHigh) {
      At(offset, axis) = viewHigh - high;
    } else if (low > viewLow) {
      At(offset, axis) = viewLow - low;
    }
  }
  return offset;
}

Vector2 ScrollRect::NormalizedPosition() const {
  Vector2 position;
  const platform::Rect bounds = ContentBounds();
  const platform::Rect view = ViewBounds();
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = At(bounds.Size(), axis) - At(view.Size(), axis);
    if (hidden <= 0.0f) continue;
    // Content of 1500 in a view of 500 hides 1000; with the view's low edge 250 above the
    // content's, the result is 0.25. Over-stretched content gives values below 0 or above 1.
    At(position, axis) = (At(view.Min(), axis) - At(bounds.Min(), axis)) / hidden;
  }
  return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 normalized) {
  if (!_content) return;
  const platform::Rect bounds = ContentBounds();
  const platform::Rect view = ViewBounds();
  Vector2 position = ContentPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = At(bounds.Size(), axis) - At(view.Size(), axis);
    if (hidden <= 0.0f) continue;
    const float wantedLow = At(view.Min(), axis) - At(normalized, axis) * hidden;
    At(position, axis) += wantedLow - At(bounds.Min(), axis);
  }
  _velocity = {};
  SetContentPosition(position);
}

// True means the point could be converted, not that it lies inside the viewport, so a drag goes on
// after the finger leaves it.
bool ScrollRect::PointerInViewport(Vector2 screen, Vector2& local) const {
  const RectTransform* viewport = Viewport();
  if (!viewport) return false;
  const CanvasEnvironment env = CurrentCanvasEnvironment();
  const Matrix2D toScreen = WorldToScreenMatrix(env.camera, env.screen) * viewport->WorldMatrix();
  if (toScreen.Determinant() == 0.0f) return false;
  local = toScreen.Inverse().Apply(screen);
  return true;
}

Vector2 ScrollRect::ContentPosition() const {
  const RectTransform* content = _content.Get();
  return content ? content->AnchoredPosition() : Vector2{};
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* content = _content.Get();
  if (!content) return;
  const Vector2 current = content->AnchoredPosition();
  // A disabled axis keeps its coordinate whichever caller asks, and a request that then changes
  // nothing raises no event.
  if (!_horizontal) position.x = current.x;
  if (!_vertical) position.y = current.y;
  if (position == current) return;
  content->SetAnchoredPosition(position);
  // Listeners may destroy this view; nothing of it is touched after the raise.
  OnValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerData& pointer) {
  if (!_content || !IsActiveAndEnabled()) return;
  // From the press point, so the content stays under the finger across the drag threshold.
  Vector2 local;
  if (!PointerInViewport(pointer.pressPosition, local)) return;
  _dragging = true;
  _velocity = {};
  _pointerStart = local;
  _contentStart = ContentPosition();
}

void ScrollRect::OnDrag(const PointerData& pointer) {
  if (!_dragging || !_content) return;
  Vector2 local;
  if (!PointerInViewport(pointer.position, local)) return;
  // Measured from the start of the drag rather than added up per event, so neither rounding nor
  // the rubber pull builds up.
  Vector2 position = _contentStart + (local - _pointerStart);
  if (_movement != MovementType::Unrestricted) {
    const Vector2 offset = CalculateOffset(position - ContentPosition());
    position = position + offset;
    if (_movement == MovementType::Elastic) {
      const Vector2 viewSize = ViewBounds().Size();
      for (int axis = 0; axis < 2; ++axis) {
        // The offset has already put the content back at its end; this lets part of the
        // over-stretch through. An offset of -100 in a view of 500 leaves it about 50 units past
        // the end.
        if (At(offset, axis) != 0.0f) At(position, axis) -= RubberDelta(At(offset, axis), At(viewSize, axis));
      }
    }
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerData&) { _dragging = false; }

void ScrollRect::Update() { Step(app::Time::UnscaledDeltaTime()); }

void ScrollRect::Step(float deltaTime) {
  // The time check also protects the division by deltaTime below.
  if (!_content || deltaTime <= 0.0f) return;
  const Vector2 offset = CalculateOffset({});
  const bool enabled[2] = {_horizontal, _vertical};
  if (!_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
    Vector2 position = ContentPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = At(_velocity, axis);
      if (!enabled[axis]) {
        speed = 0.0f;
        continue;
      }
      // Each axis chooses for itself, so one can spring back while the other coasts. Elastic
      // content that coasts past an end comes here on the next step, and the spring takes over its
      // remaining speed.
      if (_movement == MovementType::Elastic && At(offset, axis) != 0.0f) {
        const float now = At(position, axis);
        const float rest = now + At(offset, axis);
        At(position, axis) = SmoothDamp(now, rest, speed, _elasticity, deltaTime);
        if (std::fabs(speed) < 1.0f) {
          speed = 0.0f;
          // A spring without speed crawls for seconds over the last fraction of a unit.
          if (std::fabs(rest - At(position, axis)) < kSnapDistance) At(position, axis) = rest;
        }
      } else if (_inertia) {
        // Raising the rate to deltaTime makes the decay independent of frame length: two steps of
        // 0.01 s slow as much as one of 0.02 s.
        speed *= std::pow(_decelerationRate, deltaTime);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        At(position, axis) += speed * deltaTime;
      } else {
        speed = 0.0f;
      }
    }
    // Measured again because the earlier offset belongs to the position before this step's
    // movement.
    if (_movement == MovementType::Clamped) position = position + CalculateOffset(position - ContentPosition());
    // Stored before the move because its listeners may destroy this view; the return right after
    // it has the same reason.
    _previousPosition = position;
    _hasPrevious = true;
    SetContentPosition(position);
    return;
  }
  const Vector2 now = ContentPosition();
  if (_dragging && _inertia && _hasPrevious) {
    const Vector2 frameVelocity = (now - _previousPosition) / deltaTime;
    // Evens out jerky pointer movement: a 0.02 s frame takes a fifth of the new speed, and a frame
    // of 0.1 s or longer takes it whole.
    const float blend = std::min(1.0f, deltaTime * 10.0f);
    _velocity = _velocity + (frameVelocity - _velocity) * blend;
  }
  // Also recorded at rest, so the first frame of a drag has a position to measure from.
  _previousPosition = now;
  _hasPrevious = true;
}

}  // namespace platform::gui
