#pragma once
// The template component types of the game screens (templates/ui/screens/*):
//
//   "GameScreen":       children Content (CanvasGroup), VFXRoot, Content/ContentRegular,
//                       Content/ContentStuff; lists every UIButtonComponent and LocalizeString
//                       below it as its view elements
//   "ContentRegular":   children Pause, LevelProgress, LevelTimer, AddTimeBooster, HelpFindBooster,
//                       ProjectorBooster
//   "ContentStuff":     children Pause, Home, StuffLives, GoalsHUD/grid, HelpFindBooster
//   "LevelTimerHUD":    children RedZone (Image), Time (Label)
//   "LevelProgressHUD": children Icon (Image), Bar/Fill (Image, filled), Count (Label)
//   "UIStuffLives":     children Content (every child a UILife, in row order), PawnPoint,
//                       PawnRoot/Pawn, PawnRoot/PawnItem (Image)
//   "UILife":           child Icon (Image: the lit heart)
//   "ProjectorBoosterHUD": a booster button's children, Counter with a CanvasGroup, Timer
//                       (CanvasGroup), Timer/TimerText (Label), Timer/TimerFill (Image)
//   "GoalStepUI":       children StepCount, Bar/Fill, Icon, Text, Count
//   "GoalBarUI":        children Text, Count, Icon, Bar/Fill (Image, filled)
//   "GoalPackUI":       every child with a goal icon is a slot, in child order
//   "GoalTextUI":       children Background, Frame (Images), Check, Text (Label)
//   "GoalSilhouetteUI": children Background, Frame (Images), Check, Icon (the preview's parent)
//
// Also registers "UIButtonComponent" and "LocalizeString" ({"Id": key}) when nobody has yet.
#include "platform/scene/component_type_registry.h"

namespace game {

void RegisterScreenComponentTypes(platform::scene::ComponentTypeRegistry& registry);

}  // namespace game
