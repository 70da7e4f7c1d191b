/*
 * Plays registered steps one at a time and reports their starts and completions to analytics.
 * Completing a step does not advance the sequence: its owner must call Next when the step is over.
 */
#include "game/level/tutorial/tutorial_sequence.h"

#include "game/core/class_extensions.h"
#include "game/services/analytics/events/event_parameters.h"
#include "game/services/analytics/tutorial_analytic_event.h"

namespace game {

TutorialSequence::TutorialSequence(std::shared_ptr<IAnalyticsService> analyticsService)
    : _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)) {}

bool TutorialSequence::Registrate(const std::shared_ptr<StepTutorial>& step) {
  if (!Registrator::Registrate(step)) return false;
  // Counted after the base has added the step, so the first gets 1; its position in Registers is
  // one less.
  step->SetIndex(static_cast<int>(Registers().size()));
  // The connections live in this sequence's bag and go with it, so the raw this never dangles.
  _stepConnections += step->OnStarted.Subscribe(
      [this](StepTutorial& s) { Send(EventParameters::N_STEP_START(s.Index())); });
  _stepConnections += step->OnCompleted.Subscribe(
      [this](StepTutorial& s) { Send(EventParameters::N_STEP_COMPLETED(s.Index())); });
  return true;
}

void TutorialSequence::Execute() {
  if (StepTutorial* step = Current()) step->Start();
}

void TutorialSequence::Next() {
  // With four steps, the fourth Next makes _currentStep 4, Current returns null and nothing
  // starts.
  ++_currentStep;
  Execute();
}

void TutorialSequence::Clear() {
  // The steps stay registered and _currentStep keeps its value, so IsCompleted can still be read
  // afterwards.
  _stepConnections.Clear();
  for (const auto& step : Registers()) step->Clear();
}

StepTutorial* TutorialSequence::Current() const {
  if (_currentStep < 0 || _currentStep >= static_cast<int>(Registers().size())) return nullptr;
  return Registers()[static_cast<size_t>(_currentStep)].get();
}

void TutorialSequence::Send(const std::string& stepName) {
  _analyticsService->SendEvent(std::make_shared<TutorialAnalyticEvent>(stepName), true);
}

}  // namespace game
