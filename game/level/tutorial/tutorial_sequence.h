#pragma once
// TutorialSequence: the steps of a tutorial in order, numbered 1.. as they are registered, each
// start and completion reported as a "tutorial" event ("1_step_start", "1_step_completed").
//
//   auto sequence = createManager->Instantiate<TutorialSequence>();
//   sequence->Registrate(findStep);   // Index 1
//   sequence->Registrate(zoomStep);   // Index 2
//   sequence->Execute();              // starts step 1
//   sequence->Next();                 // step 1 is over: starts step 2
//   sequence->Clear();                // every step detached and cleared
//
// The event of a start or completion goes after the handlers the step was built with. Execute past
// the last step does nothing. Main thread only.
#include <memory>

#include "game/core/containers/registrator.h"
#include "game/level/tutorial/step_tutorial.h"
#include "game/services/analytics/i_analytics_service.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"

namespace game {

class TutorialSequence final : public Registrator<std::shared_ptr<StepTutorial>> {
 public:
  using Inject = platform::di::Deps<IAnalyticsService>;
  // ArgumentNullException naming IAnalyticsService.
  explicit TutorialSequence(std::shared_ptr<IAnalyticsService> analyticsService);

  using Registrator<std::shared_ptr<StepTutorial>>::Registrate;
  bool Registrate(const std::shared_ptr<StepTutorial>& step) override;

  void Execute();
  void Next();
  void Clear();

  int CurrentStep() const { return _currentStep; }
  StepTutorial* Current() const;

 private:
  void Send(const std::string& stepName);

  std::shared_ptr<IAnalyticsService> _analyticsService;
  int _currentStep = 0;
  platform::ConnectionBag _stepConnections;
};

}  // namespace game
