#pragma once
// The payloads of a bonus item of the market: BonusData, the base of every bonus kind, and
// InfinityLivesData, which marks the bonus as infinite lives. Neither carries fields. Not the saved
// records storage::BonusData and storage::InfinityLivesBonusData.
#include "game/economy/market/product_data.h"

namespace game {

class BonusData : public ProductData {};

class InfinityLivesData final : public BonusData {};

}  // namespace game
