#pragma once
// TemplateLibrary: loads object templates (content/templates/...) by key, synchronously, with their
// nested templates, and parses template text for the asset cache.
//
//   auto library = std::make_shared<TemplateLibrary>(store, registry);
//   std::shared_ptr<const SceneTemplate> button = library->Load("templates/ui/parts/button_green");
//   RegisterTemplateLoader(cache, library);      // cache.LoadAssetAsync<SceneTemplate>(key) from now on
//
// Errors: a rejected key throws ArgumentException, a missing one KeyNotFoundException, bad content
// json::JsonError naming "content/<key>.json", the JSON path and the reason. A template that nests
// itself, directly or through others, is an error naming the chain ("a -> b -> a").
//
// Translators: a key under a registered prefix is read in another format and turned into a template
// document first (the level pictures, say); the template is then parsed as if the file held that
// document, and errors in the original format name the original file.
//
//   library->AddTranslator("pictures/", [](const json::Json& doc, const std::string& key,
//                                          const std::string& source) { return ToTemplate(doc, source); });
//
// The first registered prefix that starts the key wins. Add translators before templates load.
//
// Nothing is cached across loads: the asset cache does that for what levels load, and views keep the
// templates they use. Within one load a nested key is read once, however often it is used.
// Main thread only; Load may be called from a loader that runs inside another Load.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/content_store.h"
#include "platform/json/json.h"
#include "platform/scene/component_type_registry.h"
#include "platform/scene/template.h"

namespace platform::content {

class AssetCache;

class TemplateLibrary {
 public:
  static constexpr std::string_view kExtension = ".json";
  // Turns the document of `key` (read from `source`) into a template document; throws
  // json::JsonError naming `source` for bad content.
  using Translator =
      std::function<json::Json(const json::Json& document, const std::string& key, const std::string& source)>;

  TemplateLibrary(std::shared_ptr<ContentStore> store, std::shared_ptr<const scene::ComponentTypeRegistry> registry);

  std::shared_ptr<const scene::SceneTemplate> Load(std::string_view key);
  // Parses the text of the template under `key` (its nested templates are loaded from the store).
  std::shared_ptr<const scene::SceneTemplate> Parse(const std::string& key, std::string_view text);

  // Throws ArgumentNullException for an empty translator, ArgumentException for an empty prefix.
  void AddTranslator(std::string keyPrefix, Translator translator);

  const scene::ComponentTypeRegistry& Registry() const { return *_registry; }
  static std::string SourceName(std::string_view key);  // "content/<key>.json"

 private:
  std::shared_ptr<ContentStore> _store;
  std::shared_ptr<const scene::ComponentTypeRegistry> _registry;
  std::vector<std::pair<std::string, Translator>> _translators;
  std::vector<std::string> _loading;  // keys being parsed, outermost first
  std::map<std::string, std::shared_ptr<const scene::SceneTemplate>, std::less<>> _loadedThisRound;
};

// Lets `cache` load scene::SceneTemplate assets through `library`.
void RegisterTemplateLoader(AssetCache& cache, std::shared_ptr<TemplateLibrary> library);

}  // namespace platform::content
