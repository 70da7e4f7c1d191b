#pragma once
// GradientScript: drives the CPU gradient compositor ("Shaders/GradientShader") on the sprite renderer
// of its node: it keeps the renderer's gradient material, writes every property into it each frame,
// and shows the baked picture instead of the plain sprite.
//
//   auto& script = node.AddComponent<GradientScript>();      // node has a SpriteRenderer
//   script.SetGradientColor(config.Gradient);
//   script.SetGradientMode(GradientModeEnum::Circle);
//   script.SetIntensityGradient(0.6f);
//   script.SetAngleGradient(180.0f);                        // written as 3.1415927 radians
//
// The material is made when the component wakes, is enabled, by Enable(), and again each frame if it
// is missing. Setters keep their value at any time (a template sets them before the material exists)
// and write it at once when there is a material. Rewriting equal values every frame costs nothing:
// the bake cache is keyed by the material's hash and reruns the compositor only on a real change.
// The picture is the main texture the gradient tints; without one set, the renderer's own sprite is
// read back the first time a renderer exists (headless runs without a renderer bake nothing, as they
// draw nothing). Disabling shows the plain sprite again.
#include <memory>
#include <string>

#include "platform/base/color.h"
#include "platform/base/ref.h"
#include "platform/render/gradient.h"
#include "platform/render/gradient_bake_cache.h"
#include "platform/render/gradient_material.h"
#include "platform/render/gradient_shader.h"
#include "platform/scene/component.h"
#include "platform/scene/sprite_renderer.h"

struct SDL_Surface;

namespace platform::render {
class Renderer;
class Texture;
}  // namespace platform::render
namespace platform::scene {
class Sprite;
}

namespace game {

using platform::render::GradientBlendModeEnum;
using platform::render::GradientModeEnum;

class GradientScript : public platform::scene::Component {
 public:
  static constexpr float kDegreesToRadians = 3.1415927f / 180.0f;

  const std::string& PictureKey() const { return _pictureKey; }
  void SetPicture(std::string key, std::shared_ptr<SDL_Surface> picture);
  platform::Color ColorPicture() const { return _colorPicture; }
  void SetColorPicture(platform::Color color);
  const platform::render::Gradient& GradientColor() const { return _gradientColor; }
  void SetGradientColor(const platform::render::Gradient& gradient);
  float IntensityGradient() const { return _intensityGradient; }
  void SetIntensityGradient(float intensity);
  bool ReflectGradient() const { return _reflectGradient; }
  void SetReflectGradient(bool reflect);
  GradientModeEnum GradientMode() const { return _gradientMode; }
  void SetGradientMode(GradientModeEnum mode);
  GradientBlendModeEnum GradientBlendMode() const { return _gradientBlendMode; }
  void SetGradientBlendMode(GradientBlendModeEnum mode);
  float AngleGradient() const { return _angleGradient; }  // degrees
  void SetAngleGradient(float degrees);

  // Clears the disable flag and makes sure the material exists, as enabling does.
  void Enable();
  bool IsDisable() const { return _flagDisable; }

  // The renderer driven; by default the one on the same node.
  platform::scene::SpriteRenderer* TargetRenderer() const { return _renderer.Get(); }
  void SetRenderer(platform::scene::SpriteRenderer* renderer);
  // Null until the material is made.
  const platform::render::GradientMaterial* Material() const { return _material.get(); }

  // The composite for the current properties, baked only when they changed; null without a
  // material or a picture. Valid until the next property change.
  const SDL_Surface* Bake();
  int BakeCount() const { return _bakes.BakeCount(); }
  // Lets go of the picture and the kept bakes (a texture made from one lives on where it is shown);
  // a later bake needs a picture again. For a script whose bake was flattened into another picture.
  void ReleasePixels();
  // Writes every property, then shows the current bake through `renderer` (the frame does this).
  void Refresh(platform::render::Renderer* renderer);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void EnsureMaterial();
  void WriteAll();
  void WriteGradient();
  void Show(platform::render::Renderer& renderer);
  void ShowPlainSprite();

  std::string _pictureKey;
  std::shared_ptr<SDL_Surface> _picture;
  platform::Color _colorPicture = platform::Color::White();
  platform::render::Gradient _gradientColor;
  float _intensityGradient = 0.0f;
  bool _reflectGradient = false;
  GradientModeEnum _gradientMode = GradientModeEnum::Line;
  GradientBlendModeEnum _gradientBlendMode = GradientBlendModeEnum::Addition;
  float _angleGradient = 0.0f;

  platform::Ref<platform::scene::SpriteRenderer> _renderer;
  std::unique_ptr<platform::render::GradientMaterial> _material;
  platform::render::GradientBakeCache _bakes{4};
  std::shared_ptr<platform::scene::Sprite> _plainSprite;  // what the renderer showed before the bake
  std::shared_ptr<platform::render::Texture> _shownTexture;
  bool _pictureFromSprite = false;  // read back from the plain sprite, so re-read when it changes
  bool _flagValidationRequirement = false;
  bool _flagDisable = false;
};

}  // namespace game
