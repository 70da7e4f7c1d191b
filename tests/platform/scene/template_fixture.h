#pragma once
// Templates in tests: a scene fixture with a component-type registry of small test components, and a
// helper that parses template text with nested templates taken from a map.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/di/container.h"
#include "platform/json/json_text.h"
#include "platform/scene/component_type_registry.h"
#include "platform/scene/template.h"
#include "platform/scene/template_instantiator.h"
#include "platform/scene/template_parser.h"
#include "scene_fixture.h"

namespace platform::scene::testing {

// What the test components did, in order: "<node>:<what>".
inline std::vector<std::string>& Lines() {
  static std::vector<std::string> lines;
  return lines;
}

class Recorder : public Component {
 protected:
  void Note(const std::string& what) const { Lines().push_back(gameObject().Name() + ":" + what); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// Fields "text" and "count".
class Tag : public Recorder {
 public:
  std::string text = "default";
  int count = 0;

 protected:
  void Awake() override { Note("Awake " + text); }
};

// The node member "box": width and height, overridden member by member.
class Box : public Component {
 public:
  float width = 1.0f;
  float height = 1.0f;
};

// Fields "target" (a node) and "tag" (the Tag on a node).
class Pointer : public Component {
 public:
  GameObject* target = nullptr;
  Tag* tag = nullptr;
};

// Binds a required child "Body/Caption" with no member in the file.
class Binder : public Component {
 public:
  GameObject* caption = nullptr;
};

// Field "size": the setter refuses a negative size, as some engine setters do.
class Fussy : public Component {
 public:
  void SetSize(float size) {
    if (size < 0) throw ArgumentException("the size cannot be negative");
    _size = size;
  }

 private:
  float _size = 0;
};

struct Counter {
  int value = 0;
};

// Injected: a Counter from the container, before Awake.
class Wired : public Recorder {
 public:
  using Inject = di::Deps<Counter>;
  void Construct(std::shared_ptr<Counter> counter) {
    Note("Construct");
    this->counter = std::move(counter);
  }
  std::shared_ptr<Counter> counter;

 protected:
  void Awake() override { Note(counter ? "Awake with counter" : "Awake without counter"); }
};

inline void RegisterTestTypes(ComponentTypeRegistry& registry) {
  registry.Register<Tag>("Tag", [](ComponentFields& f) -> Fields<Tag> {
    auto text = f.Read<std::string>("text");
    auto count = f.Read<int32_t>("count");
    return [=](Tag& tag, const NodeLinks&) {
      if (text) tag.text = *text;
      if (count) tag.count = *count;
    };
  });
  registry.Register<Box>("Box", [](ComponentFields& f) -> Fields<Box> {
    auto width = f.Read<float>("width");
    auto height = f.Read<float>("height");
    return [=](Box& box, const NodeLinks&) {
      if (width) box.width = *width;
      if (height) box.height = *height;
    };
  });
  registry.RegisterNodeMember("box", "Box");
  registry.Register<Pointer>("Pointer", [](ComponentFields& f) -> Fields<Pointer> {
    auto target = f.ReadReference("target");
    auto tag = f.ReadReference("tag");
    return [=](Pointer& pointer, const NodeLinks& links) {
      if (target) pointer.target = &links.Node(*target);
      if (tag) pointer.tag = &links.Get<Tag>(*tag);
    };
  });
  registry.Register<Binder>("Binder", [](ComponentFields& f) -> Fields<Binder> {
    NodePath caption = f.RequireChild("Body/Caption");
    return [=](Binder& binder, const NodeLinks& links) { binder.caption = &links.Node(caption); };
  });
  registry.Register<Fussy>("Fussy", [](ComponentFields& f) -> Fields<Fussy> {
    auto size = f.Read<float>("size");
    return [=](Fussy& fussy, const NodeLinks&) {
      if (size) fussy.SetSize(*size);
    };
  });
  registry.Register<Wired>("Wired");
  registry.Register<Recorder>("Recorder");
}

class TemplateTest : public SceneTest {
 protected:
  TemplateTest() {
    Lines().clear();
    world->SetHookErrorPolicy(HookErrorPolicy::Rethrow);
    RegisterTestTypes(registry);
  }

  // Parses `text` as the template `key`; "template" members resolve from `files`, parsed on demand.
  std::shared_ptr<const SceneTemplate> Parse(const std::string& key, const std::string& text) {
    const std::string source = "content/" + key + ".json";
    NestedTemplateResolver nested = [this](const std::string& nestedKey) -> std::shared_ptr<const SceneTemplate> {
      auto it = files.find(nestedKey);
      if (it == files.end()) throw KeyNotFoundException("Content key \"" + nestedKey + "\" not found.");
      return Parse(nestedKey, it->second);
    };
    return ParseSceneTemplate(json::ParseText(text, source), key, source, registry, nested);
  }

  ComponentTypeRegistry registry;
  std::map<std::string, std::string> files;  // nested templates by key
};

}  // namespace platform::scene::testing
