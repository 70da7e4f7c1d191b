/*
 * Stores the UI root and hands its dialog and screen transforms to the containers, which need them
 * as parents before they create views; banner queries go through the same root on each call.
 */
#include "game/ui/views/view_service.h"

#include <algorithm>

#include "game/core/class_extensions.h"

namespace game {

ViewService::ViewService(std::shared_ptr<ViewDialogService> viewDialogService,
                         std::shared_ptr<ViewScreenService> viewScreenService)
    : _viewDialogService(ClassExtensions::ThrowIfNull(viewDialogService)),
      _viewScreenService(ClassExtensions::ThrowIfNull(viewScreenService)) {}

void ViewService::Initialize(UIRoot& root) {
  _root = &root;
  // When the root lacks one of these canvases, that container keeps the root it had.
  if (auto* dynamic = root.DynamicCanvas()) _viewDialogService->SetRoot(dynamic->DialogsRoot());
  if (auto* screens = root.ScreensCanvas()) _viewScreenService->SetRoot(screens->ScreenRoot());
}

platform::gui::RectTransform* ViewService::DynamicBottom() const {
  auto* root = _root.Get();
  return root && root->DynamicCanvas() ? root->DynamicCanvas()->Bottom() : nullptr;
}

// Only the strip's size is used, not its position: world bounds 8 wide and 2 high, wherever they
// lie, give {-4, -1, 8, 2}.
platform::Rect ViewService::GetBannerRect() const {
  auto* bottom = DynamicBottom();
  if (!bottom) return {};
  const platform::Rect bounds = bottom->WorldBounds();
  return {-bounds.width / 2.0f, -bounds.height / 2.0f, bounds.width, bounds.height};
}

}  // namespace game
