/*
 * Maps component names used in templates to the menu's view types, and tells how each is wired to
 * its nodes. Wiring has two phases: a reader takes values and child handles from the component's
 * fields, then returns a function that receives a component and its NodeLinks and binds the real
 * nodes. The returned functions capture by value, since they run after the reader's locals are
 * gone. RegisterMenuComponentTypes ties the names to the readers.
 */
#include "game/ui/menu/menu_component_types.h"

#include "game/ui/hud/hud_canvas.h"
#include "game/ui/hud/ui_lives.h"
#include "game/ui/kit/template_links.h"
#include "game/ui/menu/menu_screen.h"
#include "game/ui/menu/ui_tab_button.h"
#include "game/ui/tabs/market/market_tab_view_model.h"
#include "game/ui/tabs/regular/splash_dialog.h"
#include "game/ui/tabs/regular/ui_polaroid.h"
#include "game/ui/tabs/regular/ui_regular_progression.h"
#include "game/ui/tabs/regular/ui_regular_tab.h"
#include "game/ui/tabs/stuff/stuff_tab_view_model.h"
#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace game {

namespace {

using namespace template_links;

// The plain values are optional and get defaults at binding time, while the nodes named by
// RequireChild are expected at fixed paths below the button.
Fields<UITabButton> ReadTabButton(ComponentFields& f) {
  auto isLocked = f.Read<bool>("isLocked");
  auto isActive = f.Read<bool>("isActive");
  auto backgroundActive = f.Read<std::string>("BackgroundActive");
  auto backgroundInactive = f.Read<std::string>("BackgroundInactive");
  auto activeSize = f.Read<platform::Vector2>("activeSize");
  auto pasiveSize = f.Read<platform::Vector2>("pasiveSize");
  auto iconActiveSize = f.Read<platform::Vector2>("icon_activeSize");
  auto iconPasiveSize = f.Read<platform::Vector2>("icon_pasiveSize");
  // The one optional node: it comes from a reference field instead of a fixed child path, so a
  // template may leave it out.
  auto alert = f.ReadReference("Alert");
  auto background = f.RequireChild("Background");
  auto icon = f.RequireChild("Icon");
  auto iconEnable = f.RequireChild("Icon/IconEnable");
  auto iconDisable = f.RequireChild("Icon/IconDisable");
  auto text = f.RequireChild("Text");
  auto locker = f.RequireChild("Locker");
  return [=](UITabButton& button, const NodeLinks& links) {
    // Absent flags mean unlocked and active: a template that gives only isLocked as true ends in
    // SetEditorState(true, true).
    button.SetEditorState(isLocked.value_or(false), isActive.value_or(true));
    button.SetBackgrounds(backgroundActive.value_or(""), backgroundInactive.value_or(""));
    // Each size falls back by itself, so a template with only activeSize keeps that value and
    // pairs it with kPasiveSize.
    button.SetSizes(activeSize.value_or(UITabButton::kActiveSize), pasiveSize.value_or(UITabButton::kPasiveSize));
    button.SetIconSizes(iconActiveSize.value_or(UITabButton::kIconActiveSize),
                        iconPasiveSize.value_or(UITabButton::kIconPasiveSize));
    // The alert handle is tested before it is dereferenced, because reading an empty optional is
    // undefined; the button then gets a null transform.
    button.Bind(Find<platform::gui::Image>(links, background), Find<platform::gui::RectTransform>(links, icon),
                Find<platform::gui::Image>(links, iconEnable), Find<platform::gui::Image>(links, iconDisable),
                Find<platform::gui::Label>(links, text), &links.Node(locker),
                alert ? &links.Node(*alert).transform() : nullptr);
  };
}

// Background and PatternPawn are bound as Image components, but PatternWood as a whole node and
// TabsRoot as a transform, so only the first two are looked up by component type.
Fields<MenuScreen> ReadMenuScreen(ComponentFields& f) {
  auto background = f.RequireChild("Background");
  auto pawn = f.RequireChild("PatternPawn");
  auto wood = f.RequireChild("PatternWood");
  auto tabsRoot = f.RequireChild("TabsRoot");
  return [=](MenuScreen& screen, const NodeLinks& links) {
    screen.Bind(Find<platform::gui::Image>(links, background), Find<platform::gui::Image>(links, pawn),
                &links.Node(wood), &links.Node(tabsRoot).transform());
  };
}

Fields<HUDCanvas> ReadHUDCanvas(ComponentFields& f) {
  auto lives = f.RequireChild("Lives");
  // Paths start at the component's own node and use slashes for depth, so moving StarsCount out of
  // StarsPill in the template means changing this string too.
  auto stars = f.RequireChild("StarsPill/StarsCount");
  auto settings = f.RequireChild("SettingsButton");
  return [=](HUDCanvas& hud, const NodeLinks& links) {
    hud.Bind(Find<UILives>(links, lives), Find<platform::gui::Label>(links, stars), Find<UIButtonComponent>(links, settings));
  };
}

Fields<UILives> ReadLives(ComponentFields& f) {
  auto heart = f.RequireChild("Heart");
  auto infinity = f.RequireChild("HeartInfinity");
  auto plus = f.RequireChild("Plus");
  auto count = f.RequireChild("LivesCount");
  auto all = f.RequireChild("LivesAll");
  auto timer = f.RequireChild("Timer");
  auto button = f.RequireChild("LivesButton");
  return [=](UILives& lives, const NodeLinks& links) {
    // The braces fill the links by position: three nodes, three labels, then the button. Swapping
    // two of the same type still compiles, so keep this order in step with the struct that Bind
    // takes.
    lives.Bind({&links.Node(heart), &links.Node(infinity), &links.Node(plus), Find<platform::gui::Label>(links, count),
                Find<platform::gui::Label>(links, all), Find<platform::gui::Label>(links, timer),
                Find<UIButtonComponent>(links, button)});
  };
}

Fields<UIRegularTab> ReadRegularTab(ComponentFields& f) {
  auto play = f.RequireChild("PlayButton");
  // The level label sits under the play button in the template, yet it is bound separately so the
  // tab can reach it directly.
  auto lvlText = f.RequireChild("PlayButton/LvlText");
  auto polaroid = f.RequireChild("Polaroid");
  auto progression = f.RequireChild("Progression");
  auto offers = f.RequireChild("OfferContent");
  return [=](UIRegularTab& tab, const NodeLinks& links) {
    tab.Bind({Find<UIButtonComponent>(links, play), Find<platform::gui::Label>(links, lvlText),
              Find<UIPolaroid>(links, polaroid), Find<UIRegularProgression>(links, progression),
              &links.Node(offers).transform()});
  };
}

// Unlike the other readers here, this one does not fix the number of parts: the template's
// children under Window/Characters decide how many character items there are.
Fields<UIRegularProgression> ReadRegularProgression(ComponentFields& f) {
  auto characters = f.RequireChild("Window/Characters");
  auto percents = f.RequireChild("Window/Percents");
  auto hint = f.RequireChild("Window/Hint");
  auto button = f.RequireChild("Window/Button");
  return [=](UIRegularProgression& panel, const NodeLinks& links) {
    // Built inside the returned function because the children are reached through that call's
    // links; each call fills a fresh list and moves it into the panel.
    std::vector<UIRegularProgression::CharacterItem> items;
    for (auto* item : Children(links.Node(characters).transform())) {
      // Items follow the order of the children, so reordering them in the template reorders the
      // list. Each pairs the child's object with the image found under the name "Fill"; three
      // children give three items.
      items.push_back({&item->gameObject(), ChildImage(*item, "Fill")});
    }
    panel.Bind(std::move(items), Find<platform::gui::Label>(links, percents), &links.Node(hint).transform(),
               Find<UIButtonComponent>(links, button));
  };
}

Fields<UIPolaroid> ReadPolaroid(ComponentFields& f) {
  auto image = f.RequireChild("Room/Image");
  auto grey = f.RequireChild("Room/ImageGrey");
  auto shine = f.RequireChild("Room/Shine");
  auto bar = f.RequireChild("Room/Bar");
  auto barCount = f.RequireChild("Room/BarCount");
  auto icon = f.RequireChild("IconStuff");
  auto stuffShine = f.RequireChild("IconStuff/StuffShine");
  auto room = f.RequireChild("Room");
  auto inDevelop = f.RequireChild("InDevelop");
  return [=](UIPolaroid& polaroid, const NodeLinks& links) {
    // Filled by position as well: four images, the count label, the icon's transform, then three
    // nodes. IconStuff is passed as a transform while StuffShine below it is passed as a node.
    polaroid.Bind({Find<platform::gui::Image>(links, image), Find<platform::gui::Image>(links, grey),
                   Find<platform::gui::Image>(links, shine), Find<platform::gui::Image>(links, bar),
                   Find<platform::gui::Label>(links, barCount), &links.Node(icon).transform(), &links.Node(stuffShine),
                   &links.Node(room), &links.Node(inDevelop)});
  };
}

Fields<SplashDialog> ReadSplashDialog(ComponentFields& f) {
  // The group and the Background inside it are bound apart, one as a CanvasGroup and the other as
  // an Image.
  auto group = f.RequireChild("Window/BackgroundGroup");
  auto background = f.RequireChild("Window/BackgroundGroup/Background");
  auto up = f.RequireChild("Window/BlickUp");
  auto down = f.RequireChild("Window/BlickDown");
  auto above = f.RequireChild("Window/Above");
  return [=](SplashDialog& splash, const NodeLinks& links) {
    splash.Bind({Find<platform::gui::CanvasGroup>(links, group), Find<platform::gui::Image>(links, background),
                 Find<platform::gui::Image>(links, up), Find<platform::gui::Image>(links, down),
                 Find<platform::gui::Image>(links, above)});
  };
}

Fields<UIMarketTab> ReadMarketTab(ComponentFields& f) {
  auto content = f.RequireChild("Panel/Viewport/Content");
  // The tab needs just the scroll content's transform, so it has a single setter call in place of
  // a Bind with many links.
  return [=](UIMarketTab& tab, const NodeLinks& links) { tab.SetContent(&links.Node(content).transform()); };
}

}  // namespace

// The strings are the names templates refer to, so renaming one here breaks the templates that use
// it, even if the C++ type keeps its name.
void RegisterMenuComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<UITabButton>("UITabButton", ReadTabButton);
  registry.Register<MenuScreen>("MenuScreen", ReadMenuScreen);
  registry.Register<HUDCanvas>("HUDCanvas", ReadHUDCanvas);
  registry.Register<UILives>("UILives", ReadLives);
  registry.Register<UIRegularTab>("UIRegularTab", ReadRegularTab);
  registry.Register<UIRegularProgression>("UIRegularProgression", ReadRegularProgression);
  registry.Register<UIPolaroid>("UIPolaroid", ReadPolaroid);
  registry.Register<SplashDialog>("SplashDialog", ReadSplashDialog);
  registry.Register<UIMarketTab>("UIMarketTab", ReadMarketTab);
  // Registered without a reader, so no fields or child nodes are wired for it here.
  registry.Register<UIStuffTab>("UIStuffTab");
}

}  // namespace game
