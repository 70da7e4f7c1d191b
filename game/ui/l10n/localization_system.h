#pragma once
// Translates keys in the selected language. The table is the key's first segment; a key missing
// from the selected and the default locale translates to itself, with one warning per key.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/base/event.h"
#include "platform/content/content_store.h"
#include "platform/di/container.h"

namespace game {

class LocalizationSystem {
 public:
  static constexpr const char* kDefaultLocale = "en";

  using Inject = platform::di::Deps<platform::content::ContentStore>;
  explicit LocalizationSystem(std::shared_ptr<platform::content::ContentStore> content);

  std::string Translate(const std::string& key) const;
  const std::string& CurrentLocale() const { return _locale; }
  void SetLocale(const std::string& locale);

  platform::Event<> OnLocalizationChanged;

 private:
  const std::map<std::string, std::string>& Table(const std::string& locale, const std::string& table) const;

  std::shared_ptr<platform::content::ContentStore> _content;
  std::string _locale = kDefaultLocale;
  mutable std::map<std::string, std::map<std::string, std::string>> _tables;  // "en/ui" -> entries
  mutable std::set<std::string> _warned;
};

}  // namespace game
