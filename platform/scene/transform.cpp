/*
 * Keeps a tree of local positions, rotations and scales, and derives world placement from it on
 * demand. Setters store local values and mark the subtree dirty; the next read of WorldMatrix
 * rebuilds the stale part of the parent chain, and Position and SetPosition build on that read.
 * Reparenting edits the parent's child list or, through Lifecycle, the scene's root list, so a
 * live transform sits in one or the other.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/scene/game_object.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene.h"

namespace platform::scene {

namespace {

// Rotations are stored in degrees while the matrix math works in radians; multiply by this one way
// and divide by it the other.
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// Removes the item before clamping, so the index means its final position. Moving A to 2 in [A, B,
// C] leaves [B, C], clamps to 0..2 and gives [B, C, A]; an index of 5 gives the same. An item not
// in the list changes nothing.
template <typename T>
void MoveWithin(std::vector<T*>& list, T* item, int index) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  list.erase(it);
  const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + clamped, item);
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
  _localPosition = position;
  MarkWorldDirty();
}

void Transform::SetLocalRotationZ(float degrees) {
  _localRotationZ = degrees;
  MarkWorldDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
  _localScale = scale;
  MarkWorldDirty();
}

Vector3 Transform::Position() const {
  // This call must come before _worldZ is read, because it refreshes both cached values.
  const Matrix2D& world = WorldMatrix();
  return {world.tx, world.ty, _worldZ};
}

void Transform::SetPosition(Vector3 world) {
  if (!_parent) {
    SetLocalPosition(world);
    return;
  }
  // x and y go through the parent's inverse matrix, but z is a plain sum along the chain and needs
  // only a subtraction: world z 5 under a parent at 2 gives local z 3.
  const Vector2 local = _parent->WorldMatrix().Inverse().Apply(world.XY());
  SetLocalPosition({local.x, local.y, world.z - _parent->Position().z});
}

Matrix2D Transform::LocalMatrix() const {
  return Matrix2D::TRS(_localPosition.XY(), _localRotationZ * kDegreesToRadians, _localScale.XY());
}

const Matrix2D& Transform::WorldMatrix() const {
  if (_worldDirty) {
    if (_parent) {
      // The parent's WorldMatrix() runs first and cleans every ancestor, which makes reading its
      // _worldZ directly on the next line valid. It also keeps the rule MarkWorldDirty relies on.
      _world = _parent->WorldMatrix() * LocalMatrix();
      _worldZ = _parent->_worldZ + _localPosition.z;
    } else {
      _world = LocalMatrix();
      _worldZ = _localPosition.z;
    }
    _worldDirty = false;
  }
  return _world;
}

// A clean transform always has clean ancestors, so a dirty one already has dirty descendants and
// the walk can stop there.
void Transform::MarkWorldDirty() {
  if (_worldDirty) return;
  _worldDirty = true;
  for (Transform* child : _children) child->MarkWorldDirty();
}

// Splits a matrix into rotation and scale, leaving local z and z scale alone. scaleX comes out
// non-negative, so a mirror ends up in scaleY through the determinant's sign: scale (-2, 3)
// without rotation reads back as 180 degrees with scale (2, -3), which is the same matrix. When
// scaleX is nearly zero the division is avoided and scaleY is the plain length of the second
// column.
void Transform::SetLocalFromMatrix(const Matrix2D& m) {
  const float scaleX = std::hypot(m.a, m.b);
  const float rotation = std::atan2(m.b, m.a);
  const float scaleY = scaleX > 1e-6f ? m.Determinant() / scaleX : std::hypot(m.c, m.d);
  _localPosition = {m.tx, m.ty, _localPosition.z};
  _localRotationZ = rotation / kDegreesToRadians;
  _localScale = {scaleX, scaleY, _localScale.z};
  MarkWorldDirty();
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

Transform* Transform::Child(size_t index) const {
  if (index >= _children.size()) {
    throw std::out_of_range(Format("Transform::Child({0}) on '{1}', which has {2} children.", index,
                                   gameObject().Name(), _children.size()));
  }
  return _children[index];
}

// Walks one segment at a time without backtracking: once the first live child named "Window" is
// taken, a later sibling of that name is not tried even if only it has a "Title". A leading or
// doubled slash makes an empty segment and yields nullptr.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    if (segment.empty()) return nullptr;
    const Transform* next = nullptr;
    for (const Transform* child : current->_children) {
      if (!child->gameObject().IsDestroyed() && child->gameObject().Name() == segment) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
    if (path.empty()) return nullptr;  // a trailing slash names no child
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent) {
    if (t == &ancestor) return true;
  }
  return false;
}

// Checks everything before changing anything, so a throw leaves the hierarchy as it was. Passing
// the current parent returns early: sibling order stays and no notification is sent.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject& self = gameObject();
  if (self.IsDestroyed()) {
    throw InvalidOperationException(Format("SetParent on '{0}', which is already destroyed.", self.Name()));
  }
  if (parent == _parent) return;
  if (parent) {
    if (parent->gameObject().IsDestroyed()) {
      throw InvalidOperationException(Format("SetParent('{0}'): the new parent '{1}' is already destroyed.",
                                             self.Name(), parent->gameObject().Name()));
    }
    // IsChildOf counts the transform itself, so this one test rejects both self-parenting and
    // cycles, which would make the parent walks endless.
    if (parent->IsChildOf(*this)) {
      throw InvalidOperationException(Format("SetParent('{0}'): '{1}' is the object itself or one of its children.",
                                             self.Name(), parent->gameObject().Name()));
    }
  }
  // Taken before the links change, since afterwards the old parent chain is gone. WorldMatrix()
  // must run before _worldZ is copied.
  const Matrix2D oldWorld = WorldMatrix();
  const float oldWorldZ = _worldZ;

  if (_parent) {
    std::erase(_parent->_children, this);
  } else {
    detail::Lifecycle::RemoveRoot(self);
  }
  _parent = parent;
  if (parent) {
    parent->_children.push_back(this);
    Scene& target = parent->gameObject().GetScene();
    if (&target != &self.GetScene()) detail::Lifecycle::MoveToScene(self, target);
  } else {
    detail::Lifecycle::InsertRoot(self.GetScene(), self);
  }

  if (worldPositionStays) {
    SetLocalFromMatrix(parent ? parent->WorldMatrix().Inverse() * oldWorld : oldWorld);
    // z is restored separately because the matrix does not carry it.
    _localPosition.z = parent ? oldWorldZ - parent->Position().z : oldWorldZ;
  }
  // Needed when the local values were kept, as the world placement still changes with the new
  // parent. The notification follows last, when links, scene and local values are final.
  MarkWorldDirty();
  detail::Lifecycle::NotifyParentChanged(self);
}

int Transform::SiblingIndex() const {
  if (_parent) {
    auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
    return static_cast<int>(it - _parent->_children.begin());
  }
  // Roots order within their scene's root list, skipping objects whose destruction is running.
  const auto roots = gameObject().GetScene().RootObjects();
  auto it = std::find(roots.begin(), roots.end(), &gameObject());
  // A root that the list leaves out gets -1.
  return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (_parent) {
    MoveWithin(_parent->_children, this, index);
  } else {
    detail::Lifecycle::MoveRootTo(gameObject(), index);
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

}  // namespace platform::scene
