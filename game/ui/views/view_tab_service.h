#pragma once
// ViewTabService: the container of tab views (any view) under the menu screen's tabs root; the tabs service builds one for itself.
//
//   auto& view = tabContainer->GetOrCreateIfNotExist<SomeView>();   // see view_container.h
#include <memory>

#include "game/ui/views/view_container.h"
#include "platform/di/container.h"

namespace game {

class ViewTabService final : public ViewContainer<IUIView> {
 public:
  using Inject = platform::di::Deps<CreateManager, platform::di::Optional<ViewElementsService>>;
  explicit ViewTabService(std::shared_ptr<CreateManager> createManager,
                          std::shared_ptr<ViewElementsService> viewElementsService = nullptr)
      : ViewContainer<IUIView>(std::move(createManager), std::move(viewElementsService)) {}
};

}  // namespace game
