/*
 * Turns keys into texts by picking a string table from the key, and passes the tables' locale
 * change on as its own event. Locale switches go the other way: the index is checked, the tables'
 * initialisation is awaited, and the selection follows.
 */
#include "game/ui/l10n/localization_system.h"

#include <cctype>

#include "game/core/class_extensions.h"
#include "platform/base/bind_weak.h"

namespace game {

LocalizationSystem::LocalizationSystem(std::shared_ptr<platform::l10n::StringTables> tables)
    : _tables(ClassExtensions::ThrowIfNull(tables)) {
  _localeChanged = _tables->OnSelectedLocaleChanged.Subscribe(
      platform::BindWeak(this, [](LocalizationSystem& system) { system.OnLocalizationChanged.Raise(); }));
}

void LocalizationSystem::Dispose() { _localeChanged.Disconnect(); }

std::string LocalizationSystem::GetTableById(std::string_view id) {
  // Without a dot, find gives npos and substr keeps the whole id: "UI.Title" gives "ui", "Title"
  // gives "title".
  std::string table(id.substr(0, id.find('.')));
  // tolower is undefined for negative values other than EOF, hence the cast to unsigned char for
  // non-ASCII bytes.
  for (auto& c : table) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return table;
}

std::string LocalizationSystem::Translate(std::string_view id) const {
  return _tables->GetLocalizedString(GetTableById(id), id);
}

bool LocalizationSystem::CurrentLocaleIs(platform::l10n::SystemLanguage language) const {
  const auto* locale = _tables->SelectedLocale();
  return locale && locale->englishName == platform::l10n::EnglishName(language);
}

std::string LocalizationSystem::CurrentLocaleCode() const {
  const auto* locale = _tables->SelectedLocale();
  return locale ? locale->code : std::string();
}

platform::async::Task<void> LocalizationSystem::SetLocale(int index) {
  // Checked before the coroutine starts: inside it the error would only reach an awaiting caller.
  _tables->Catalog().At(index);
  return SelectWhenInitialized(_tables, index);
}

// Static, with the tables passed by value: the coroutine holds its own share across the wait and
// needs nothing from the LocalizationSystem.
platform::async::Task<void> LocalizationSystem::SelectWhenInitialized(
    std::shared_ptr<platform::l10n::StringTables> tables, int index) {
  co_await tables->WhenInitialized();
  tables->SelectLocale(index);
}

void LocalizationSystem::ChangeLocale(int index) { SetLocale(index).Forget(); }

}  // namespace game
