#pragma once
// GoalsService: the goal texts and item previews of the hidden-stuff goals panel.
//
//   std::string text = goals->GetPluralText(goal.goals);   // "3 berries" style, from the name or group key
//   auto& preview = goals->CreatePreview(item, icon);      // a picture of the item under a UI node
//   goals->RemovePreview(preview);                         // destroyed and unlisted
//
// Plural texts: a list whose items all carry the first item's name key (case ignored) takes that
// key's plural, else the first item's group key's; singular below two items; the empty text when
// neither key exists. One item: its name key, else its group key, singular. A plural block
// "{:p:one|many:p:}" gives its first option for singular and its last otherwise; a text without one
// is used as it is.
// Previews are SVGManager's copies, fitted into the parent's rectangle, so the drag effect and the
// HUD hide fade them with every other copy. The service lists the live ones; a preview destroyed
// with its parent leaves the list at the next call.
// Lifetime: one per container (the ui installer binds it). Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/items/level_stuff_item.h"
#include "game/level/svg/svg_manager.h"
#include "game/ui/l10n/localization_system.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/scene/game_object.h"

namespace game {

class GoalsService final {
 public:
  using Inject = platform::di::Deps<LocalizationSystem, SVGManager>;
  // ArgumentNullException naming the missing type.
  GoalsService(std::shared_ptr<LocalizationSystem> localizationSystem, std::shared_ptr<SVGManager> svgManager);

  platform::scene::GameObject& CreatePreview(const LevelStuffItem& item, platform::scene::Transform& parent);
  void RemovePreview(platform::scene::GameObject& copy);
  // The live previews, destroyed ones dropped first.
  const std::vector<platform::Ref<platform::scene::GameObject>>& Previews();

  std::string GetPluralText(const std::vector<platform::Ref<LevelStuffItem>>& items) const;
  std::string GetPluralText(const LevelStuffItem& item) const;

 private:
  std::string GetPlurableText(const StringInformation& key, bool singular) const;

  std::shared_ptr<LocalizationSystem> _localizationSystem;
  std::shared_ptr<SVGManager> _svgManager;
  std::vector<platform::Ref<platform::scene::GameObject>> _previews;
};

}  // namespace game
