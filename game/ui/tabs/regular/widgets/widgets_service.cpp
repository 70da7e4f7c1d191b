/*
 * Keeps a registry of widgets and shows or removes them by exact type, then builds on that a timed
 * sequence of offer widgets. A widget is given the view container before it enters the registry,
 * and leaves the registry before it is hidden and disposed. The offer sequence runs as a chain of
 * delayed calls, each starting the next, over a list of conditions filled on first use.
 */
#include "game/ui/tabs/regular/widgets/widgets_service.h"

#include <typeinfo>

#include "game/core/class_extensions.h"
#include "game/core/utils/engine/transform_extensions.h"
#include "game/ui/tabs/regular/widgets/offer_widget_view_models.h"
#include "platform/base/bind_weak.h"

namespace game {

namespace {

// Null when the widget is not also an IViewModel; such a widget can still be registered and
// unregistered, but is neither shown nor hidden here.
IViewModel* AsViewModel(const WidgetsService::Widget& widget) { return dynamic_cast<IViewModel*>(widget.get()); }

}  // namespace

WidgetsService::WidgetsService(std::shared_ptr<ViewModelService> viewModelService,
                               std::shared_ptr<CreateManager> createManager)
    : _viewModelService(ClassExtensions::ThrowIfNull(viewModelService)),
      _viewWidgetService(ClassExtensions::ThrowIfNull(createManager)->Instantiate<ViewWidgetService>()) {}

void WidgetsService::Initialize(platform::scene::Transform* root) {
  if (root) TransformExtensions::DestroyChildren(*root, true);
  _viewWidgetService->SetRoot(root);
}

void WidgetsService::AddWidget(const Widget& widget) {
  if (!widget) return;
  widget->Initialize(_viewWidgetService);
  _modelRegistrator.Registrate(widget);
}

void WidgetsService::AddAndShow(const Widget& widget) {
  AddWidget(widget);
  if (auto* model = AsViewModel(widget)) model->ShowView(nullptr);
}

WidgetsService::Widget WidgetsService::Find(const std::type_info& type) const {
  for (const auto& widget : _modelRegistrator.Registers()) {
    // Exact type match: a widget of a class derived from the requested one is not found.
    if (widget && typeid(*widget) == type) return widget;
  }
  return nullptr;
}

void WidgetsService::RemoveWidget(const Widget& widget) {
  // Only a widget that was still registered goes on to be disposed, so removing the same one twice
  // disposes it once. The typed overload passes the copy returned by Find, which keeps the widget
  // alive after the registry lets go of it.
  if (!widget || !_modelRegistrator.UnRegistrate(widget)) return;
  if (auto* model = AsViewModel(widget)) model->HideViewAndDispose(nullptr);
}

RegularTabWidgetsService::RegularTabWidgetsService(std::shared_ptr<ViewModelService> viewModelService,
                                                   const std::shared_ptr<CreateManager>& createManager,
                                                   std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                                   std::shared_ptr<IDelayedCallService> delayedCallService)
    : WidgetsService(std::move(viewModelService), createManager),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _delayedCallService(ClassExtensions::ThrowIfNull(delayedCallService)) {
  // The base constructor has already rejected a null createManager and made the container, so both
  // can be used here.
  ViewWidgetService::Templates templates;
  for (const auto& key : WidgetTemplates()) templates.push_back(createManager->LoadTemplate(key));
  WidgetContainer()->SetTemplates(std::move(templates));
}

void RegularTabWidgetsService::InitializeOffers() {
  // A second call would append the order again and start a second chain.
  if (_isInitialized) return;
  _isInitialized = true;
  auto data = _gamePlayDataService;
  _offerOrders.push_back({[data] {
                            const auto lives = data->GamePlayData()->StorageData().Lives().GetData();
                            // With the limit of 3, 2 lives give true and 3 give false; without
                            // lives data the widget is not offered.
                            return lives && lives->LivesCount() < kLivesForWidget;
                          },
                          OfferKind::InfinityLives});
  _delayedCallService->DelayedCallAsync(kStartDelay, platform::BindWeak(this, [](RegularTabWidgetsService& s) {
                                          s.RunOrder(0);
                                        }));
}

void RegularTabWidgetsService::RunOrder(size_t index) {
  for (; index < _offerOrders.size(); ++index) {
    // An order whose condition fails is skipped without a delay. The condition is read before the
    // wait and not again after it: the first widget is decided at about 0.33 s and appears at
    // about 0.99 s.
    if (!_offerOrders[index].Condition()) continue;
    _delayedCallService->DelayedCallAsync(kWidgetDelay, platform::BindWeak(this, [index](RegularTabWidgetsService& s) {
                                            s.CreateAndShowOfferWidget(s._offerOrders[index].WidgetType);
                                            s.RunOrder(index + 1);
                                          }));
    // The delayed call resumes at index + 1, so going on with the loop here would run later orders
    // twice.
    return;
  }
}

WidgetsService::Widget RegularTabWidgetsService::CreateAndShowOfferWidget(OfferKind kind) {
  switch (kind) {
    case OfferKind::InfinityLives: return CreateAndShowWidgetIfNotExist<InfinityLivesWidgetViewModel>();
    case OfferKind::MoreHints: return CreateAndShowWidgetIfNotExist<MoreHintsWidgetViewModel>();
    case OfferKind::NewbieSet: return CreateAndShowWidgetIfNotExist<NewbieSetWidgetViewModel>();
    default: return nullptr;
  }
}

void RegularTabWidgetsService::RemoveOfferWidget(OfferKind kind) {
  switch (kind) {
    case OfferKind::InfinityLives: RemoveWidget<InfinityLivesWidgetViewModel>(); break;
    case OfferKind::MoreHints: RemoveWidget<MoreHintsWidgetViewModel>(); break;
    case OfferKind::NewbieSet: RemoveWidget<NewbieSetWidgetViewModel>(); break;
    default: break;
  }
}

}  // namespace game
