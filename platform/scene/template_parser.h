#pragma once
// Reads a template file into a SceneTemplate, checking everything it can before anything is made:
// node members, component types, each component's fields, nested templates, unique sibling names,
// node references and required children.
//
//   auto resolve = [&](const std::string& key) { return library.Load(key); };   // nested templates
//   auto dialog = ParseSceneTemplate(doc, "templates/ui/lives_dialog",
//                                    "content/templates/ui/lives_dialog.json", registry, resolve);
//
// Every error throws json::JsonError "<source>: <json path>: <reason>", for example
//   content/templates/ui/lives_dialog.json: /children/0/components/1/type: unknown component type "Labl"
// An error inside a nested template names the nested file; a nested key that cannot be loaded names
// the "template" member of the node that uses it.
#include <functional>
#include <memory>
#include <string>

#include "platform/json/json.h"
#include "platform/scene/component_type_registry.h"
#include "platform/scene/template.h"

namespace platform::scene {

// Loads the template a "template" member names; throws when it cannot.
using NestedTemplateResolver = std::function<std::shared_ptr<const SceneTemplate>(const std::string& key)>;

std::shared_ptr<const SceneTemplate> ParseSceneTemplate(const json::Json& document, std::string key,
                                                        std::string source, const ComponentTypeRegistry& registry,
                                                        const NestedTemplateResolver& resolveNested);

}  // namespace platform::scene
