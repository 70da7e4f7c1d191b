#pragma once
// BlockerTemplate: the object template of the full-screen input blocker. BlockingService makes one
// copy of it at construction.
//
//   auto blocker = std::make_shared<FullScreenBlockerTemplate>(settings.SortingOrder);
//   platform::scene::GameObject& copy = blocker->Instantiate();   // a root object, active
//
// FullScreenBlockerTemplate builds a camera-space canvas at the given sorting order holding one
// transparent, stretched raycast target, so the UI's raycast finds the blocker before anything
// drawn under it and no tap reaches that. It draws nothing visible.
#include <cstdint>

#include "platform/scene/game_object.h"

namespace game {

class BlockerTemplate {
 public:
  virtual ~BlockerTemplate() = default;
  // A new root object in the active scene.
  virtual platform::scene::GameObject& Instantiate() const = 0;
};

class FullScreenBlockerTemplate final : public BlockerTemplate {
 public:
  static constexpr const char* kName = "Blocker";

  explicit FullScreenBlockerTemplate(int32_t sortingOrder) : _sortingOrder(sortingOrder) {}

  platform::scene::GameObject& Instantiate() const override;
  int32_t SortingOrder() const { return _sortingOrder; }

 private:
  int32_t _sortingOrder;
};

}  // namespace game
