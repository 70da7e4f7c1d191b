#pragma once
// Image: a rectangle in a colour, or a sprite tinted by that colour; drawn simple, nine-sliced or
// filled.
//
//   auto& bg = node.AddComponent<Image>();
//   bg.SetColor(Color::FromBytes(20, 20, 40));
//   bg.SetSprite("sprites/dialog_frame");        // a key of the renderer's TextureCache
//   bg.SetType(ImageType::Sliced);
//   bg.SetBorder({40, 40, 40, 40});               // sprite pixels: left, bottom, right, top
//
//   bar.SetType(ImageType::Filled);               // a progress bar or a radial timer
//   bar.SetFillMethod(FillMethod::Horizontal);
//   bar.SetFillAmount(0.3f);
//
// Sprite pixels: the sprite's own size (SpriteSize(); for an SVG its user units), one canvas unit
// each at a pixels-per-unit multiplier of 1; at 2 a sliced image's borders take half the canvas
// units. An SVG rasterised at a higher density keeps its sprite size, so borders stay put whatever
// the raster; set it with SetSpriteSize, else the texture's pixel size is used.
//
// Sliced with a fill amount below 1 and a Horizontal or Vertical method: the nine quads are cut to
// the filled part (a sliced bar that grows without stretching its rounded ends). Filled: the
// sprite is shown on the part the method, origin and amount leave. preserveAspect fits a simple or
// filled sprite inside the rect at the sprite's aspect.
//
// The sprite is looked up in the renderer's texture cache at draw time, so images work headless
// with no textures loaded. A key that is not loaded when drawn is reported once (per key set) and
// the plain colour is drawn in the same geometry instead.
#include <optional>
#include <string>

#include "platform/gui/graphic.h"
#include "platform/gui/image_mesh.h"

namespace platform::gui {

class Image : public Graphic {
 public:
  static constexpr float kMinPixelsPerUnitMultiplier = 0.01f;

  const std::string& Sprite() const { return _sprite; }
  void SetSprite(std::string key);
  bool HasSprite() const { return !_sprite.empty(); }

  ImageType Type() const { return _type; }
  void SetType(ImageType type) { _type = type; }
  const ImageBorder& Border() const { return _border; }
  void SetBorder(const ImageBorder& border);  // negative widths are treated as 0
  FillMethod Method() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  int FillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin);  // ArgumentException outside the method's origins (0..1, or 0..3 radial)
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);  // clamped to [0, 1]
  bool FillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
  float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float multiplier);  // kept above a small positive minimum
  // Sprite pixels; zero means "the texture's pixel size".
  Vector2 SpriteSize() const { return _spriteSize; }
  void SetSpriteSize(Vector2 size) { _spriteSize = size; }

  // The geometry this image draws for a sprite of `spriteSize` sprite pixels (zero: no sprite).
  ImageMesh BuildMesh(Vector2 spriteSize) const;

  void Draw(const GraphicDrawContext& context) override;

 private:
  std::string _sprite;
  bool _reportedMissing = false;
  ImageType _type = ImageType::Simple;
  ImageBorder _border;
  FillMethod _fillMethod = FillMethod::Horizontal;
  int _fillOrigin = 0;
  float _fillAmount = 1.0f;
  bool _fillClockwise = true;
  bool _preserveAspect = false;
  float _pixelsPerUnitMultiplier = 1.0f;
  Vector2 _spriteSize;
};

}  // namespace platform::gui
