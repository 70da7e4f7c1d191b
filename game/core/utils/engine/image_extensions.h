#pragma once
// ImageExtensions::Copy: makes an image look like another.
//
//   ImageExtensions::Copy(splashBackground, polaroidPicture);   // the splash shows the same picture
//
// Copies the six properties of the look: colour, sprite, preserve-aspect flag, image type, fill
// amount and pixels-per-unit multiplier. Copying an image onto itself changes nothing.
namespace platform::gui {
class Image;
}

namespace game {

class ImageExtensions {
 public:
  static void Copy(platform::gui::Image& image, const platform::gui::Image& target);
};

}  // namespace game
