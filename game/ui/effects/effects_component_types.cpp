#include "game/ui/effects/effects_component_types.h"

#include "game/ui/effects/navigator_effect.h"
#include "game/ui/effects/navigator_pieces.h"
#include "game/ui/kit/template_links.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/image.h"
#include "platform/gui/rect_transform.h"

namespace game {

namespace {

using platform::gui::Image;
using namespace template_links;

Fields<NavigatorEffect> ReadNavigatorEffect(ComponentFields& f) {
  auto palmLeft = f.RequireChild("PalmLeft");
  auto palmRight = f.RequireChild("PalmRight");
  auto leftShadow = f.RequireChild("LeftShadow");
  auto rightShadow = f.RequireChild("RightShadow");
  return [=](NavigatorEffect& view, const NodeLinks& links) {
    view.Bind(Find<AnimationPalmLeftRightFromScreen>(links, palmLeft),
              Find<AnimationPalmLeftRightFromScreen>(links, palmRight), Find<ShadowBorder>(links, leftShadow),
              Find<ShadowBorder>(links, rightShadow));
  };
}

Fields<AnimationPalmLeftRightFromScreen> ReadPalm(ComponentFields& f) {
  auto arrow = f.RequireChild("Arrow");
  auto palm = f.RequireChild("Palm");
  auto startSize = f.Read<float>("PalmStartSize");
  auto endSize = f.Read<float>("PalmEndSize");
  auto start = f.Read<float>("PositionStart");
  auto end = f.Read<float>("PositionEnd");
  return [=](AnimationPalmLeftRightFromScreen& animation, const NodeLinks& links) {
    animation.Bind({links.Self().GetComponent<platform::gui::CanvasGroup>(), Find<Image>(links, arrow),
                    Find<Image>(links, palm)});
    if (startSize) animation.PalmStartSize = *startSize;
    if (endSize) animation.PalmEndSize = *endSize;
    if (start) animation.PositionStart.x = *start;
    if (end) animation.PositionEnd.x = *end;
  };
}

Fields<ShadowBorder> ReadShadow(ComponentFields& f) {
  auto shadow = f.RequireChild("Shadow");
  auto radial = f.RequireChild("Radial");
  return [=](ShadowBorder& border, const NodeLinks& links) {
    border.Bind(links.Self().GetComponent<platform::gui::RectTransform>(), Find<Image>(links, shadow),
                Find<Image>(links, radial));
  };
}

}  // namespace

void RegisterEffectsComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<NavigatorEffect>("NavigatorEffect", ReadNavigatorEffect);
  registry.Register<AnimationPalmLeftRightFromScreen>("AnimationPalmLeftRightFromScreen", ReadPalm);
  registry.Register<ShadowBorder>("ShadowBorder", ReadShadow);
}

}  // namespace game
