#pragma once
// The view models of the main tab's offer widgets: a press reopens the widget's offer (reason
// "user"); HideOfferIfShowing closes that offer's dialog; the newbie set's widget shows its sale's
// countdown.
//
//   auto widget = widgets->CreateAndShowWidgetIfNotExist<NewbieSetWidgetViewModel>();
//   widget->SetTimerTextIfHas("11:59:59");
//
// Offers open through OfferManager::ShowOffer by the OfferTable entry's dialog id. Main thread only.
#include <memory>
#include <string>

#include "game/economy/offers/offer_manager.h"
#include "game/ui/tabs/regular/widgets/offer_widget_views.h"
#include "game/ui/vm/view_model_widget.h"
#include "platform/di/deps.h"

namespace game {

template <typename T>
class OfferWidgetViewModel : public ViewModelWidget<T> {
 public:
  using Inject = platform::di::Deps<OfferManager>;

  std::string ProductId() const override { return OfferTable::Of(_kind).ProductId; }
  void HideOfferIfShowing() override {
    if (auto service = _offerManager->ServiceOf(_kind)) service->HideOffer();
  }

 protected:
  OfferWidgetViewModel(OfferKind kind, std::shared_ptr<OfferManager> offerManager)
      : _kind(kind), _offerManager(ClassExtensions::ThrowIfNull(offerManager)) {}

  void SubscribeView() override {
    ViewModelWidget<T>::SubscribeView();
    if (T* view = this->ModelView()) {
      _click = view->OnButtonClicked.Subscribe(this->Weak([](OfferWidgetViewModel& m) {
        m._offerManager->ShowOffer(OfferTable::Of(m._kind).DialogId, OfferReasons::USER);
      }));
    }
  }
  void UnSubscribeView() override {
    _click.Disconnect();
    ViewModelWidget<T>::UnSubscribeView();
  }

 private:
  OfferKind _kind;
  std::shared_ptr<OfferManager> _offerManager;
  platform::ScopedConnection _click;
};

class InfinityLivesWidgetViewModel final : public OfferWidgetViewModel<InfinityLivesWidget> {
 public:
  explicit InfinityLivesWidgetViewModel(std::shared_ptr<OfferManager> offerManager)
      : OfferWidgetViewModel(OfferKind::InfinityLives, std::move(offerManager)) {}
};

class MoreHintsWidgetViewModel final : public OfferWidgetViewModel<MoreHintsWidget> {
 public:
  explicit MoreHintsWidgetViewModel(std::shared_ptr<OfferManager> offerManager)
      : OfferWidgetViewModel(OfferKind::MoreHints, std::move(offerManager)) {}
};

class NewbieSetWidgetViewModel final : public OfferWidgetViewModel<NewbieSetWidget> {
 public:
  explicit NewbieSetWidgetViewModel(std::shared_ptr<OfferManager> offerManager)
      : OfferWidgetViewModel(OfferKind::NewbieSet, std::move(offerManager)) {}

  void SetTimerTextIfHas(const std::string& text) override {
    if (auto* view = ModelView(); view && view->Timer()) view->Timer()->SetText(text);
  }
};

}  // namespace game
