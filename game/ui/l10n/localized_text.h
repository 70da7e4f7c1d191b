#pragma once
// A label whose text is a localisation key, translated now and on every language change. The view
// that owns the label owns this object; the localisation service only watches it.
#include <string>

#include "game/ui/l10n/localization_service.h"
#include "platform/base/ref.h"
#include "platform/gui/label.h"

namespace game {

class LocalizedText final : public ILocalizeObserver {
 public:
  LocalizedText(platform::gui::Label& label, std::string key) : _label(&label), _key(std::move(key)) {}

  void Localize(const LocalizationSystem& localization) override {
    if (auto* label = _label.Get()) label->SetText(localization.Translate(_key));
  }
  const std::string& Key() const { return _key; }

 private:
  platform::Ref<platform::gui::Label> _label;
  std::string _key;
};

}  // namespace game
