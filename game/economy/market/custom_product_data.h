#pragma once
// The payloads of a custom item of a bundle: CustomProductData, their base, and NoAdsData, its only
// kind, which grants no-ads.
#include "game/economy/market/product_data.h"

namespace game {

class CustomProductData : public ProductData {};

class NoAdsData final : public CustomProductData {};

}  // namespace game
