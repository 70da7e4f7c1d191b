#include "game/level/vfx/vfx_component_types.h"

#include "game/level/vfx/effect_vfx.h"
#include "game/level/vfx/floating_sprite_with_trail.h"
#include "game/level/vfx/ui_floating_text.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template_fields.h"

namespace game {

namespace {

using platform::scene::ComponentFields;
using platform::scene::Fields;
using platform::scene::NodeLinks;

Fields<CrossVFX> ReadCross(ComponentFields& f) {
  auto cross = f.RequireChild("Body/Canvas/Cross");
  auto bar = f.RequireChild("Body/Canvas/BarBack/Bar");
  auto barBack = f.RequireChild("Body/Canvas/BarBack");
  return [=](CrossVFX& vfx, const NodeLinks& links) {
    vfx.Bind(links.Node(cross).GetComponent<platform::gui::Image>(), links.Node(bar).GetComponent<platform::gui::Image>(),
             links.Node(barBack).GetComponent<platform::gui::Image>());
  };
}

}  // namespace

void RegisterVFXComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<ShineVFX>("ShineVFX");
  registry.Register<CrossVFX>("CrossVFX", ReadCross);
  registry.Register<UIFloatingText>("UIFloatingText");
  registry.Register<UIFloatingImage>("UIFloatingImage");
  registry.Register<FloatingSpriteWithTrail>("FloatingSpriteWithTrail",
                                             [](ComponentFields& f) -> Fields<FloatingSpriteWithTrail> {
                                               auto icon = f.RequireChild("Icon");
                                               return [=](FloatingSpriteWithTrail& star, const NodeLinks& links) {
                                                 star.Bind(&links.Node(icon).transform());
                                               };
                                             });
}

}  // namespace game
