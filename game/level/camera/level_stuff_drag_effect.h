#pragma once
// LevelStuffDragEffect: the drag effect of a hidden-stuff level: the HUD fade of the regular effect
// (level_regular_drag_effect.h), plus the goal previews, which hide while the picture is dragged.
//
//   auto effect = std::make_shared<LevelStuffDragEffect>(&camera.DragLogic(), screen.ContentCanvasGroup(),
//                                                        svgManager);
//
// Once a drag state outlives the wait, dragging hides the previews (SVGManager::HideSVGImages) and
// its end shows them again (ShowSVGImages). Stop hides them, then stops as the regular effect does:
// the win animation plays without the previews.
// Lifetime and threading as for the regular effect; the SVGManager is shared with the container.
#include <memory>

#include "game/level/camera/level_regular_drag_effect.h"
#include "game/level/svg/svg_manager.h"

namespace game {

class LevelStuffDragEffect final : public LevelRegularDragEffect {
 public:
  // ArgumentNullException naming the missing type.
  LevelStuffDragEffect(CameraDragLogic* cameraDrag, platform::gui::CanvasGroup* canvasGroup,
                       std::shared_ptr<SVGManager> svgManager);

  void Stop() override;

 protected:
  void OnDraging(bool isDragging) override;

 private:
  std::shared_ptr<SVGManager> _svgManager;
};

}  // namespace game
