#pragma once
// WidgetsService: the offer widgets of the main tab's offer area, in a registry of their own (its
// item events drive the timed sales), with a widget view container made for it.
// RegularTabWidgetsService adds the widgets the main tab shows by itself, once per process.
//
//   widgets->Initialize(tab.OfferContent());                       // the area's children go first
//   auto w = widgets->CreateAndShowWidgetIfNotExist<NewbieSetWidgetViewModel>();
//   widgets->RemoveWidget<NewbieSetWidgetViewModel>();              // unregistered, hidden, disposed
//   widgets->CreateAndShowOfferWidget(OfferKind::MoreHints);       // by the offer it reopens
//   widgets->InitializeOffers();   // 0.33 s, then for each order whose condition holds: 0.66 s and
//                                  // its widget (today: the infinite-lives widget below 3 lives)
//
// Lifetime: owned by the container; the registry holds the widget view models, the view-model
// service owns them too (and drops them once disposed). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/containers/registrator.h"
#include "game/core/device/i_delayed_call_service.h"
#include "game/core/factory/create_manager.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/economy/offers/offer_table.h"
#include "game/ui/views/view_widget_service.h"
#include "game/ui/vm/view_model_service.h"
#include "game/ui/vm/view_model_widget.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"

namespace game {

class WidgetsService : public platform::Trackable {
 public:
  using Widget = std::shared_ptr<IWidgetViewModel>;

  WidgetsService(std::shared_ptr<ViewModelService> viewModelService, std::shared_ptr<CreateManager> createManager);
  virtual ~WidgetsService() = default;

  Registrator<Widget>& ModelRegistrator() { return _modelRegistrator; }
  const std::shared_ptr<ViewWidgetService>& WidgetContainer() const { return _viewWidgetService; }

  void Initialize(platform::scene::Transform* root);
  void AddWidget(const Widget& widget);
  template <typename M>
  std::shared_ptr<M> CreateAndShowWidgetIfNotExist() {
    if (auto found = Find(typeid(M))) return std::dynamic_pointer_cast<M>(found);
    auto model = _viewModelService->GetOrCreateIfNotExist<M>();
    AddAndShow(model);
    return model;
  }
  template <typename M>
  void RemoveWidget() {
    if (auto found = Find(typeid(M))) RemoveWidget(found);
  }
  void RemoveWidget(const Widget& widget);
  // The registered widget of exactly that type; null when there is none.
  Widget Find(const std::type_info& type) const;

 private:
  void AddAndShow(const Widget& widget);

  std::shared_ptr<ViewModelService> _viewModelService;
  std::shared_ptr<ViewWidgetService> _viewWidgetService;
  Registrator<Widget> _modelRegistrator;
};

// What the main tab shows by itself: an offer's widget under a condition.
struct WidgetOrder {
  std::function<bool()> Condition;
  OfferKind WidgetType;
};

class RegularTabWidgetsService final : public WidgetsService {
 public:
  static constexpr float kStartDelay = 0.33f;
  static constexpr float kWidgetDelay = 0.66f;
  static constexpr int32_t kLivesForWidget = 3;
  // The widget views the container can make, by template.
  static std::vector<std::string> WidgetTemplates() {
    return {"templates/ui/widgets/infinity_lives_widget", "templates/ui/widgets/more_hints_widget",
            "templates/ui/widgets/newbie_set_widget"};
  }

  using Inject = platform::di::Deps<ViewModelService, CreateManager, GamePlayDataService, IDelayedCallService>;
  // ArgumentNullException naming the missing collaborator's type.
  RegularTabWidgetsService(std::shared_ptr<ViewModelService> viewModelService,
                           const std::shared_ptr<CreateManager>& createManager,
                           std::shared_ptr<GamePlayDataService> gamePlayDataService,
                           std::shared_ptr<IDelayedCallService> delayedCallService);

  void InitializeOffers();
  // The widget of an offer (infinite lives, more hints, newbie set); null for an offer without one.
  Widget CreateAndShowOfferWidget(OfferKind kind);
  void RemoveOfferWidget(OfferKind kind);

 private:
  void RunOrder(size_t index);

  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<IDelayedCallService> _delayedCallService;
  bool _isInitialized = false;
  std::vector<WidgetOrder> _offerOrders;
};

}  // namespace game
