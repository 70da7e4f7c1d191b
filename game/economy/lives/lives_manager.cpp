#include "game/economy/lives/lives_manager.h"

#include <algorithm>

#include "game/core/class_extensions.h"
#include "game/core/time/time_utils.h"
#include "game/economy/lives/life_flow_analytics_event.h"
#include "game/economy/lives/lives_reasons.h"
#include "platform/app/engine.h"
#include "platform/app/time.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"

namespace game {

LivesManager::LivesManager(std::shared_ptr<LivesService> livesService, std::shared_ptr<LivesSettings> livesSettings,
                           std::shared_ptr<GamePlayDataService> gamePlayDataService,
                           std::shared_ptr<IAnalyticsService> analyticsService,
                           std::shared_ptr<INTPService> ntpService)
    : _livesService(ClassExtensions::ThrowIfNull(livesService)),
      _livesSettings(ClassExtensions::ThrowIfNull(livesSettings)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
      _ntpService(ClassExtensions::ThrowIfNull(ntpService)) {}

std::string LivesManager::GetRemainingTime() const { return TimeUtils::GetTimeFormatDot(_currentSpan); }

void LivesManager::Initialize() {
  auto& storage = _gamePlayDataService->GamePlayData()->StorageData();
  _data = storage.Lives().GetData();
  if (!_data) throw platform::InvalidOperationException("LivesManager: the saved record \"player_lifes\" is missing");
  _lastLifesCount = static_cast<float>(_data->LivesCount());
  _livesSubscription = _data->OnChanged.Subscribe(platform::BindWeak(this, &LivesManager::OnLivesChanged));
  _infinityLivesData = storage.InfinityLivesBonus().GetData();
  if (!_infinityLivesData) {
    throw platform::InvalidOperationException("LivesManager: the saved record \"player_bonus_infinity_lifes\" is missing");
  }

  InterruptedGameProcessPenalty();
  RecoverLivesOverTime();
  RecoverInfinityLivesOverTime();

  if (auto* engine = platform::app::Engine::Current()) {
    _focusSubscription = engine->OnFocusChanged.Subscribe(platform::BindWeak(this, &LivesManager::OnApplicationFocus));
  }
}

void LivesManager::Dispose() {
  _livesSubscription.Disconnect();
  _focusSubscription.Disconnect();
}

void LivesManager::Tick() {
  if (!_data || !_infinityLivesData) return;
  const float deltaTime = platform::app::Time::DeltaTime();

  if (_infinityLivesData->remainingTime > 0.0f) {
    // The next-life countdown waits while infinite lives run.
    _infinityLivesData->remainingTime -= deltaTime;
    _currentSpan = TimeSpan(_infinityLivesData->remainingTime);
    if (_infinityLivesData->remainingTime <= 0.0f) {
      // Dropping the overshoot keeps a later purchase from being shortened by it.
      _infinityLivesData->remainingTime = 0.0f;
      _data->remainingTime = 0.0f;
      OnLivesStateChanged.Raise();
    }
    return;
  }

  if (!_isCountdown) return;
  _data->remainingTime -= deltaTime;
  _currentSpan = TimeSpan(_data->remainingTime);
  if (_data->remainingTime > 0.0f) return;

  // The overshoot of this frame is dropped: the change handler restarts at a whole RecoveryTime.
  _isCountdown = false;
  _data->remainingTime = 0.0f;
  _data->SetLivesCount(_data->LivesCount() + 1);
  _gamePlayDataService->Save();
  SendLifeFlow(1, LivesReasons::RESTORED);
}

void LivesManager::OnApplicationFocus(bool hasFocus) {
  // Losing focus is the application manager's: it writes the close record this recovery reads.
  if (!hasFocus || !_data || !_infinityLivesData) return;
  RecoverLivesOverTime();
  RecoverInfinityLivesOverTime();
}

void LivesManager::OnLivesChanged() {
  const int32_t count = _data->LivesCount();
  const bool isFull = _livesService->IsLivesFull();
  const float countAsFloat = static_cast<float>(count);

  if (countAsFloat < _lastLifesCount) {
    // A life lost below the maximum leaves the running countdown alone; one lost from above it
    // starts the countdown only once the count is no longer full.
    if (_lastLifesCount >= static_cast<float>(_livesSettings->MaxLives) && !isFull) StartCountdown();
    _isCountdown = !isFull;
  } else if (countAsFloat > _lastLifesCount) {
    if (isFull) {
      _isCountdown = false;
    } else {
      StartCountdown();
      _isCountdown = true;
    }
  }

  _lastLifesCount = countAsFloat;
  OnLivesStateChanged.Raise();
}

void LivesManager::StartCountdown() {
  // The closed-time recovery sets the timer itself from what was left over.
  if (_isRecoveringOverTime) return;
  _data->remainingTime = static_cast<float>(_livesSettings->RecoveryTime);
}

void LivesManager::InterruptedGameProcessPenalty() {
  auto closeParams = _gamePlayDataService->GameFastData()->CloseParams();
  storage::CloseData close = closeParams->GetData();
  // Infinite lives are not consulted: the close record marks an interrupted level only when none ran.
  // The record stays until the next focus loss, so every start until then (a crash loop among them)
  // would take the life again without the charged mark.
  if (!close.isInterruptGameProcess || close.isInterruptCharged) return;
  // Marked before the life is saved: a crash between the two forgives the life instead of taking it
  // twice. With no life to take the interruption is settled all the same.
  close.isInterruptCharged = true;
  closeParams->SetData(close);
  if (_data->LivesCount() <= 0) return;
  _data->SetLivesCount(_data->LivesCount() - 1);
  _gamePlayDataService->Save();
  SendLifeFlow(-1, LivesReasons::INTERRUPTED_GAME_PROCESS);
}

void LivesManager::RecoverLivesOverTime() {
  _isRecoveringOverTime = true;
  const int32_t maxLives = _livesSettings->MaxLives;

  if (_livesService->IsLivesFull()) {
    _data->remainingTime = 0.0f;
  } else {
    double left = ClosedSeconds() - static_cast<double>(_data->remainingTime);
    if (left <= 0.0) {
      _data->remainingTime = static_cast<float>(-left);
    } else {
      const int32_t count = _data->LivesCount();
      int32_t gained = 0;
      if (count < maxLives) {
        // The first life is always gained: the closed time already covered what the timer had left.
        do {
          ++gained;
          left -= static_cast<double>(_livesSettings->RecoveryTime);
        } while (left > 0.0 && count + gained < maxLives);
      }
      _data->remainingTime = left < 0.0 ? static_cast<float>(-left) : 0.0f;
      _data->SetLivesCount(count + gained);
      _gamePlayDataService->Save();
      SendLifeFlow(gained, LivesReasons::RECOVERY);
    }
  }

  _isRecoveringOverTime = false;
  _isCountdown = !_livesService->IsLivesFull();
}

void LivesManager::RecoverInfinityLivesOverTime() {
  // Not saved here: the next save of the document stores it.
  if (_infinityLivesData->remainingTime <= 0.0f) return;
  const double left = static_cast<double>(_infinityLivesData->remainingTime) - ClosedSeconds();
  _infinityLivesData->remainingTime = static_cast<float>(std::max(0.0, left));
}

double LivesManager::ClosedSeconds() const {
  const storage::CloseData close = _gamePlayDataService->GameFastData()->CloseParams()->GetData();
  return _ntpService->UtcNow().SecondsSinceEpoch() - static_cast<double>(close.appCloseTimestampUTC);
}

void LivesManager::SendLifeFlow(int32_t value, const char* reason) {
  _analyticsService->SendEvent(std::make_shared<LifeFlowAnalyticsEvent>(value, reason), true);
}

}  // namespace game
