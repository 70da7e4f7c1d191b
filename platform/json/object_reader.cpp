/*
 * Reads a JSON object member by member while recording which names were asked for, so that Finish
 * can reject the rest. Get, Require, Child, Array and Ignore all go through Take, which sets the
 * mark. Child and Array hang a state for each opened object under its parent, and Finish walks
 * that tree, so it must run after the reading is done.
 */
#include "platform/json/object_reader.h"

#include <set>
#include <utility>

#include "platform/json/type_tag.h"

namespace platform::json {

// Shared by all copies of a reader, so a member read through one copy counts as read for the
// others.
struct ObjectReader::State {
  std::shared_ptr<const Json> document;  // keeps `object` alive for every reader of this tree
  const Json* object = nullptr;
  std::string source;
  std::string path;
  std::set<std::string> read;
  // Opened children by path, in opening order; Finish walks them in this order.
  std::vector<std::pair<std::string, std::shared_ptr<State>>> children;

  std::shared_ptr<State> FindChild(const std::string& childPath) const {
    for (const auto& [p, child] : children) {
      if (p == childPath) return child;
    }
    return nullptr;
  }
};

namespace {
// Stands in for absent children. Being static, it stays valid for any state that points at it,
// though it belongs to no document.
const Json& EmptyObject() {
  static const Json empty = Json::object();
  return empty;
}
}  // namespace

ObjectReader::ObjectReader(Json object, std::string source, std::string path)
    : _state(std::make_shared<State>()) {
  // The object is moved to its shared place before its address is taken; child states point into
  // this same copy.
  _state->document = std::make_shared<const Json>(std::move(object));
  _state->object = _state->document.get();
  _state->source = std::move(source);
  _state->path = std::move(path);
  if (!_state->object->is_object()) Fail(ExpectedGot("an object", *_state->object));
}

bool ObjectReader::Has(const std::string& name) const { return _state->object->contains(name); }

// An absent name leaves no mark. The returned pointer leads into the shared document, so it is
// valid as long as a state holds that document.
const Json* ObjectReader::Take(const std::string& name) {
  const auto it = _state->object->find(name);
  if (it == _state->object->end()) return nullptr;
  _state->read.insert(name);
  return &*it;
}

ObjectReader ObjectReader::Child(const std::string& name) {
  const std::string childPath = JoinMember(_state->path, name);
  // Looked up first so that a second call returns the same state; a fresh one would have no read
  // marks, and Finish would report its members as unknown.
  if (auto existing = _state->FindChild(childPath)) return ObjectReader(existing);

  const Json* value = Take(name);
  if (value != nullptr && !value->is_object()) FailAt(name, ExpectedGot("an object", *value));
  auto child = std::make_shared<State>();
  child->document = _state->document;
  // An absent member reads as an empty object, so each Get on it falls back and Finish finds
  // nothing unknown there.
  child->object = value != nullptr ? value : &EmptyObject();
  child->source = _state->source;
  child->path = childPath;
  _state->children.emplace_back(childPath, child);
  return ObjectReader(child);
}

std::vector<ObjectReader> ObjectReader::Array(const std::string& name) {
  const Json* value = Take(name);
  if (value == nullptr) return {};
  if (!value->is_array()) FailAt(name, ExpectedGot("an array", *value));

  const std::string arrayPath = JoinMember(_state->path, name);
  std::vector<ObjectReader> elements;
  elements.reserve(value->size());
  for (size_t i = 0; i < value->size(); ++i) {
    const std::string elementPath = JoinIndex(arrayPath, i);
    // Elements are matched by full path, such as "/items/0", so repeated Array calls share read
    // marks per element.
    if (auto existing = _state->FindChild(elementPath)) {
      elements.push_back(ObjectReader(existing));
      continue;
    }
    const Json& element = (*value)[i];
    // Only arrays of objects can be opened this way; a number at index 2 of "items" fails at
    // "/items/2".
    if (!element.is_object()) JsonLocation(_state->source, elementPath).Fail(ExpectedGot("an object", element));
    auto child = std::make_shared<State>();
    child->document = _state->document;
    child->object = &element;
    child->source = _state->source;
    child->path = elementPath;
    _state->children.emplace_back(elementPath, child);
    elements.push_back(ObjectReader(child));
  }
  return elements;
}

// Marks the member without opening a child, so Finish does not look at what is inside it.
void ObjectReader::Ignore(const std::string& name) { Take(name); }

std::vector<std::string> ObjectReader::MemberNames() const {
  std::vector<std::string> names;
  names.reserve(_state->object->size());
  for (const auto& [name, value] : _state->object->items()) names.push_back(name);
  return names;
}

// This object's own unknown members are reported before any child is checked, all of them in one
// error, for example "unknown members 'a', 'b'". A nested object that was read as a plain value
// has no child state, so its members are not checked here.
void ObjectReader::Finish() const {
  std::vector<std::string> unknown;
  for (const auto& [name, value] : _state->object->items()) {
    if (name != kTypeMember && !_state->read.contains(name)) unknown.push_back(name);
  }
  if (unknown.size() == 1) Fail("unknown member '" + unknown.front() + "'");
  if (!unknown.empty()) {
    std::string list;
    for (const auto& name : unknown) list += (list.empty() ? "'" : ", '") + name + "'";
    Fail("unknown members " + list);
  }
  for (const auto& [path, child] : _state->children) ObjectReader(child).Finish();
}

const Json& ObjectReader::Object() const { return *_state->object; }
const std::string& ObjectReader::Source() const { return _state->source; }
const std::string& ObjectReader::Path() const { return _state->path; }
JsonLocation ObjectReader::Location() const { return JsonLocation(_state->source, _state->path); }

JsonLocation ObjectReader::MemberLocation(const std::string& name) const {
  return JsonLocation(_state->source, JoinMember(_state->path, name));
}

void ObjectReader::Fail(const std::string& reason) const { Location().Fail(reason); }

void ObjectReader::FailAt(const std::string& name, const std::string& reason) const {
  MemberLocation(name).Fail(reason);
}

}  // namespace platform::json
