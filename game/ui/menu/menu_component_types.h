#pragma once
// The template component types of the menu, its tabs and the HUD:
//
//   "UITabButton":  isLocked, isActive, BackgroundActive, BackgroundInactive (sprite keys), activeSize,
//                   pasiveSize, icon_activeSize, icon_pasiveSize ([w, h]), Alert ("@path", optional);
//                   children Background, Icon/IconEnable, Icon/IconDisable, Text, Locker
//   "MenuScreen":   children Background, PatternPawn, PatternWood, TabsRoot
//   "HUDCanvas":    children Lives, StarsPill/StarsCount, SettingsButton
//   "UILives":      children Heart, HeartInfinity, Plus, LivesCount, LivesAll, Timer, LivesButton
//   "UIRegularTab": children PlayButton, PlayButton/LvlText, Polaroid, Progression, OfferContent
//   "UIRegularProgression": children Characters (one child each, with Fill), Percents, Hint, Button
//   "UIPolaroid":   children Image, ImageGrey, Shine, Bar, BarCount, IconStuff, StuffShine, Room, InDevelop
//   "UIMarketTab":  child Panel/Viewport/Content;  "UIStuffTab": no fields
//
// Also registers, when nobody has yet, the kit's "UIButtonComponent" and "LocalizeString" ({"Id": key}),
// which these templates use.
#include "platform/scene/component_type_registry.h"

namespace game {

void RegisterMenuComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
