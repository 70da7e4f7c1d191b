#pragma once
// The market tab's component types for templates:
//   "UIBundleProduct":  "Id", "Priority"; children BuyButton, BuyButton/Price, Title, Content and the
//                       discount block Discount/{Timer, Timer/Count, Mark, Mark/Percent, Block,
//                       Block/PriceDiscount, Block/Price}
//   "UIPackProduct":    "Id"; children BuyButton, BuyButton/Price, Item (a UIProductPreviewItem)
//   "UIProductPreviewItem": children Icon, Text
//   "UIProductGroup":   child Title
#include "platform/scene/component_type_registry.h"

namespace game {

void RegisterMarketComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
