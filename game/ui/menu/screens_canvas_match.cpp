/*
 * Translates the menu's float match into the canvas's enum, provided the root and its screens
 * canvas exist.
 */
#include "game/ui/menu/screens_canvas_match.h"

#include "game/core/class_extensions.h"
#include "game/ui/views/ui_root.h"

namespace game {

ScreensCanvasMatch::ScreensCanvasMatch(std::shared_ptr<ViewService> viewService)
    : _viewService(ClassExtensions::ThrowIfNull(std::move(viewService))) {}

void ScreensCanvasMatch::SetMatch(float match) {
  auto* root = _viewService->Root();
  auto* canvas = root ? root->ScreensCanvas() : nullptr;
  if (!canvas) return;
  // The comparisons are exact: 0.0 gives Width, 1.0 gives Height, and anything else, such as 0.5,
  // gives Half.
  const MatchWithOrHeight kind = match == kWidth    ? MatchWithOrHeight::Width
                                 : match == 1.0f    ? MatchWithOrHeight::Height
                                                    : MatchWithOrHeight::Half;
  canvas->SetMatch(kind);
}

}  // namespace game
