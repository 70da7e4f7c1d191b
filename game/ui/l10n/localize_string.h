#pragma once
// LocalizeString: the component that makes a label show the translation of a key.
//
//   auto& label = ui::AddLabel(node, "", spec);
//   auto& text = node.AddComponent<LocalizeString>(LocalizationIds::UI_LIVES_DIALOG_TITLE);
//   localizationService->AddObserver(text);   // translated now and on every locale change
//
// The label is the one set with SetLabel, or else the Label of the same object, fetched on first use.
// A LocalizeString with no label to write to logs one warning and shows nothing.
//
// Lifetime: the component belongs to its object. Registered with a LocalizationService, it leaves
// that service's list when it is destroyed (its view's nodes go), so the service never translates a
// destroyed label; RemoveObserver does the same earlier.
#include <memory>
#include <string>

#include "platform/base/ref.h"
#include "platform/gui/label.h"
#include "platform/scene/component.h"

namespace game {

class LocalizationService;

class LocalizeString final : public platform::scene::Component {
 public:
  LocalizeString() = default;
  explicit LocalizeString(std::string id) : _id(std::move(id)) {}

  const std::string& Id() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }

  // The label written to; null when there is none on this object.
  platform::gui::Label* Label();
  void SetLabel(platform::gui::Label* label) { _label = label; }

  void SetText(const std::string& text);

 protected:
  void OnDestroy() override;

 private:
  friend class LocalizationService;

  std::string _id;
  platform::Ref<platform::gui::Label> _label;
  std::weak_ptr<LocalizationService> _service;  // the service that lists this label
  bool _warnedNoLabel = false;
};

}  // namespace game
