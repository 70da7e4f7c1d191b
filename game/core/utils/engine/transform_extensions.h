#pragma once
// TransformExtensions::DestroyChildren: destroys every direct child of a node.
//
//   TransformExtensions::DestroyChildren(list.transform()).SetAsLastSibling();
//
// It takes a snapshot of the children first, so hooks that add or move children while it runs do
// not change which objects go. Destroying is logical at once in this engine: a destroyed child leaves
// the hierarchy and every query at once, and its memory is freed at the end of the frame in both
// modes. isImmediate is kept for callers that ask for it; it changes nothing a caller can see.
namespace platform::scene {
class Transform;
}

namespace game {

class TransformExtensions {
 public:
  static platform::scene::Transform& DestroyChildren(platform::scene::Transform& node, bool isImmediate = false);
};

}  // namespace game
