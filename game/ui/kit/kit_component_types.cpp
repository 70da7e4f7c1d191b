/*
 * Registers the readers that turn template fields into two button components. A reader takes its
 * fields out of the template, then returns a function that applies them to an instance, where node
 * references can be resolved.
 */
#include "game/ui/kit/kit_component_types.h"

#include "game/ui/kit/ui_ad_button_component.h"
#include "game/ui/kit/ui_button_component.h"
#include "platform/gui/image.h"

namespace game {

void RegisterKitComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  using platform::scene::ComponentFields;
  using platform::scene::Fields;
  using platform::scene::NodeLinks;
  // The returned function captures by value because the reader's locals are gone when it runs. A
  // field left out skips its setter, so the component keeps its default, such as the 0.95 scale
  // factor.
  registry.Register<UIButtonComponent>("UIButtonComponent", [](ComponentFields& f) -> Fields<UIButtonComponent> {
    auto target = f.ReadReference("target");
    auto scaleMultiply = f.Read<float>("scaleMultiply");
    auto animate = f.Read<bool>("animate");
    auto play = f.Read<bool>("play");
    return [=](UIButtonComponent& button, const NodeLinks& links) {
      if (scaleMultiply) button.SetScaleMultiply(*scaleMultiply);
      if (animate) button.SetAnimate(*animate);
      if (play) button.SetPlay(*play);
      if (target) button.SetTarget(&links.Node(*target).transform());
    };
  });
  registry.Register<UIAdButtonComponent>("UIAdButtonComponent", [](ComponentFields& f) -> Fields<UIAdButtonComponent> {
    auto frame = f.ReadReference("FrameImage");
    return [=](UIAdButtonComponent& button, const NodeLinks& links) {
      if (frame) button.SetFrameImage(links.Node(*frame).GetComponent<platform::gui::Image>());
    };
  });
}

}  // namespace game
