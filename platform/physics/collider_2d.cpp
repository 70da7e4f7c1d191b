/*
 * Keeps the process-wide collider list: the constructor appends and the destructor erases without
 * reordering the rest.
 */
#include "platform/physics/collider_2d.h"

#include <algorithm>

namespace platform::physics {
namespace {

std::vector<Collider2D*>& Registry() {
  // Built on first use, so a collider constructed during static initialisation still finds a list.
  static std::vector<Collider2D*> registry;
  return registry;
}

uint64_t NextCreationIndex() {
  static uint64_t next = 0;
  return next++;
}

}  // namespace

Collider2D::Collider2D() : _creationIndex(NextCreationIndex()) { Registry().push_back(this); }

Collider2D::~Collider2D() {
  auto& registry = Registry();
  registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
}

const std::vector<Collider2D*>& Collider2D::All() { return Registry(); }

}  // namespace platform::physics
