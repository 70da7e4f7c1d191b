/*
 * Wraps the parts of a gradient background: size and place, canvas order, opacity and colours.
 * Awake looks the parts up, and Part looks again on demand, so setters also work before Awake or
 * throw an error naming the missing part. The getters do not search and fall back to fixed values.
 */
#include "game/level/gradients/gradient_canvas.h"

#include <string>

#include "game/level/gradients/gradient_config.h"
#include "platform/base/exceptions.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace game {

// Purple at 0, red at 0.5 and orange at 1, fully opaque from end to end.
platform::render::Gradient GradientCanvas::DefaultGradient() {
  platform::render::Gradient gradient;
  gradient.SetKeys({{platform::Color::FromBytes(131, 58, 180), 0.0f},
                    {platform::Color::FromBytes(253, 29, 29), 0.5f},
                    {platform::Color::FromBytes(252, 176, 69), 1.0f}},
                   {{1.0f, 0.0f}, {1.0f, 1.0f}});
  return gradient;
}

void GradientCanvas::Awake() { FindParts(); }

// Fills only the empty references, so repeated calls keep the parts already found.
void GradientCanvas::FindParts() {
  platform::scene::GameObject& node = gameObject();
  if (!_rectTransform) _rectTransform = node.GetComponent<platform::gui::RectTransform>();
  if (!_canvas) _canvas = node.GetComponent<platform::gui::Canvas>();
  if (!_gradientGroup) _gradientGroup = node.GetComponent<platform::gui::CanvasGroup>();
  if (!_gradient) _gradient = node.GetComponentInChildren<UIGradient>(true);
}

template <typename T>
T& GradientCanvas::Part(const platform::Ref<T>& part, const char* name) {
  if (!part) FindParts();
  if (!part) {
    throw platform::InvalidOperationException("GradientCanvas on '" + gameObject().Name() + "' has no " + name +
                                              ": the gradient canvas template must provide it");
  }
  return *part.Get();
}

void GradientCanvas::SetGradient(const GradientConfig* config) {
  // A null config is allowed and selects the default colours.
  Part(_gradient, "UIGradient").SetGradient(config ? config->Gradient : DefaultGradient());
}

void GradientCanvas::SetBounds(platform::Vector2 size, platform::Vector2 centre) {
  Part(_rectTransform, "RectTransform").SetSizeDelta(size);
  // The position is local to the parent, and z is always reset to 0.
  transform().SetLocalPosition({centre.x, centre.y, 0.0f});
}

void GradientCanvas::SetupToCamera() {
  platform::gui::Canvas& canvas = Part(_canvas, "Canvas");
  canvas.SetRenderMode(platform::gui::CanvasRenderMode::CameraSpace);
  canvas.SetPlaneDistance(kCameraPlaneDistance);
  // Order and opacity are reset here, so values set earlier are lost; call SetSortingOrder or
  // SetAlpha afterwards.
  canvas.SetSortingOrder(0);
  Part(_gradientGroup, "CanvasGroup").SetAlpha(1.0f);
}

void GradientCanvas::SetSortingOrder(int order) { Part(_canvas, "Canvas").SetSortingOrder(order); }

// Gives 0 while no canvas has been found, the same order that SetupToCamera sets.
int GradientCanvas::SortingOrder() const { return _canvas ? _canvas->SortingOrder() : 0; }

void GradientCanvas::SetAlpha(float alpha) { Part(_gradientGroup, "CanvasGroup").SetAlpha(alpha); }

float GradientCanvas::Alpha() const { return _gradientGroup ? _gradientGroup->Alpha() : 1.0f; }

}  // namespace game
