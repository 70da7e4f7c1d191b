#pragma once
// The kinds of view model: where each takes its view from.
//
// | kind                   | container                                   | extra                           |
// | ViewModelDialog<T>     | ViewDialogService (constructor)             |                                 |
// | ViewModelScreen<T>     | ViewScreenService (constructor)             |                                 |
// | ViewModelEffect<T>     | ViewEffectService (constructor)             |                                 |
// | ViewModelTab<T>        | ViewTabService, given by Initialize(c)      | CompleteInitialize, Select, ... |
// | ViewModelWidget<T>     | ViewWidgetService, given by Initialize(c)   | ProductId, SetTimerTextIfHas... |
//
//   class SettingsDialogViewModel final : public ViewModelDialog<SettingsDialog> {
//    public:
//     using Inject = platform::di::Deps<ViewDialogService, UXService>;
//     SettingsDialogViewModel(std::shared_ptr<ViewDialogService> d, std::shared_ptr<UXService> ux)
//         : ViewModelDialog(std::move(d)), _ux(ClassExtensions::ThrowIfNull(ux)) {}
//   };
//
// Tabs and widgets make their view hidden in Initialize(c) and only switch it with EnableView; it
// goes with Dispose. Initialize() and Initialize(c) are overloads: a derived class that overrides
// one writes `using Base::Initialize;`.
#include "game/ui/vm/view_model_dialog.h"
#include "game/ui/vm/view_model_effect.h"
#include "game/ui/vm/view_model_screen.h"
#include "game/ui/vm/view_model_tab.h"
#include "game/ui/vm/view_model_widget.h"
