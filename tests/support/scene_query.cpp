/*
 * Turns world points and UI nodes into screen positions through the main camera, which must exist
 * at the time of the call. A node goes through its world corners first.
 */
#include "tests/support/scene_query.h"

#include <stdexcept>

#include "platform/gui/rect_transform.h"
#include "platform/scene/camera.h"

namespace testing_support {

platform::Vector2 ScreenOfWorld(platform::Vector2 world) {
  const auto* camera = platform::scene::Camera::Main();
  if (!camera) throw std::logic_error("no main camera");
  return camera->WorldToScreen(world);
}

platform::Vector2 ScreenCentreOf(const platform::scene::GameObject& node) {
  const auto* rect = node.GetComponent<platform::gui::RectTransform>();
  if (!rect) throw std::logic_error("not a UI node: " + node.Name());
  const auto corners = rect->WorldCorners();
  // Corners 0 and 2 are diagonal, so their midpoint is the centre even for a rotated node: (0, 0)
  // and (4, 2) give (2, 1).
  return ScreenOfWorld({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}

}  // namespace testing_support
