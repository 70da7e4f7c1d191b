#pragma once
// What a component type's field reader works with while a template loads (ComponentFields) and
// when an instance is made (NodeLinks), plus NodePath, the "@Window/Title" node references.
//
//   registry.Register<Label>("Label", [](ComponentFields& f) -> Fields<Label> {
//     auto text = f.Read<std::string>("text");                 // absent: nullopt, the code default stays
//     auto size = f.Read<float>("fontSize");
//     auto title = f.ReadReference("title");                   // "@Window/Title", checked at load
//     return [=](Label& label, const NodeLinks& links) {
//       if (text) label.SetText(*text);
//       if (size) label.SetFontSize(*size);
//       if (title) label.SetTitle(&links.Get<Label>(*title));  // found from the component's node
//     };
//   });
//
// A reader runs once per template load and returns the function that sets the fields on every
// instance, so bad data fails when the file loads, with the file and the JSON path ("content/
// templates/ui/lives_dialog.json: /children/0/components/0/fontSize: expected a number, got string").
// Members nobody read are errors of the whole file (they catch typos). Node references and required
// children are checked against the template's tree (nested templates included) once it has loaded.
//
// Paths: segments separated by "/", each a child name or ".." for the parent; "@" alone is the
// component's own node. A path may not climb above the template that declares it.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/di/type_name.h"
#include "platform/json/object_reader.h"
#include "platform/scene/game_object.h"

namespace platform::scene {

class NodePath {
 public:
  NodePath() = default;
  // Throws ArgumentException for an empty segment ("a//b", a trailing "/").
  explicit NodePath(std::string text);

  const std::string& Text() const { return _text; }
  const std::vector<std::string>& Segments() const { return _segments; }
  bool IsSelf() const { return _segments.empty(); }
  // The node this path names, starting at `from`; null when there is none.
  GameObject* Resolve(GameObject& from) const;

 private:
  std::string _text;
  std::vector<std::string> _segments;
};

// Resolves node paths for one component of one instance. Errors name the template file and the
// component's JSON path, like load errors.
class NodeLinks {
 public:
  NodeLinks(GameObject& node, const std::string& source, const std::string& path)
      : _node(node), _source(source), _path(path) {}

  GameObject& Self() const { return _node; }
  GameObject& Node(const NodePath& path) const;
  template <typename T>
  T& Get(const NodePath& path) const;

 private:
  [[noreturn]] void Fail(const std::string& reason) const;

  GameObject& _node;
  const std::string& _source;
  const std::string& _path;
};

class ComponentFields {
 public:
  enum class ReferenceKind { Member, RequiredChild };
  struct Reference {
    NodePath path;
    std::string jsonPath;
    ReferenceKind kind;
  };

  explicit ComponentFields(json::ObjectReader reader) : _reader(std::move(reader)) {}

  template <typename T>
  std::optional<T> Read(const std::string& name);
  template <typename T>
  T Require(const std::string& name) {
    return _reader.Require<T>(name);
  }
  // A text member that must be one of `names` ("Left", "Center", ...).
  template <typename E>
  std::optional<E> ReadEnum(const std::string& name, std::initializer_list<std::pair<std::string_view, E>> names);

  // A member holding "@Path"; anything else is an error.
  std::optional<NodePath> ReadReference(const std::string& name);
  NodePath RequireReference(const std::string& name);
  // A child the component binds to by name, with no member in the file: "a missing required child
  // fails at load with its path".
  NodePath RequireChild(std::string path);

  json::ObjectReader& Reader() { return _reader; }
  [[noreturn]] void FailAt(const std::string& name, const std::string& reason) const { _reader.FailAt(name, reason); }
  const std::vector<Reference>& References() const { return _references; }

 private:
  NodePath ParseReference(const std::string& name, const json::Json& value) const;

  json::ObjectReader _reader;
  std::vector<Reference> _references;
};

template <typename T>
T& NodeLinks::Get(const NodePath& path) const {
  GameObject& node = Node(path);
  T* component = node.GetComponent<T>();
  if (!component) Fail("node '" + node.Name() + "' (\"@" + path.Text() + "\") has no " + di::TypeName<T>());
  return *component;
}

template <typename T>
std::optional<T> ComponentFields::Read(const std::string& name) {
  if (!_reader.Has(name)) return std::nullopt;
  return _reader.Require<T>(name);
}

template <typename E>
std::optional<E> ComponentFields::ReadEnum(const std::string& name,
                                           std::initializer_list<std::pair<std::string_view, E>> names) {
  std::optional<std::string> text = Read<std::string>(name);
  if (!text) return std::nullopt;
  std::string allowed;
  for (const auto& [label, value] : names) {
    if (label == *text) return value;
    allowed += (allowed.empty() ? "\"" : ", \"") + std::string(label) + "\"";
  }
  FailAt(name, "\"" + *text + "\" is not one of " + allowed);
}

}  // namespace platform::scene
