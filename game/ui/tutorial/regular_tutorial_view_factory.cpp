/*
 * Makes the tutorial's view from its template under the current game screen and returns a handle,
 * so the presenter never holds the view itself. Control runs one way through Create: find the
 * screen, instantiate, stretch, pass on the timer, register the elements, wrap. The factory and
 * the handle share the elements service, if there is one: Create adds the view's elements as an
 * observer and the handle's Destroy takes them out again.
 */
#include "game/ui/tutorial/regular_tutorial_view_factory.h"

#include "game/core/class_extensions.h"
#include "game/core/utils/engine/destroy_manager.h"
#include "game/ui/kit/view_elements.h"
#include "game/ui/screens/game_screen.h"
#include "game/ui/tutorial/regular_tutorial_view.h"
#include "platform/app/log.h"
#include "platform/base/ref.h"
#include "platform/gui/rect_transform.h"

namespace game {

namespace {

// The presenter's side of the view: every call reaches the view while its object lives.
class RegularTutorialViewHandle final : public IRegularTutorialView {
 public:
  RegularTutorialViewHandle(RegularTutorialView& view, std::shared_ptr<ViewElementsService> elements)
      : _view(&view), _elements(std::move(elements)) {}

  void DisableAll() override {
    if (auto* v = _view.Get()) v->DisableAll();
  }
  // A call that finds the view gone drops its callback without running it, here and in the other
  // step methods. The caller must not count on onShown or onHidden coming back after the view's
  // object was destroyed.
  void StartFirstStep(platform::Vector3 target, Action onShown) override {
    if (auto* v = _view.Get()) v->StartFirstStep(target, std::move(onShown));
  }
  void CompleteFirstStep(Action onHidden) override {
    if (auto* v = _view.Get()) v->CompleteFirstStep(std::move(onHidden));
  }
  void StartSecondStep(Action onPalmShown) override {
    if (auto* v = _view.Get()) v->StartSecondStep(std::move(onPalmShown));
  }
  void CompleteSecondStep(Action onHidden) override {
    if (auto* v = _view.Get()) v->CompleteSecondStep(std::move(onHidden));
  }
  void StartThirdStep(Action onShown) override {
    if (auto* v = _view.Get()) v->StartThirdStep(std::move(onShown));
  }
  void CompleteThirdStep(Action onHidden) override {
    if (auto* v = _view.Get()) v->CompleteThirdStep(std::move(onHidden));
  }
  void StartFourthStep(platform::scene::Transform* target, Action onShown) override {
    if (auto* v = _view.Get()) v->StartFourthStep(target, std::move(onShown));
  }
  void CompleteFourthStep(Action onHidden) override {
    if (auto* v = _view.Get()) v->CompleteFourthStep(std::move(onHidden));
  }
  void Close() override {
    if (auto* v = _view.Get()) v->Close();
  }
  // Undoes what Create set up. A second call, or one after the object went away by itself, finds
  // no view and returns before touching the elements service.
  void Destroy() override {
    RegularTutorialView* view = _view.Get();
    if (!view) return;
    // Has to come before the object is destroyed, since the observer to remove is read from the
    // view itself.
    if (_elements) _elements->RemoveObserver(view->ViewElements());
    DestroyManager::Destroy(view->gameObject());
    _view = nullptr;
  }

 private:
  platform::Ref<RegularTutorialView> _view;
  // Null when no elements service is bound; sharing it lets the handle undo the registration
  // without reaching back to the factory.
  std::shared_ptr<ViewElementsService> _elements;
};

}  // namespace

// The first three are used by Create without a test, so a null one throws here. The elements
// service is stored as it comes, and its users test it.
RegularTutorialViewFactory::RegularTutorialViewFactory(std::shared_ptr<CreateManager> createManager,
                                                       std::shared_ptr<TutorialSettings> settings,
                                                       std::shared_ptr<ViewScreenService> viewScreenService,
                                                       std::shared_ptr<ViewElementsService> viewElementsService)
    : _createManager(ClassExtensions::ThrowIfNull(createManager)),
      _settings(ClassExtensions::ThrowIfNull(settings)),
      _viewScreenService(ClassExtensions::ThrowIfNull(viewScreenService)),
      _viewElementsService(std::move(viewElementsService)) {}

std::shared_ptr<IRegularTutorialView> RegularTutorialViewFactory::Create() {
  GameScreen* screen = nullptr;
  // The lookup hands the screen back through its argument, which is dereferenced below, so both
  // the answer and the pointer are tested. Returning here leaves nothing to undo, as no object has
  // been made yet.
  if (!_viewScreenService->ContainsType<GameScreen>(screen) || !screen) return nullptr;
  auto& view = _createManager->InstantiateTemplateForComponent<RegularTutorialView>(
      _settings->RegularTutorialViewTemplate, &screen->transform());
  // Stretched over the game screen, drawn after its content.
  view.transform().SetLocalPosition(platform::Vector3::Zero());
  view.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  if (auto* rect = view.gameObject().GetComponent<platform::gui::RectTransform>()) {
    // Anchors at opposite corners with a zero size delta make the rect as large as its parent: a
    // parent 1000 wide gives 1000 * (1 - 0) + 0 = 1000.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
  }
  // Either the content or its timer may be missing; the view is then handed over without a timer.
  if (ContentRegular* content = screen->ContentRegular()) {
    if (LevelTimerHUD* timer = content->LevelTimer()) view.SetTimer(&timer->transform());
  }
  // The same null test stands in the handle's Destroy, so an observer is removed just where one
  // was added.
  if (_viewElementsService) {
    ListOwnElements(view);
    _viewElementsService->AddObserver(view.ViewElements());
  }
  return std::make_shared<RegularTutorialViewHandle>(view, _viewElementsService);
}

}  // namespace game
