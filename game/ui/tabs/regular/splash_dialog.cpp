/*
 * Keeps the splash's widget references and makes sure its window is never orphaned: the window can
 * be moved to another parent for a flight, ReturnWindow brings it home, and OnDestroy handles the
 * case where it is still away.
 */
#include "game/ui/tabs/regular/splash_dialog.h"

#include "game/core/utils/engine/destroy_manager.h"
#include "game/level/vfx/play_transform.h"
#include "platform/scene/transform.h"

namespace game {

namespace {

// The walk starts at the parent, so a node is not under itself.
bool IsUnder(const platform::scene::Transform& node, const platform::scene::Transform& root) {
  for (const auto* parent = node.Parent(); parent; parent = parent->Parent()) {
    if (parent == &root) return true;
  }
  return false;
}

}  // namespace

void SplashDialog::Bind(const Widgets& widgets) {
  _backgroundCanvasGroup = widgets.BackgroundCanvasGroup;
  _background = widgets.Background;
  _blickUp = widgets.BlickUp;
  _blickDown = widgets.BlickDown;
  _above = widgets.Above;
}

void SplashDialog::ReturnWindow() {
  auto* window = Window();
  if (!window || window->Parent() == &transform()) return;
  // Read before the reparenting and written back after it, so the window does not jump.
  const platform::Vector3 position = PlayTransform::WorldPosition(*window);
  window->SetParent(&transform(), true);
  PlayTransform::SetWorldPosition(*window, position);
}

void SplashDialog::OnDestroy() {
  UIViewQuartDialog::OnDestroy();
  // A window lent out for a flight is not among the dialog's children.
  if (auto* window = Window(); window && window != &transform() && !IsUnder(*window, transform())) {
    DestroyManager::Destroy(window->gameObject());
  }
}

}  // namespace game
