#pragma once
// SceneTemplate: a loaded object template (the JSON node tree of content/templates/), checked and
// ready to be copied into the scene any number of times. It is immutable and shared: instances
// copy from it, nested templates are held by the templates that use them.
//
//   std::shared_ptr<const SceneTemplate> dialog = library.Load("templates/ui/lives_dialog");
//   GameObject& copy = InstantiateTemplate(*dialog, {.parent = &dialogsRoot, .container = &container});
//
// The file format, one node:
//   {"name": "Title",                      unique among siblings; a nested node may leave it out
//    "active": false,                      default true
//    "transform": {"position": [x, y(, z)], "rotation": degrees, "scale": [x, y(, z)]},
//    "rect": {...},                        or a node member registered for a component (UI rectangles)
//    "components": [{"type": "Label", "fontSize": 64, ...}],
//    "children": [ ...nodes... ],
//    "template": "templates/ui/parts/button_green"}   a nested template copied in place
// A node with "template" takes the nested template's root as its own; its own name, active flag,
// transform and node members (the rect) override the nested root's member by member, and its own
// components and children are added after the nested ones.
//
// Parsing lives in template_parser.h, instantiation in template_instantiator.h.
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/vector.h"
#include "platform/scene/component_type_registry.h"

namespace platform::scene {

class SceneTemplate;

struct TemplateComponent {
  const ComponentType* type = nullptr;
  FieldApplier fields;                              // empty when the entry sets no field
  std::vector<ComponentFields::Reference> references;  // checked at load
  bool nodeMember = false;                          // from a member such as "rect": one per object
  std::string path;                                 // JSON path of the entry
};

struct TemplateTransform {
  std::optional<Vector3> position;
  std::optional<float> rotation;  // degrees
  std::optional<Vector3> scale;
};

struct TemplateNode {
  std::string name;  // the effective name: its own, or the nested root's
  std::optional<bool> active;
  std::optional<TemplateTransform> transform;
  std::vector<TemplateComponent> components;  // node members first, then "components" in order
  std::vector<TemplateNode> children;
  std::shared_ptr<const SceneTemplate> nested;
  std::string path;  // JSON path of the node

  // The children an instance of this node has, in order: the nested root's, then its own.
  std::vector<const TemplateNode*> EffectiveChildren() const;
  const TemplateNode* EffectiveChild(const std::string& name) const;
  // True when the node, or the template nested at it, carries a component registered as `type`.
  bool HasComponent(const std::type_info& type) const;
};

class SceneTemplate {
 public:
  SceneTemplate(std::string key, std::string source, TemplateNode root)
      : _key(std::move(key)), _source(std::move(source)), _root(std::move(root)) {}
  SceneTemplate(const SceneTemplate&) = delete;
  SceneTemplate& operator=(const SceneTemplate&) = delete;

  const std::string& Key() const { return _key; }
  const std::string& Source() const { return _source; }  // "content/templates/ui/lives_dialog.json"
  const TemplateNode& Root() const { return _root; }
  const std::string& Name() const { return _root.name; }

 private:
  std::string _key;
  std::string _source;
  TemplateNode _root;
};

// A template whose root is known to carry a component registered as T: what a provider hands out
// when asked for "the component T of that template". Instantiating it yields that component.
template <typename T>
class ComponentTemplate {
 public:
  ComponentTemplate() = default;
  // Throws JsonError naming the file when the root has no component registered as T itself.
  static ComponentTemplate From(std::shared_ptr<const SceneTemplate> source);

  const std::shared_ptr<const SceneTemplate>& Template() const { return _template; }
  bool IsValid() const { return _template != nullptr; }

 private:
  explicit ComponentTemplate(std::shared_ptr<const SceneTemplate> source) : _template(std::move(source)) {}
  std::shared_ptr<const SceneTemplate> _template;
};

[[noreturn]] void ThrowMissingRootComponent(const SceneTemplate& source, const std::string& typeName);

template <typename T>
ComponentTemplate<T> ComponentTemplate<T>::From(std::shared_ptr<const SceneTemplate> source) {
  if (!source) throw ArgumentNullException("source");
  if (!source->Root().HasComponent(typeid(T))) ThrowMissingRootComponent(*source, di::TypeName<T>());
  return ComponentTemplate(std::move(source));
}

}  // namespace platform::scene
