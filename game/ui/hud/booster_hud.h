#pragma once
// BoosterHUD: a booster button of the game screen with its stock badge. AddTimeBoosterHUD and
// HelpFindBoosterHUD are its kinds on the regular and hidden-stuff contents.
//
//   button.SetData(records.HelpFind(), BoosterType::HelpFind);   // follows the record's changes
//   button.Interactable(boosterService->IsCanOpenBoosterDialog()); // every frame: the empty look
//   auto c = button.OnButtonClicked.Subscribe(...);               // the game screen spends or offers
//   button.Block(true);  button.EnablePulse(true);                // the first-level tutorial
//
// With stock the badge is yellow with the count ("+99" from 100 up); an empty stock shows a plus in
// the badge, green with the button lit while a free booster can be fetched, grey with the button
// dimmed otherwise. A click is ignored while blocked, or while empty and not interactable.
// Template children bound by name: Icon, Counter, Counter/CountText, Counter/CountIcon; the root has
// the button's Image and a UIButtonComponent. Main thread only; the record subscription ends with
// the object.
#include <memory>
#include <string>

#include "game/core/storage/records/booster_data.h"
#include "game/economy/boosters/booster_type.h"
#include "game/ui/kit/ui_button_component.h"
#include "game/ui/kit/view.h"
#include "platform/base/color.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/tween/sequence.h"

namespace game {

class BoosterHUD : public View {
 public:
  static constexpr const char* kBackgroundEnable = "sprites/ui/button_blue";
  static constexpr const char* kBackgroundDisable = "sprites/ui/button_grey";
  static constexpr const char* kCounterYellow = "sprites/ui/counter_yellow";
  static constexpr const char* kCounterGreen = "sprites/ui/counter_green";
  static constexpr const char* kCounterGray = "sprites/ui/counter_gray";
  static constexpr platform::Color kIconEnable{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr platform::Color kIconDisable{0.62f, 0.62f, 0.66f, 1.0f};
  static constexpr float kPulseIntervalSeconds = 0.33f;

  void Bind(UIButtonComponent* button, platform::gui::Image* background, platform::gui::Image* icon,
            platform::gui::Image* counter, platform::gui::Label* countText, platform::scene::GameObject* countIcon);

  void SetData(std::shared_ptr<storage::BoosterData> data, game::BoosterType type);
  void UpdateUI();
  void Block(bool trigger) { _isBlocked = trigger; }
  void Interactable(bool trigger);
  void EnablePulse(bool trigger);
  void OnButtonClick();

  platform::Event<> OnButtonClicked;

  bool IsBlocked() const { return _isBlocked; }
  bool IsInteractable() const { return _isInteractable; }
  bool IsPulsing() const { return _pulseSequence && _pulseSequence->IsActive(); }
  game::BoosterType BoosterType() const { return _boosterType; }
  const std::shared_ptr<storage::BoosterData>& BoosterData() const { return _data; }
  UIButtonComponent* Button() const { return _button.Get(); }
  std::string CountText() const;
  bool IsCountIconShown() const;
  std::string CounterSprite() const;
  std::string BackgroundSprite() const;

 protected:
  void OnDestroy() override;

 private:
  void RefreshEmptyLook();
  bool IsEmpty() const { return !_data || _data->IsEmpty(); }

  platform::Ref<UIButtonComponent> _button;
  platform::Ref<platform::gui::Image> _background;
  platform::Ref<platform::gui::Image> _icon;
  platform::Ref<platform::gui::Image> _counter;
  platform::Ref<platform::gui::Label> _countText;
  platform::Ref<platform::scene::GameObject> _countIcon;
  std::shared_ptr<storage::BoosterData> _data;
  game::BoosterType _boosterType = game::BoosterType::AddTime;
  bool _isBlocked = false;
  bool _isInteractable = true;
  std::shared_ptr<platform::tween::Sequence> _pulseSequence;
  platform::ScopedConnection _changed;
  platform::ScopedConnection _clicked;
};

class AddTimeBoosterHUD final : public BoosterHUD {};
class HelpFindBoosterHUD final : public BoosterHUD {};

}  // namespace game
