#pragma once
// Registers the offer dialogs' view components:
//   "NoAdsOfferDialog", "InfinityLivesOfferDialog", "MoreHintsOfferDialog", "NewbieSetOfferDialog",
//   "SleuthPackOfferDialog", "DetectivePackOfferDialog": children Window/BuyButton,
//     Window/BuyButton/Price, Window/CloseButton; optional references TitleEn, TitleRu, Content
//   "HiddenStuffOfferDialog", "RegularOfferDialog": children Window/PlayButton, Window/CloseButton
#include "platform/scene/component_type_registry.h"

namespace game {

void RegisterOfferComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
