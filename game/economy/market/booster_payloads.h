#pragma once
// The payloads of a booster item of the market: BoosterData, the base of every booster kind, and the
// two kinds the market sells, AddTimeData and HelpFindData. None carries fields: the payload's type
// says which booster the item adds. Not the saved records storage::BoosterData and its kinds.
#include "game/economy/market/product_data.h"

namespace game {

class BoosterData : public ProductData {};

class AddTimeData final : public BoosterData {};

class HelpFindData final : public BoosterData {};

}  // namespace game
