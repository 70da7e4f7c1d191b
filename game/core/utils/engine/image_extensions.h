#pragma once
// ImageExtensions::Copy: makes an image look like another.
//
//   ImageExtensions::Copy(polaroidPhoto, levelPicture);    // colour and sprite of levelPicture
//
// Copies what our Image has of the engine image's look: the colour and the sprite. The
// preserve-aspect flag, image type, fill amount and pixels-per-unit multiplier join when Image
// grows them.
namespace platform::gui {
class Image;
}

namespace game {

class ImageExtensions {
 public:
  static void Copy(platform::gui::Image& image, const platform::gui::Image& target);
};

}  // namespace game
