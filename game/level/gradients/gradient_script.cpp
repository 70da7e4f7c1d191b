/*
 * Tints a sprite by baking its picture and gradient into a texture and swapping that into the
 * sprite renderer. Setters store their value and copy it to the material if there is one; the
 * refresh in LateUpdate writes all values again and shows the resulting bake. The plain sprite is
 * remembered throughout, both as the source of the pixels and to be put back when the component is
 * disabled or given another renderer.
 */
#include "game/level/gradients/gradient_script.h"

#include <SDL.h>

#include <exception>
#include <string>

#include "game/level/gradients/sprite_pixels.h"
#include "platform/app/log.h"
#include "platform/gui/gui_system.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite.h"

namespace game {

void GradientScript::SetPicture(std::string key, std::shared_ptr<SDL_Surface> picture) {
  // A picture given from outside is not tied to the sprite, so Show keeps it when the renderer's
  // sprite changes.
  _pictureFromSprite = false;
  _pictureKey = std::move(key);
  _picture = std::move(picture);
  if (_material) _material->SetMainTexture(_pictureKey, _picture);
}

void GradientScript::SetColorPicture(platform::Color color) {
  _colorPicture = color;
  if (_material) _material->SetColor("_Color", color);
}

void GradientScript::SetGradientColor(const platform::render::Gradient& gradient) {
  _gradientColor = gradient;
  WriteGradient();
}

void GradientScript::SetIntensityGradient(float intensity) {
  _intensityGradient = intensity;
  if (_material) _material->SetFloat("_IntensityGradient", intensity);
}

void GradientScript::SetReflectGradient(bool reflect) {
  _reflectGradient = reflect;
  if (_material) _material->SetInt("_ReflectGradient", reflect ? 1 : 0);
}

void GradientScript::SetGradientMode(GradientModeEnum mode) {
  _gradientMode = mode;
  if (_material) _material->SetInt("_GradientMode", static_cast<int>(mode));
}

void GradientScript::SetGradientBlendMode(GradientBlendModeEnum mode) {
  _gradientBlendMode = mode;
  if (_material) _material->SetInt("_GradientBlendMode", static_cast<int>(mode));
}

void GradientScript::SetAngleGradient(float degrees) {
  _angleGradient = degrees;
  // The field stays in degrees and only the material gets radians: 90 is written as about 1.571.
  if (_material) _material->SetFloat("_AngleGradient", degrees * kDegreesToRadians);
}

void GradientScript::Enable() {
  _flagDisable = false;
  EnsureMaterial();
}

void GradientScript::SetRenderer(platform::scene::SpriteRenderer* renderer) {
  // The old renderer gets its plain sprite back before the handle moves on, or it would keep
  // showing the bake. After a null renderer, EnsureMaterial falls back to the one on this node.
  if (_renderer.Get() != renderer) ShowPlainSprite();
  _renderer = renderer;
}

void GradientScript::Awake() { EnsureMaterial(); }

void GradientScript::OnEnable() {
  _flagDisable = false;
  EnsureMaterial();
}

void GradientScript::OnDisable() {
  // While this flag is set, Refresh still updates the material but no longer swaps a bake in.
  _flagDisable = true;
  EnsureMaterial();
  ShowPlainSprite();
}

void GradientScript::LateUpdate() {
  platform::gui::GuiSystem* gui = platform::gui::GuiSystem::TryCurrent();
  Refresh(gui ? gui->CurrentRenderer() : nullptr);
}

void GradientScript::Refresh(platform::render::Renderer* renderer) {
  EnsureMaterial();
  // Writing everything again brings in values that were set before the material existed.
  if (_flagValidationRequirement) WriteAll();
  if (renderer && !_flagDisable) Show(*renderer);
}

void GradientScript::EnsureMaterial() {
  // A failure here must not stop the frame: the plain sprite is drawn and the setters keep values.
  try {
    if (!_renderer) _renderer = gameObject().GetComponent<platform::scene::SpriteRenderer>();
    if (!_material) _material = std::make_unique<platform::render::GradientMaterial>();
    _flagValidationRequirement = true;
  } catch (const std::exception& error) {
    platform::Log::Error(std::string("[GradientScript] the gradient material could not be made: ") + error.what());
  }
}

void GradientScript::WriteAll() {
  if (!_material) return;
  _material->SetMainTexture(_pictureKey, _picture);
  _material->SetColor("_Color", _colorPicture);
  WriteGradient();
  _material->SetFloat("_IntensityGradient", _intensityGradient);
  _material->SetInt("_ReflectGradient", _reflectGradient ? 1 : 0);
  _material->SetInt("_GradientMode", static_cast<int>(_gradientMode));
  _material->SetInt("_GradientBlendMode", static_cast<int>(_gradientBlendMode));
  _material->SetFloat("_AngleGradient", _angleGradient * kDegreesToRadians);
}

void GradientScript::WriteGradient() {
  if (!_material) return;
  if (_material->GetInt("_flagUpdateGradient") == 0) _material->SetInt("_flagUpdateGradient", 1);
  const auto& colors = _gradientColor.ColorKeys();
  // Keys go into numbered slots, and the count written afterwards says how many are in use. Going
  // from three colours to two leaves slot 2 with its old value, but the count drops to 2.
  for (size_t j = 0; j < colors.size(); ++j) {
    _material->SetColor("_GradientColor" + std::to_string(j), colors[j].color);
    _material->SetFloat("_GradientColorTime" + std::to_string(j), colors[j].time);
  }
  _material->SetFloat("_CountColors", static_cast<float>(colors.size()));
  const auto& alphas = _gradientColor.AlphaKeys();
  for (size_t j = 0; j < alphas.size(); ++j) {
    _material->SetFloat("_GradientAlpha" + std::to_string(j), alphas[j].alpha);
    _material->SetFloat("_GradientAlphaTime" + std::to_string(j), alphas[j].time);
  }
  _material->SetFloat("_CountAlpha", static_cast<float>(alphas.size()));
}

// Needs no renderer, unlike Show, and gives null until the material has been made.
const SDL_Surface* GradientScript::Bake() {
  if (!_material) return nullptr;
  return _bakes.Surface(*_material);
}

// Drops the source pixels and the bakes. The next Show reads the pixels again from the plain
// sprite, if there is one.
void GradientScript::ReleasePixels() {
  SetPicture("", nullptr);
  _bakes.Clear();
}

void GradientScript::Show(platform::render::Renderer& renderer) {
  platform::scene::SpriteRenderer* target = _renderer.Get();
  if (!target || !_material) return;
  const std::shared_ptr<platform::scene::Sprite>& current = target->sprite();
  // The renderer's sprite may be this component's own bake; comparing textures keeps a bake from
  // being taken for a new picture and tinted twice.
  const bool showingBake = _shownTexture && current && current->Texture() == _shownTexture;
  if (!showingBake && current != _plainSprite) {
    // The renderer got a sprite from elsewhere: that is the picture to tint from now on.
    _plainSprite = current;
    // Without this, a bake that gives the same texture as before would count as already shown, and
    // the new sprite would stay untinted.
    _shownTexture.reset();
    if (_pictureFromSprite) SetPicture("", nullptr);
  }
  if (!_picture && _plainSprite) {
    platform::render::SurfacePtr pixels = ReadSpritePixels(renderer, *_plainSprite);
    // Nothing is stored on failure, so the next refresh tries again.
    if (!pixels) return;
    // A sprite without a cache key is named by its address, so that two sprites alive together do
    // not share a key.
    const std::string key = _plainSprite->CacheKey().empty()
                                ? "sprite@" + std::to_string(reinterpret_cast<uintptr_t>(_plainSprite.get()))
                                : _plainSprite->CacheKey();
    SetPicture(key, std::shared_ptr<SDL_Surface>(pixels.release(), platform::render::SurfaceDeleter{}));
    // Must come after SetPicture, which clears this flag.
    _pictureFromSprite = true;
  }
  std::shared_ptr<platform::render::Texture> texture = _bakes.GetTexture(renderer, *_material);
  // An unchanged texture ends the work here, which avoids making a new sprite every frame.
  if (!texture || texture == _shownTexture) return;
  _shownTexture = texture;
  // The bake keeps the plain sprite's world size and pivot, so swapping it in moves nothing.
  const float worldWidth = _plainSprite ? _plainSprite->Size().x : 0.0f;
  // A bake 200 pixels wide for a plain sprite 2 units wide gives 100 pixels per unit, so it is
  // again 2 units wide. Without a usable width the default applies.
  const float ppu = worldWidth > 0.0f ? static_cast<float>(texture->Width()) / worldWidth
                                      : platform::render::kDefaultPixelsPerUnit;
  const platform::Vector2 pivot = _plainSprite ? _plainSprite->Pivot() : platform::Vector2{0.5f, 0.5f};
  target->SetSprite(std::make_shared<platform::scene::Sprite>(texture, ppu, pivot));
}

void GradientScript::ShowPlainSprite() {
  platform::scene::SpriteRenderer* target = _renderer.Get();
  if (target && _shownTexture && _plainSprite) target->SetSprite(_plainSprite);
  // Forgetting the shown texture lets the next Show swap the bake in again, even if it is the same
  // one.
  _shownTexture.reset();
}

}  // namespace game
