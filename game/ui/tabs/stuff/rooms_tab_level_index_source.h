#pragma once
// RoomsTabLevelIndexSource: the hidden-stuff level a start builds, as the rooms tab's room model
// computes it when asked. Before the menu has built its tabs there is no level to start (-1).
//
//   auto source = container.Resolve<IStuffLevelIndexSource>();
//   int32_t index = source->GetCurrentLevelIndex();   // -1: nothing to play, the start is refused
//
// Main thread only.
#include <memory>

#include "game/level/stuff/i_stuff_level_index_source.h"
#include "game/ui/menu/menu_screen_tabs_service.h"
#include "platform/di/deps.h"

namespace game {

class RoomsTabLevelIndexSource final : public IStuffLevelIndexSource {
 public:
  using Inject = platform::di::Deps<MenuScreenTabsService>;
  // ArgumentNullException naming the missing type.
  explicit RoomsTabLevelIndexSource(std::shared_ptr<MenuScreenTabsService> menuScreenTabsService);

  int32_t GetCurrentLevelIndex() const override;

 private:
  // Weak: the tabs service holds the rooms tab, which holds the level start that holds this source.
  std::weak_ptr<MenuScreenTabsService> _menuScreenTabsService;
};

}  // namespace game
