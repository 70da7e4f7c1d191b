/*
 * Connects dialog templates to their view classes in two stages. A reader first resolves each
 * child path to a handle while the template is being read, so a wrong path fails there and not at
 * a tap. It then returns a function that later takes a view and its links, turns the handles into
 * nodes or components and passes them to the view's Bind. Registration at the end ties each reader
 * to its type string. Handles are captured by value because the reader's locals are gone by the
 * time that function runs.
 */
#include "game/ui/dialogs/dialog_component_types.h"

#include <string>

#include "game/ui/dialogs/exit/exit_dialog.h"
#include "game/ui/dialogs/gdpr/gdpr_dialog.h"
#include "game/ui/dialogs/lives/lives_dialog.h"
#include "game/ui/dialogs/no_internet/no_internet_dialog.h"
#include "game/ui/dialogs/rate_us/rate_us_dialog.h"
#include "game/ui/dialogs/restart/restart_dialog.h"
#include "game/ui/dialogs/settings/settings_dialog.h"
#include "game/ui/dialogs/settings/ui_toggle.h"
#include "game/ui/kit/template_links.h"

namespace game {

namespace {

using namespace template_links;

// HeartBlock and InfinityHeartBlock are both plain nodes, since the dialog only switches them on
// or off. The other three handles are resolved to the component the view works with.
Fields<ExitDialog> ReadExit(ComponentFields& f) {
  auto heart = f.RequireChild("Window/HeartBlock");
  auto infinity = f.RequireChild("Window/InfinityHeartBlock");
  auto body = f.RequireChild("Window/BodyText");
  auto go = f.RequireChild("Window/ContinueButton");
  auto exit = f.RequireChild("Window/ExitButton");
  return [=](ExitDialog& view, const NodeLinks& links) {
    // The braces fill ExitDialog::Widgets by position, so this order must match the struct's.
    // Swapping the two heart blocks, or the two buttons, would still compile and show the wrong
    // block or run the wrong action.
    view.Bind({&links.Node(heart), &links.Node(infinity), Find<platform::gui::Label>(links, body),
               Find<platform::gui::Button>(links, go), Find<platform::gui::Button>(links, exit)});
  };
}

Fields<RestartDialog> ReadRestart(ComponentFields& f) {
  auto add = f.RequireChild("Window/AddText");
  auto body = f.RequireChild("Window/BodyText");
  auto heart = f.RequireChild("Window/HeartBlock");
  auto infinity = f.RequireChild("Window/InfinityHeartBlock");
  auto restart = f.RequireChild("Window/RestartButton");
  auto exit = f.RequireChild("Window/ExitButton");
  return [=](RestartDialog& view, const NodeLinks& links) {
    // Filled by position as well: two labels, two nodes, then two buttons. Neighbours share a
    // type, so the compiler cannot catch a swapped pair.
    view.Bind({Find<platform::gui::Label>(links, add), Find<platform::gui::Label>(links, body), &links.Node(heart),
               &links.Node(infinity), Find<platform::gui::Button>(links, restart),
               Find<platform::gui::Button>(links, exit)});
  };
}

// With this many widgets the fields are assigned by name, which makes the order of the lines free.
// A field left out here keeps whatever default the struct gives it.
Fields<LivesDialog> ReadLives(ComponentFields& f) {
  auto window = f.RequireChild("Window");
  auto title = f.RequireChild("Window/Title/Text");
  auto timer = f.RequireChild("Window/Timer");
  auto hearts = f.RequireChild("Window/Heart/Hearts");
  auto body = f.RequireChild("Window/Body");
  auto infinity = f.RequireChild("Window/Heart/InfinityHeart");
  auto effect = f.RequireChild("Window/Effect1");
  auto ok = f.RequireChild("Window/OkButton");
  auto get = f.RequireChild("Window/GetButton");
  auto price = f.RequireChild("Window/PriceButton");
  return [=](LivesDialog& view, const NodeLinks& links) {
    LivesDialog::Widgets w;
    // The view gets the window's transform instead of its node, unlike InfinityHeart and Effect1,
    // which are passed as nodes.
    w.Window = &links.Node(window).transform();
    w.Title = Find<platform::gui::Label>(links, title);
    w.Timer = Find<platform::gui::Label>(links, timer);
    w.Hearts = Find<platform::gui::Label>(links, hearts);
    w.Body = Find<platform::gui::Label>(links, body);
    w.InfinityHeart = &links.Node(infinity);
    w.Effect1 = &links.Node(effect);
    w.OkButton = Find<platform::gui::Button>(links, ok);
    w.GetButton = Find<platform::gui::Button>(links, get);
    // One handle serves two lookups: GetButton and GetButtonLook are different components on the
    // same "Window/GetButton" node. Moving either component to a child in the template would break
    // its lookup.
    w.GetButtonLook = Find<UIAdButtonComponent>(links, get);
    w.PriceButton = Find<platform::gui::Button>(links, price);
    view.Bind(w);
  };
}

Fields<GdprDialog> ReadGdpr(ComponentFields& f) {
  auto terms = f.RequireChild("Window/TermsButton");
  auto privacy = f.RequireChild("Window/PrivacyButton");
  auto accept = f.RequireChild("Window/AcceptButton");
  return [=](GdprDialog& view, const NodeLinks& links) {
    // By position again: the accept button lands in the third field, which the view calls Apply.
    view.Bind({Find<platform::gui::Button>(links, terms), Find<platform::gui::Button>(links, privacy),
               Find<platform::gui::Button>(links, accept)});
  };
}

Fields<NoInternetDialog> ReadNoInternet(ComponentFields& f) {
  auto close = f.RequireChild("Window/CloseButton");
  auto retry = f.RequireChild("Window/TryAgainButton");
  return [=](NoInternetDialog& view, const NodeLinks& links) {
    // Two pointers of the same type in a row: close comes first, retry second.
    view.Bind(Find<platform::gui::Button>(links, close), Find<platform::gui::Button>(links, retry));
  };
}

// The three toggles are looked up as UIToggle components, so each "Toggle" node must carry the
// type that ReadToggle fills. The path ends at that node, not at the row named after the setting.
Fields<SettingsDialog> ReadSettings(ComponentFields& f) {
  auto window = f.RequireChild("Window");
  auto cat = f.RequireChild("Window/Cat");
  auto title = f.RequireChild("Window/Title/Text");
  auto sound = f.RequireChild("Window/Toggles/Sound/Toggle");
  auto music = f.RequireChild("Window/Toggles/Music/Toggle");
  auto vibration = f.RequireChild("Window/Toggles/Vibration/Toggle");
  auto terms = f.RequireChild("Window/TermsButton");
  auto cmp = f.RequireChild("Window/CMPButton");
  auto close = f.RequireChild("Window/CloseButton");
  auto go = f.RequireChild("Window/ContinueButton");
  auto gdpr = f.RequireChild("Window/GDPRButton");
  auto exit = f.RequireChild("Window/ExitButton");
  return [=](SettingsDialog& view, const NodeLinks& links) {
    SettingsDialog::Widgets w;
    w.Window = &links.Node(window).transform();
    w.cat = &links.Node(cat);
    w.title = Find<platform::gui::Label>(links, title);
    w.soundToggle = Find<UIToggle>(links, sound);
    w.musicToggle = Find<UIToggle>(links, music);
    w.vibrationToggle = Find<UIToggle>(links, vibration);
    w.termsButton = Find<platform::gui::Button>(links, terms);
    w.CMPButton = Find<platform::gui::Button>(links, cmp);
    w.closeButton = Find<platform::gui::Button>(links, close);
    w.continueButton = Find<platform::gui::Button>(links, go);
    w.GDPRButton = Find<platform::gui::Button>(links, gdpr);
    w.exitButton = Find<platform::gui::Button>(links, exit);
    view.Bind(w);
  };
}

// Only the "Stars" container is required by path. The number of stars follows from its children at
// bind time, so a template can change it without a change here.
Fields<RateUsDialog> ReadRateUs(ComponentFields& f) {
  auto stars = f.RequireChild("Window/Stars");
  auto rate = f.RequireChild("Window/ButtonRate");
  auto rateDisabled = f.RequireChild("Window/ButtonRateDisabled");
  auto later = f.RequireChild("Window/ButtonMaybeLater");
  return [=](RateUsDialog& view, const NodeLinks& links) {
    RateUsDialog::Widgets w;
    // Each star is a button whose child "Lit" is the lit picture.
    for (auto* star : Children(links.Node(stars).transform())) {
      // Both vectors get one entry per child, even when a lookup finds nothing, so index i means
      // the same star in each. With five children both hold five entries, and a third star without
      // "Lit" leaves a null at Stars[2] instead of shifting the later ones.
      w.StarButtons.push_back(star->gameObject().GetComponent<platform::gui::Button>());
      platform::scene::GameObject* lit = nullptr;
      for (auto* child : Children(*star)) {
        // The loop does not stop at a match, so with several children named "Lit" the last one
        // wins.
        if (child->gameObject().Name() == "Lit") lit = &child->gameObject();
      }
      w.Stars.push_back(lit);
    }
    w.ButtonRate = &links.Node(rate);
    w.ButtonRateDisabled = &links.Node(rateDisabled);
    // This one is taken as a CanvasGroup, not as a button, so the node must carry that component.
    w.ButtonMaybeLater = Find<platform::gui::CanvasGroup>(links, later);
    // Moved because this Widgets owns the two star vectors; nothing reads w afterwards.
    view.Bind(std::move(w));
  };
}

// Both graphics are optional, unlike the dialogs' children: an absent reference reaches
// SetGraphics as null. They are named by the component's own fields, so they are not tied to a
// fixed child path.
Fields<UIToggle> ReadToggle(ComponentFields& f) {
  auto on = f.ReadReference("OnGraphic");
  auto off = f.ReadReference("OffGraphic");
  return [=](UIToggle& toggle, const NodeLinks& links) {
    toggle.SetGraphics(on ? &links.Node(*on) : nullptr, off ? &links.Node(*off) : nullptr);
  };
}

}  // namespace

// The strings are the names templates write under "type". They are independent of the C++ class
// names, so renaming a class needs no content change, while changing a string does.
void RegisterDialogComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<ExitDialog>("ExitDialog", ReadExit);
  registry.Register<RestartDialog>("RestartDialog", ReadRestart);
  registry.Register<LivesDialog>("LivesDialog", ReadLives);
  registry.Register<NoInternetDialog>("NoInternetDialog", ReadNoInternet);
  registry.Register<GdprDialog>("GdprDialog", ReadGdpr);
  registry.Register<SettingsDialog>("SettingsDialog", ReadSettings);
  registry.Register<RateUsDialog>("RateUsDialog", ReadRateUs);
  registry.Register<UIToggle>("UIToggle", ReadToggle);
}

}  // namespace game
