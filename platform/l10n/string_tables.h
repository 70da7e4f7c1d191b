#pragma once
// StringTables: the localisation table system. It holds the locale catalogue, every string table of
// every locale, the selected locale and the notification of its change, and answers a key in a
// table with the fallback rule of the whole game.
//
//   auto tables = StringTables::Load(contentStore, {flagLocale, SystemLanguageCode()});
//   std::string title = tables->GetLocalizedString("ui", "ui.lives_dialog.title");
//   ScopedConnection c = tables->OnSelectedLocaleChanged.Subscribe([&] { Retranslate(); });
//   tables->SelectLocale(1);                                    // raises OnSelectedLocaleChanged
//
// Fallback: the selected locale's table, then the default locale's table, then the key itself. A key
// found in neither logs one warning per key for the life of the tables, so a label translated on
// every locale change does not flood the log.
//
// Initialisation: Load reads everything at once and returns initialised tables. Tables made with the
// constructor start uninitialised, are filled with SetTable and become ready with
// CompleteInitialization; WhenInitialized lets work wait for that (each call gets its own task, so
// any number of coroutines may wait at once). Lookups work at any time.
//
// Selection: nothing is selected in constructed tables (lookups then use the default locale); Load
// selects the start locale without raising. Selecting the locale that is already selected raises
// nothing. OnSelectedLocaleChanged runs its handlers synchronously inside SelectLocale.
//
// Main thread only.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"
#include "platform/base/event.h"
#include "platform/l10n/locale_catalog.h"
#include "platform/l10n/string_table.h"

namespace platform::content {
class ContentStore;
}

namespace platform::l10n {

class StringTables {
 public:
  static constexpr const char* kFolder = "l10n";

  // Reads the catalogue (content/l10n/locales.json) and every table file of every locale folder,
  // then selects ChooseStartLocale(preferences). A missing or malformed catalogue or table file
  // throws with the file and the reason; a locale without a folder is logged and falls back.
  static std::shared_ptr<StringTables> Load(const content::ContentStore& store,
                                            const std::vector<std::string>& preferences);

  explicit StringTables(LocaleCatalog catalog);
  StringTables(const StringTables&) = delete;
  StringTables& operator=(const StringTables&) = delete;

  const LocaleCatalog& Catalog() const { return _catalog; }

  // ArgumentException for a locale the catalogue does not list. Replaces a table of the same name.
  void SetTable(std::string_view localeCode, std::string tableName, StringTable table);
  const StringTable* FindTable(std::string_view localeCode, std::string_view tableName) const;
  std::vector<std::string> TableNames(std::string_view localeCode) const;  // sorted

  bool IsInitialized() const { return _initialized; }
  void CompleteInitialization();  // idempotent
  async::Task<void> WhenInitialized();

  std::optional<int> SelectedIndex() const { return _selected; }
  const Locale* SelectedLocale() const;
  // std::out_of_range for an index outside the catalogue.
  void SelectLocale(int index);
  // False, selecting nothing, when no locale has that code.
  bool SelectLocaleByCode(std::string_view code);

  std::string GetLocalizedString(std::string_view table, std::string_view key) const;

  platform::Event<> OnSelectedLocaleChanged;

 private:
  const std::string* FindText(int localeIndex, std::string_view table, std::string_view key) const;

  LocaleCatalog _catalog;
  // Per locale (catalogue order), table name -> table.
  std::vector<std::unordered_map<std::string, StringTable>> _tables;
  std::optional<int> _selected;
  bool _initialized = false;
  std::vector<async::TaskCompletionSource<void>> _waiting;
  mutable std::set<std::string, std::less<>> _warnedKeys;
};

}  // namespace platform::l10n
