#pragma once
// Look-ups the component-type readers of the UI share when they bind an instance: the component on
// a required child, the children of a node, and the "Fill" image a progress item carries. The
// namespace also names the reader types, so one using-directive is all a reader file needs.
//
//   using namespace game::template_links;
//   Fields<UILives> ReadLives(ComponentFields& f) {
//     auto count = f.RequireChild("LivesCount");
//     return [=](UILives& lives, const NodeLinks& links) {
//       lives.Bind({..., Find<platform::gui::Label>(links, count), ...});
//     };
//   }
//
// They only read the instance's tree and keep no pointer, so they are safe wherever a binding
// function runs. A missing component comes back null: the view decides what that means.
#include <string_view>
#include <vector>

#include "platform/gui/image.h"
#include "platform/scene/component_type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template_fields.h"
#include "platform/scene/transform.h"

namespace game::template_links {

using platform::scene::ComponentFields;
using platform::scene::Fields;
using platform::scene::NodeLinks;
using platform::scene::NodePath;

// The component T on the node `path` names (null when that node has none).
template <typename T>
T* Find(const NodeLinks& links, const NodePath& path) {
  return links.Node(path).GetComponent<T>();
}

// The node's direct children, in order.
std::vector<platform::scene::Transform*> Children(platform::scene::Transform& node);

// The Image on the child `name` of `node`; null when there is no such child or it has no Image.
platform::gui::Image* ChildImage(platform::scene::Transform& node, std::string_view name);

}  // namespace game::template_links
