/*
 * Turns template text into scene templates by recursion: Load reads a key's text and hands it to
 * Parse, which calls Load again for each nested key the scene parser asks for. Two members carry
 * state between these levels: the stack of keys being parsed, which exposes cycles, and the map of
 * nested results, which lives until the outermost Parse ends.
 */
#include "platform/content/template_library.h"

#include <algorithm>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/content/asset_cache.h"
#include "platform/json/json_text.h"
#include "platform/scene/template_parser.h"

namespace platform::content {

namespace {

// Marks a key as being parsed for the length of its parse, also when parsing throws.
class LoadingScope {
 public:
  LoadingScope(std::vector<std::string>& loading, std::string key) : _loading(loading) {
    _loading.push_back(std::move(key));
  }
  // Scopes end in reverse order of their start, so the last entry is this scope's own key.
  ~LoadingScope() { _loading.pop_back(); }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  std::vector<std::string>& _loading;
};

}  // namespace

TemplateLibrary::TemplateLibrary(std::shared_ptr<ContentStore> store,
                                 std::shared_ptr<const scene::ComponentTypeRegistry> registry)
    : _store(std::move(store)), _registry(std::move(registry)) {
  if (!_store) throw ArgumentNullException("store");
  if (!_registry) throw ArgumentNullException("registry");
}

std::string TemplateLibrary::SourceName(std::string_view key) { return "content/" + std::string(key) + ".json"; }

void TemplateLibrary::AddTranslator(std::string keyPrefix, Translator translator) {
  if (!translator) throw ArgumentNullException("translator");
  // An empty prefix starts every key, so it would shadow all translators added after it.
  if (keyPrefix.empty()) throw ArgumentException("TemplateLibrary::AddTranslator: the key prefix is empty");
  _translators.emplace_back(std::move(keyPrefix), std::move(translator));
}

std::shared_ptr<const scene::SceneTemplate> TemplateLibrary::Load(std::string_view key) {
  // Reuse is for nested loads; an outermost call reads its file anew.
  if (!_loading.empty()) {
    if (auto it = _loadedThisRound.find(key); it != _loadedThisRound.end()) return it->second;
  }
  const std::string text = _store->LoadText(key, kExtension);
  return Parse(std::string(key), text);
}

std::shared_ptr<const scene::SceneTemplate> TemplateLibrary::Parse(const std::string& key, std::string_view text) {
  // With a and b on the stack, a request for a gives "a -> b -> a". Keys before the first match
  // are left out, as they lead to the cycle but aren't in it.
  if (std::find(_loading.begin(), _loading.end(), key) != _loading.end()) {
    std::string chain;
    for (auto it = std::find(_loading.begin(), _loading.end(), key); it != _loading.end(); ++it) chain += *it + " -> ";
    throw InvalidOperationException(Format("the template nests itself ({0}{1})", chain, key));
  }
  const std::string source = SourceName(key);
  std::shared_ptr<const scene::SceneTemplate> parsed;
  {
    LoadingScope scope(_loading, key);
    json::Json document = json::ParseText(text, source);
    // Called only inside the parse below, while this library is loading.
    auto nested = [this](const std::string& nestedKey) { return Load(nestedKey); };
    try {
      for (const auto& [prefix, translate] : _translators) {
        if (key.starts_with(prefix)) {
          document = translate(document, key, source);
          break;
        }
      }
      parsed = scene::ParseSceneTemplate(document, key, source, *_registry, nested);
    } catch (...) {
      // The scope is still open here, so a size of 1 means the outermost parse failed; deeper
      // failures leave the map to it.
      if (_loading.size() == 1) _loadedThisRound.clear();
      throw;
    }
  }
  // The scope has closed and removed this key, so an empty stack marks the outermost parse.
  if (_loading.empty()) {
    _loadedThisRound.clear();
  } else {
    _loadedThisRound.emplace(key, parsed);
  }
  return parsed;
}

void RegisterTemplateLoader(AssetCache& cache, std::shared_ptr<TemplateLibrary> library) {
  if (!library) throw ArgumentNullException("library");
  // The lambda's shared_ptr keeps the library alive as long as the loader exists.
  cache.RegisterLoader<scene::SceneTemplate>(
      {std::string(TemplateLibrary::kExtension)},
      [library](const AssetSource& source, std::string&& text) { return library->Parse(source.key, text); });
}

}  // namespace platform::content
