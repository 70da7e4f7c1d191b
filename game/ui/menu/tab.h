#pragma once
// Tab: one position of the menu's tab bar, pairing a tab-bar button with the view model of the tab's
// content (none for a blank tab). The kinds differ only by their Id.
//
//   auto tab = std::make_shared<RegularTab>(regularTabViewModel, button);
//   tab->Select();     // the view model's Select (view enabled), the button's Select, OnSelected
//
// The tab borrows its button (a component of the persistent navigation canvas, or a test double): the
// button must outlive the tab, which the tabs service drops in its Dispose. A tab without a button
// reads as neither active nor locked. Main thread only.
#include <memory>
#include <string>

#include "game/ui/menu/i_view_tab_button.h"
#include "game/ui/vm/view_model_kinds.h"
#include "platform/base/event.h"

namespace game {

class Tab {
 public:
  Tab(std::string id, std::shared_ptr<ITabViewModel> viewModel, IViewTabButton* button);
  virtual ~Tab() = default;

  const std::string& Id() const { return _id; }
  const std::shared_ptr<ITabViewModel>& ViewModel() const { return _viewModel; }
  IViewTabButton* Button() const { return _button; }
  bool IsActive() const { return _button && _button->IsActive(); }
  bool IsLocked() const { return _button && _button->IsLocked(); }

  void Select();
  void Deselect();

  platform::Event<> OnSelected;
  platform::Event<> OnDeselected;

 private:
  std::string _id;
  std::shared_ptr<ITabViewModel> _viewModel;
  IViewTabButton* _button;
};

class BlankTab final : public Tab {
 public:
  static constexpr const char* kId = "-";
  explicit BlankTab(IViewTabButton* button) : Tab(kId, nullptr, button) {}
};

class MarketTab final : public Tab {
 public:
  static constexpr const char* kId = "market_tab";
  MarketTab(std::shared_ptr<ITabViewModel> viewModel, IViewTabButton* button) : Tab(kId, std::move(viewModel), button) {}
};

class RegularTab final : public Tab {
 public:
  static constexpr const char* kId = "regular_tab";
  RegularTab(std::shared_ptr<ITabViewModel> viewModel, IViewTabButton* button) : Tab(kId, std::move(viewModel), button) {}
};

class StuffTab final : public Tab {
 public:
  static constexpr const char* kId = "stuff_tab";
  StuffTab(std::shared_ptr<ITabViewModel> viewModel, IViewTabButton* button) : Tab(kId, std::move(viewModel), button) {}
};

}  // namespace game
