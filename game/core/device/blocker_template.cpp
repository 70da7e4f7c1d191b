#include "game/core/device/blocker_template.h"

#include "platform/gui/canvas.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/canvas_scaler.h"
#include "platform/gui/image.h"
#include "platform/gui/rect_transform.h"

namespace game {

// Built from the engine's canvas parts: the blocker is a device service and has no use for the
// view kit above it.
platform::scene::GameObject& FullScreenBlockerTemplate::Instantiate() const {
  auto& root = platform::scene::GameObject::Create(kName);
  root.AddComponent<platform::gui::Canvas>().SetSortingOrder(_sortingOrder);
  root.AddComponent<platform::gui::CanvasScaler>().SetMatchWidthOrHeight(0.5f);
  root.AddComponent<platform::gui::CanvasGroup>();

  auto& swallow = platform::scene::GameObject::Create("Swallow", &root.transform());
  auto& rect = swallow.AddComponent<platform::gui::RectTransform>();
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  rect.SetSizeDelta({0.0f, 0.0f});
  auto& image = swallow.AddComponent<platform::gui::Image>();
  image.SetColor(platform::Color::Clear());
  image.SetRaycastTarget(true);
  return root;
}

}  // namespace game
