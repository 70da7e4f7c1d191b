/*
 * Turns a JSON document into a checked, immutable SceneTemplate. ParseNode descends the tree,
 * fetching nested templates through the resolver and letting each component type read its own
 * fields, which also collects the node references. Only when the whole tree exists does
 * CheckReferences walk it again and follow each collected path, since a path may lead to a node
 * parsed later. The first problem throws, so no partly valid template is returned.
 */
#include "platform/scene/template_parser.h"

#include <set>
#include <vector>

#include "platform/base/format.h"
#include "platform/json/json_error.h"
#include "platform/json/object_reader.h"

namespace platform::scene {

namespace {

class TemplateParser {
 public:
  // Keeps references to all three arguments, so they must outlive the parser.
  TemplateParser(const std::string& source, const ComponentTypeRegistry& registry,
                 const NestedTemplateResolver& resolveNested)
      : _source(source), _registry(registry), _resolveNested(resolveNested) {}

  TemplateNode ParseNode(json::ObjectReader node);
  void CheckReferences(const TemplateNode& node, std::vector<const TemplateNode*>& ancestors) const;

 private:
  std::shared_ptr<const SceneTemplate> LoadNested(json::ObjectReader& node);
  static TemplateTransform ParseTransform(json::ObjectReader transform);
  TemplateComponent ParseComponent(const ComponentType& type, json::ObjectReader fields, bool nodeMember) const;
  void CheckUniqueNames(const TemplateNode& node) const;
  const TemplateNode* Follow(const NodePath& path, std::vector<const TemplateNode*> chain) const;

  const std::string& _source;
  const ComponentTypeRegistry& _registry;
  const NestedTemplateResolver& _resolveNested;
};

// Builds the hint for an unknown type: names A and B give "known: A, B", and an empty registry
// gives "none registered".
std::string KnownTypes(const ComponentTypeRegistry& registry) {
  std::string list;
  for (const std::string& name : registry.Names()) list += (list.empty() ? "" : ", ") + name;
  return list.empty() ? "none registered" : "known: " + list;
}

TemplateNode TemplateParser::ParseNode(json::ObjectReader reader) {
  TemplateNode node;
  node.path = reader.Path();
  // Resolved before the name is read, because a nested node without a name takes the nested
  // root's.
  if (reader.Has("template")) node.nested = LoadNested(reader);

  if (node.nested) {
    node.name = reader.Get<std::string>("name", node.nested->Name());
  } else {
    node.name = reader.Require<std::string>("name");
  }
  // "/" separates path segments, so a node with one in its name could not be reached by any
  // reference.
  if (node.name.empty() || node.name.find('/') != std::string::npos) {
    reader.FailAt("name", "a node name must be non-empty and hold no \"/\"");
  }
  if (reader.Has("active")) node.active = reader.Require<bool>("active");

  const bool hasRect = reader.Has("rect");
  if (reader.Has("transform")) {
    if (hasRect) reader.FailAt("transform", "a node takes \"transform\" or \"rect\", not both");
    node.transform = ParseTransform(reader.Child("transform"));
  }
  // Node members (the UI rectangle) are components that come first, in file order.
  for (const std::string& member : reader.MemberNames()) {
    // Members that are not registered as node members are passed over here. The true flag lets an
    // instance reuse such a component if the nested root already made one.
    if (const ComponentType* type = _registry.FindNodeMember(member)) {
      node.components.push_back(ParseComponent(*type, reader.Child(member), true));
    }
  }
  for (json::ObjectReader entry : reader.Array("components")) {
    const std::string typeName = entry.Require<std::string>("type");
    const ComponentType* type = _registry.Find(typeName);
    if (!type) {
      entry.FailAt("type", Format("unknown component type \"{0}\" ({1})", typeName, KnownTypes(_registry)));
    }
    node.components.push_back(ParseComponent(*type, entry, false));
  }
  for (json::ObjectReader child : reader.Array("children")) node.children.push_back(ParseNode(child));
  // Needs both the nested template and the own children in place, as it compares the merged list.
  CheckUniqueNames(node);
  return node;
}

std::shared_ptr<const SceneTemplate> TemplateParser::LoadNested(json::ObjectReader& node) {
  const std::string key = node.Require<std::string>("template");
  try {
    std::shared_ptr<const SceneTemplate> nested = _resolveNested(key);
    // This failure is itself a JsonError, so the first handler passes it on and it is not wrapped
    // twice.
    if (!nested) node.FailAt("template", Format("template \"{0}\" could not be loaded", key));
    return nested;
  } catch (const json::JsonError&) {
    throw;  // an error inside the nested file names that file already
  } catch (const std::exception& e) {
    node.FailAt("template", Format("template \"{0}\": {1}", key, e.what()));
  }
}

// Values that are absent stay unset, which lets an instance tell "keep the nested root's value"
// from an explicit zero.
TemplateTransform TemplateParser::ParseTransform(json::ObjectReader reader) {
  TemplateTransform transform;
  if (reader.Has("position")) transform.position = reader.Require<Vector3>("position");
  if (reader.Has("rotation")) transform.rotation = reader.Require<float>("rotation");
  if (reader.Has("scale")) {
    // The raw JSON is needed because a Vector3 no longer shows whether two or three numbers were
    // given: [2, 3] ends up as (2, 3, 1), while [2, 3, 0] keeps its 0.
    const json::Json& scale = reader.Object().at("scale");
    Vector3 value = reader.Require<Vector3>("scale");
    // A 2D scale leaves z alone; the reader's [x, y] form would set it to 0.
    if (scale.size() == 2) value.z = 1.0f;
    transform.scale = value;
  }
  return transform;
}

TemplateComponent TemplateParser::ParseComponent(const ComponentType& type, json::ObjectReader reader,
                                                 bool nodeMember) const {
  TemplateComponent component;
  // Only the address is stored, so the registered type must outlive every template parsed with it.
  component.type = &type;
  component.nodeMember = nodeMember;
  component.path = reader.Path();
  ComponentFields fields(reader);
  try {
    component.fields = type.ParseFields(fields);
  } catch (const json::JsonError&) {
    throw;
  } catch (const std::exception& e) {
    // A reader's own checks may throw any error; it still has to name the place in the file.
    throw json::JsonError(_source, component.path, Format("{0}: {1}", type.Name(), e.what()));
  }
  // Taken after ParseFields, since the references are recorded while the type's reader runs.
  component.references = fields.References();
  return component;
}

void TemplateParser::CheckUniqueNames(const TemplateNode& node) const {
  std::set<std::string> seen;
  // The merged list has the nested children first, so if both sides have a "Title", the own child
  // is the one that fails to insert and is reported.
  for (const TemplateNode* child : node.EffectiveChildren()) {
    if (!seen.insert(child->name).second) {
      // Only own children can clash with what came before; a nested file checked its own already.
      throw json::JsonError(_source, child->path,
                            Format("a second child named '{0}' under '{1}'; sibling names must be unique", child->name,
                                   node.name));
    }
  }
}

// Walks a path over the parsed nodes as NodePath::Resolve does over live objects. chain runs from
// the template's root to the current node and is a copy, so the caller's list stays intact. From A
// under Root, "../B" goes from [Root, A] to [Root] to [Root, B]. An empty path returns the
// starting node.
const TemplateNode* TemplateParser::Follow(const NodePath& path, std::vector<const TemplateNode*> chain) const {
  for (const std::string& segment : path.Segments()) {
    if (segment == "..") {
      // With one entry left the walk is at the template's root, and ".." may not leave the
      // template, even though an instance may have a parent in the scene.
      if (chain.size() < 2) return nullptr;
      chain.pop_back();
      continue;
    }
    // Looks among the merged children, so a path can enter a nested template.
    const TemplateNode* next = chain.back()->EffectiveChild(segment);
    if (!next) return nullptr;
    chain.push_back(next);
  }
  return chain.back();
}

// On entry ancestors holds the path from the root to this node's parent; the push and pop keep
// that true for each sibling. Only components and children declared in this file are visited, so
// those inside a nested template are not checked again here.
void TemplateParser::CheckReferences(const TemplateNode& node, std::vector<const TemplateNode*>& ancestors) const {
  ancestors.push_back(&node);
  for (const TemplateComponent& component : node.components) {
    for (const ComponentFields::Reference& reference : component.references) {
      if (Follow(reference.path, ancestors)) continue;
      // A required child has no "@" text in the file to quote, so its message names the component
      // type that needs it.
      const std::string reason =
          reference.kind == ComponentFields::ReferenceKind::RequiredChild
              ? Format("{0} needs a child \"{1}\" of '{2}', which the template lacks", component.type->Name(),
                       reference.path.Text(), node.name)
              : Format("no node \"@{0}\" from '{1}'", reference.path.Text(), node.name);
      throw json::JsonError(_source, reference.jsonPath, reason);
    }
  }
  for (const TemplateNode& child : node.children) CheckReferences(child, ancestors);
  ancestors.pop_back();
}

}  // namespace

std::shared_ptr<const SceneTemplate> ParseSceneTemplate(const json::Json& document, std::string key,
                                                        std::string source, const ComponentTypeRegistry& registry,
                                                        const NestedTemplateResolver& resolveNested) {
  json::ObjectReader root(document, source);
  TemplateParser parser(source, registry, resolveNested);
  TemplateNode node = parser.ParseNode(root);
  // Comes after the whole tree has been read, because it deals with members that no reader asked
  // for.
  root.Finish();
  std::vector<const TemplateNode*> ancestors;
  parser.CheckReferences(node, ancestors);
  // The parser refers to source and ancestors pointed into node, so both are moved only after the
  // last check.
  return std::make_shared<const SceneTemplate>(std::move(key), std::move(source), std::move(node));
}

}  // namespace platform::scene
