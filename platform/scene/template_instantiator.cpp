/*
 * Builds a live copy of a template in separate passes over one work list. Populate creates the
 * objects and components and appends an entry to _pending for each component entry it meets;
 * ApplyFields and then Inject walk that list in the same order. InstantiateTemplate runs the
 * passes inside an AwakeBatch, so no hook sees a half-built tree, and destroys the copy if a pass
 * throws.
 */
#include "platform/scene/template_instantiator.h"

#include <exception>
#include <typeinfo>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/json/json_error.h"
#include "platform/scene/template_awake_batch.h"
#include "platform/scene/world.h"

namespace platform::scene {

namespace {

class TemplateBuilder {
 public:
  void Populate(GameObject& object, const TemplateNode& node, const SceneTemplate& file);
  void ApplyFields() const;
  void Inject(di::Container* container) const;

 private:
  // One component entry to finish later. file is the template that declares the entry, which may
  // be a nested one, so errors name the right source. The entry and file pointers need the source
  // template to stay alive during the build.
  struct Pending {
    Component* component;
    GameObject* node;
    const TemplateComponent* entry;
    const SceneTemplate* file;
  };

  static Component* Existing(GameObject& object, const ComponentType& type);
  static void ApplyTransform(Transform& transform, const TemplateTransform& values);

  std::vector<Pending> _pending;
};

Component* TemplateBuilder::Existing(GameObject& object, const ComponentType& type) {
  for (Component* component : object.GetComponents<Component>()) {
    // typeid on the dereferenced pointer gives the dynamic type, so a subclass is not taken for
    // the registered type.
    if (typeid(*component) == type.Type()) return component;
  }
  return nullptr;
}

void TemplateBuilder::ApplyTransform(Transform& transform, const TemplateTransform& values) {
  // An absent value leaves what is there: if the nested root set a position and the outer node
  // gives only a scale, the position stays.
  if (values.position) transform.SetLocalPosition(*values.position);
  if (values.rotation) transform.SetLocalRotationZ(*values.rotation);
  if (values.scale) transform.SetLocalScale(*values.scale);
}

void TemplateBuilder::Populate(GameObject& object, const TemplateNode& node, const SceneTemplate& file) {
  // The nested root fills this same object first. Everything below then overrides it, and the
  // outer entries land later in _pending, so their fields are applied last and win.
  if (node.nested) Populate(object, node.nested->Root(), *node.nested);
  object.SetName(node.name);
  if (node.active) object.SetActive(*node.active);
  if (node.transform) ApplyTransform(object.transform(), *node.transform);
  for (const TemplateComponent& entry : node.components) {
    // Only node members are reused; an ordinary entry adds a component even if the object already
    // has one of that type.
    Component* component = entry.nodeMember ? Existing(object, *entry.type) : nullptr;
    if (!component) component = &entry.type->AddTo(object);
    _pending.push_back({component, &object, &entry, &file});
  }
  for (const TemplateNode& child : node.children) {
    GameObject& childObject = GameObject::Create(child.name, &object.transform());
    Populate(childObject, child, file);
  }
}

// Must run after the whole tree is populated, because a reference may name a node that comes later
// in the file.
void TemplateBuilder::ApplyFields() const {
  for (const Pending& p : _pending) {
    if (!p.entry->fields) continue;
    const NodeLinks links(*p.node, p.file->Source(), p.entry->path);
    try {
      p.entry->fields(*p.component, links);
    } catch (const json::JsonError&) {
      // Already names its file and path, so it passes through unwrapped.
      throw;
    } catch (const std::exception& e) {
      throw json::JsonError(p.file->Source(), p.entry->path, Format("{0}: {1}", p.entry->type->Name(), e.what()));
    }
  }
}

void TemplateBuilder::Inject(di::Container* container) const {
  for (const Pending& p : _pending) {
    if (!p.entry->type->NeedsInjection()) continue;
    // A missing container matters only once a component that needs it turns up.
    if (!container) {
      throw InvalidOperationException(Format(
          "[Template] {0} on '{1}' ({2}: {3}) has an Inject list, but the template was instantiated without a "
          "container; instantiate it through the CreateManager.",
          p.entry->type->Name(), p.node->Name(), p.file->Source(), p.entry->path));
    }
    p.entry->type->Inject(*p.component, *container);
  }
}

}  // namespace

GameObject& InstantiateTemplate(const SceneTemplate& source, const InstantiateOptions& options) {
  World& world = World::Current();
  if (options.parent && options.parent->gameObject().IsDestroyed()) {
    throw InvalidOperationException(Format("[Template] Instantiating '{0}' under '{1}', which is already destroyed.",
                                           source.Name(), options.parent->gameObject().Name()));
  }
  // Declared outside the try block so that it is still open in the handler below.
  AwakeBatch batch(world);
  GameObject& root = GameObject::Create(source.Name(), options.parent);
  try {
    TemplateBuilder builder;
    builder.Populate(root, source.Root(), source);
    // Has to follow Populate, which applies the file's own active flag to the root.
    if (!options.active) root.SetActive(false);
    builder.ApplyFields();
    builder.Inject(options.container);
  } catch (...) {
    // The batch ends only after this, during unwinding, so the held-back components are destroyed
    // before they could wake.
    Destroy(root);
    throw;
  }
  // Outside the try block: a hook that throws here does not destroy the finished copy.
  batch.Commit();
  return root;
}

}  // namespace platform::scene
