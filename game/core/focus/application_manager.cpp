#include "game/core/focus/application_manager.h"

#include "game/core/class_extensions.h"
#include "platform/app/engine.h"

namespace game {

ApplicationManager::ApplicationManager(std::shared_ptr<GamePlayDataService> gamePlayDataService)
    : _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService, "gamePlayDataService")) {}

void ApplicationManager::Initialize() {
  auto* engine = platform::app::Engine::Current();
  if (!engine) return;
  // The container owns this service beyond the engine's last event; Dispose drops the handler first.
  _focusSubscription = engine->OnFocusChanged.Subscribe([this](bool hasFocus) { OnFocusChanged(hasFocus); });
}

void ApplicationManager::Dispose() { _focusSubscription.Disconnect(); }

void ApplicationManager::OnFocusChanged(bool hasFocus) {
  if (hasFocus) return;
  _gamePlayDataService->GameFastData()->SetIsFirstLaunch(false);
  _gamePlayDataService->Save();
}

}  // namespace game
