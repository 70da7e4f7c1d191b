/*
 * Load walks the settings folder, parses each .json file and stores the tree under its content
 * key, where Get finds it through Document. LoadContent bypasses that map and reads its file again
 * at each call. Both build the source name with SourceOf, so their errors name files the same way.
 */
#include "game/core/settings/settings_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "game/core/class_extensions.h"
#include "platform/json/json_error.h"
#include "platform/json/json_text.h"

namespace game {

SettingsCatalogue::SettingsCatalogue(std::shared_ptr<const platform::content::ContentStore> content)
    : _content(std::move(content)) {}

std::shared_ptr<SettingsCatalogue> SettingsCatalogue::Load(std::shared_ptr<const platform::content::ContentStore> content) {
  ClassExtensions::ThrowIfNull(content);
  auto catalogue = std::make_shared<SettingsCatalogue>(content);
  const std::filesystem::path folder = content->Root() / kSettingsFolder;
  std::error_code error;
  // The error_code overload does not throw: an absent folder yields an empty catalogue and so code
  // defaults.
  if (!std::filesystem::is_directory(folder, error)) return catalogue;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory iteration order is unspecified; sorting makes the first bad file reported the same
  // on every run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::filesystem::path relative = std::filesystem::relative(file, content->Root());
    relative.replace_extension();
    // "settings/lives.json" has become "settings/lives"; generic_string uses forward slashes on
    // Windows too, so keys match kContentKey.
    const std::string key = relative.generic_string();
    catalogue->_documents.emplace(key, platform::json::LoadFile(file, SourceOf(key)));
  }
  return catalogue;
}

std::vector<std::string> SettingsCatalogue::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, document] : _documents) keys.push_back(key);
  return keys;
}

const platform::json::Json* SettingsCatalogue::Document(std::string_view key) const {
  const auto found = _documents.find(key);
  return found == _documents.end() ? nullptr : &found->second;
}

platform::json::Json SettingsCatalogue::LoadContent(std::string_view key) const {
  const std::string source = SourceOf(key);
  const auto file = _content->Resolve(key, {".json"});
  if (!file) throw platform::json::JsonError(source, "/", "the file does not exist");
  return platform::json::LoadFile(*file, source);
}

}  // namespace game
