#pragma once
// GradientCanvas: a canvas that shows one gradient over a level picture: behind it (the background
// gradient, world space, order -1, alpha 1), as a tint over it (the foreground, order 1000, the
// template's group alpha), or behind a hidden-stuff picture in camera space.
//
//   GameObject& node = templates.Instantiate("templates/level/gradient_canvas", &container);
//   auto& canvas = *node.GetComponent<GradientCanvas>();
//   canvas.SetGradient(&scheme.LevelGradient(storedNumber));   // null: the built-in gradient
//   canvas.SetBounds(pictureSize, pictureCentre);
//   canvas.SetSortingOrder(1000);
//
// Parts, found when the component wakes: the Canvas, CanvasGroup and RectTransform of its node and
// the UIGradient on the node or below. A missing part is a template mistake: the setters that need
// it throw InvalidOperationException naming the part.
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/gui/canvas.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/rect_transform.h"
#include "platform/render/gradient.h"
#include "platform/scene/component.h"
#include "game/level/gradients/ui_gradient.h"

namespace game {

struct GradientConfig;

class GradientCanvas : public platform::scene::Component {
 public:
  static constexpr float kCameraPlaneDistance = 15.0f;

  // Purple (131, 58, 180) at 0, red (253, 29, 29) at 0.5, orange (252, 176, 69) at 1, opaque.
  static platform::render::Gradient DefaultGradient();

  // The config's gradient, or the built-in one when `config` is null.
  void SetGradient(const GradientConfig* config);
  // The picture's size and centre: the rectangle's size and the node's local position.
  void SetBounds(platform::Vector2 size, platform::Vector2 centre);
  // A camera-space canvas of the main camera at plane distance 15, order 0, alpha 1.
  void SetupToCamera();
  void SetSortingOrder(int order);
  int SortingOrder() const;
  void SetAlpha(float alpha);
  float Alpha() const;

  platform::gui::RectTransform* rectTransform() const { return _rectTransform.Get(); }
  platform::gui::Canvas* canvas() const { return _canvas.Get(); }
  platform::gui::CanvasGroup* gradientGroup() const { return _gradientGroup.Get(); }
  UIGradient* gradient() const { return _gradient.Get(); }

 protected:
  void Awake() override;

 private:
  void FindParts();
  template <typename T>
  T& Part(const platform::Ref<T>& part, const char* name);

  platform::Ref<platform::gui::RectTransform> _rectTransform;
  platform::Ref<platform::gui::Canvas> _canvas;
  platform::Ref<platform::gui::CanvasGroup> _gradientGroup;
  platform::Ref<UIGradient> _gradient;
};

}  // namespace game
