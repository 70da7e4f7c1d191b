/*
 * Builds the blocker as a canvas root with one child image: invisible because its colour is clear,
 * yet still hit by raycasts.
 */
#include "game/core/device/blocker_template.h"

#include "game/ui/kit/ui_nodes.h"

namespace game {

platform::scene::GameObject& FullScreenBlockerTemplate::Instantiate() const {
  auto& root = ui::CreateCanvasRoot(kName, _sortingOrder, false);
  ui::AddImage(ui::CreateRect(root, "Swallow", ui::RectSpec::Stretch()), platform::Color::Clear(), true);
  return root;
}

}  // namespace game
