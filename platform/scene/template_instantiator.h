#pragma once
// InstantiateTemplate: copies a SceneTemplate into the scene and returns the copy's root.
//
//   GameObject& dialog = InstantiateTemplate(*dialogTemplate, {.parent = &root.transform(),
//                                                              .container = &container});
//   auto& view = *dialog.GetComponent<LivesDialogView>();
//
// Order (each step over the whole tree before the next, nodes depth first in file order):
//   1. Objects: every node becomes a GameObject under its parent (the root under options.parent, or
//      a root of the active scene), named, with its active flag and transform. A nested template is
//      built in place first and the node's own values then override it.
//   2. Components: added in file order (node members such as "rect" first; a node member that the
//      nested root already has is reused, so its fields override member by member).
//   3. Fields: each entry's fields are set; "@Path" references resolve within the new tree.
//   4. Injection: every component whose type has an Inject list gets Construct(...) from
//      options.container (component_type_registry.h).
//   5. Awake, then OnEnable where the node is active in the hierarchy, per component in the order
//      they were added (an AwakeBatch holds them back until here). With options.active = false the
//      root starts inactive, so only Awake runs now.
// If any step throws, the partial copy is destroyed before any of its hooks ran and the error goes
// on to the caller: JsonError naming the file and path for bad field values, InvalidOperationException
// when a component needs injection and no container was given, the container's ResolveException when
// a collaborator is missing. A hook that throws in step 5 is the world's to handle (logged, or
// rethrown under HookErrorPolicy::Rethrow once the whole copy has woken); the copy then stays.
//
// Main thread only; needs a World. Re-entrancy: Construct and Awake may instantiate other templates.
#include "platform/di/container.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"

namespace platform::scene {

struct InstantiateOptions {
  Transform* parent = nullptr;
  di::Container* container = nullptr;  // null: a component with an Inject list is an error
  bool active = true;                  // false: the root starts inactive whatever the file says
};

GameObject& InstantiateTemplate(const SceneTemplate& source, const InstantiateOptions& options = {});

}  // namespace platform::scene
