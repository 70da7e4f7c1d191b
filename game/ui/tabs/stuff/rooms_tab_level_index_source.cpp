/*
 * Locks the weakly held tabs service on each call and asks the rooms tab's model for the index; an
 * expired service or a missing tab view model gives kNoLevel.
 */
#include "game/ui/tabs/stuff/rooms_tab_level_index_source.h"

#include "game/core/class_extensions.h"
#include "game/ui/menu/menu_screen_tabs_service.h"
#include "game/ui/tabs/stuff/stuff_tab_view_model.h"

namespace game {

RoomsTabLevelIndexSource::RoomsTabLevelIndexSource(std::shared_ptr<MenuScreenTabsService> menuScreenTabsService)
    : _menuScreenTabsService(ClassExtensions::ThrowIfNull(std::move(menuScreenTabsService))) {}

int32_t RoomsTabLevelIndexSource::GetCurrentLevelIndex() const {
  auto tabs = _menuScreenTabsService.lock();
  auto rooms = tabs ? tabs->GetTabViewModel<StuffTabViewModel>() : nullptr;
  return rooms ? rooms->Model().GetCurrentLevelIndex() : kNoLevel;
}

}  // namespace game
