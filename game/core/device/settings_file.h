#pragma once
// LoadSettingsObject<T>: a settings object from content/<T::kContentKey>.json, read through the
// content store bound in the container. Members absent from the file, the file itself or the store
// give the code defaults; a bad file throws JsonError with the file, the JSON path and the reason,
// which stops start-up.
//
//   auto settings = std::make_shared<EthernetMonitoringSettings>(LoadSettingsObject<EthernetMonitoringSettings>(c));
//
// T needs `static constexpr const char* kContentKey` and `static T Read(platform::json::ObjectReader&)`.
#include <string>

#include "platform/content/content_store.h"
#include "platform/di/container.h"
#include "platform/json/json_text.h"
#include "platform/json/object_reader.h"

namespace game {

template <typename T>
T LoadSettingsObject(const platform::content::ContentStore& store) {
  const auto file = store.Resolve(T::kContentKey, {".json"});
  if (!file) return T{};
  const std::string source = "content/" + std::string(T::kContentKey) + ".json";
  platform::json::ObjectReader reader(platform::json::LoadFile(*file, source), source);
  return T::Read(reader);
}

template <typename T>
T LoadSettingsObject(platform::di::Container& container) {
  const auto store = container.TryResolve<platform::content::ContentStore>();
  return store ? LoadSettingsObject<T>(*store) : T{};
}

}  // namespace game
