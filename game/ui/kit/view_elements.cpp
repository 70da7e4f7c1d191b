/*
 * Fills a view's element lists by walking its node tree, taking a node's own components before
 * those of its children.
 */
#include "game/ui/kit/view_elements.h"

#include "game/ui/kit/ui_button_component.h"
#include "game/ui/kit/ui_view.h"
#include "game/ui/l10n/localize_string.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace game {

namespace {

// Depth first in sibling order.
void Collect(const platform::scene::Transform& node, ViewElements& elements) {
  auto& object = node.gameObject();
  for (auto* button : object.GetComponents<UIButtonComponent>()) elements.Buttons.emplace_back(button);
  for (auto* label : object.GetComponents<LocalizeString>()) elements.Strings.emplace_back(label);
  for (size_t i = 0; i < node.ChildCount(); ++i) Collect(*node.Child(i), elements);
}

}  // namespace

void ListOwnElements(UIView& view) {
  auto& elements = view.ViewElements();
  // One filled list is enough to skip the walk: a template that lists only buttons gets no labels
  // added.
  if (!elements.Buttons.empty() || !elements.Strings.empty()) return;
  Collect(view.transform(), elements);
}

}  // namespace game
