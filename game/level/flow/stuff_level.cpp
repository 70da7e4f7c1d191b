/*
 * Passes the level interface on to a presenter and gameplay pair. Completion and the ended state
 * come from the gameplay, while start, stop and pause run in a fixed order. The started and
 * disposed events fire last, so their handlers find that work done.
 */
#include "game/level/flow/stuff_level.h"

#include "game/core/class_extensions.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/play/stuff_level_gameplay.h"

namespace game {

StuffLevel::StuffLevel(std::shared_ptr<LevelStuffPresenter> presenter, std::shared_ptr<StuffLevelGameplay> gameplay)
    : _presenter(std::move(presenter)), _gameplay(std::move(gameplay)) {
  // The members are tested because the moves above have emptied the parameters.
  ClassExtensions::ThrowIfNull(_presenter);
  ClassExtensions::ThrowIfNull(_gameplay);
}

platform::Event<>& StuffLevel::OnCompleted() { return _gameplay->OnCompleted; }

ILevelPresenter& StuffLevel::Presenter() const { return *_presenter; }

bool StuffLevel::IsEnded() const { return _gameplay->IsEnded(); }

void StuffLevel::Start() {
  _gameplay->StartGameTimer();
  _onStarted();
}

void StuffLevel::Stop() {
  _gameplay->StopGameTimer();
  _presenter->Dispose();
  _gameplay->Dispose();
  _onDisposed();
}

void StuffLevel::Pause(bool pause) {
  _presenter->Pause(pause);
  _gameplay->Pause(pause);
}

}  // namespace game
