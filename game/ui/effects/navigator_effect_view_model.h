#pragma once
// NavigatorEffectViewModel: the hint navigator of the first regular level. When nothing has been
// found for a while it outlines one uncollected animal on screen and points the arrow at it; when
// no uncollected animal is on screen at all, a palm swipes in from the side where one lies, with
// that screen edge glowing.
//
//   navigator->Initialize(service, presenter);   // shows the view and starts both loops
//   navigator->Restart();                        // Clear, then Start over the same level
//   navigator->Dispose();                        // Clear, then the view goes
//
// Arrow loop (scaled game time): while "is_tutorial_completed" is unset it tests again every
// second; then, until the level is completed: waits while an outline shows; n uncollected of t:
// waits kLongWait while n / t >= kFewLeftRatio, else kShortWait; when still n are left, outlines a
// random uncollected animal on screen (any uncollected one when none is on screen) and puts the
// arrow over it.
// Palm loop (scaled game time, no tutorial wait): every kPalmWait without a find, with no
// uncollected animal on screen and no palm pending, a random uncollected animal is kept and the
// palm of its side (left when it lies left of the view, else right) plays; an animal on screen
// again clears the kept one and stops the palms.
// Any accepted tap on an animal removes the outline and arrow and stops the palms and glows.
// The outline stands still with the game (PauseService); removing it stops its pulse and
// unregisters it, by handle, so a pause later never reaches an outline gone with its level.
// Lifetime: the view-model service owns it; the loops hold it weakly and end with Clear.
#include <memory>
#include <optional>
#include <random>

#include "game/core/factory/create_manager.h"
#include "game/core/pause/pause_service.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/services/level_regular_service.h"
#include "game/ui/effects/navigator_effect.h"
#include "game/ui/effects/navigator_marks.h"
#include "game/ui/vm/view_model_effect.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"

namespace game {

class NavigatorEffectViewModel final : public ViewModelEffect<NavigatorEffect> {
 public:
  static constexpr double kTutorialPoll = 1.0;
  static constexpr double kLongWait = 5.0;
  static constexpr double kShortWait = 3.0;
  static constexpr double kFewLeftRatio = 0.2;
  static constexpr double kPalmWait = 2.0;

  using Inject = platform::di::Deps<ViewEffectService, CreateManager, PauseService>;
  // ArgumentNullException naming the missing type.
  NavigatorEffectViewModel(std::shared_ptr<ViewEffectService> viewEffectService,
                           std::shared_ptr<CreateManager> createManager, std::shared_ptr<PauseService> pauseService);
  ~NavigatorEffectViewModel() override;

  void Initialize(LevelRegularService& service, const std::shared_ptr<LevelRegularPresenter>& presenter);
  void Start();
  void Restart();
  void Clear();
  void Dispose() override;

  // The first wait of the arrow loop for n uncollected of t: real-number ratio.
  static double OutlineWait(int uncollected, int total);

  SelectableItem* CurrentItem() const { return _currentItem.Get(); }
  SelectableItem* LastPalmItem() const { return _lastPalmItem.Get(); }
  const std::shared_ptr<NavigatorOutline>& CurrentOutline() const { return _currentOutline; }
  const std::shared_ptr<NavigatorArrow>& Arrow() const { return _arrow; }
  // For tests: the draws of the random picks.
  void Seed(uint32_t seed) { _random.seed(seed); }

 private:
  static platform::async::Task<void> ArrowLoop(std::weak_ptr<NavigatorEffectViewModel> weak,
                                               platform::async::CancellationToken token);
  static platform::async::Task<void> PalmLoop(std::weak_ptr<NavigatorEffectViewModel> weak,
                                              platform::async::CancellationToken token);
  bool IsLevelCompleted() const;
  int UncollectedCount() const;
  bool IsTutorialCompleted() const;
  void AddOutline();
  void RemoveOutline();
  void CollectedItemHandler();
  void PalmStep();
  void PlayPalm(int direction);
  void Break();
  std::vector<platform::Ref<SelectableItem>> ItemsOnScreen() const;
  SelectableItem* RandomOf(const std::vector<platform::Ref<SelectableItem>>& items);
  std::weak_ptr<NavigatorEffectViewModel> WeakSelf();
  static std::optional<platform::Vector2> Viewport(const SelectableItem& item);

  std::shared_ptr<CreateManager> _createManager;
  std::shared_ptr<PauseService> _pauseService;
  std::weak_ptr<LevelRegularService> _service;
  std::weak_ptr<LevelRegularPresenter> _presenter;
  std::optional<platform::async::CancellationTokenSource> _arrowCancellation;
  std::optional<platform::async::CancellationTokenSource> _palmCancellation;
  platform::Ref<SelectableItem> _lastPalmItem;
  platform::Ref<SelectableItem> _currentItem;
  std::shared_ptr<NavigatorOutline> _currentOutline;
  std::shared_ptr<NavigatorArrow> _arrow;
  platform::ScopedConnection _itemSelected;
  std::mt19937 _random{std::random_device{}()};
};

}  // namespace game
