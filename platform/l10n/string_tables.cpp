/*
 * Loads the tables of every catalogued locale and answers text lookups with a fallback. Load
 * parses the catalogue, fills one slot per locale through SetTable, picks the start locale and
 * then marks the tables initialised. A catalogue index is also the index into _tables, which ties
 * lookups, selection and the default together. SelectLocale changes the index that
 * GetLocalizedString reads first.
 */
#include "platform/l10n/string_tables.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/content/content_store.h"
#include "platform/json/json_text.h"

namespace platform::l10n {

namespace {
std::string ContentSource(const std::string& key) { return "content/" + key + ".json"; }

// Table files of one locale folder, by name, sorted so that loading order never depends on the disk.
std::vector<std::string> TableFilesIn(const std::filesystem::path& folder) {
  // With the error_code overload, a folder that cannot be opened gives an empty list instead of an
  // exception. The stem is the table name: "ui.json" becomes "ui".
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

std::shared_ptr<StringTables> StringTables::Load(const content::ContentStore& store,
                                                 const std::vector<std::string>& preferences) {
  const std::string catalogKey = LocaleCatalog::kContentKey;
  const std::string catalogSource = ContentSource(catalogKey);
  // The catalogue must come first: its codes name the folders to read, and its size fixes the
  // number of slots.
  auto catalog =
      LocaleCatalog::Parse(json::ParseText(store.LoadText(catalogKey, ".json"), catalogSource), catalogSource);
  auto tables = std::make_shared<StringTables>(std::move(catalog));

  for (const auto& locale : tables->Catalog().Locales()) {
    const std::string folderKey = std::string(kFolder) + "/" + locale.code;
    const auto folder = store.Root() / folderKey;
    if (!std::filesystem::is_directory(folder)) {
      Log::Warning(Format(
          "[StringTables] The locale '{0}' has no folder content/{1}; its texts fall back to the default.",
          locale.code, folderKey));
      continue;
    }
    for (const auto& name : TableFilesIn(folder)) {
      const std::string key = folderKey + "/" + name;
      const std::string source = ContentSource(key);
      auto table = StringTable::Parse(json::ParseText(store.LoadText(key, ".json"), source), source);
      // The file name without its extension becomes the name callers pass to GetLocalizedString.
      tables->SetTable(locale.code, name, std::move(table));
    }
  }

  // Assigned directly, not through SelectLocale, so no change event is raised. It is done before
  // initialisation completes, so waiters find a locale already selected.
  tables->_selected = tables->Catalog().ChooseStartLocale(preferences);
  tables->CompleteInitialization();
  return tables;
}

// The parameter has been moved from by the time _tables is sized, so the count comes from
// _catalog. This needs _catalog to stay declared before _tables, as members are initialised in
// declaration order.
StringTables::StringTables(LocaleCatalog catalog)
    : _catalog(std::move(catalog)), _tables(static_cast<size_t>(_catalog.Count())) {}

void StringTables::SetTable(std::string_view localeCode, std::string tableName, StringTable table) {
  const auto index = _catalog.IndexOf(localeCode);
  if (!index) throw ArgumentException(Format("SetTable: the locale '{0}' is not in the catalogue.", localeCode));
  _tables[static_cast<size_t>(*index)][std::move(tableName)] = std::move(table);
}

const StringTable* StringTables::FindTable(std::string_view localeCode, std::string_view tableName) const {
  const auto index = _catalog.IndexOf(localeCode);
  if (!index) return nullptr;
  const auto& tables = _tables[static_cast<size_t>(*index)];
  // This unordered_map has no string_view lookup, hence the temporary string. Its elements stay in
  // place when it grows, so a returned pointer survives the adding of other tables.
  auto it = tables.find(std::string(tableName));
  return it == tables.end() ? nullptr : &it->second;
}

std::vector<std::string> StringTables::TableNames(std::string_view localeCode) const {
  std::vector<std::string> names;
  if (const auto index = _catalog.IndexOf(localeCode)) {
    for (const auto& [name, table] : _tables[static_cast<size_t>(*index)]) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void StringTables::CompleteInitialization() {
  if (_initialized) return;
  // The flag is set before anyone resumes, so a waiter that calls WhenInitialized again gets a
  // finished task instead of joining a list nobody will complete.
  _initialized = true;
  // A resumed waiter may wait again or select a locale; it must not find the list half walked.
  auto waiting = std::exchange(_waiting, {});
  for (auto& source : waiting) source.TrySetResult();
}

async::Task<void> StringTables::WhenInitialized() {
  async::TaskCompletionSource<void> source;
  if (_initialized) {
    source.SetResult();
  } else {
    // The stored copy is what CompleteInitialization later completes; the task handed out below
    // comes from the local one.
    _waiting.push_back(source);
  }
  return source.GetTask();
}

const Locale* StringTables::SelectedLocale() const {
  return _selected ? &_catalog.At(*_selected) : nullptr;
}

void StringTables::SelectLocale(int index) {
  _catalog.At(index);  // the range check, with its message
  // An empty selection equals no index, so the first selection in constructed tables raises the
  // event even for the default locale.
  if (_selected == index) return;
  // Stored before raising, because handlers run inside Raise and look up texts in the new locale.
  _selected = index;
  OnSelectedLocaleChanged.Raise();
}

bool StringTables::SelectLocaleByCode(std::string_view code) {
  const auto index = _catalog.IndexOf(code);
  if (!index) return false;
  SelectLocale(*index);
  return true;
}

// The index is not checked here. Both callers' values, the selection and the default index, were
// validated when they were set.
const std::string* StringTables::FindText(int localeIndex, std::string_view table, std::string_view key) const {
  const auto& tables = _tables[static_cast<size_t>(localeIndex)];
  auto it = tables.find(std::string(table));
  return it == tables.end() ? nullptr : it->second.Find(key);
}

std::string StringTables::GetLocalizedString(std::string_view table, std::string_view key) const {
  if (_selected) {
    // Only a missing key falls through. An empty text counts as found and is returned as it is.
    if (const auto* text = FindText(*_selected, table, key)) return *text;
  }
  if (const auto* text = FindText(_catalog.DefaultIndex(), table, key)) return *text;
  // insert reports true only the first time. The set holds the key without its table, so a key
  // missing from two tables is logged once, for the first one asked.
  if (_warnedKeys.insert(std::string(key)).second) {
    // Null when nothing is selected, in which case the message says "none".
    const Locale* selected = SelectedLocale();
    Log::Warning(Format("[StringTables] No text for '{0}' in the table '{1}' of the locale '{2}' or the default '{3}'; "
                        "the key is shown instead.",
                        key, table, selected ? selected->code : std::string("none"), _catalog.Default().code));
  }
  return std::string(key);
}

}  // namespace platform::l10n
