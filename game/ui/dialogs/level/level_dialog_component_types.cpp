/*
 * Tells the template system how to build the four level dialogs. Each reader works in two steps:
 * it first resolves the child paths it needs from the template's fields, then returns a function
 * that turns those handles into widgets of one created dialog and passes them to its Bind. The
 * registration at the end ties each reader to the type name that templates use.
 */
#include "game/ui/dialogs/level/level_dialog_component_types.h"

#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/kit/template_links.h"

namespace game {

namespace {

using namespace template_links;

// Paths start at the template root and must match it exactly, so renaming or moving a child in the
// template needs the same change here. The two halves, CharacterView and FinishView, are separate
// canvas groups.
Fields<FinishRegularDialog> ReadFinishRegular(ComponentFields& f) {
  auto characterView = f.RequireChild("CharacterView");
  auto title = f.RequireChild("CharacterView/TextTitle");
  auto items = f.RequireChild("CharacterView/CharacterItems");
  auto starsEffect = f.RequireChild("CharacterView/StarsEffect");
  auto shineAnimal = f.RequireChild("CharacterView/ShineAnimalEffect");
  auto percents = f.RequireChild("CharacterView/Percents");
  auto tap = f.RequireChild("CharacterView/TapContinue");
  auto blank = f.RequireChild("CharacterView/Blank");
  auto mark = f.RequireChild("CharacterView/MarkNewCharacter");
  auto starsEffectButton = f.RequireChild("CharacterView/StarsEffectButton");
  auto finishView = f.RequireChild("FinishView");
  auto shine = f.RequireChild("FinishView/Shine");
  auto star = f.RequireChild("FinishView/Star");
  auto smallStar = f.RequireChild("FinishView/SmallStar");
  auto textStars = f.RequireChild("FinishView/TextStars");
  auto textGetAds = f.RequireChild("FinishView/AdButton/TextGetAds");
  auto ad = f.RequireChild("FinishView/AdButton");
  auto go = f.RequireChild("FinishView/ContinueButton");
  auto exitFull = f.RequireChild("FinishView/ExitButtonWhenFull");
  auto exit = f.RequireChild("FinishView/ExitButton");
  // Captures the handles by value, because the function runs after this reader has returned and
  // its locals are gone.
  return [=](FinishRegularDialog& view, const NodeLinks& links) {
    FinishRegularDialog::Widgets w;
    w.CharacterView = Find<platform::gui::CanvasGroup>(links, characterView);
    w.TextTitle = Find<platform::gui::Label>(links, title);
    // Child order in the template is the character index: the third child becomes
    // CharacterItems[2], which SetCharacter(2) shows. Reordering the children changes which
    // character appears. The Fill image is stored rather than the item itself, so the view reaches
    // the item as the image's parent.
    for (auto* item : Children(links.Node(items).transform())) w.CharacterItems.push_back(ChildImage(*item, "Fill"));
    w.StarsEffect = &links.Node(starsEffect);
    w.ShineAnimalEffect = &links.Node(shineAnimal);
    w.Percents = Find<platform::gui::Label>(links, percents);
    w.TapContinue = Find<platform::gui::Label>(links, tap);
    w.Blank = Find<platform::gui::Button>(links, blank);
    w.MarkNewCharacter = &links.Node(mark);
    w.StarsEffectButton = &links.Node(starsEffectButton);
    w.FinishView = Find<platform::gui::CanvasGroup>(links, finishView);
    w.Shine = &links.Node(shine).transform();
    w.Star = &links.Node(star).transform();
    w.SmallStar = &links.Node(smallStar).transform();
    w.TextStars = Find<platform::gui::Label>(links, textStars);
    w.TextGetAds = Find<platform::gui::Label>(links, textGetAds);
    w.AdButton = Find<platform::gui::Button>(links, ad);
    // Read from the same node as AdButton: the button takes the taps, this component carries the
    // look, and the view switches both together.
    w.AdButtonLook = Find<UIAdButtonComponent>(links, ad);
    w.ContinueButton = Find<platform::gui::Button>(links, go);
    w.ExitButtonWhenFull = Find<platform::gui::Button>(links, exitFull);
    w.ExitButton = Find<platform::gui::Button>(links, exit);
    view.Bind(std::move(w));
  };
}

Fields<FinishStuffDialog> ReadFinishStuff(ComponentFields& f) {
  auto zone = f.RequireChild("Window/AnimationZone");
  auto shine = f.RequireChild("Window/AnimationZone/Shine");
  auto exit = f.RequireChild("Window/ExitButton");
  return [=](FinishStuffDialog& view, const NodeLinks& links) {
    // The shine is a child of the animation zone, so moving or scaling the zone carries the shine
    // with it.
    view.Bind(&links.Node(zone).transform(), &links.Node(shine).transform(), Find<platform::gui::Button>(links, exit));
  };
}

Fields<FailDialog> ReadFail(ComponentFields& f) {
  auto go = f.RequireChild("Window/ContinueButton");
  auto text = f.RequireChild("Window/ContinueButton/ContinueText");
  auto restart = f.RequireChild("Window/RestartButton");
  auto giveUp = f.RequireChild("Window/RestartButton/GiveUpBlock");
  auto giveUpFine = f.RequireChild("Window/RestartButton/GiveUpWithFineBlock");
  return [=](FailDialog& view, const NodeLinks& links) {
    FailDialog::Widgets w;
    w.ContinueText = Find<platform::gui::Label>(links, text);
    // Shares its node with ContinueButton but is driven separately, so the look can be off while
    // the button still takes taps.
    w.ContinueButtonLook = Find<UIAdButtonComponent>(links, go);
    w.GiveUpBlock = &links.Node(giveUp);
    w.GiveUpWithFineBlock = &links.Node(giveUpFine);
    w.ContinueButton = Find<platform::gui::Button>(links, go);
    w.RestartButton = Find<platform::gui::Button>(links, restart);
    view.Bind(std::move(w));
  };
}

Fields<FailStuffDialog> ReadFailStuff(ComponentFields& f) {
  auto ad = f.RequireChild("Window/AdButton");
  auto adText = f.RequireChild("Window/AdButton/AdText");
  auto exit = f.RequireChild("Window/ExitButton");
  return [=](FailStuffDialog& view, const NodeLinks& links) {
    // No look component is passed here, unlike in the other two ad dialogs; FailStuffDialog::Bind
    // fetches it from the ad button's own object.
    view.Bind(Find<platform::gui::Label>(links, adText), Find<platform::gui::Button>(links, ad),
              Find<platform::gui::Button>(links, exit));
  };
}

}  // namespace

// The strings are the "type" values written in templates, so changing one breaks the templates
// that name it. Call this before loading a template that uses these dialogs.
void RegisterLevelDialogComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<FinishRegularDialog>("FinishRegularDialog", ReadFinishRegular);
  registry.Register<FinishStuffDialog>("FinishStuffDialog", ReadFinishStuff);
  registry.Register<FailDialog>("FailDialog", ReadFail);
  registry.Register<FailStuffDialog>("FailStuffDialog", ReadFailStuff);
}

}  // namespace game
