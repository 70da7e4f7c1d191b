/*
 * Drives a presenter and a gameplay as one level; starting and stopping raise the level's own
 * event last, once the parts have done their work.
 */
#include "game/level/flow/regular_level.h"

#include "game/core/class_extensions.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/regular_level_gameplay.h"

namespace game {

RegularLevel::RegularLevel(std::shared_ptr<LevelRegularPresenter> presenter,
                           std::shared_ptr<RegularLevelGameplay> gameplay)
    : _presenter(std::move(presenter)), _gameplay(std::move(gameplay)) {
  ClassExtensions::ThrowIfNull(_presenter);
  ClassExtensions::ThrowIfNull(_gameplay);
}

platform::Event<>& RegularLevel::OnCompleted() { return _gameplay->OnCompleted; }

ILevelPresenter& RegularLevel::Presenter() const { return *_presenter; }

void RegularLevel::Start() {
  _gameplay->StartGameTimer();
  _onStarted();
}

void RegularLevel::Stop() {
  // The timer stops before the presenter is disposed, so no tick falls on a presenter that is
  // already gone.
  _gameplay->StopGameTimer();
  _presenter->Dispose();
  _gameplay->Dispose();
  _onDisposed();
}

void RegularLevel::Pause(bool pause) {
  _presenter->Pause(pause);
  _gameplay->Pause(pause);
}

}  // namespace game
