/*
 * Gives four of the paid offers what they do beyond the shared buying flow, by overriding its
 * hooks. The base calls OnShown when the view turns visible, BackButtonClickedHandler on a decline
 * and PurchasedSuccessfully after the grant. Infinite lives and the newbie set use the last two as
 * a pair: a decline puts the offer's widget on the main tab and a purchase removes it, so both
 * must name the same OfferKind. The constructors fix the kind from which the base looks up the
 * dialog and product ids.
 */
#include "game/ui/dialogs/offers/offer_dialog_view_models.h"

namespace game {

NoAdsOfferDialogViewModel::NoAdsOfferDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                                     std::shared_ptr<PremiumMarketSystem> premiumMarketSystem,
                                                     std::shared_ptr<IAnalyticsService> analyticsService,
                                                     std::shared_ptr<LocalizationSystem> localizationSystem,
                                                     std::shared_ptr<MarketSalesService> marketSalesService)
    : PayOfferDialogViewModel(OfferKind::NoAds, std::move(viewDialogService), std::move(premiumMarketSystem),
                              std::move(analyticsService), std::move(localizationSystem)),
      _marketSalesService(ClassExtensions::ThrowIfNull(marketSalesService)) {}

// ModelView() goes unchecked here because the base calls OnShown only after it has found a view.
// The sale request is repeated at each show, not made once per view model.
void NoAdsOfferDialogViewModel::OnShown() {
  ModelView()->SetLocalizationToRus(IsRussian());
  _marketSalesService->AddSaleIfCan(ProductId(), true);
}

InfinityLivesOfferDialogViewModel::InfinityLivesOfferDialogViewModel(
    std::shared_ptr<ViewDialogService> viewDialogService, std::shared_ptr<PremiumMarketSystem> premiumMarketSystem,
    std::shared_ptr<IAnalyticsService> analyticsService, std::shared_ptr<LocalizationSystem> localizationSystem,
    std::shared_ptr<RegularTabWidgetsService> regularTabWidgetsService)
    : PayOfferDialogViewModel(OfferKind::InfinityLives, std::move(viewDialogService), std::move(premiumMarketSystem),
                              std::move(analyticsService), std::move(localizationSystem)),
      _regularTabWidgetsService(ClassExtensions::ThrowIfNull(regularTabWidgetsService)) {}

// Runs at each change from hidden to shown, so showing the same view model again plays the beat
// again.
void InfinityLivesOfferDialogViewModel::OnShown() {
  ModelView()->SetLocalizationToRus(IsRussian());
  ModelView()->PlayShow();
}

// The widget is requested before the base call, since that call hides and disposes this view
// model. OfferDialogs::HideOfferDialog goes straight to HideViewAndDispose, past this handler, and
// so asks for no widget.
void InfinityLivesOfferDialogViewModel::BackButtonClickedHandler() {
  _regularTabWidgetsService->CreateAndShowOfferWidget(OfferKind::InfinityLives);
  PayOfferDialogViewModel::BackButtonClickedHandler();
}

// Runs when the dialog has already been told to hide and dispose, so it works through the service
// and leaves the view alone.
void InfinityLivesOfferDialogViewModel::PurchasedSuccessfully() {
  _regularTabWidgetsService->RemoveOfferWidget(OfferKind::InfinityLives);
}

MoreHintsOfferDialogViewModel::MoreHintsOfferDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                                             std::shared_ptr<PremiumMarketSystem> premiumMarketSystem,
                                                             std::shared_ptr<IAnalyticsService> analyticsService,
                                                             std::shared_ptr<LocalizationSystem> localizationSystem,
                                                             std::shared_ptr<RegularTabWidgetsService> regularTabWidgetsService)
    : PayOfferDialogViewModel(OfferKind::MoreHints, std::move(viewDialogService), std::move(premiumMarketSystem),
                              std::move(analyticsService), std::move(localizationSystem)),
      _regularTabWidgetsService(ClassExtensions::ThrowIfNull(regularTabWidgetsService)) {}

void MoreHintsOfferDialogViewModel::OnShown() { ModelView()->SetLocalizationToRus(IsRussian()); }

void MoreHintsOfferDialogViewModel::BackButtonClickedHandler() {
  _regularTabWidgetsService->CreateAndShowOfferWidget(OfferKind::MoreHints);
  PayOfferDialogViewModel::BackButtonClickedHandler();
}

NewbieSetOfferDialogViewModel::NewbieSetOfferDialogViewModel(
    std::shared_ptr<ViewDialogService> viewDialogService, std::shared_ptr<PremiumMarketSystem> premiumMarketSystem,
    std::shared_ptr<IAnalyticsService> analyticsService, std::shared_ptr<LocalizationSystem> localizationSystem,
    std::shared_ptr<MarketConstructorService> marketConstructorService,
    std::shared_ptr<RegularTabWidgetsService> regularTabWidgetsService)
    : BundleOfferDialogViewModel(OfferKind::NewbieSet, std::move(viewDialogService), std::move(premiumMarketSystem),
                                 std::move(analyticsService), std::move(localizationSystem),
                                 std::move(marketConstructorService)),
      _regularTabWidgetsService(ClassExtensions::ThrowIfNull(regularTabWidgetsService)) {}

// The qualified call passes through BundleOfferDialogViewModel, which has no handler of its own,
// to PayOfferDialogViewModel, where the buttons go off and the dialog is closed.
void NewbieSetOfferDialogViewModel::BackButtonClickedHandler() {
  _regularTabWidgetsService->CreateAndShowOfferWidget(OfferKind::NewbieSet);
  BundleOfferDialogViewModel::BackButtonClickedHandler();
}

void NewbieSetOfferDialogViewModel::PurchasedSuccessfully() {
  _regularTabWidgetsService->RemoveOfferWidget(OfferKind::NewbieSet);
}

}  // namespace game
