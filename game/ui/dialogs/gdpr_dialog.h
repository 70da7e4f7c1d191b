#pragma once
// The privacy dialog of the first start: a text and one accept button.
#include <memory>
#include <optional>
#include <vector>

#include "game/ui/kit/ui_view.h"
#include "game/ui/l10n/localization_service.h"
#include "platform/base/event.h"
#include "platform/base/rect.h"
#include "platform/gui/pointer_handlers.h"
#include "platform/scene/component.h"

namespace game {

// A tap target that raises OnClicked.
class UIClickArea final : public platform::scene::Component, public platform::gui::IPointerClickHandler {
 public:
  void OnPointerClick() override { OnClicked.Raise(); }
  platform::Event<> OnClicked;
};

class GDPRDialog final : public UIViewFade {
 public:
  static std::shared_ptr<GDPRDialog> Create(platform::scene::GameObject& dialogsRoot,
                                            LocalizationService& localization);
  explicit GDPRDialog(platform::scene::GameObject& root);

  // The accept button's centre in screen pixels (origin bottom-left), while the dialog exists.
  std::optional<platform::Vector2> AcceptButtonScreenCenter() const;
  bool IsInteractive() const { return IsShowing() && !IsInProcess(); }

  platform::Event<> OnAcceptClicked;

 private:
  platform::Ref<platform::scene::GameObject> _acceptButton;
  platform::ScopedConnection _clicked;
};

}  // namespace game
