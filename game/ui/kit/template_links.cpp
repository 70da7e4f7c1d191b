/*
 * Small tree look-ups for binding code, limited to one node and what it reaches.
 */
#include "game/ui/kit/template_links.h"

namespace game::template_links {

std::vector<platform::scene::Transform*> Children(platform::scene::Transform& node) {
  std::vector<platform::scene::Transform*> children;
  for (size_t i = 0; i < node.ChildCount(); ++i) children.push_back(node.Child(i));
  return children;
}

// A missing child and a child without an Image both give null, so callers cannot tell them apart.
platform::gui::Image* ChildImage(platform::scene::Transform& node, std::string_view name) {
  auto* child = node.Find(name);
  return child ? child->gameObject().GetComponent<platform::gui::Image>() : nullptr;
}

}  // namespace game::template_links
