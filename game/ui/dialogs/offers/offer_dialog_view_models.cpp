#include "game/ui/dialogs/offers/offer_dialog_view_models.h"

namespace game {

void NoAdsOfferDialogViewModel::OnShown() { ModelView()->SetLocalizationToRus(IsRussian()); }

void InfinityLivesOfferDialogViewModel::OnShown() { ModelView()->SetLocalizationToRus(IsRussian()); }

void MoreHintsOfferDialogViewModel::OnShown() { ModelView()->SetLocalizationToRus(IsRussian()); }

}  // namespace game
