#pragma once
// ViewWidgetService: the container of widget views (IViewWidget) under the regular tab's offer area; the widgets service builds one for itself.
//
//   auto& view = widgetContainer->GetOrCreateIfNotExist<SomeView>();   // see view_container.h
#include <memory>

#include "game/ui/views/view_container.h"
#include "platform/di/container.h"

namespace game {

class ViewWidgetService final : public ViewContainer<IViewWidget> {
 public:
  using Inject = platform::di::Deps<CreateManager, platform::di::Optional<ViewElementsService>>;
  explicit ViewWidgetService(std::shared_ptr<CreateManager> createManager,
                             std::shared_ptr<ViewElementsService> viewElementsService = nullptr)
      : ViewContainer<IViewWidget>(std::move(createManager), std::move(viewElementsService)) {}
};

}  // namespace game
