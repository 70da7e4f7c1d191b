#pragma once
// IMenuTabSelector: what the level moves need of the menu's tabs, declared here so the level never
// reaches into the ui. The ui's MenuTabSelector implements it over the menu's tab service.
//
//   menuTabs->SelectStuffTab();   // the hidden-stuff redirect: back from the level to the rooms tab
//
// Before the menu has built its tabs, selecting does nothing.
namespace game {

class IMenuTabSelector {
 public:
  virtual ~IMenuTabSelector() = default;
  virtual void SelectRegularTab() = 0;
  virtual void SelectStuffTab() = 0;
};

}  // namespace game
