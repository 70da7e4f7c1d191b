#pragma once
// ScreensCanvasMatch: the menu tabs' match setting delivered to the UI root's screens canvas. Before
// the root exists (or after it went) a setting is dropped; the next tab change sets it again.
#include <memory>

#include "game/ui/menu/menu_screen_tabs_service.h"
#include "game/ui/views/view_service.h"
#include "platform/di/deps.h"

namespace game {

class ScreensCanvasMatch final : public IScreensCanvasMatch {
 public:
  using Inject = platform::di::Deps<ViewService>;
  explicit ScreensCanvasMatch(std::shared_ptr<ViewService> viewService);

  void SetMatch(float match) override;

 private:
  std::shared_ptr<ViewService> _viewService;
};

}  // namespace game
