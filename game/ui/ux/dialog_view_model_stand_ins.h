#pragma once
// Stand-ins for the view models of the dialogs UXService opens, until the dialogs are built: each is
// a registered view model without a view whose show is logged ("[<Name>] ...") and whose callbacks
// run at once, so a flow that opens one carries on. Replace each with the real view model of the
// same name (and drop it from here).
//
// RestartDialogViewModel goes one step further: a give-up leaves the level stopped, so its show takes
// the player back to the menu (GameService::LeaveLevel(false), no life taken: the give-up paid it).
// GameService is optional so that a view-model registry without the level flow can still open it.
#include <memory>
#include <string>
#include <utility>

#include "game/level/flow/game_service.h"
#include "game/ui/vm/i_view_model.h"
#include "platform/app/log.h"

namespace game {

class StandInDialogViewModel : public IViewModel {
 public:
  IUIView* View() const override { return nullptr; }
  void EnableView(bool trigger) override { _showing = trigger; }
  void ShowView(Action callback) override {
    _showing = true;
    ++_shows;
    platform::Log::Info("[" + Name() + "] The dialog is not built yet; its show is only logged.");
    if (callback) callback();
  }
  void HideView(Action callback) override {
    _showing = false;
    if (callback) callback();
  }
  void HideViewAndDispose(Action callback) override {
    auto self = shared_from_this();
    _showing = false;
    Dispose();
    if (callback) callback();
  }
  void Initialize() override {}
  void Dispose() override { OnDisposed.Raise(*this); }

  bool IsShowing() const { return _showing; }
  int Shows() const { return _shows; }

 protected:
  virtual std::string Name() const = 0;

 private:
  bool _showing = false;
  int _shows = 0;
};

class SettingsDialogViewModel final : public StandInDialogViewModel {
 protected:
  std::string Name() const override { return "SettingsDialogViewModel"; }
};

class LivesDialogViewModel final : public StandInDialogViewModel {
 protected:
  std::string Name() const override { return "LivesDialogViewModel"; }
};

class RestartDialogViewModel final : public StandInDialogViewModel {
 public:
  using Inject = platform::di::Deps<platform::di::Optional<GameService>>;
  explicit RestartDialogViewModel(std::shared_ptr<GameService> gameService = nullptr)
      : _gameService(std::move(gameService)) {}

  void ShowView(Action callback) override {
    auto self = shared_from_this();
    StandInDialogViewModel::ShowView(nullptr);
    HideView(nullptr);
    if (_gameService) {
      platform::Log::Info("[RestartDialogViewModel] The dialog is a stand-in; the level is left to the menu.");
      _gameService->LeaveLevel(false);
    } else {
      platform::Log::Warning(
          "[RestartDialogViewModel] The dialog is a stand-in and no GameService is bound; the level stays.");
    }
    if (callback) callback();
  }

 protected:
  std::string Name() const override { return "RestartDialogViewModel"; }

 private:
  std::shared_ptr<GameService> _gameService;
};

class ExitDialogViewModel final : public StandInDialogViewModel {
 protected:
  std::string Name() const override { return "ExitDialogViewModel"; }
};

}  // namespace game
