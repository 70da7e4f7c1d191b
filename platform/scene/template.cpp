/*
 * Answers what a template node looks like once its nested template is merged in, by asking the
 * nested root first and then the node itself.
 */
#include "platform/scene/template.h"

#include "platform/json/json_error.h"

namespace platform::scene {

// The recursion covers a nested root that nests another template. The pointers lead into the
// nodes' own vectors, so they hold only while those nodes stay put.
std::vector<const TemplateNode*> TemplateNode::EffectiveChildren() const {
  std::vector<const TemplateNode*> result;
  if (nested) result = nested->Root().EffectiveChildren();
  for (const TemplateNode& child : children) result.push_back(&child);
  return result;
}

const TemplateNode* TemplateNode::EffectiveChild(const std::string& childName) const {
  for (const TemplateNode* child : EffectiveChildren()) {
    if (child->name == childName) return child;
  }
  return nullptr;
}

bool TemplateNode::HasComponent(const std::type_info& type) const {
  for (const TemplateComponent& component : components) {
    // Compares exact types: a component registered as a derived class does not count as its base.
    if (component.type->Type() == type) return true;
  }
  return nested && nested->Root().HasComponent(type);
}

void ThrowMissingRootComponent(const SceneTemplate& source, const std::string& typeName) {
  throw json::JsonError(source.Source(), source.Root().path,
                        "the root '" + source.Name() + "' has no component registered as " + typeName);
}

}  // namespace platform::scene
