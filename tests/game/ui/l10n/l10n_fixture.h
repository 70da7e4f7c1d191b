/*
 * Builds in memory the catalogue and string tables that the localisation tests translate from, so
 * those tests do not depend on the shipped texts. Table turns key and text pairs into one table,
 * and MakeTables assembles the set.
 */
#pragma once
// Small string tables for the localisation tests: English (default) and Russian, with the tables
// "ui", "item" and "simple". Russian lacks "ui.english_only".
#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/l10n/string_tables.h"

namespace game::l10n_test {

inline platform::l10n::StringTable Table(std::initializer_list<std::pair<const char*, const char*>> entries) {
  platform::l10n::StringTable table;
  for (const auto& [key, text] : entries) table.Set(key, text);
  return table;
}

inline std::shared_ptr<platform::l10n::StringTables> MakeTables(bool initialized = true) {
  using platform::l10n::LocaleCatalog;
  // The catalogue order gives the locale indexes the tests pass: 0 is English, 1 is Russian.
  auto tables =
      std::make_shared<platform::l10n::StringTables>(LocaleCatalog({{"en", "English"}, {"ru", "Russian"}}, "en"));
  tables->SetTable("en", "ui", Table({{"ui.title", "Title"}, {"ui.body", "Body"}, {"ui.english_only", "English"},
                                      {"ui.level", "Level {0}"}, {"UI.Capital", "Capital key"}}));
  tables->SetTable("ru", "ui", Table({{"ui.title", "Заголовок"}, {"ui.body", "Текст"}, {"ui.level", "Уровень {0}"}}));
  // "ui.title" is a decoy here: a lookup that ignored the key's first segment could return "Wrong
  // table".
  tables->SetTable("en", "item", Table({{"item.stuff.cups", "{:p:Cup|Cups:p:}"}, {"ui.title", "Wrong table"}}));
  tables->SetTable("ru", "item", Table({{"item.stuff.cups", "{:p:Чашка|Чашки:p:}"}}));
  tables->SetTable("en", "simple", Table({{"simple.accept", "Accept"}}));
  tables->SetTable("en", "nodot", Table({{"nodot", "Whole key as table"}}));
  // Passing false lets a test act before initialisation and complete it itself.
  if (initialized) tables->CompleteInitialization();
  return tables;
}

}  // namespace game::l10n_test
