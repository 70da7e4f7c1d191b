/*
 * Connects the "AdsBoosterDialog" template component to its class and tells the registry how to
 * find its widgets. Reading has two steps: the child paths are requested first, then the returned
 * function turns them into widget pointers and hands them to Bind.
 */
#include "game/ui/dialogs/booster/booster_dialog_component_types.h"

#include "game/ui/dialogs/booster/ads_booster_dialog.h"
#include "game/ui/kit/template_links.h"

namespace game {

namespace {

using namespace template_links;

Fields<AdsBoosterDialog> ReadAdsBooster(ComponentFields& f) {
  // Paths start at the template root and must match its node names, so renaming or moving a node
  // there needs the same change here. The add-time label lies inside CenterTime, and the button's
  // labels and icon inside GetButton.
  auto time = f.RequireChild("Window/CenterTime");
  auto find = f.RequireChild("Window/CenterFind");
  auto projector = f.RequireChild("Window/CenterProjector");
  auto body = f.RequireChild("Window/BodyText");
  auto addTime = f.RequireChild("Window/CenterTime/AddTimeText");
  auto get = f.RequireChild("Window/GetButton");
  auto text = f.RequireChild("Window/GetButton/TextButton");
  auto count = f.RequireChild("Window/GetButton/CountButton");
  auto icon = f.RequireChild("Window/GetButton/IconButton");
  auto back = f.RequireChild("Window/BackButton");
  // Captures the links by value because it runs after this function has returned. Each call fills
  // its own Widgets, so dialogs share no pointers through it.
  return [=](AdsBoosterDialog& view, const NodeLinks& links) {
    AdsBoosterDialog::Widgets w;
    w.CenterTime = &links.Node(time);
    w.CenterFind = &links.Node(find);
    w.CenterProjector = &links.Node(projector);
    w.BodyText = Find<platform::gui::Label>(links, body);
    w.AddTimeText = Find<platform::gui::Label>(links, addTime);
    w.TextButton = Find<platform::gui::Label>(links, text);
    w.CountButton = Find<platform::gui::Label>(links, count);
    w.IconButton = Find<platform::gui::Image>(links, icon);
    w.GetButton = Find<platform::gui::Button>(links, get);
    w.BackButton = Find<platform::gui::Button>(links, back);
    view.Bind(std::move(w));
  };
}

}  // namespace

void RegisterBoosterDialogComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<AdsBoosterDialog>("AdsBoosterDialog", ReadAdsBooster);
}

}  // namespace game
