#pragma once
// Transform: where a GameObject sits and who its parent is. Every GameObject has exactly one, made
// with it; it cannot be added or destroyed on its own.
//
//   Transform& arm = GameObject::Create("Arm", &body.transform()).transform();
//   arm.SetLocalPosition({1, 0});
//   arm.SetLocalRotationZ(90);                 // degrees, counter-clockwise
//   Vector3 tip = arm.Position();              // world position
//   Transform* hand = body.transform().Find("Arm/Hand");
//
// Space: 2D affine along the parent chain (translation, rotation about z, scale; a negative scale
// mirrors). z does not take part in the matrix: the world z is the sum of the local z values along
// the chain, which keeps draw depth apart from the picture's geometry.
// World matrices are cached and recomputed only after a change above or at this transform.
// Hierarchy rules: a parent must be alive and must not be this transform or one of its descendants
// (InvalidOperationException). A child takes its parent's scene. Root objects keep their sibling
// order in their scene's root list.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/matrix.h"
#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace platform::scene {

namespace detail {
// Only the scene core can make a Transform (one per GameObject).
class TransformKey {
  friend class Lifecycle;
  TransformKey() = default;
};
}  // namespace detail

class Transform : public Component {
 public:
  explicit Transform(detail::TransformKey) {}

  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 position);
  float LocalRotationZ() const { return _localRotationZ; }  // degrees
  void SetLocalRotationZ(float degrees);
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const;  // world
  void SetPosition(Vector3 world);

  Matrix2D LocalMatrix() const;
  const Matrix2D& WorldMatrix() const;
  Vector2 TransformPoint(Vector2 local) const { return WorldMatrix().Apply(local); }
  Vector2 InverseTransformPoint(Vector2 world) const { return WorldMatrix().Inverse().Apply(world); }

  Transform* Parent() const { return _parent; }
  Transform& Root();
  size_t ChildCount() const { return _children.size(); }
  Transform* Child(size_t index) const;  // std::out_of_range past the end
  // A path of child names relative to this transform, "Window/Title". Inactive children count;
  // the first child with a matching name wins. An empty path names this transform.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;  // also true for the transform itself

  void SetParent(Transform* parent, bool worldPositionStays = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the sibling range
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }

 private:
  friend class detail::Lifecycle;

  void MarkWorldDirty();
  void SetLocalFromMatrix(const Matrix2D& local);

  Vector3 _localPosition;
  float _localRotationZ = 0.0f;
  Vector3 _localScale = Vector3::One();
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  mutable Matrix2D _world;
  mutable float _worldZ = 0.0f;
  mutable bool _worldDirty = true;
};

}  // namespace platform::scene
