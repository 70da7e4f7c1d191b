/*
 * Teaches the component registry how to build the effect components from template fields. Each
 * reader works in two steps: it first reads the fields and child names, then returns a function
 * that later applies them to a component once its node links are known. The returned functions
 * capture by value, since the reader's locals are gone by the time they run.
 * RegisterEffectsComponentTypes pairs each type name with its reader.
 */
#include "game/ui/effects/effects_component_types.h"

#include "game/ui/effects/navigator_effect.h"
#include "game/ui/effects/navigator_pieces.h"
#include "game/ui/kit/template_links.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/image.h"
#include "platform/gui/rect_transform.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/ui_particle_system_extended.h"
#include "platform/scene/sprite_library.h"

namespace game {

namespace {

using platform::gui::Image;
using namespace template_links;

// The palms and the shadows sit on four child nodes. Bind takes two pairs of equal pointer types,
// so swapping left and right here would compile and silently mirror the effect.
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

// The two images come from child nodes, while the canvas group is taken from the component's own
// node. The numbers are optional: one that is not given leaves the animation's own value in place.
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
    // Only x comes from the template; the y of both positions keeps the component's value, so the
    // swipe's height is not set here.
    if (start) animation.PositionStart.x = *start;
    if (end) animation.PositionEnd.x = *end;
  };
}

// Resolves the glow's two images from children and its RectTransform from the node itself; there
// are no optional numbers to read.
Fields<ShadowBorder> ReadShadow(ComponentFields& f) {
  auto shadow = f.RequireChild("Shadow");
  auto radial = f.RequireChild("Radial");
  return [=](ShadowBorder& border, const NodeLinks& links) {
    border.Bind(links.Self().GetComponent<platform::gui::RectTransform>(), Find<Image>(links, shadow),
                Find<Image>(links, radial));
  };
}

// A particle system of a view template: units are the canvas's.
Fields<platform::particles::ParticleSystem> ReadParticleSystem(ComponentFields& f) {
  auto lifetime = f.Read<float>("startLifetime");
  auto speed = f.Read<float>("startSpeed");
  auto size = f.Read<float>("startSize");
  auto color = f.Read<platform::Color>("startColor");
  auto maxParticles = f.Read<int32_t>("maxParticles");
  auto rate = f.Read<float>("rateOverTime");
  auto radius = f.Read<float>("radius");
  auto loop = f.Read<bool>("loop");
  auto duration = f.Read<float>("duration");
  // Maps the template's text to the enum; these two names are the ones listed, and a new
  // simulation space needs its own entry.
  auto space = f.ReadEnum<platform::particles::SimulationSpace>(
      "simulationSpace", {{"Local", platform::particles::SimulationSpace::Local},
                          {"World", platform::particles::SimulationSpace::World}});
  // Each value is written only if it was read. A template giving just rateOverTime 20 changes the
  // emission rate to 20 and leaves lifetime, speed and the rest at the system's own settings.
  return [=](platform::particles::ParticleSystem& system, const NodeLinks&) {
    if (lifetime) system.Main().startLifetime = *lifetime;
    if (speed) system.Main().startSpeed = *speed;
    if (size) system.Main().startSize = *size;
    if (color) system.Main().startColor = *color;
    if (maxParticles) system.Main().maxParticles = *maxParticles;
    if (rate) system.Emission().rateOverTime = *rate;
    if (radius) system.Shape().radius = *radius;
    if (loop) system.Main().loop = *loop;
    if (duration) system.Main().duration = *duration;
    if (space) system.Main().simulationSpace = *space;
  };
}

// Settings for the component that draws particles in the UI; as above, values not given are left
// alone.
Fields<platform::particles::UIParticleSystemExtended> ReadUIParticles(ComponentFields& f) {
  auto fps = f.Read<float>("Fps");
  auto fixedTime = f.Read<bool>("fixedTime");
  auto checkStopAction = f.Read<bool>("CheckStopAction");
  auto sprite = f.Read<std::string>("sprite");
  return [=](platform::particles::UIParticleSystemExtended& drawer, const NodeLinks&) {
    if (fps) drawer.SetFps(*fps);
    if (fixedTime) drawer.fixedTime = *fixedTime;
    if (checkStopAction) drawer.CheckStopAction = *checkStopAction;
    if (sprite) {
      // The library is looked up when the component is filled, not when the field is read. With no
      // current library the sprite is skipped and the other settings still apply.
      if (auto* library = platform::scene::SpriteLibrary::Current()) drawer.SetSprite(library->Load({*sprite}));
    }
  };
}

}  // namespace

void RegisterEffectsComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  // The template argument must match the type the reader returns Fields for.
  registry.Register<NavigatorEffect>("NavigatorEffect", ReadNavigatorEffect);
  registry.Register<AnimationPalmLeftRightFromScreen>("AnimationPalmLeftRightFromScreen", ReadPalm);
  registry.Register<ShadowBorder>("ShadowBorder", ReadShadow);
  registry.Register<platform::particles::ParticleSystem>("ParticleSystem", ReadParticleSystem);
  registry.Register<platform::particles::UIParticleSystemExtended>("UIParticleSystemExtended", ReadUIParticles);
}

}  // namespace game
