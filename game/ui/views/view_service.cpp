#include "game/ui/views/view_service.h"

#include <algorithm>

#include "game/core/class_extensions.h"

namespace game {

ViewService::ViewService(std::shared_ptr<ViewDialogService> viewDialogService,
                         std::shared_ptr<ViewScreenService> viewScreenService)
    : _viewDialogService(ClassExtensions::ThrowIfNull(viewDialogService, "viewDialogService")),
      _viewScreenService(ClassExtensions::ThrowIfNull(viewScreenService, "viewScreenService")) {}

void ViewService::Initialize(UIRoot& root) {
  _root = &root;
  if (auto* dynamic = root.DynamicCanvas()) _viewDialogService->SetRoot(dynamic->DialogsRoot());
  if (auto* screens = root.ScreensCanvas()) _viewScreenService->SetRoot(screens->ScreenRoot());
}

platform::Rect ViewService::GetBannerRect() const {
  auto* root = _root.Get();
  auto* bottom = root && root->DynamicCanvas() ? root->DynamicCanvas()->Bottom() : nullptr;
  if (!bottom) return {};
  const auto corners = bottom->WorldCorners();
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const auto& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  const float width = maxX - minX;
  const float height = maxY - minY;
  return {-width / 2.0f, -height / 2.0f, width, height};
}

}  // namespace game
