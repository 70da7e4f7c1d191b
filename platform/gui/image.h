#pragma once
// Image: a rectangle in a colour, or a sprite tinted by that colour (simple mode; sliced and
// filled come later).
//
//   auto& bg = node.AddComponent<Image>();
//   bg.SetColor(Color::FromBytes(20, 20, 40));
//   bg.SetSprite("sprites/dialog_frame");        // a key of the renderer's TextureCache
//
// The sprite is looked up in the renderer's texture cache at draw time, so images work headless
// with no textures loaded. A key that is not loaded when drawn is reported once (per key set) and
// the plain colour is drawn instead.
#include <string>

#include "platform/gui/graphic.h"

namespace platform::gui {

class Image : public Graphic {
 public:
  const std::string& Sprite() const { return _sprite; }
  void SetSprite(std::string key);
  bool HasSprite() const { return !_sprite.empty(); }

  void Draw(const GraphicDrawContext& context) override;

 private:
  std::string _sprite;
  bool _reportedMissing = false;
};

}  // namespace platform::gui
