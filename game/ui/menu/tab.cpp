/*
 * Passes selection on to a tab's view model and button, either of which may be absent.
 */
#include "game/ui/menu/tab.h"

namespace game {

Tab::Tab(std::string id, std::shared_ptr<ITabViewModel> viewModel, IViewTabButton* button)
    : _id(std::move(id)), _viewModel(std::move(viewModel)), _button(button) {}

// OnSelected comes last, so its listeners run after both calls.
void Tab::Select() {
  if (_viewModel) _viewModel->Select();
  if (_button) _button->Select();
  OnSelected.Raise();
}

void Tab::Deselect() {
  if (_viewModel) _viewModel->Deselect();
  if (_button) _button->Deselect();
  OnDeselected.Raise();
}

}  // namespace game
