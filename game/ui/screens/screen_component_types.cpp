/*
 * Teaches the component registry how to build the game screen's components from a template. The
 * work has two stages: a Read function names the child nodes its component needs and gets a handle
 * for each, then returns a function that turns those handles into live nodes through NodeLinks and
 * passes them to the component's Bind. RegisterScreenComponentTypes at the end ties each type name
 * to its reader. A new component needs both a reader and a registration, and a renamed child has
 * to be changed in the template and in the reader's path together.
 */
#include "game/ui/screens/screen_component_types.h"

#include <type_traits>
#include <vector>

#include "game/ui/hud/booster_hud.h"
#include "game/ui/hud/projector_booster_hud.h"
#include "game/ui/hud/ui_view_hud.h"
#include "game/ui/kit/template_links.h"
#include "game/ui/kit/ui_button_component.h"
#include "game/ui/l10n/localize_string.h"
#include "game/ui/screens/game_screen.h"
#include "game/ui/screens/goal_ui.h"
#include "game/ui/screens/level_hud.h"
#include "game/ui/screens/stuff_hud.h"
#include "game/ui/screens/ui_stuff_lives.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/scene/game_object.h"

namespace game {

namespace {

using platform::gui::Image;
using platform::gui::Label;
using namespace template_links;

// The handles are captured by copy, as in the other readers, because the returned function is used
// after this one has ended and its locals are gone. Paths start at the component's own node, so
// "Content/ContentRegular" is a grandchild of the screen.
Fields<GameScreen> ReadGameScreen(ComponentFields& f) {
  auto content = f.RequireChild("Content");
  auto vfx = f.RequireChild("VFXRoot");
  auto regular = f.RequireChild("Content/ContentRegular");
  auto stuff = f.RequireChild("Content/ContentStuff");
  return [=](GameScreen& screen, const NodeLinks& links) {
    // Two kinds of lookup are mixed here: Find fetches a component sitting on the node, while
    // links.Node gives the node itself, enough for the effects root, of which just the transform
    // is wanted.
    screen.Bind(Find<platform::gui::CanvasGroup>(links, content), &links.Node(vfx).transform(),
                Find<ContentRegular>(links, regular), Find<ContentStuff>(links, stuff));
  };
}

Fields<ContentRegular> ReadContentRegular(ComponentFields& f) {
  auto pause = f.RequireChild("Pause");
  auto progress = f.RequireChild("LevelProgress");
  auto timer = f.RequireChild("LevelTimer");
  auto addTime = f.RequireChild("AddTimeBooster");
  auto helpFind = f.RequireChild("HelpFindBooster");
  auto projector = f.RequireChild("ProjectorBooster");
  return [=](ContentRegular& content, const NodeLinks& links) {
    content.Bind(Find<UIButtonComponent>(links, pause), Find<LevelProgressHUD>(links, progress),
                 Find<LevelTimerHUD>(links, timer));
    // The boosters arrive through a second call, so the content has its button, progress and timer
    // before them.
    content.BindBoosters(Find<AddTimeBoosterHUD>(links, addTime), Find<HelpFindBoosterHUD>(links, helpFind),
                         Find<ProjectorBoosterHUD>(links, projector));
  };
}

Fields<ContentStuff> ReadContentStuff(ComponentFields& f) {
  auto pause = f.RequireChild("Pause");
  auto home = f.RequireChild("Home");
  auto lives = f.RequireChild("StuffLives");
  // The goals' parent is the inner "grid" node, not "GoalsHUD" itself, and it is passed as a
  // transform without asking for a component.
  auto grid = f.RequireChild("GoalsHUD/grid");
  auto helpFind = f.RequireChild("HelpFindBooster");
  return [=](ContentStuff& content, const NodeLinks& links) {
    content.Bind(Find<UIButtonComponent>(links, pause), Find<UIButtonComponent>(links, home),
                 Find<UIStuffLives>(links, lives), &links.Node(grid).transform());
    content.BindBoosters(Find<HelpFindBoosterHUD>(links, helpFind));
  };
}

Fields<UIStuffLives> ReadStuffLives(ComponentFields& f) {
  auto content = f.RequireChild("Content");
  auto pawnPoint = f.RequireChild("PawnPoint");
  auto pawnRoot = f.RequireChild("PawnRoot");
  auto pawn = f.RequireChild("PawnRoot/Pawn");
  auto pawnItem = f.RequireChild("PawnRoot/PawnItem");
  return [=](UIStuffLives& lives, const NodeLinks& links) {
    auto& hearts = links.Node(content).transform();
    std::vector<UILife*> row;
    // One entry is added per child, in child order, so a heart's index in the row equals its
    // position under "Content". The hearts are not named in the template paths, and their number
    // follows from the children.
    for (auto* child : Children(hearts)) row.push_back(child->gameObject().GetComponent<UILife>());
    // The designated initialisers must keep the order in which the struct declares its members, or
    // the call does not compile.
    lives.Bind({.content = &hearts,
                .pawnRoot = &links.Node(pawnRoot).transform(),
                .pawn = &links.Node(pawn).transform(),
                .pawnPoint = &links.Node(pawnPoint).transform(),
                .pawnItem = Find<Image>(links, pawnItem)},
               std::move(row));
  };
}

Fields<LevelTimerHUD> ReadTimer(ComponentFields& f) {
  auto redZone = f.RequireChild("RedZone");
  auto time = f.RequireChild("Time");
  auto clock = f.RequireChild("Clock");
  return [=](LevelTimerHUD& timer, const NodeLinks& links) {
    // The child names differ from the parameters they fill: "RedZone" becomes the shadow that
    // glows and flashes, and "Clock" the icon that is tinted along with the figures.
    timer.Bind(Find<Image>(links, redZone), Find<Label>(links, time), Find<Image>(links, clock));
  };
}

Fields<LevelProgressHUD> ReadProgress(ComponentFields& f) {
  auto icon = f.RequireChild("Icon");
  // The image inside the bar is taken, since that is the one whose fill amount SetLevelProgress
  // changes; "Bar" around it is left alone.
  auto fill = f.RequireChild("Bar/Fill");
  auto count = f.RequireChild("Count");
  return [=](LevelProgressHUD& progress, const NodeLinks& links) {
    progress.Bind(Find<Image>(links, icon), Find<Image>(links, fill), Find<Label>(links, count));
  };
}

Fields<GoalStepUI> ReadGoalStep(ComponentFields& f) {
  auto stepCount = f.RequireChild("StepCount");
  auto fill = f.RequireChild("Bar/Fill");
  auto icon = f.RequireChild("Icon");
  auto text = f.RequireChild("Text");
  auto count = f.RequireChild("Count");
  return [=](GoalStepUI& step, const NodeLinks& links) {
    // Three of the arguments are labels, so the compiler would not notice if two were swapped: the
    // step count comes first, then the text and the count at the end.
    step.Bind(Find<Label>(links, stepCount), Find<Image>(links, fill), &links.Node(icon).transform(),
              Find<Label>(links, text), Find<Label>(links, count));
  };
}

Fields<GoalBarUI> ReadGoalBar(ComponentFields& f) {
  auto text = f.RequireChild("Text");
  auto count = f.RequireChild("Count");
  auto icon = f.RequireChild("Icon");
  auto fill = f.RequireChild("Bar/Fill");
  return [=](GoalBarUI& bar, const NodeLinks& links) {
    // The order differs from that of GoalStepUI: here text and count lead and the fill image comes
    // last.
    bar.Bind(Find<Label>(links, text), Find<Label>(links, count), &links.Node(icon).transform(),
             Find<Image>(links, fill));
  };
}

// A goal icon's pieces: "Background" and "Frame" images and the "Check" tick; the silhouette's
// preview goes under "Icon", the text kind writes to "Text".
template <typename T>
Fields<T> ReadGoalIcon(ComponentFields& f) {
  auto frame = f.RequireChild("Frame");
  auto background = f.RequireChild("Background");
  auto check = f.RequireChild("Check");
  // The fourth child depends on the type: GoalTextUI asks for "Text" and any other T for "Icon",
  // so a template needs to hold just the one that its kind uses.
  auto extra = f.RequireChild(std::is_same_v<T, GoalTextUI> ? "Text" : "Icon");
  return [=](T& goal, const NodeLinks& links) {
    goal.Bind(Find<Image>(links, frame), Find<Image>(links, background), &links.Node(check));
    // The branch not taken is discarded at compile time, so T has to offer just one of BindText
    // and BindIcon. With a plain if, both calls would have to compile for each type.
    if constexpr (std::is_same_v<T, GoalTextUI>) {
      goal.BindText(Find<Label>(links, extra));
    } else {
      goal.BindIcon(&links.Node(extra).transform());
    }
  };
}

// Shared by the booster types: T needs a Bind with these six arguments and a gameObject() to look
// on.
template <typename T>
Fields<T> ReadBooster(ComponentFields& f) {
  auto icon = f.RequireChild("Icon");
  auto counter = f.RequireChild("Counter");
  auto countText = f.RequireChild("Counter/CountText");
  auto countIcon = f.RequireChild("Counter/CountIcon");
  return [=](T& booster, const NodeLinks& links) {
    auto& root = booster.gameObject();
    // The button and the first image sit on the booster's own object, so they come from the root
    // and not from a child link. The word template is required because the type of root depends on
    // T.
    booster.Bind(root.template GetComponent<UIButtonComponent>(), root.template GetComponent<Image>(),
                 Find<Image>(links, icon), Find<Image>(links, counter), Find<Label>(links, countText),
                 &links.Node(countIcon));
  };
}

// Extends the common booster reader instead of repeating its paths: the children of both are read
// here, and the returned function carries the common one inside it.
Fields<ProjectorBoosterHUD> ReadProjectorBooster(ComponentFields& f) {
  auto readButton = ReadBooster<ProjectorBoosterHUD>(f);
  // "Counter" is read a second time because it is used in two roles: ReadBooster looks for an
  // Image on it, and BindTimer takes its CanvasGroup. The node therefore carries both components.
  auto counter = f.RequireChild("Counter");
  auto timer = f.RequireChild("Timer");
  auto timerText = f.RequireChild("Timer/TimerText");
  auto timerFill = f.RequireChild("Timer/TimerFill");
  return [=](ProjectorBoosterHUD& booster, const NodeLinks& links) {
    // The common pieces are bound first, so the icon and counter are in place by the time
    // BindTimer is called.
    readButton(booster, links);
    booster.BindTimer(Find<platform::gui::CanvasGroup>(links, counter), Find<platform::gui::CanvasGroup>(links, timer),
                      Find<Label>(links, timerText), Find<Image>(links, timerFill));
  };
}

}  // namespace

// The string is the key a type is registered under and the reader is the function called for it.
// Small readers are written in place, larger ones stand above.
void RegisterScreenComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<GameScreen>("GameScreen", ReadGameScreen);
  registry.Register<ContentRegular>("ContentRegular", ReadContentRegular);
  registry.Register<ContentStuff>("ContentStuff", ReadContentStuff);
  registry.Register<LevelTimerHUD>("LevelTimerHUD", ReadTimer);
  registry.Register<LevelProgressHUD>("LevelProgressHUD", ReadProgress);
  registry.Register<UIStuffLives>("UIStuffLives", ReadStuffLives);
  // The stated return type turns the inner lambda into a Fields<UILife>; without it the outer
  // lambda would return the bare closure type.
  registry.Register<UILife>("UILife", [](ComponentFields& f) -> Fields<UILife> {
    auto icon = f.RequireChild("Icon");
    return [=](UILife& life, const NodeLinks& links) { life.Bind(Find<Image>(links, icon)); };
  });
  registry.Register<GoalStepUI>("GoalStepUI", ReadGoalStep);
  registry.Register<UIViewHUD>("UIViewHUD", [](ComponentFields& f) -> Fields<UIViewHUD> {
    auto destination = f.Read<platform::Vector2>("DestinationOut");
    return [=](UIViewHUD& element, const NodeLinks&) {
      // The field may be left out; the element then keeps the DestinationOut it was constructed
      // with.
      if (destination) element.DestinationOut = *destination;
    };
  });
  // The template is instantiated per booster type, so this one and the next differ in the
  // component they bind and not in the children they read.
  registry.Register<AddTimeBoosterHUD>("AddTimeBoosterHUD", ReadBooster<AddTimeBoosterHUD>);
  registry.Register<HelpFindBoosterHUD>("HelpFindBoosterHUD", ReadBooster<HelpFindBoosterHUD>);
  registry.Register<ProjectorBoosterHUD>("ProjectorBoosterHUD", ReadProjectorBooster);
  registry.Register<GoalBarUI>("GoalBarUI", ReadGoalBar);
  registry.Register<GoalSilhouetteUI>("GoalSilhouetteUI", ReadGoalIcon<GoalSilhouetteUI>);
  registry.Register<GoalTextUI>("GoalTextUI", ReadGoalIcon<GoalTextUI>);
  // Reads nothing up front, because the number of icons is not fixed: they are gathered from the
  // direct children when the pack is bound.
  registry.Register<GoalPackUI>("GoalPackUI", [](ComponentFields&) -> Fields<GoalPackUI> {
    return [](GoalPackUI& pack, const NodeLinks&) {
      std::vector<GoalUI*> icons;
      for (auto* child : Children(pack.transform())) {
        // Children without a GoalUI, such as plain decoration, are left out, so an icon's index
        // counts goals and not children: with goal, divider, goal the second goal gets index 1. A
        // pack without goals binds an empty list.
        if (auto* icon = child->gameObject().GetComponent<GoalUI>()) icons.push_back(icon);
      }
      pack.Bind(std::move(icons));
    };
  });
}

}  // namespace game
