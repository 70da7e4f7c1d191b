#pragma once
// ViewScreenService: the container of screen views (IViewScreen) under the screens canvas's ScreenRoot.
//
//   auto& view = screenContainer->GetOrCreateIfNotExist<SomeView>();   // see view_container.h
#include <memory>

#include "game/ui/views/view_container.h"
#include "platform/di/container.h"

namespace game {

class ViewScreenService final : public ViewContainer<IViewScreen> {
 public:
  using Inject = platform::di::Deps<CreateManager, platform::di::Optional<ViewElementsService>>;
  explicit ViewScreenService(std::shared_ptr<CreateManager> createManager,
                             std::shared_ptr<ViewElementsService> viewElementsService = nullptr)
      : ViewContainer<IViewScreen>(std::move(createManager), std::move(viewElementsService)) {}
};

}  // namespace game
