/*
 * Holds the list of locales and finds an index in it from a code. Parse checks the document and
 * hands the result to the constructor, which enforces the same rules for catalogues built in code.
 * Every lookup goes through one comparison, SameCode, so a code that counts as a duplicate is also
 * one that IndexOf would find. Searches are linear and return positions in list order.
 */
#include "platform/l10n/locale_catalog.h"

#include <cctype>
#include <stdexcept>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/json/object_reader.h"

namespace platform::l10n {

namespace {
// tolower is undefined for negative values, which a plain char may hold, hence the cast to
// unsigned char.
char Fold(char c) {
  if (c == '-') return '_';
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool SameCode(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
}
}  // namespace

LocaleCatalog::LocaleCatalog(std::vector<Locale> locales, std::string defaultCode) : _locales(std::move(locales)) {
  if (_locales.empty()) throw ArgumentException("A locale catalogue needs at least one locale.");
  for (size_t i = 0; i < _locales.size(); ++i) {
    if (_locales[i].code.empty()) throw ArgumentException(Format("Locale {0} of the catalogue has an empty code.", i));
    // Comparing with the earlier entries alone still covers each pair once. "pt-BR" after "pt_br"
    // counts as a repeat.
    for (size_t j = 0; j < i; ++j) {
      if (SameCode(_locales[i].code, _locales[j].code)) {
        throw ArgumentException(Format("The locale code '{0}' is listed twice.", _locales[i].code));
      }
    }
  }
  const auto index = IndexOf(defaultCode);
  if (!index) throw ArgumentException(Format("The default locale '{0}' is not among the locales.", defaultCode));
  // Only the index is kept; Default() relies on it being valid, and the list does not change after
  // construction.
  _defaultIndex = *index;
}

LocaleCatalog LocaleCatalog::Parse(const json::Json& document, const std::string& source) {
  json::ObjectReader reader(document, source);
  const auto defaultCode = reader.Require<std::string>("default");
  std::vector<Locale> locales;
  for (json::ObjectReader item : reader.Array("locales")) {
    Locale locale{item.Require<std::string>("code"), item.Require<std::string>("englishName")};
    // The constructor would refuse the same faults, but only here is the reader at hand to name
    // the place in the file.
    if (locale.code.empty()) item.FailAt("code", "a locale code cannot be empty");
    for (const auto& known : locales) {
      if (SameCode(known.code, locale.code)) item.FailAt("code", "the locale '" + locale.code + "' is listed twice");
    }
    locales.push_back(std::move(locale));
  }
  if (locales.empty()) reader.FailAt("locales", "at least one locale is needed");
  reader.Finish();
  bool listed = false;
  // No catalogue exists yet to ask IndexOf, so the list is searched with the same comparison.
  for (const auto& locale : locales) listed = listed || SameCode(locale.code, defaultCode);
  if (!listed) reader.FailAt("default", "the default locale '" + defaultCode + "' is not among the locales");
  return LocaleCatalog(std::move(locales), defaultCode);
}

const Locale& LocaleCatalog::At(int index) const {
  if (index < 0 || index >= Count()) {
    throw std::out_of_range(Format("Locale index {0} is out of range; the catalogue holds {1}.", index, Count()));
  }
  return _locales[static_cast<size_t>(index)];
}

std::optional<int> LocaleCatalog::IndexOf(std::string_view code) const {
  for (size_t i = 0; i < _locales.size(); ++i) {
    if (SameCode(_locales[i].code, code)) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<int> LocaleCatalog::IndexOfLanguage(std::string_view code) const {
  if (auto exact = IndexOf(code)) return exact;
  // "ru_RU" is cut at index 2 and searched again as "ru"; "zh-Hant-TW" goes straight to "zh". A
  // code starting with a separator has no language part. The shortening works one way: "pt" does
  // not find "pt_br".
  const size_t region = code.find_first_of("_-");
  if (region == std::string_view::npos || region == 0) return std::nullopt;
  return IndexOf(code.substr(0, region));
}

int LocaleCatalog::ChooseStartLocale(const std::vector<std::string>& preferences) const {
  for (const auto& preference : preferences) {
    if (preference.empty()) continue;
    // Each preference is tried in full, language part included, before the next. With the locales
    // en and ru, {"ru_RU", "en"} gives 1, not 0.
    if (auto index = IndexOfLanguage(preference)) return *index;
  }
  return _defaultIndex;
}

}  // namespace platform::l10n
