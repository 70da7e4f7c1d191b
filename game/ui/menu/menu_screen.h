#pragma once
// MenuScreen: the menu's screen view: a background with two patterns and the root of the tab views.
//
// Template children bound by name: Background (Image), PatternPawn (Image), PatternWood, TabsRoot. The
// template may draw a backdrop under them that no tab switches off.
#include "game/ui/kit/ui_view.h"
#include "platform/base/ref.h"
#include "platform/gui/image.h"
#include "platform/scene/game_object.h"

namespace game {

class MenuScreen final : public UIViewFade, public IViewScreen {
 public:
  void Bind(platform::gui::Image* background, platform::gui::Image* patternPawn, platform::scene::GameObject* patternWood,
            platform::scene::Transform* tabsRoot);

  platform::scene::Transform* TabsRoot() const { return _tabsRoot.Get(); }
  // Background and PatternPawn on, PatternWood off.
  void SetPatternToPawn();
  // All three off.
  void SetPatternToNone();

 private:
  platform::Ref<platform::gui::Image> _background;
  platform::Ref<platform::gui::Image> _patternPawn;
  platform::Ref<platform::scene::GameObject> _patternWood;
  platform::Ref<platform::scene::Transform> _tabsRoot;
};

}  // namespace game
