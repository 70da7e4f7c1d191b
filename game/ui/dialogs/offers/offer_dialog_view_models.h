/*
 * Builds the offer dialogs' logic from two base templates over the view type, one for dialogs that
 * sell and one for dialogs that send the player to a level. Clicks reach them through connections
 * made in SubscribeView and dropped in UnSubscribeView; a selling dialog also follows
 * OnViewShowingChanged, where it resets itself on show and reports the outcome on hide. Subclasses
 * fill virtual hooks and hand an OfferKind or a popup id up through the constructors. The longer
 * template bodies sit in the header included at the bottom, because a template must be visible
 * where it is instantiated.
 */
#pragma once
// The view models of the offer dialogs.
//
// PayOfferDialogViewModel<T>: a dialog that sells one bundle (DialogId and ProductId from its
// OfferTable entry). On show: buttons on, not bought. Buy: buttons off, the bundle bought and granted
// at once (PremiumMarketSystem), the dialog hidden and disposed; PurchasedSuccessfully runs after the
// grant. Back: buttons off, hidden and disposed. When the dialog hides it sends "pop_up" {DialogId,
// the show reason, "clicked" when bought, else "closed"}. The show reason is set by whoever opened it
// (SetShowReason; "is_ready_to_show" until then).
//
// PlayOfferDialogViewModel<T>: play sends "pop_up" {id, "is_ready_to_show", "clicked"}, hides and
// disposes, then redirects to the other kind of level; back sends "closed", hides and disposes, and
// outside the menu starts the next regular level.
//
// Main thread only.
#include <memory>
#include <string>

#include "game/core/states/game_manager.h"
#include "game/economy/market/premium_market_system.h"
#include "game/economy/offers/offer_table.h"
#include "game/level/flow/game_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "game/ui/dialogs/offers/offer_dialog_views.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/tabs/market/market_constructor_service.h"
#include "game/ui/tabs/market/market_sales_service.h"
#include "game/ui/tabs/regular/widgets/widgets_service.h"
#include "game/ui/vm/view_model_dialog.h"
#include "platform/di/deps.h"

namespace game {

// A plain interface shared by the PayOfferDialogViewModel<T> instances, which are otherwise
// unrelated types. OfferDialogs holds just an IViewModel and casts to this to pass the show reason
// without naming T; a model that is not a paid offer fails the cast and gets no reason.
class IPayOfferDialog {
 public:
  virtual ~IPayOfferDialog() = default;
  // The reason is read when the dialog hides, so it may be set after the view is shown, and the
  // last value set before the hide is the one reported.
  virtual void SetShowReason(const std::string& reason) = 0;
};

// _wasShowing and _isBought carry the state of one showing. On show they become true and false; a
// buy click turns _isBought true, and the hide then sends Clicked. After a decline _isBought is
// still false and the hide sends Closed. Derived classes change the flow through OnShown,
// PurchasedSuccessfully and BackButtonClickedHandler.
template <typename T>
class PayOfferDialogViewModel : public ViewModelDialog<T>, public IPayOfferDialog {
 public:
  using Inject = platform::di::Deps<ViewDialogService, PremiumMarketSystem, IAnalyticsService, LocalizationSystem>;

  // Looked up on each call from the kind fixed at construction, so DialogId and ProductId come
  // from the same entry.
  const OfferEntry& Entry() const { return OfferTable::Of(_kind); }
  std::string DialogId() const { return Entry().DialogId; }
  std::string ProductId() const { return Entry().ProductId; }
  const std::string& ShowReason() const { return _showReason; }
  void SetShowReason(const std::string& reason) override { _showReason = reason; }

 protected:
  // The services are checked once here, and later methods use them without a test. The derived
  // class picks the kind, which has no setter and so stays the same for the object's life.
  PayOfferDialogViewModel(OfferKind kind, std::shared_ptr<ViewDialogService> viewDialogService,
                          std::shared_ptr<PremiumMarketSystem> premiumMarketSystem,
                          std::shared_ptr<IAnalyticsService> analyticsService,
                          std::shared_ptr<LocalizationSystem> localizationSystem)
      : ViewModelDialog<T>(std::move(viewDialogService)),
        _kind(kind),
        _premiumMarketSystem(ClassExtensions::ThrowIfNull(premiumMarketSystem)),
        _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
        _localizationSystem(ClassExtensions::ThrowIfNull(localizationSystem)) {}

  // Runs in the callback given to BuyPremiumProduct, after HideViewAndDispose, so an override must
  // not count on a live view.
  virtual void PurchasedSuccessfully() {}
  // Called at each change from hidden to shown, with a non-null ModelView() and the buttons
  // already switched on.
  virtual void OnShown() {}
  PremiumMarketSystem& Market() const { return *_premiumMarketSystem; }
  bool IsRussian() const;

  // The back handler is bound through a pointer to a virtual method, which calls the most derived
  // override; that is how a kind gets its own decline step without subscribing itself. With no
  // view nothing is connected, but the base step still runs.
  void SubscribeView() override {
    T* view = this->ModelView();
    if (view) {
      _buy = view->OnBuyButtonClicked.Subscribe(this->Weak(&PayOfferDialogViewModel::OnBuyButtonClicked));
      _back = view->OnBackButtonClicked.Subscribe(this->Weak(&PayOfferDialogViewModel::BackButtonClickedHandler));
    }
    ViewModelDialog<T>::SubscribeView();
  }
  // Both connections are dropped before the base class undoes its part, so no click handler of
  // this class runs during that step.
  void UnSubscribeView() override {
    _buy.Disconnect();
    _back.Disconnect();
    ViewModelDialog<T>::UnSubscribeView();
  }
  void OnViewShowingChanged() override;
  // The buttons go off before the hide, so a second tap on a closing dialog does not start another
  // decline or a purchase. An override has to end by calling this version, since this is what
  // closes the dialog.
  virtual void BackButtonClickedHandler() {
    if (T* view = this->ModelView()) view->SetInteractable(false);
    this->HideViewAndDispose(nullptr);
  }

 private:
  // Not virtual: a kind adds its own step after the grant through PurchasedSuccessfully, while the
  // order of hiding and buying stays with this class.
  void OnBuyButtonClicked();

  OfferKind _kind;
  std::shared_ptr<PremiumMarketSystem> _premiumMarketSystem;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<LocalizationSystem> _localizationSystem;
  std::string _showReason = "is_ready_to_show";
  // Chooses between Clicked and Closed in the report; set before the hide and cleared at the next
  // show.
  bool _isBought = false;
  // The last showing state acted on. It starts false, so a hidden notice that arrives before the
  // first show sends no event.
  bool _wasShowing = false;
  platform::ScopedConnection _buy;
  platform::ScopedConnection _back;
};

// The bundle kinds: each adds what it does on top of the base (see each class).
class NoAdsOfferDialogViewModel final : public PayOfferDialogViewModel<NoAdsOfferDialog> {
 public:
  using Inject = platform::di::Deps<ViewDialogService, PremiumMarketSystem, IAnalyticsService, LocalizationSystem,
                                    MarketSalesService>;
  NoAdsOfferDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                            std::shared_ptr<PremiumMarketSystem> premiumMarketSystem,
                            std::shared_ptr<IAnalyticsService> analyticsService,
                            std::shared_ptr<LocalizationSystem> localizationSystem,
                            std::shared_ptr<MarketSalesService> marketSalesService);

 protected:
  // The title by language; the no-ads bundle goes first among the market's sales.
  void OnShown() override;

 private:
  std::shared_ptr<MarketSalesService> _marketSalesService;
};

// Declining leaves the offer's widget on the main tab; buying takes it away.
class InfinityLivesOfferDialogViewModel final : public PayOfferDialogViewModel<InfinityLivesOfferDialog> {
 public:
  using Inject = platform::di::Deps<ViewDialogService, PremiumMarketSystem, IAnalyticsService, LocalizationSystem,
                                    RegularTabWidgetsService>;
  InfinityLivesOfferDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                    std::shared_ptr<PremiumMarketSystem> premiumMarketSystem,
                                    std::shared_ptr<IAnalyticsService> analyticsService,
                                    std::shared_ptr<LocalizationSystem> localizationSystem,
                                    std::shared_ptr<RegularTabWidgetsService> regularTabWidgetsService);

 protected:
  void OnShown() override;
  void BackButtonClickedHandler() override;
  void PurchasedSuccessfully() override;

 private:
  std::shared_ptr<RegularTabWidgetsService> _regularTabWidgetsService;
};

// Declining leaves the more-hints widget on the main tab.
class MoreHintsOfferDialogViewModel final : public PayOfferDialogViewModel<MoreHintsOfferDialog> {
 public:
  using Inject = platform::di::Deps<ViewDialogService, PremiumMarketSystem, IAnalyticsService, LocalizationSystem,
                                    RegularTabWidgetsService>;
  MoreHintsOfferDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                std::shared_ptr<PremiumMarketSystem> premiumMarketSystem,
                                std::shared_ptr<IAnalyticsService> analyticsService,
                                std::shared_ptr<LocalizationSystem> localizationSystem,
                                std::shared_ptr<RegularTabWidgetsService> regularTabWidgetsService);

 protected:
  void OnShown() override;
  void BackButtonClickedHandler() override;

 private:
  std::shared_ptr<RegularTabWidgetsService> _regularTabWidgetsService;
};

// The bundles shown by their contents: the preview items are made with the view.
template <typename T>
class BundleOfferDialogViewModel : public PayOfferDialogViewModel<T> {
 protected:
  BundleOfferDialogViewModel(OfferKind kind, std::shared_ptr<ViewDialogService> viewDialogService,
                             std::shared_ptr<PremiumMarketSystem> premiumMarketSystem,
                             std::shared_ptr<IAnalyticsService> analyticsService,
                             std::shared_ptr<LocalizationSystem> localizationSystem,
                             std::shared_ptr<MarketConstructorService> marketConstructorService)
      : PayOfferDialogViewModel<T>(kind, std::move(viewDialogService), std::move(premiumMarketSystem),
                                   std::move(analyticsService), std::move(localizationSystem)),
        _marketConstructorService(ClassExtensions::ThrowIfNull(marketConstructorService)) {}

  // The row is filled when the view is created, not at each show. The product found for
  // ProductId() is cast to BundleProduct, which gives null for a missing product or one of another
  // type. In that case, or when the template has no Content, the preview is skipped and the rest
  // of the dialog works without it.
  void OnViewCreated() override {
    PayOfferDialogViewModel<T>::OnViewCreated();
    T* view = this->ModelView();
    auto bundle = std::dynamic_pointer_cast<BundleProduct>(this->Market().FindProductById(this->ProductId()));
    if (view && view->Content() && bundle) {
      _marketConstructorService->GetPreviewItemsFromBundle(*bundle, view->Content(), true);
    }
  }

 private:
  std::shared_ptr<MarketConstructorService> _marketConstructorService;
};

// Declining leaves the newbie set's widget (and so its timed sale) on the main tab; buying takes it away.
class NewbieSetOfferDialogViewModel final : public BundleOfferDialogViewModel<NewbieSetOfferDialog> {
 public:
  using Inject = platform::di::Deps<ViewDialogService, PremiumMarketSystem, IAnalyticsService, LocalizationSystem,
                                    MarketConstructorService, RegularTabWidgetsService>;
  NewbieSetOfferDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                std::shared_ptr<PremiumMarketSystem> premiumMarketSystem,
                                std::shared_ptr<IAnalyticsService> analyticsService,
                                std::shared_ptr<LocalizationSystem> localizationSystem,
                                std::shared_ptr<MarketConstructorService> marketConstructorService,
                                std::shared_ptr<RegularTabWidgetsService> regularTabWidgetsService);

 protected:
  void BackButtonClickedHandler() override;
  void PurchasedSuccessfully() override;

 private:
  std::shared_ptr<RegularTabWidgetsService> _regularTabWidgetsService;
};

// A bundle dialog that adds nothing to the bundle's own behaviour, one per offer kind.
template <typename T, OfferKind Kind>
class PackOfferDialogViewModel final : public BundleOfferDialogViewModel<T> {
 public:
  using Inject = platform::di::Deps<ViewDialogService, PremiumMarketSystem, IAnalyticsService, LocalizationSystem,
                                    MarketConstructorService>;
  // The kind comes from the template argument, so view and kind are paired at compile time:
  // SleuthPackOfferDialogViewModel sells the OfferKind::SleuthPack entry and cannot be built for
  // another.
  PackOfferDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                           std::shared_ptr<PremiumMarketSystem> premiumMarketSystem,
                           std::shared_ptr<IAnalyticsService> analyticsService,
                           std::shared_ptr<LocalizationSystem> localizationSystem,
                           std::shared_ptr<MarketConstructorService> marketConstructorService)
      : BundleOfferDialogViewModel<T>(Kind, std::move(viewDialogService), std::move(premiumMarketSystem),
                                      std::move(analyticsService), std::move(localizationSystem),
                                      std::move(marketConstructorService)) {}
};

using SleuthPackOfferDialogViewModel = PackOfferDialogViewModel<SleuthPackOfferDialog, OfferKind::SleuthPack>;
using DetectivePackOfferDialogViewModel = PackOfferDialogViewModel<DetectivePackOfferDialog, OfferKind::DetectivePack>;

// Unlike the selling dialogs, this one sends its event from the click handlers and does not watch
// the showing state, so hiding it by another route reports nothing. A subclass supplies the popup
// id and Redirect; the order of reporting, hiding and moving on is fixed here.
template <typename T>
class PlayOfferDialogViewModel : public ViewModelDialog<T> {
 public:
  using Inject = platform::di::Deps<ViewDialogService, GameManager, GameService, IAnalyticsService>;

 protected:
  // popupId is kept as a bare pointer, not copied, so the text must outlive the view model. The
  // subclasses pass string literals, which last for the whole program.
  PlayOfferDialogViewModel(const char* popupId, std::shared_ptr<ViewDialogService> viewDialogService,
                           std::shared_ptr<GameManager> gameManager, std::shared_ptr<GameService> gameService,
                           std::shared_ptr<IAnalyticsService> analyticsService)
      : ViewModelDialog<T>(std::move(viewDialogService)),
        _popupId(popupId),
        _gameManager(ClassExtensions::ThrowIfNull(gameManager)),
        _gameService(ClassExtensions::ThrowIfNull(gameService)),
        _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)) {}

  // Called by OnPlay after the dialog was told to hide and dispose, so an override should work
  // through the service it is handed and not through the view.
  virtual void Redirect(GameService& gameService) = 0;

  void SubscribeView() override {
    if (T* view = this->ModelView()) {
      _play = view->OnPlayButtonClicked.Subscribe(this->Weak(&PlayOfferDialogViewModel::OnPlay));
      _back = view->OnBackButtonClicked.Subscribe(this->Weak(&PlayOfferDialogViewModel::OnBack));
    }
    ViewModelDialog<T>::SubscribeView();
  }
  void UnSubscribeView() override {
    _play.Disconnect();
    _back.Disconnect();
    ViewModelDialog<T>::UnSubscribeView();
  }

 private:
  void OnPlay();
  void OnBack();
  void Send(ShowResult result);

  const char* _popupId;
  std::shared_ptr<GameManager> _gameManager;
  std::shared_ptr<GameService> _gameService;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  platform::ScopedConnection _play;
  platform::ScopedConnection _back;
};

// Opened by OfferDialogs::ShowPlayOfferDialog for a kind other than PlayOfferKind::Regular.
class HiddenStuffOfferDialogViewModel final : public PlayOfferDialogViewModel<HiddenStuffOfferDialog> {
 public:
  // Being a static constant, it can be passed to the base constructor before this object's own
  // part exists.
  static constexpr const char* kPopupId = "hidden_stuff_offer_dialog";
  HiddenStuffOfferDialogViewModel(std::shared_ptr<ViewDialogService> d, std::shared_ptr<GameManager> m,
                                  std::shared_ptr<GameService> g, std::shared_ptr<IAnalyticsService> a)
      : PlayOfferDialogViewModel(kPopupId, std::move(d), std::move(m), std::move(g), std::move(a)) {}

 protected:
  void Redirect(GameService& gameService) override { gameService.RedirectGameToStuff(); }
};

// The counterpart for PlayOfferKind::Regular. The two differ in view type, popup id and Redirect;
// back follows the same OnBack path in both.
class RegularOfferDialogViewModel final : public PlayOfferDialogViewModel<RegularOfferDialog> {
 public:
  static constexpr const char* kPopupId = "regular_offer_dialog";
  RegularOfferDialogViewModel(std::shared_ptr<ViewDialogService> d, std::shared_ptr<GameManager> m,
                              std::shared_ptr<GameService> g, std::shared_ptr<IAnalyticsService> a)
      : PlayOfferDialogViewModel(kPopupId, std::move(d), std::move(m), std::move(g), std::move(a)) {}

 protected:
  void Redirect(GameService& gameService) override { gameService.RedirectGameToRegular(); }
};

}  // namespace game

#include "game/ui/dialogs/offers/offer_dialog_view_models_impl.h"
