/*
 * Turns "@Path" texts into node paths and finds the nodes they name. While a template loads,
 * ComponentFields parses each reference and records it with its JSON path, so it can be checked
 * once the tree is complete. When an instance is built, NodeLinks resolves the same paths from the
 * component's node and reports a miss as a JsonError.
 */
#include "platform/scene/template_fields.h"

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/json/json_error.h"
#include "platform/scene/transform.h"

namespace platform::scene {

// Splits at each "/" and drops ".": "./Window/../Title" becomes Window, "..", Title. Empty text
// leaves no segments, which means the node itself. In "a/" the last search starts at the end of
// the text and yields an empty segment, so it throws.
NodePath::NodePath(std::string text) : _text(std::move(text)) {
  if (_text.empty()) return;
  size_t start = 0;
  while (true) {
    const size_t slash = _text.find('/', start);
    std::string segment = _text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (segment.empty()) throw ArgumentException(Format("Node path \"{0}\" has an empty segment.", _text));
    if (segment != ".") _segments.push_back(std::move(segment));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
}

GameObject* NodePath::Resolve(GameObject& from) const {
  GameObject* current = &from;
  for (const std::string& segment : _segments) {
    if (segment == "..") {
      Transform* parent = current->transform().Parent();
      // A node without a parent has nothing above it, so ".." ends the search with null.
      if (!parent) return nullptr;
      current = &parent->gameObject();
      continue;
    }
    Transform* child = nullptr;
    const Transform& t = current->transform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
      Transform* candidate = t.Child(i);
      // Destroyed children can still be listed under the parent; skipping them lets a live sibling
      // of the same name be found.
      if (!candidate->gameObject().IsDestroyed() && candidate->gameObject().Name() == segment) {
        child = candidate;
        break;
      }
    }
    if (!child) return nullptr;
    current = &child->gameObject();
  }
  return current;
}

GameObject& NodeLinks::Node(const NodePath& path) const {
  GameObject* found = path.Resolve(_node);
  if (!found) Fail(Format("no node \"@{0}\" from '{1}'", path.Text(), _node.Name()));
  return *found;
}

void NodeLinks::Fail(const std::string& reason) const { throw json::JsonError(_source, _path, reason); }

NodePath ComponentFields::ParseReference(const std::string& name, const json::Json& value) const {
  // rfind with position 0 tests only the first character, so it is a plain "starts with @" check.
  if (!value.is_string() || value.get_ref<const std::string&>().rfind('@', 0) != 0) {
    FailAt(name, json::ExpectedGot("a node reference \"@Path\"", value));
  }
  try {
    // Drops the "@", so "@" alone becomes the empty path. A malformed path throws without a
    // location, which the handler adds by failing at the member.
    return NodePath(value.get<std::string>().substr(1));
  } catch (const ArgumentException& e) {
    FailAt(name, e.what());
  }
}

std::optional<NodePath> ComponentFields::ReadReference(const std::string& name) {
  std::optional<json::Json> value = Read<json::Json>(name);
  if (!value) return std::nullopt;
  NodePath path = ParseReference(name, *value);
  // Only recorded here: the target may be a node that has not been parsed yet.
  _references.push_back({path, _reader.MemberLocation(name).Path(), ReferenceKind::Member});
  return path;
}

NodePath ComponentFields::RequireReference(const std::string& name) {
  NodePath path = ParseReference(name, _reader.Require<json::Json>(name));
  _references.push_back({path, _reader.MemberLocation(name).Path(), ReferenceKind::Member});
  return path;
}

NodePath ComponentFields::RequireChild(std::string path) {
  NodePath parsed(std::move(path));
  // No member in the file holds this path, so errors point at the component entry.
  _references.push_back({parsed, _reader.Path(), ReferenceKind::RequiredChild});
  return parsed;
}

}  // namespace platform::scene
