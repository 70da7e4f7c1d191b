/*
 * Copies one image's look onto another through its setters. Despite its name, `target` is the
 * source and is only read; `image` is the one changed.
 */
#include "game/core/utils/engine/image_extensions.h"

#include "platform/gui/image.h"

namespace game {

void ImageExtensions::Copy(platform::gui::Image& image, const platform::gui::Image& target) {
  if (&image == &target) return;
  image.SetColor(target.Color());
  image.SetSprite(target.Sprite());
  image.SetPreserveAspect(target.PreserveAspect());
  image.SetType(target.Type());
  image.SetFillAmount(target.FillAmount());
  image.SetPixelsPerUnitMultiplier(target.PixelsPerUnitMultiplier());
}

}  // namespace game
