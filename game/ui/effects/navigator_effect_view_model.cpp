/*
 * Watches a level for a player who stops finding items and then gives two kinds of hints.
 * Initialize stores weak links to the level and Start launches two independent loops: ArrowLoop
 * outlines an item and points an arrow at it, PalmLoop swipes a palm when no uncollected item is
 * on screen. Both compare the uncollected count before and after a wait. Selecting an item removes
 * the current hints while the loops go on. Clear cancels the loops and must come before another
 * Start.
 */
#include "game/ui/effects/navigator_effect_view_model.h"

#include "game/core/class_extensions.h"
#include "game/core/utils/engine/destroy_manager.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/items/selectable_item.h"
#include "game/level/play/level_selection.h"
#include "game/level/touch/touch_selection_logic.h"
#include "platform/async/delay.h"
#include "platform/async/frame.h"
#include "platform/scene/camera.h"

namespace game {

namespace {

using platform::async::CancellationToken;
using platform::async::TimeKind;

// The borders count as visible: (1.0, 0.0) is inside, (1.01, 0.5) is not.
bool InViewport(platform::Vector2 v) { return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f; }

}  // namespace

NavigatorEffectViewModel::NavigatorEffectViewModel(std::shared_ptr<ViewEffectService> viewEffectService,
                                                   std::shared_ptr<CreateManager> createManager,
                                                   std::shared_ptr<PauseService> pauseService)
    : ViewModelEffect<NavigatorEffect>(std::move(viewEffectService)),
      _createManager(ClassExtensions::ThrowIfNull(createManager)),
      _pauseService(ClassExtensions::ThrowIfNull(pauseService)) {}

// The loops hold only weak references, so this object can go while they wait; cancelling ends
// waits that Clear has not already ended.
NavigatorEffectViewModel::~NavigatorEffectViewModel() {
  if (_arrowCancellation) _arrowCancellation->Cancel();
  if (_palmCancellation) _palmCancellation->Cancel();
}

std::weak_ptr<NavigatorEffectViewModel> NavigatorEffectViewModel::WeakSelf() {
  return std::static_pointer_cast<NavigatorEffectViewModel>(shared_from_this());
}

// Picks the wait by the share of items left. The casts matter: 30 of 40 gives 0.75 to compare with
// kFewLeftRatio, where integer division would give 0. An empty level takes the short wait instead
// of dividing by zero.
double NavigatorEffectViewModel::OutlineWait(int uncollected, int total) {
  if (total <= 0) return kShortWait;
  return static_cast<double>(uncollected) / static_cast<double>(total) >= kFewLeftRatio ? kLongWait : kShortWait;
}

void NavigatorEffectViewModel::Initialize(LevelRegularService& service,
                                          const std::shared_ptr<LevelRegularPresenter>& presenter) {
  // Checked first, so a null presenter leaves the previous state untouched.
  ClassExtensions::ThrowIfNull(presenter);
  _service = service.weak_from_this();
  _presenter = presenter;
  ShowView(nullptr);
  Start();
}

void NavigatorEffectViewModel::Start() {
  auto presenter = _presenter.lock();
  if (!presenter) return;
  _itemSelected = presenter->LevelSelection().TouchSelectionLogic().OnItemSelected.Subscribe(
      Weak([](NavigatorEffectViewModel& m, SelectableItem&, platform::Vector3) { m.CollectedItemHandler(); }));
  // New sources must exist before the loops below take their tokens.
  _arrowCancellation.emplace();
  _palmCancellation.emplace();
  ArrowLoop(WeakSelf(), _arrowCancellation->Token()).Forget();
  PalmLoop(WeakSelf(), _palmCancellation->Token()).Forget();
}

void NavigatorEffectViewModel::Restart() {
  Clear();
  Start();
}

void NavigatorEffectViewModel::Clear() {
  _itemSelected.Disconnect();
  for (auto* source : {&_arrowCancellation, &_palmCancellation}) {
    if (!*source) continue;
    // Forgotten before the cancel: a loop ending inside Cancel finds no source of its own.
    platform::async::CancellationTokenSource cancelled = std::move(**source);
    // Moving the source out leaves the optional still holding a value, so it has to be reset to
    // test as empty.
    source->reset();
    cancelled.Cancel();
    cancelled.Dispose();
  }
  // Comes before the outline is released below, as it needs the handle to take it off the pause
  // service.
  RemoveOutline();
  if (_currentOutline) {
    if (auto* renderer = _currentOutline->Renderer()) DestroyManager::Destroy(renderer->gameObject());
    _currentOutline.reset();
  }
  if (_arrow) {
    if (auto* object = _arrow->Object()) DestroyManager::Destroy(*object);
    _arrow.reset();
  }
  _currentItem = nullptr;
  _lastPalmItem = nullptr;
  Break();
}

void NavigatorEffectViewModel::Dispose() {
  Clear();
  ViewModelEffect<NavigatorEffect>::Dispose();
}

// A presenter that has gone counts as completed, which lets both loops end.
bool NavigatorEffectViewModel::IsLevelCompleted() const {
  auto presenter = _presenter.lock();
  return !presenter || presenter->IsCompleted();
}

int NavigatorEffectViewModel::UncollectedCount() const {
  auto presenter = _presenter.lock();
  return presenter ? static_cast<int>(presenter->GetNonCollectedItems().size()) : 0;
}

bool NavigatorEffectViewModel::IsTutorialCompleted() const {
  auto service = _service.lock();
  return service && service->IsTutorialCompleted();
}

// Static and fed a weak pointer, so a waiting loop does not keep the view model alive. It first
// polls until the tutorial is completed, then repeats wait and compare until the level completes.
platform::async::Task<void> NavigatorEffectViewModel::ArrowLoop(std::weak_ptr<NavigatorEffectViewModel> weak,
                                                                CancellationToken token) {
  for (;;) {
    auto self = weak.lock();
    if (!self) co_return;
    if (self->IsTutorialCompleted()) break;
    // The strong reference is let go before suspending; held across the wait, it would keep the
    // view model alive.
    self.reset();
    co_await platform::async::Delay(kTutorialPoll, TimeKind::Scaled, token);
  }
  for (;;) {
    {
      auto self = weak.lock();
      if (!self || self->IsLevelCompleted()) co_return;
      // One item is hinted at a time: while it is set the loop only checks again each frame, and
      // RemoveOutline lets it go on.
      if (self->_currentItem) {
        self.reset();
        co_await platform::async::NextFrame(token);
        continue;
      }
    }
    int uncollected = 0;
    double wait = kShortWait;
    {
      auto self = weak.lock();
      if (!self) co_return;
      auto presenter = self->_presenter.lock();
      if (!presenter) co_return;
      uncollected = self->UncollectedCount();
      // Recomputed each round, so the wait can change as the level empties.
      wait = OutlineWait(uncollected, static_cast<int>(presenter->ViewModel().GetItems().size()));
    }
    co_await platform::async::Delay(wait, TimeKind::Scaled, token);
    auto self = weak.lock();
    if (!self || self->IsLevelCompleted()) co_return;
    // Nothing was found during the wait: the player is stuck.
    if (self->UncollectedCount() == uncollected) self->AddOutline();
  }
}

// Same comparison as ArrowLoop, but with a fixed wait and without waiting for the tutorial. With
// 12 items left before and after the wait PalmStep runs; with 11 after it, a new round starts.
platform::async::Task<void> NavigatorEffectViewModel::PalmLoop(std::weak_ptr<NavigatorEffectViewModel> weak,
                                                               CancellationToken token) {
  for (;;) {
    int uncollected = 0;
    {
      auto self = weak.lock();
      if (!self || self->IsLevelCompleted()) co_return;
      uncollected = self->UncollectedCount();
    }
    co_await platform::async::Delay(kPalmWait, TimeKind::Scaled, token);
    auto self = weak.lock();
    if (!self || self->IsLevelCompleted()) co_return;
    if (self->UncollectedCount() == uncollected) self->PalmStep();
  }
}

// Gives no value without a main camera. ItemsOnScreen then finds nothing visible, and PalmStep
// assumes the middle.
std::optional<platform::Vector2> NavigatorEffectViewModel::Viewport(const SelectableItem& item) {
  const platform::scene::Camera* camera = platform::scene::Camera::Main();
  if (!camera) return std::nullopt;
  const platform::Vector3 p = item.transform().Position();
  return camera->WorldToViewport({p.x, p.y});
}

std::vector<platform::Ref<SelectableItem>> NavigatorEffectViewModel::ItemsOnScreen() const {
  std::vector<platform::Ref<SelectableItem>> onScreen;
  auto presenter = _presenter.lock();
  if (!presenter) return onScreen;
  for (const auto& item : presenter->GetNonCollectedItems()) {
    if (!item) continue;
    const auto viewport = Viewport(*item);
    if (viewport && InViewport(*viewport)) onScreen.push_back(item);
  }
  return onScreen;
}

SelectableItem* NavigatorEffectViewModel::RandomOf(const std::vector<platform::Ref<SelectableItem>>& items) {
  if (items.empty()) return nullptr;
  // Both bounds are inclusive, so three items give 0 to 2. The empty check above is needed because
  // size() - 1 would wrap around at zero.
  std::uniform_int_distribution<size_t> pick(0, items.size() - 1);
  return items[pick(_random)].Get();
}

void NavigatorEffectViewModel::AddOutline() {
  auto presenter = _presenter.lock();
  if (!presenter) return;
  const auto onScreen = ItemsOnScreen();
  // Visible items are preferred; only when there are none may the hint fall on one off screen.
  SelectableItem* chosen = onScreen.empty() ? RandomOf(presenter->GetNonCollectedItems()) : RandomOf(onScreen);
  // Also covers a null choice. Nothing is set in that case, so ArrowLoop simply tries again after
  // its next wait.
  auto* item = dynamic_cast<LevelItem*>(chosen);
  if (!item) return;
  _currentItem = item;
  // Made on first use; one that went with an earlier level is made again.
  if (!_currentOutline || !_currentOutline->IsAlive()) _currentOutline = NavigatorOutline::Create();
  _currentOutline->Attach(*item);
  _pauseService->AddObserver(_currentOutline);
  if (!_arrow || !_arrow->IsAlive()) _arrow = NavigatorArrow::Create();
  _arrow->DoIdle(*item);
}

// Takes the hint off but keeps the outline and arrow for reuse by AddOutline; Clear is what
// destroys them.
void NavigatorEffectViewModel::RemoveOutline() {
  if (_currentOutline) {
    // By handle: the outline's object may already be gone with its level.
    _pauseService->RemoveObserver(_currentOutline);
    _currentOutline->Remove();
  }
  if (_arrow) _arrow->Stop();
  _currentItem = nullptr;
}

void NavigatorEffectViewModel::CollectedItemHandler() {
  RemoveOutline();
  Break();
}

void NavigatorEffectViewModel::PalmStep() {
  auto presenter = _presenter.lock();
  if (!presenter) return;
  if (!ItemsOnScreen().empty()) {
    _lastPalmItem = nullptr;
    Break();
    return;
  }
  // A target is already remembered, so no new random one is picked that could turn the swipe to
  // the other side.
  if (_lastPalmItem) return;
  SelectableItem* item = RandomOf(presenter->GetNonCollectedItems());
  if (!item) return;
  _lastPalmItem = item;
  const auto viewport = Viewport(*item);
  // Viewport x runs from 0 to 1 across the screen: 1.4 gives 1, -0.2 gives -1. An item straight
  // above or below, say x 0.5, gives 0.
  const float x = viewport ? viewport->x : 0.5f;
  PlayPalm(x > 1.0f ? 1 : (x < 0.0f ? -1 : 0));
}

void NavigatorEffectViewModel::PlayPalm(int direction) {
  NavigatorEffect* view = ModelView();
  if (!view) return;
  AnimationPalmLeftRightFromScreen* left = view->AnimationPalmLeft();
  AnimationPalmLeftRightFromScreen* right = view->AnimationPalmRight();
  // Only -1 uses the left palm; 0 shares the right one with 1. The opposite palm is broken off
  // first, and a palm already playing is not started again.
  if (direction == -1) {
    if (right) right->Break();
    if (auto* shadow = view->LeftShadow()) shadow->Break();
    if (left && !left->IsPlaying()) {
      left->DoStart();
      if (auto* shadow = view->LeftShadow()) shadow->DoStart();
    }
  } else {
    if (left) left->Break();
    if (auto* shadow = view->RightShadow()) shadow->Break();
    if (right && !right->IsPlaying()) {
      right->DoStart();
      if (auto* shadow = view->RightShadow()) shadow->DoStart();
    }
  }
}

void NavigatorEffectViewModel::Break() {
  NavigatorEffect* view = ModelView();
  if (!view) return;
  if (auto* palm = view->AnimationPalmLeft()) palm->Break();
  if (auto* palm = view->AnimationPalmRight()) palm->Break();
  if (auto* shadow = view->LeftShadow()) shadow->Break();
  if (auto* shadow = view->RightShadow()) shadow->Break();
}

}  // namespace game
