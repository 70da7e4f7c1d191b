/*
 * Keeps the lookup tables that turn a type name, a C++ type or a node member name into a
 * ComponentType. The name table owns the entries; the other two hold raw pointers to them, which
 * stay valid because entries are added and never removed. Register<T> in the header builds an
 * entry and hands it to Add, and a node member can be registered only after the type it refers to.
 * Lookups return null for an unknown key, while a refused registration throws before any table
 * changes.
 */
#include "platform/scene/component_type_registry.h"

#include <algorithm>
#include <array>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace platform::scene {

namespace {
// Compared exactly, case included: "name" is refused as a node member, "Name" is not.
constexpr std::array<std::string_view, 6> kNodeMembers = {"name", "active", "transform", "components", "children",
                                                          "template"};
}  // namespace

void ComponentTypeRegistry::Add(std::unique_ptr<ComponentType> type) {
  if (_byName.contains(type->Name())) {
    throw InvalidOperationException(
        Format("[ComponentTypeRegistry] The component type name \"{0}\" is already registered.", type->Name()));
  }
  const std::type_index index(type->Type());
  if (auto it = _byType.find(index); it != _byType.end()) {
    throw InvalidOperationException(Format("[ComponentTypeRegistry] {0} is already registered as \"{1}\"; "
                                           "register each C++ type under one name.",
                                           di::DemangleTypeName(type->Type()), it->second->Name()));
  }
  // The raw pointer is taken before the move below empties `type`; the object keeps its heap
  // address when the name table takes it over.
  _byType.emplace(index, type.get());
  std::string name = type->Name();
  _byName.emplace(std::move(name), std::move(type));
}

void ComponentTypeRegistry::RegisterNodeMember(std::string member, std::string_view typeName) {
  if (std::find(kNodeMembers.begin(), kNodeMembers.end(), member) != kNodeMembers.end()) {
    throw InvalidOperationException(
        Format("[ComponentTypeRegistry] \"{0}\" is a member every template node already has.", member));
  }
  if (_nodeMembers.contains(member)) {
    throw InvalidOperationException(
        Format("[ComponentTypeRegistry] The node member \"{0}\" is already registered.", member));
  }
  const ComponentType* type = Find(typeName);
  if (!type) {
    throw InvalidOperationException(Format(
        "[ComponentTypeRegistry] The node member \"{0}\" names \"{1}\", which is not registered.", member, typeName));
  }
  _nodeMembers.emplace(std::move(member), type);
}

const ComponentType* ComponentTypeRegistry::Find(std::string_view name) const {
  auto it = _byName.find(name);
  return it == _byName.end() ? nullptr : it->second.get();
}

// Matches the exact type only: a class derived from a registered one has its own type_index and
// gives null.
const ComponentType* ComponentTypeRegistry::FindByType(const std::type_info& type) const {
  auto it = _byType.find(std::type_index(type));
  return it == _byType.end() ? nullptr : it->second;
}

const ComponentType* ComponentTypeRegistry::FindNodeMember(std::string_view member) const {
  auto it = _nodeMembers.find(member);
  return it == _nodeMembers.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentTypeRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, type] : _byName) names.push_back(name);
  return names;
}

}  // namespace platform::scene
