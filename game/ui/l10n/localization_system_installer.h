#pragma once
// Binds the localisation: the string tables, LocalizationSystem (made at container build) and
// LocalizationService (made on first use; its steps make it at build in practice), each as itself
// and under its step interfaces.
//
//   container.Install<LocalizationSystemInstaller>(stringTables);   // tables loaded before the container
//   container.Install<LocalizationSystemInstaller>();               // tables bound earlier, or loaded here
//
// Without tables handed in and with none bound before, the installer loads them from the bound
// ContentStore when they are first needed, starting in LANG's language.
#include <memory>

#include "platform/di/container.h"
#include "platform/l10n/string_tables.h"

namespace game {

class LocalizationSystemInstaller final : public platform::di::IInstaller {
 public:
  LocalizationSystemInstaller() = default;
  explicit LocalizationSystemInstaller(std::shared_ptr<platform::l10n::StringTables> tables);

  void InstallBindings(platform::di::Container& container) override;

 private:
  std::shared_ptr<platform::l10n::StringTables> _tables;
};

}  // namespace game
