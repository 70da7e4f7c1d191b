/*
 * Tells the template loader how to build the effect components and fill them from their template
 * fields. A reader works in two steps: it reads the fields while the template loads, then returns
 * a function that applies them to a component. The values are captured by copy, so that function
 * does not need the ComponentFields any more. A problem with a required child or a sprite
 * therefore shows at load, not when an effect is played.
 */
#include "game/level/vfx/vfx_component_types.h"

#include "game/level/vfx/effect_vfx.h"
#include "game/level/vfx/floating_sprite_with_trail.h"
#include "game/level/vfx/ui_floating_text.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/particle_system_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite_library.h"
#include "platform/scene/template_fields.h"
#include "platform/scene/trail_renderer.h"

namespace game {

namespace {

using platform::scene::ComponentFields;
using platform::scene::Fields;
using platform::scene::NodeLinks;

// RequireChild only identifies a child of the template. The real node is reached through links, so
// the images are looked up inside the returned function and not here.
Fields<CrossVFX> ReadCross(ComponentFields& f) {
  auto cross = f.RequireChild("Body/Canvas/Cross");
  auto bar = f.RequireChild("Body/Canvas/BarBack/Bar");
  auto barBack = f.RequireChild("Body/Canvas/BarBack");
  return [=](CrossVFX& vfx, const NodeLinks& links) {
    vfx.Bind(links.Node(cross).GetComponent<platform::gui::Image>(), links.Node(bar).GetComponent<platform::gui::Image>(),
             links.Node(barBack).GetComponent<platform::gui::Image>());
  };
}

// A sprite key of an effect's renderer; a key the library cannot load fails the template's load.
std::shared_ptr<platform::scene::Sprite> ReadEffectSprite(ComponentFields& f) {
  // A missing key is allowed and gives null, which the callers take as leaving the renderer's
  // sprite alone. A key that is present has to load.
  auto key = f.Read<std::string>("sprite");
  if (!key) return nullptr;
  auto* library = platform::scene::SpriteLibrary::Current();
  // FailAt is relied on not to return, since library is used right after it.
  if (!library) f.FailAt("sprite", "no sprite library is current to load \"" + *key + "\"");
  // Load writes its reason here, so the failure can name both the key and the cause.
  std::string problem;
  auto sprite = library->Load({*key}, &problem);
  if (!sprite) f.FailAt("sprite", "sprite \"" + *key + "\": " + problem);
  return sprite;
}

Fields<platform::scene::TrailRenderer> ReadTrail(ComponentFields& f) {
  auto time = f.Read<float>("time");
  auto minVertexDistance = f.Read<float>("minVertexDistance");
  auto startWidth = f.Read<float>("startWidth");
  auto endWidth = f.Read<float>("endWidth");
  auto startColor = f.Read<platform::Color>("startColor");
  auto endColor = f.Read<platform::Color>("endColor");
  auto order = f.Read<int32_t>("sortingOrder");
  // Loaded once, while the fields are read; the components this function is applied to share the
  // same sprite.
  auto sprite = ReadEffectSprite(f);
  return [=](platform::scene::TrailRenderer& trail, const NodeLinks&) {
    // These tests ask whether the field was given, not what it holds: an endWidth of 0 in the
    // template is applied, while a missing endWidth keeps the component's own value. A template
    // with only "time" changes that one setting and leaves the other seven.
    if (time) trail.time = *time;
    if (minVertexDistance) trail.minVertexDistance = *minVertexDistance;
    if (startWidth) trail.startWidth = *startWidth;
    if (endWidth) trail.endWidth = *endWidth;
    if (startColor) trail.startColor = *startColor;
    if (endColor) trail.endColor = *endColor;
    if (order) trail.SetSortingOrder(*order);
    if (sprite) trail.SetSprite(sprite);
  };
}

Fields<platform::particles::ParticleSystemRenderer> ReadParticleRenderer(ComponentFields& f) {
  auto order = f.Read<int32_t>("sortingOrder");
  auto sprite = ReadEffectSprite(f);
  return [=](platform::particles::ParticleSystemRenderer& renderer, const NodeLinks&) {
    if (order) renderer.SetSortingOrder(*order);
    if (sprite) renderer.SetSprite(sprite);
  };
}

// The star's sparkles and trail are the ones on its root, when the template has them.
Fields<FloatingSpriteWithTrail> ReadStar(ComponentFields& f) {
  auto icon = f.RequireChild("Icon");
  auto startTrailSize = f.Read<float>("StartTrailSize");
  return [=](FloatingSpriteWithTrail& star, const NodeLinks& links) {
    auto& self = links.Self();
    // Only Icon is required. The other two are looked up on the star's own root, and Bind has to
    // accept null for one that is not there.
    star.Bind(&links.Node(icon).transform(), self.GetComponent<platform::particles::ParticleSystem>(),
              self.GetComponent<platform::scene::TrailRenderer>());
    if (startTrailSize) star.StartTrailSize = *startTrailSize;
  };
}

}  // namespace

// The strings are the names templates use for these components, so changing one means changing the
// templates too. The types registered without a reader take no fields of their own here.
void RegisterVFXComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<ShineVFX>("ShineVFX");
  registry.Register<CrossVFX>("CrossVFX", ReadCross);
  registry.Register<UIFloatingText>("UIFloatingText");
  registry.Register<UIFloatingImage>("UIFloatingImage");
  registry.Register<FloatingSpriteWithTrail>("FloatingSpriteWithTrail", ReadStar);
  registry.Register<platform::scene::TrailRenderer>("TrailRenderer", ReadTrail);
  registry.Register<platform::particles::ParticleSystemRenderer>("ParticleSystemRenderer", ReadParticleRenderer);
}

}  // namespace game
