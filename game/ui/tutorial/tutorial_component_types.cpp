/*
 * Registers the tutorial's component types and links the view to the nodes of its template. The
 * reader works in two steps: it first requires every child by path, then returns a function that
 * looks up the components for one view and binds them together.
 */
#include "game/ui/tutorial/tutorial_component_types.h"

#include "game/ui/kit/template_links.h"
#include "game/ui/tutorial/hint.h"
#include "game/ui/tutorial/regular_tutorial_view.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/rect_transform.h"

namespace game {

namespace {

using platform::gui::CanvasGroup;
using platform::gui::RectTransform;
using namespace template_links;

// Paths are relative and slash-separated, so "StepZoom/Palm/Left/Hand" lies three levels below
// StepZoom. Renaming or moving a node in the template needs the same change here.
Fields<RegularTutorialView> ReadRegularTutorialView(ComponentFields& f) {
  auto cat = f.RequireChild("CatHint");
  auto zoom = f.RequireChild("ZoomHint");
  auto timer = f.RequireChild("TimerHint");
  auto booster = f.RequireChild("BoosterHint");
  auto stepZoom = f.RequireChild("StepZoom");
  auto target = f.RequireChild("StepZoom/Target");
  auto palm = f.RequireChild("StepZoom/Palm");
  auto left = f.RequireChild("StepZoom/Palm/Left");
  auto right = f.RequireChild("StepZoom/Palm/Right");
  auto leftHand = f.RequireChild("StepZoom/Palm/Left/Hand");
  auto rightHand = f.RequireChild("StepZoom/Palm/Right/Hand");
  auto place0 = f.RequireChild("StepZoom/Palm/Place0");
  auto place1 = f.RequireChild("StepZoom/Palm/Place1");
  // Captures by value because the function outlives this call and its locals. The view and its
  // links come in as arguments, so nothing captured belongs to a particular view.
  return [=](RegularTutorialView& view, const NodeLinks& links) {
    RegularTutorialView::Parts parts;
    parts.catHint = Find<Hint>(links, cat);
    parts.zoomHint = Find<Hint>(links, zoom);
    parts.timerHint = Find<Hint>(links, timer);
    parts.boosterHint = Find<Hint>(links, booster);
    parts.stepZoomCanvasGroup = Find<CanvasGroup>(links, stepZoom);
    parts.leftCanvasGroup = Find<CanvasGroup>(links, left);
    parts.rightCanvasGroup = Find<CanvasGroup>(links, right);
    parts.place0CanvasGroup = Find<CanvasGroup>(links, place0);
    parts.place1CanvasGroup = Find<CanvasGroup>(links, place1);
    parts.leftHand = Find<RectTransform>(links, leftHand);
    parts.rightHand = Find<RectTransform>(links, rightHand);
    parts.target = Find<RectTransform>(links, target);
    parts.palm = Find<RectTransform>(links, palm);
    view.Bind(parts);
  };
}

}  // namespace

void RegisterTutorialComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<RegularTutorialView>("RegularTutorialView", ReadRegularTutorialView);
  // Registered without a reader, unlike the view above.
  registry.Register<Hint>("Hint");
}

}  // namespace game
