/*
 * Registers the offer widgets with the template system. Each reader works in two stages: it first
 * declares the children and references it needs, then returns a function that binds a widget from
 * the resolved links.
 */
#include "game/ui/tabs/regular/widgets/offer_widget_component_types.h"

#include "game/ui/kit/template_links.h"
#include "game/ui/tabs/regular/widgets/offer_widget_views.h"

namespace game {

namespace {

using namespace template_links;

template <typename T>
Fields<T> ReadAlertWidget(ComponentFields& f) {
  auto button = f.RequireChild("Window/Button");
  auto alarm = f.ReadReference("alarm");
  // Captures by value, because the function runs after this reader has returned. A template
  // without an alarm binds a null badge.
  return [=](T& widget, const NodeLinks& links) {
    widget.Bind(Find<platform::gui::Button>(links, button), alarm ? &links.Node(*alarm).transform() : nullptr);
  };
}

Fields<NewbieSetWidget> ReadNewbieSetWidget(ComponentFields& f) {
  // Reuses the shared reader, so button and badge are bound before the timer.
  auto base = ReadAlertWidget<NewbieSetWidget>(f);
  auto timer = f.RequireChild("Window/Timer");
  return [=](NewbieSetWidget& widget, const NodeLinks& links) {
    base(widget, links);
    widget.SetTimer(Find<platform::gui::Label>(links, timer));
  };
}

}  // namespace

void RegisterOfferWidgetComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<InfinityLivesWidget>("InfinityLivesWidget", ReadAlertWidget<InfinityLivesWidget>);
  registry.Register<MoreHintsWidget>("MoreHintsWidget", ReadAlertWidget<MoreHintsWidget>);
  registry.Register<NewbieSetWidget>("NewbieSetWidget", ReadNewbieSetWidget);
}

}  // namespace game
