#pragma once
// ViewEffectService: the container of game-effect views (any view) under the effect canvas, set when the effect screen view model makes its view.
//
//   auto& view = effectContainer->GetOrCreateIfNotExist<SomeView>();   // see view_container.h
#include <memory>

#include "game/ui/views/view_container.h"
#include "platform/di/container.h"

namespace game {

class ViewEffectService final : public ViewContainer<IUIView> {
 public:
  using Inject = platform::di::Deps<CreateManager, platform::di::Optional<ViewElementsService>>;
  explicit ViewEffectService(std::shared_ptr<CreateManager> createManager,
                             std::shared_ptr<ViewElementsService> viewElementsService = nullptr)
      : ViewContainer<IUIView>(std::move(createManager), std::move(viewElementsService)) {}
};

}  // namespace game
