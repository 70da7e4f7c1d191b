/*
 * Connects template JSON to the gradient and highlight components. Each reader works in two steps:
 * it first parses the fields into optionals, then returns a closure that writes the values present
 * into a component. An absent field therefore leaves the component's own default alone. The
 * closures capture their values by copy and do not touch the reader again, so they can run after
 * parsing has ended.
 */
#include "game/level/gradients/gradient_component_types.h"

#include <optional>

#include "game/level/gradients/arrow_vfx.h"
#include "game/level/gradients/fx_fade_component.h"
#include "game/level/gradients/gradient_canvas.h"
#include "game/level/gradients/gradient_config.h"
#include "game/level/gradients/gradient_script.h"
#include "game/level/gradients/level_item_gradient.h"
#include "game/level/gradients/level_item_outline.h"
#include "game/level/gradients/particle_system_shaper_component.h"
#include "game/level/gradients/shine_mask.h"
#include "game/level/gradients/sprite_mask.h"
#include "game/level/gradients/ui_gradient.h"
#include "platform/gui/rect_transform.h"
#include "platform/particles/particle_system.h"

namespace game {

namespace {

using platform::scene::ComponentFields;
using platform::scene::Fields;
using platform::scene::NodeLinks;

// An empty result means that the template names no gradient, which the callers treat as leaving
// the current one in place. A gradient that is present must pass ReadGradient's checks.
std::optional<platform::render::Gradient> ReadOptionalGradient(ComponentFields& f) {
  if (!f.Reader().Has("gradient")) return std::nullopt;
  platform::json::ObjectReader gradient = f.Reader().Child("gradient");
  return ReadGradient(gradient);
}

Fields<GradientScript> ReadGradientScript(ComponentFields& f) {
  auto colorPicture = f.Read<platform::Color>("colorPicture");
  auto gradient = ReadOptionalGradient(f);
  auto intensity = f.Read<float>("intensityGradient");
  auto reflect = f.Read<bool>("reflectGradient");
  auto mode = f.ReadEnum<GradientModeEnum>("gradientMode", {{"Line", GradientModeEnum::Line},
                                                            {"Circle", GradientModeEnum::Circle},
                                                            {"Cross", GradientModeEnum::Cross},
                                                            {"Rectangle", GradientModeEnum::Rectangle},
                                                            {"Rhombus", GradientModeEnum::Rhombus}});
  auto blend = f.ReadEnum<GradientBlendModeEnum>(
      "gradientBlendMode",
      {{"Addition", GradientBlendModeEnum::Addition}, {"Multiplication", GradientBlendModeEnum::Multiplication}});
  // Kept in degrees here; the component converts to radians when it writes to its material.
  auto angle = f.Read<float>("angleGradient");
  // The setters store each value and touch the material only if there is one, so this works before
  // the component has woken as well as after.
  return [=](GradientScript& script, const NodeLinks&) {
    if (colorPicture) script.SetColorPicture(*colorPicture);
    if (gradient) script.SetGradientColor(*gradient);
    if (intensity) script.SetIntensityGradient(*intensity);
    if (reflect) script.SetReflectGradient(*reflect);
    if (mode) script.SetGradientMode(*mode);
    if (blend) script.SetGradientBlendMode(*blend);
    if (angle) script.SetAngleGradient(*angle);
  };
}

Fields<UIGradient> ReadUIGradient(ComponentFields& f) {
  auto color = f.Read<platform::Color>("color");
  auto gradient = ReadOptionalGradient(f);
  auto direction = f.ReadEnum<UIGradientDirection>(
      "direction", {{"Vertical", UIGradientDirection::Vertical}, {"Horizontal", UIGradientDirection::Horizontal}});
  auto intensity = f.Read<float>("intensity");
  auto raycastTarget = f.Read<bool>("raycastTarget");
  return [=](UIGradient& graphic, const NodeLinks&) {
    if (color) graphic.SetColor(*color);
    if (gradient) graphic.SetGradient(*gradient);
    if (direction) graphic.SetDirection(*direction);
    if (intensity) graphic.SetIntensity(*intensity);
    if (raycastTarget) graphic.SetRaycastTarget(*raycastTarget);
  };
}

Fields<SpriteMask> ReadSpriteMask(ComponentFields& f) {
  auto range = f.Read<std::vector<int32_t>>("customRange");
  // Equal ends are accepted: [3, 3] and [0, 5] pass, while [5, 0] and [1] are refused. The closure
  // below indexes both entries without a check of its own and relies on this test.
  if (range && (range->size() != 2 || (*range)[0] > (*range)[1])) {
    f.FailAt("customRange", "expected [back, front] with back <= front");
  }
  return [=](SpriteMask& mask, const NodeLinks&) {
    if (range) mask.SetCustomRange((*range)[0], (*range)[1]);
  };
}

Fields<ParticleSystemShaperComponent> ReadParticleSystemShaper(ComponentFields& f) {
  auto particleSystem = f.ReadReference("particleSystem");
  auto target = f.ReadReference("target");
  // References can only be turned into components here, where the links of the actual nodes are at
  // hand. Unlike the other closures, this one calls its setter even when both fields are absent,
  // and then binds two null pointers.
  return [=](ParticleSystemShaperComponent& shaper, const NodeLinks& links) {
    shaper.Bind(particleSystem ? &links.Get<platform::particles::ParticleSystem>(*particleSystem) : nullptr,
                target ? &links.Get<platform::gui::RectTransform>(*target) : nullptr);
  };
}

Fields<FXFadeComponent> ReadFXFade(ComponentFields& f) {
  auto duration = f.Read<float>("Duration");
  // Each [t, value] pair is read as a vector, so [0.5, 1] arrives as x = 0.5 and y = 1 and becomes
  // the key (0.5, 1).
  auto keys = f.Read<std::vector<platform::Vector2>>("Curve");
  return [=](FXFadeComponent& fade, const NodeLinks&) {
    if (duration) fade.Duration = *duration;
    if (keys) {
      // The default curve has two keys of its own, so it is cleared first; otherwise the
      // template's keys would be added after them. Keys keep the order given, and Evaluate needs
      // ascending times. An empty list leaves an empty curve, which evaluates to 0.
      fade.Curve.clear();
      for (const auto& key : *keys) fade.Curve.emplace_back(key.x, key.y);
    }
  };
}

}  // namespace

// The strings are the type names that templates use, so renaming one here means changing the
// templates too. Types registered without a reader take no fields from the template.
void RegisterGradientComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<GradientScript>("GradientScript", ReadGradientScript);
  registry.Register<UIGradient>("UIGradient", ReadUIGradient);
  registry.Register<GradientCanvas>("GradientCanvas");
  registry.Register<LevelItemOutline>("LevelItemOutline");
  registry.Register<ArrowVFX>("ArrowVFX");
  registry.Register<FXFadeComponent>("FXFadeComponent", ReadFXFade);
  registry.Register<SpriteMask>("SpriteMask", ReadSpriteMask);
  registry.Register<LevelItemGradient>("LevelItemGradient");
  registry.Register<ShineMask>("ShineMask");
  registry.Register<ParticleSystemShaperComponent>("ParticleSystemShaperComponent", ReadParticleSystemShaper);
}

}  // namespace game
