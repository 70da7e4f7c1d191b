/*
 * Ties the SVG images to the drag state through the base effect's OnDraging hook, so they change
 * only after the base's wait has run out, and hides them on Stop.
 */
#include "game/level/camera/level_stuff_drag_effect.h"

#include "game/core/class_extensions.h"

namespace game {

namespace {

std::shared_ptr<SVGManager> Checked(std::shared_ptr<SVGManager> svgManager) {
  ClassExtensions::ThrowIfNull(svgManager);
  return svgManager;
}

}  // namespace

LevelStuffDragEffect::LevelStuffDragEffect(CameraDragLogic* cameraDrag, platform::gui::CanvasGroup* canvasGroup,
                                           std::shared_ptr<SVGManager> svgManager)
    : LevelRegularDragEffect(cameraDrag, canvasGroup), _svgManager(Checked(std::move(svgManager))) {}

// The base's Dispose calls this override too, so disposing also hides the images. The base's Stop
// does not call OnDraging, which is why they are hidden here.
void LevelStuffDragEffect::Stop() {
  _svgManager->HideSVGImages();
  LevelRegularDragEffect::Stop();
}

void LevelStuffDragEffect::OnDraging(bool isDragging) {
  if (isDragging) {
    _svgManager->HideSVGImages();
  } else {
    _svgManager->ShowSVGImages();
  }
}

}  // namespace game
