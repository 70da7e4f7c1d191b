#pragma once
// ProductData: the payload of a market product item, the base of every kind (bonus payloads in
// game/economy/bonus). It carries no fields: the payload's type says what the item grants. Not
// storage::ProductData, the purchase counter of the saved market record.
namespace game {

class ProductData {
 public:
  virtual ~ProductData() = default;
};

}  // namespace game
