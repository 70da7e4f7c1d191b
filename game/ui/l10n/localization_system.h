#pragma once
// LocalizationSystem: the game's translation front over the string tables.
//
//   std::string title = localizationSystem->Translate(LocalizationIds::UI_LIVES_DIALOG_TITLE);
//   std::string level = platform::Format(localizationSystem->Translate("ui.main_screen.play_level"), 3);
//   if (localizationSystem->CurrentLocaleIs(platform::l10n::SystemLanguage::Russian)) { ... }
//   localizationSystem->ChangeLocale(1);   // raises OnLocalizationChanged once the locale changed
//
// A key's first segment, lower-cased, names its table ("UI.x" still looks in "ui"); the entry is the
// whole key with its case. Texts come back unformatted: callers fill placeholders with
// platform::Format, which leaves a bad placeholder as written and never throws.
//
// Lifetime: made at container build, after the tables were loaded; the constructor subscribes to the
// tables' locale change and Dispose unsubscribes. OnLocalizationChanged runs its handlers
// synchronously inside the locale change, before SetLocale's task completes.
#include <memory>
#include <string>
#include <string_view>

#include "platform/async/task.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/container.h"
#include "platform/l10n/string_tables.h"
#include "platform/l10n/system_language.h"

namespace game {

class LocalizationSystem final : public platform::di::IDisposable, public platform::Trackable {
 public:
  using Inject = platform::di::Deps<platform::l10n::StringTables>;
  explicit LocalizationSystem(std::shared_ptr<platform::l10n::StringTables> tables);

  std::string Translate(std::string_view id) const;
  static std::string GetTableById(std::string_view id);
  // False before a locale is selected.
  bool CurrentLocaleIs(platform::l10n::SystemLanguage language) const;
  // The selected locale's code ("en"), or "" before one is selected.
  std::string CurrentLocaleCode() const;

  // Waits for the tables' initialisation, then selects the locale at `index` of the catalogue.
  // std::out_of_range at once for an index outside it.
  platform::async::Task<void> SetLocale(int index);
  // SetLocale without waiting (the same range check).
  void ChangeLocale(int index);

  const platform::l10n::StringTables& Tables() const { return *_tables; }
  void Dispose() override;

  platform::Event<> OnLocalizationChanged;

 private:
  static platform::async::Task<void> SelectWhenInitialized(std::shared_ptr<platform::l10n::StringTables> tables,
                                                           int index);

  std::shared_ptr<platform::l10n::StringTables> _tables;
  platform::ScopedConnection _localeChanged;
};

}  // namespace game
