/*
 * Answers point queries by walking the creation-ordered collider list backwards, so the newest is
 * tested first.
 */
#include "platform/physics/physics_2d.h"

namespace platform::physics {
namespace {

bool Takes(const Collider2D& collider, Vector2 world) {
  // The state check comes first, so a disabled or inactive collider costs no geometry or matrix
  // work.
  return collider.IsActiveAndEnabled() && collider.OverlapPoint(world);
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 world) {
  const auto& all = Collider2D::All();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (Takes(**it, world)) return *it;
  }
  return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 world) {
  std::vector<Collider2D*> result;
  const auto& all = Collider2D::All();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (Takes(**it, world)) result.push_back(*it);
  }
  return result;
}

}  // namespace platform::physics
