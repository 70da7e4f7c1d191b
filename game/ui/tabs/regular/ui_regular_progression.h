#pragma once
// UIRegularProgression: the regular tab's character-progress panel (a quart pop-up view inside the
// tab's view): the character being earned, filled bottom-up by the progress, its percentage, and a
// hint bubble its button shows for a few seconds.
//
// Children bound by name: Window (the popped node), Characters (one child per character range, each
// with a "Fill" Image: the grey cover whose fill amount is 1 minus the progress), Percents (Label),
// Hint, Button (UIButtonComponent).
#include <memory>
#include <vector>

#include "game/ui/kit/ui_button_component.h"
#include "game/ui/kit/ui_view.h"
#include "platform/base/ref.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"

namespace game {

class UIRegularProgression final : public UIViewQuart {
 public:
  static constexpr float kHintShowSeconds = 0.33f;
  static constexpr float kHintHideAfterSeconds = 3.33f;
  static constexpr float kHintHideSeconds = 0.16f;

  struct CharacterItem {
    platform::Ref<platform::scene::GameObject> node;
    platform::Ref<platform::gui::Image> fill;
  };

  void Bind(std::vector<CharacterItem> items, platform::gui::Label* percents, platform::scene::Transform* hint,
            UIButtonComponent* button);

  void SetCharacter(int index);
  void SetCharacterFillAmount(int index, float value);
  void SetText(const std::string& text);
  void OnButtonClick();

  bool IsHintShowed() const { return _isHintShowed; }
  const std::string& Text() const;
  int CharacterCount() const { return static_cast<int>(_items.size()); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<CharacterItem> _items;
  platform::Ref<platform::gui::Label> _percents;
  platform::Ref<platform::scene::Transform> _hint;
  platform::Ref<UIButtonComponent> _button;
  platform::ScopedConnection _buttonClicked;
  bool _isHintShowed = false;
};

}  // namespace game
