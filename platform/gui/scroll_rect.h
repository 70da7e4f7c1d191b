#pragma once
// ScrollRect: a content rect dragged inside a viewport, with inertia after release and elastic (or
// clamped) ends; what lies outside the viewport is clipped.
//
//   auto& scroll = panel.AddComponent<ScrollRect>();     // panel also needs a raycast graphic
//   scroll.SetViewport(&Rt(viewport));                   // adds a RectClip to the viewport (or,
//                                                        // with none set, SetContent to this node)
//   scroll.SetContent(&Rt(content));                     // a child of the viewport
//   scroll.SetAxes(false, true);                         // vertical only
//   scroll.SetVerticalNormalizedPosition(1);             // the top of the content
//
// Units: the content moves through its anchoredPosition, in the viewport's canvas units (the content
// is the viewport's child). The drag follows the pointer exactly while the content covers the
// viewport; past an end it moves by RubberDelta (Elastic), stops (Clamped) or goes on
// (Unrestricted). After release, Update (unscaled time) springs an over-stretched end back in about
// `elasticity` seconds, and otherwise coasts with the release velocity, which decays by
// `decelerationRate` per second, stopping below 1 unit per second.
//
// Content smaller than the viewport rests where its pivot puts it (pivot (0, 1): at the top left).
// The buttons in the content still get presses; a drag that begins cancels their click.
// Lifetime: content and viewport are watched (Ref); a destroyed one makes the view inert.
#include "platform/base/event.h"
#include "platform/base/rect.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/gui/pointer_handlers.h"
#include "platform/scene/component.h"

namespace platform::gui {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public scene::Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  // How far an over-stretch of `overStretch` drags the content for a viewport of `viewSize`.
  static float RubberDelta(float overStretch, float viewSize);
  // The critically damped spring toward `target`; writes the new velocity.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

  RectTransform* Content() const { return _content.Get(); }
  void SetContent(RectTransform* content);
  // The viewport defaults to this node's RectTransform.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport);
  bool Horizontal() const { return _horizontal; }
  bool Vertical() const { return _vertical; }
  void SetAxes(bool horizontal, bool vertical) { _horizontal = horizontal, _vertical = vertical; }
  MovementType Movement() const { return _movement; }
  void SetMovementType(MovementType movement) { _movement = movement; }
  float Elasticity() const { return _elasticity; }
  void SetElasticity(float seconds) { _elasticity = seconds; }
  bool Inertia() const { return _inertia; }
  void SetInertia(bool inertia) { _inertia = inertia; }
  float DecelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float rate);  // clamped to [0, 1]

  Vector2 Velocity() const { return _velocity; }
  void SetVelocity(Vector2 velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = {}; }
  bool IsDragging() const { return _dragging; }

  // The content's bounds and the viewport's, both in the viewport's units.
  platform::Rect ContentBounds() const;
  platform::Rect ViewBounds() const;
  // How far the content must move (by `delta` more) for its edges to cover the viewport again.
  Vector2 CalculateOffset(Vector2 delta) const;
  // 0: the content's left (bottom) edge in view, 1: its right (top) edge; 0 when it does not overflow.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition({value, NormalizedPosition().y}); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({NormalizedPosition().x, value}); }

  void OnBeginDrag(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnEndDrag(const PointerData& pointer) override;

  // Raised with NormalizedPosition() whenever the content moved.
  Event<Vector2> OnValueChanged;

 protected:
  void Update() override;

 private:
  // The pointer in the viewport's canvas units.
  bool PointerInViewport(Vector2 screen, Vector2& local) const;
  Vector2 ContentPosition() const;
  void SetContentPosition(Vector2 position);
  void Step(float deltaTime);

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  MovementType _movement = MovementType::Elastic;
  float _elasticity = 0.1f;
  bool _inertia = true;
  float _decelerationRate = 0.135f;

  bool _dragging = false;
  Vector2 _pointerStart;
  Vector2 _contentStart;
  Vector2 _velocity;
  Vector2 _previousPosition;
  bool _hasPrevious = false;
};

}  // namespace platform::gui
