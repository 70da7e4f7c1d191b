#pragma once
// SettingsCatalogue: every settings file under content/settings/, parsed once at start, and the typed
// settings objects read from them on first use.
//
//   auto catalogue = SettingsCatalogue::Load(contentStore);   // a file that is not JSON throws here
//   std::shared_ptr<LivesSettings> lives = catalogue->Get<LivesSettings>();   // read once, then shared
//   BindSettings<LivesSettings>(container);   // in an installer: the catalogue's object as an instance
//
// A settings type T has `static constexpr const char* kContentKey` ("settings/lives") and
// `static T Read(platform::json::ObjectReader&)`, or `static T Read(platform::json::ObjectReader&,
// const SettingsCatalogue&)` when it derives data from other content files (LoadContent). A type
// whose file is absent gets its code defaults. Errors throw platform::json::JsonError
// "content/settings/<name>.json: <json path>: <reason>" and so stop start-up: a file that is not
// JSON at Load, a member of the wrong kind or an unknown member at the first Get of its type.
//
// Lifetime: shared; the objects it hands out are shared with the container, which binds them as
// instances. Main thread only; Get is not re-entrant for the same type.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/core/class_extensions.h"
#include "platform/content/content_store.h"
#include "platform/di/container.h"
#include "platform/json/json.h"
#include "platform/json/object_reader.h"

namespace game {

class SettingsCatalogue {
 public:
  static constexpr const char* kSettingsFolder = "settings";

  static std::shared_ptr<SettingsCatalogue> Load(std::shared_ptr<const platform::content::ContentStore> content);
  // A catalogue with no files yet: every type gets its code defaults (tests).
  explicit SettingsCatalogue(std::shared_ptr<const platform::content::ContentStore> content);

  template <typename T>
  std::shared_ptr<T> Get();
  // Hands in an object read elsewhere (the gameplay settings the host reads before the container), so
  // that Get<T> returns that very object.
  template <typename T>
  void Put(std::shared_ptr<T> settings);

  // Content keys of every settings file, sorted: "settings/gameplay", "settings/lives", ...
  std::vector<std::string> Keys() const;
  bool Has(std::string_view key) const { return _documents.find(key) != _documents.end(); }
  // Any other content file as JSON, for settings derived from it; a missing or bad file throws JsonError.
  platform::json::Json LoadContent(std::string_view key) const;

  static std::string SourceOf(std::string_view key) { return "content/" + std::string(key) + ".json"; }

 private:
  const platform::json::Json* Document(std::string_view key) const;

  std::shared_ptr<const platform::content::ContentStore> _content;
  std::map<std::string, platform::json::Json, std::less<>> _documents;
  std::unordered_map<std::type_index, std::shared_ptr<void>> _objects;
};

template <typename T>
std::shared_ptr<T> SettingsCatalogue::Get() {
  if (const auto found = _objects.find(typeid(T)); found != _objects.end()) {
    return std::static_pointer_cast<T>(found->second);
  }
  auto object = std::make_shared<T>();
  if (const platform::json::Json* document = Document(T::kContentKey)) {
    platform::json::ObjectReader reader(*document, SourceOf(T::kContentKey));
    if constexpr (requires { T::Read(reader, *this); }) {
      *object = T::Read(reader, *this);
    } else {
      *object = T::Read(reader);
    }
    reader.Finish();
  }
  _objects.emplace(typeid(T), object);
  return object;
}

template <typename T>
void SettingsCatalogue::Put(std::shared_ptr<T> settings) {
  ClassExtensions::ThrowIfNull(settings);
  _objects.insert_or_assign(typeid(T), std::move(settings));
}

// The catalogue's T; code defaults when no catalogue is bound (containers built by tests).
template <typename T>
std::shared_ptr<T> SettingsOf(platform::di::Container& container) {
  auto catalogue = container.TryResolve<SettingsCatalogue>();
  return catalogue ? catalogue->Get<T>() : std::make_shared<T>();
}

// Binds the catalogue's T as an instance; the catalogue must be bound (SettingsInstaller).
template <typename T>
void BindSettings(platform::di::Container& container) {
  container.Bind<T>().FromInstance(container.Resolve<SettingsCatalogue>()->Get<T>());
}

}  // namespace game
