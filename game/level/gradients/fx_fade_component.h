#pragma once
// FXFadeComponent: fades a set of images along a curve over a duration: the glow of a picture frame.
//
//   fade.Curve = {{0, 0}, {0.5f, 1}, {1, 0}};      // keys (t in 0..1, value), linear between them
//   fade.Play();                                  // every image: its full alpha x curve(t / Duration)
//   fade.Fade(0.0f);                              // every image at once
//
// Play runs one step a frame on scaled time and ends quietly the first frame its object is gone
// (the images are looked at through weak handles, so a fade never writes into a destroyed picture).
// The last value written is the one of the last frame with t below Duration. Main thread only.
#include <utility>
#include <vector>

#include "platform/async/task.h"
#include "platform/base/ref.h"
#include "platform/gui/image.h"
#include "platform/scene/component.h"

namespace game {

class FXFadeComponent final : public platform::scene::Component {
 public:
  using CurveKey = std::pair<float, float>;

  // Templates give both: {"type": "FXFadeComponent", "Duration": 0.5, "Curve": [[0, 0], [1, 1]]}.
  std::vector<CurveKey> Curve{{0.0f, 0.0f}, {1.0f, 1.0f}};
  float Duration = 1.0f;

  // Each image with its full alpha.
  void SetRenderers(std::vector<platform::gui::Image*> renderers, std::vector<float> alphas);
  float Evaluate(float t) const;

  platform::async::Task<void> Play();
  void Fade(float alpha);

 private:
  static platform::async::Task<void> Run(platform::Ref<FXFadeComponent> self);

  std::vector<platform::Ref<platform::gui::Image>> _renderers;
  std::vector<float> _alphas;
};

}  // namespace game
