/*
 * Turns the fields of a template's canvas component entries into settings on gui components. The
 * work has two stages: a reader function pulls the fields out of ComponentFields and checks them,
 * then returns a closure that holds the values as optionals; applied to a component, the closure
 * passes the present values to its setters. Bad input is therefore reported through FailAt while
 * the field names are still at hand, and the closures do no checking of their own. The
 * registration function at the end ties the type names used in templates to these readers.
 */
#include "platform/content/gui_component_types.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/gui/button.h"
#include "platform/gui/canvas.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/canvas_scaler.h"
#include "platform/gui/content_size_fitter.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/gui/layout_group.h"
#include "platform/gui/rect_clip.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/scroll_rect.h"

namespace platform::content {

namespace {

using scene::ComponentFields;
using scene::Fields;
using scene::NodeLinks;

// Absent fields stay as empty optionals, which the closure skips, so a template that gives just
// sizeDelta leaves the anchors, pivot and position as the component had them. The closure captures
// the optionals by value and not the ComponentFields reference, so it doesn't depend on f living
// on after the reader returns.
Fields<gui::RectTransform> ReadRect(ComponentFields& f) {
  auto anchorMin = f.Read<Vector2>("anchorMin");
  auto anchorMax = f.Read<Vector2>("anchorMax");
  auto pivot = f.Read<Vector2>("pivot");
  auto anchoredPosition = f.Read<Vector2>("anchoredPosition");
  auto sizeDelta = f.Read<Vector2>("sizeDelta");
  return [=](gui::RectTransform& rect, const NodeLinks&) {
    if (anchorMin) rect.SetAnchorMin(*anchorMin);
    if (anchorMax) rect.SetAnchorMax(*anchorMax);
    if (pivot) rect.SetPivot(*pivot);
    if (anchoredPosition) rect.SetAnchoredPosition(*anchoredPosition);
    if (sizeDelta) rect.SetSizeDelta(*sizeDelta);
  };
}

// Border and fillOrigin are checked here, before the closure exists, because the closure has no
// ComponentFields to report a bad value through. The other numbers, fillAmount included, are
// handed to the image as read.
Fields<gui::Image> ReadImage(ComponentFields& f) {
  auto color = f.Read<Color>("color");
  auto sprite = f.Read<std::string>("sprite");
  auto raycastTarget = f.Read<bool>("raycastTarget");
  // "type" already names the component in an entry, so the image's own type takes this name.
  auto type = f.ReadEnum<gui::ImageType>(
      "imageType", {{"Simple", gui::ImageType::Simple}, {"Sliced", gui::ImageType::Sliced}, {"Filled", gui::ImageType::Filled}});
  // Stays empty when the template has no border, which keeps the image's own border; an explicit
  // [0, 0, 0, 0] is a value and does overwrite it.
  std::optional<gui::ImageBorder> border;
  if (auto values = f.Read<std::vector<float>>("border")) {
    // The count must be checked before the indexing below, which relies on exactly four elements.
    if (values->size() != 4) f.FailAt("border", "expected [left, bottom, right, top]");
    // Zero is a valid width, so [8, 0, 8, 0] passes while [8, 0, 8, -1] is refused.
    for (float v : *values) {
      if (v < 0.0f) f.FailAt("border", "widths must not be negative");
    }
    // The order is left, bottom, right, top, which differs from layout padding: [1, 2, 3, 4] means
    // bottom 2 here but right 2 in ReadPadding.
    border = gui::ImageBorder{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
  }
  // Must be read before fillOrigin, whose valid range depends on it.
  auto fillMethod = f.ReadEnum<gui::FillMethod>("fillMethod", {{"Horizontal", gui::FillMethod::Horizontal},
                                                               {"Vertical", gui::FillMethod::Vertical},
                                                               {"Radial360", gui::FillMethod::Radial360}});
  auto fillOrigin = f.Read<int32_t>("fillOrigin");
  if (fillOrigin) {
    // Radial360 accepts origins 0 to 3, the other two methods 0 to 1. An absent fillMethod is an
    // empty optional, which compares unequal to Radial360, so it gets the narrow range too:
    // fillOrigin 2 passes with "Radial360" but fails with "Vertical" or with no fillMethod in the
    // entry.
    const int last = fillMethod == gui::FillMethod::Radial360 ? 3 : 1;
    if (*fillOrigin < 0 || *fillOrigin > last) f.FailAt("fillOrigin", "outside 0.." + std::to_string(last) + " for the fill method");
  }
  auto fillAmount = f.Read<float>("fillAmount");
  auto fillClockwise = f.Read<bool>("fillClockwise");
  auto preserveAspect = f.Read<bool>("preserveAspect");
  auto spriteSize = f.Read<Vector2>("spriteSize");
  return [=](gui::Image& image, const NodeLinks&) {
    if (color) image.SetColor(*color);
    if (sprite) image.SetSprite(*sprite);
    if (raycastTarget) image.SetRaycastTarget(*raycastTarget);
    if (type) image.SetType(*type);
    if (border) image.SetBorder(*border);
    // The method decides which origins are valid, so it goes first.
    if (fillMethod) image.SetFillMethod(*fillMethod);
    if (fillOrigin) image.SetFillOrigin(*fillOrigin);
    if (fillAmount) image.SetFillAmount(*fillAmount);
    if (fillClockwise) image.SetFillClockwise(*fillClockwise);
    if (preserveAspect) image.SetPreserveAspect(*preserveAspect);
    if (spriteSize) image.SetSpriteSize(*spriteSize);
  };
}

// Lets one alignment name carry both axes, so a single ReadEnum lookup yields the pair and the
// closure splits it again over the label's two setters.
struct TextPlacement {
  gui::TextAlignment horizontal;
  gui::VerticalAlignment vertical;
};

using gui::TextAlignment;
using gui::VerticalAlignment;

// Reads the text fields and the best-fit limits. The limits are checked in two places: what the
// template alone can decide is checked here, and a limit that has to be weighed against the
// label's current one is settled in the closure.
Fields<gui::Label> ReadLabel(ComponentFields& f) {
  auto text = f.Read<std::string>("text");
  auto fontSize = f.Read<float>("fontSize");
  auto color = f.Read<Color>("color");
  // The three plain names keep the vertical middle; the others name both parts.
  auto alignment = f.ReadEnum<TextPlacement>("alignment", {
    {"Left", {TextAlignment::Left, VerticalAlignment::Middle}},
    {"Center", {TextAlignment::Center, VerticalAlignment::Middle}},
    {"Right", {TextAlignment::Right, VerticalAlignment::Middle}},
    {"UpperLeft", {TextAlignment::Left, VerticalAlignment::Top}},
    {"UpperCenter", {TextAlignment::Center, VerticalAlignment::Top}},
    {"UpperRight", {TextAlignment::Right, VerticalAlignment::Top}},
    {"MiddleLeft", {TextAlignment::Left, VerticalAlignment::Middle}},
    {"MiddleCenter", {TextAlignment::Center, VerticalAlignment::Middle}},
    {"MiddleRight", {TextAlignment::Right, VerticalAlignment::Middle}},
    {"LowerLeft", {TextAlignment::Left, VerticalAlignment::Bottom}},
    {"LowerCenter", {TextAlignment::Center, VerticalAlignment::Bottom}},
    {"LowerRight", {TextAlignment::Right, VerticalAlignment::Bottom}},
  });
  auto bold = f.Read<bool>("bold");
  auto raycastTarget = f.Read<bool>("raycastTarget");
  auto richText = f.Read<bool>("richText");
  auto bestFit = f.Read<bool>("bestFit");
  auto minSize = f.Read<float>("minSize");
  auto maxSize = f.Read<float>("maxSize");
  // Applies with or without bestFit in the entry, so a minSize of 0.5 is refused even where best
  // fit is off.
  if (minSize && *minSize < 1.0f) f.FailAt("minSize", "must be at least 1");
  // Compares the limits just when the template gives both; equal values are allowed. With one of
  // them absent there is nothing to compare yet, as the label's own value isn't known until the
  // closure runs.
  if (minSize && maxSize && *minSize > *maxSize) f.FailAt("maxSize", "must not be below minSize");
  return [=](gui::Label& label, const NodeLinks&) {
    if (text) label.SetText(*text);
    if (fontSize) label.SetFontSize(*fontSize);
    if (color) label.SetColor(*color);
    // Both setters run together, so "Left" also moves a label that was at the top back to the
    // middle.
    if (alignment) {
      label.SetAlignment(alignment->horizontal);
      label.SetVerticalAlignment(alignment->vertical);
    }
    if (bold) label.SetBold(*bold);
    if (raycastTarget) label.SetRaycastTarget(*raycastTarget);
    if (richText) label.SetRichText(*richText);
    // SetBestFit takes the switch and both limits in one call, so one given field is enough to
    // need it and the missing ones are filled in from the label. A lone minSize changes the limit
    // without turning best fit on.
    if (bestFit || minSize || maxSize) {
      const float low = minSize.value_or(label.MinSize());
      // Keeps the range from turning inside out when one limit comes from the template and the
      // other from the label. With minSize 40 and a label maximum of 30, low is 40 and high is
      // raised to 40. With maxSize 8 and a label minimum of 10, the minimum wins and both end up
      // 10.
      const float high = std::max(low, maxSize.value_or(label.MaxSize()));
      label.SetBestFit(bestFit.value_or(label.BestFit()), low, high);
    }
  };
}

// No range is checked at this point; alpha goes to SetAlpha exactly as the template gives it.
Fields<gui::CanvasGroup> ReadCanvasGroup(ComponentFields& f) {
  auto alpha = f.Read<float>("alpha");
  auto interactable = f.Read<bool>("interactable");
  auto blocksRaycasts = f.Read<bool>("blocksRaycasts");
  return [=](gui::CanvasGroup& group, const NodeLinks&) {
    if (alpha) group.SetAlpha(*alpha);
    if (interactable) group.SetInteractable(*interactable);
    if (blocksRaycasts) group.SetBlocksRaycasts(*blocksRaycasts);
  };
}

// The three fields are independent here: planeDistance is passed on whichever renderMode is given,
// or when none is.
Fields<gui::Canvas> ReadCanvas(ComponentFields& f) {
  auto sortingOrder = f.Read<int32_t>("sortingOrder");
  auto renderMode = f.ReadEnum<gui::CanvasRenderMode>(
      "renderMode", {{"CameraSpace", gui::CanvasRenderMode::CameraSpace}, {"WorldSpace", gui::CanvasRenderMode::WorldSpace}});
  auto planeDistance = f.Read<float>("planeDistance");
  return [=](gui::Canvas& canvas, const NodeLinks&) {
    if (sortingOrder) canvas.SetSortingOrder(*sortingOrder);
    if (renderMode) canvas.SetRenderMode(*renderMode);
    if (planeDistance) canvas.SetPlaneDistance(*planeDistance);
  };
}

Fields<gui::CanvasScaler> ReadCanvasScaler(ComponentFields& f) {
  auto reference = f.Read<Vector2>("referenceResolution");
  // One bad side is enough to refuse the value, so [1920, 0] fails just like [-1, -1]. The leading
  // test guards the dereference when the field is absent.
  if (reference && (reference->x <= 0.0f || reference->y <= 0.0f)) {
    f.FailAt("referenceResolution", "both sides must be positive");
  }
  auto match = f.Read<float>("matchWidthOrHeight");
  return [=](gui::CanvasScaler& scaler, const NodeLinks&) {
    if (reference) scaler.SetReferenceResolution(*reference);
    if (match) scaler.SetMatchWidthOrHeight(*match);
  };
}

Fields<gui::Button> ReadButton(ComponentFields& f) {
  auto interactable = f.Read<bool>("interactable");
  return [=](gui::Button& button, const NodeLinks&) {
    if (interactable) button.SetInteractable(*interactable);
  };
}

// Shared by the linear and grid readers so that both accept the same nine names. The optional is
// returned as read, leaving it to the caller's closure to skip an absent field.
std::optional<gui::ChildAlignment> ReadChildAlignment(ComponentFields& f) {
  using gui::ChildAlignment;
  return f.ReadEnum<ChildAlignment>(
      "childAlignment",
      {{"UpperLeft", ChildAlignment::UpperLeft}, {"UpperCenter", ChildAlignment::UpperCenter},
       {"UpperRight", ChildAlignment::UpperRight}, {"MiddleLeft", ChildAlignment::MiddleLeft},
       {"MiddleCenter", ChildAlignment::MiddleCenter}, {"MiddleRight", ChildAlignment::MiddleRight},
       {"LowerLeft", ChildAlignment::LowerLeft}, {"LowerCenter", ChildAlignment::LowerCenter},
       {"LowerRight", ChildAlignment::LowerRight}});
}

// [left, right, top, bottom]
std::optional<gui::LayoutPadding> ReadPadding(ComponentFields& f) {
  auto values = f.Read<std::vector<float>>("padding");
  // An absent field must stay distinct from [0, 0, 0, 0]: the first keeps the group's padding, the
  // second removes it.
  if (!values) return std::nullopt;
  // Guards the indexing below. Unlike the image border, negative values are not refused here.
  if (values->size() != 4) f.FailAt("padding", "expected [left, right, top, bottom]");
  return gui::LayoutPadding{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
}

// One reader serves both the horizontal and the vertical group; a further Group type would need
// the same setters and getters that the closure calls.
template <typename Group>
Fields<Group> ReadLinearLayout(ComponentFields& f) {
  auto spacing = f.Read<float>("spacing");
  auto padding = ReadPadding(f);
  auto alignment = ReadChildAlignment(f);
  auto controlWidth = f.Read<bool>("controlChildWidth");
  auto controlHeight = f.Read<bool>("controlChildHeight");
  auto expandWidth = f.Read<bool>("childForceExpandWidth");
  auto expandHeight = f.Read<bool>("childForceExpandHeight");
  return [=](Group& group, const NodeLinks&) {
    if (spacing) group.SetSpacing(*spacing);
    if (padding) group.SetPadding(*padding);
    if (alignment) group.SetChildAlignment(*alignment);
    // Width and height share one setter, so an absent half is read back from the group. If the
    // template gives just controlChildWidth, the height flag is written back unchanged; with
    // neither given, the call rewrites both current values.
    group.SetControlChildSize(controlWidth.value_or(group.ControlChildWidth()),
                              controlHeight.value_or(group.ControlChildHeight()));
    group.SetChildForceExpand(expandWidth.value_or(group.ChildForceExpandWidth()),
                              expandHeight.value_or(group.ChildForceExpandHeight()));
  };
}

// Spacing is an [x, y] pair here, while the linear groups read a single number under the same
// name.
Fields<gui::GridLayoutGroup> ReadGridLayout(ComponentFields& f) {
  auto padding = ReadPadding(f);
  auto alignment = ReadChildAlignment(f);
  auto cellSize = f.Read<Vector2>("cellSize");
  auto spacing = f.Read<Vector2>("spacing");
  auto constraint = f.ReadEnum<gui::GridConstraint>("constraint", {{"Flexible", gui::GridConstraint::Flexible},
                                                                   {"FixedColumnCount", gui::GridConstraint::FixedColumnCount},
                                                                   {"FixedRowCount", gui::GridConstraint::FixedRowCount}});
  auto count = f.Read<int32_t>("constraintCount");
  // Checked whatever the constraint is, so a constraintCount of 0 fails even beside "Flexible".
  if (count && *count < 1) f.FailAt("constraintCount", "must be at least 1");
  return [=](gui::GridLayoutGroup& grid, const NodeLinks&) {
    if (padding) grid.SetPadding(*padding);
    if (alignment) grid.SetChildAlignment(*alignment);
    if (cellSize) grid.SetCellSize(*cellSize);
    if (spacing) grid.SetSpacing(*spacing);
    // Constraint and count are set together, so giving one keeps the grid's current value for the
    // other: constraintCount 3 alone changes the count but not the kind of constraint.
    if (constraint || count) grid.SetConstraint(constraint.value_or(grid.Constraint()), count.value_or(grid.ConstraintCount()));
  };
}

Fields<gui::ContentSizeFitter> ReadContentSizeFitter(ComponentFields& f) {
  // Named once because both axes accept the same modes. The array behind the initializer list
  // lives as long as this variable, so both ReadEnum calls below can use it.
  const std::initializer_list<std::pair<std::string_view, gui::FitMode>> modes = {
      {"Unconstrained", gui::FitMode::Unconstrained}, {"MinSize", gui::FitMode::MinSize},
      {"PreferredSize", gui::FitMode::PreferredSize}};
  auto horizontal = f.ReadEnum<gui::FitMode>("horizontalFit", modes);
  auto vertical = f.ReadEnum<gui::FitMode>("verticalFit", modes);
  return [=](gui::ContentSizeFitter& fitter, const NodeLinks&) {
    if (horizontal) fitter.SetHorizontalFit(*horizontal);
    if (vertical) fitter.SetVerticalFit(*vertical);
  };
}

// The two references can't be turned into components while the entry is read. The reader keeps
// them as read, and the closure looks up their RectTransforms through NodeLinks when it is
// applied.
Fields<gui::ScrollRect> ReadScrollRect(ComponentFields& f) {
  auto content = f.ReadReference("content");
  auto viewport = f.ReadReference("viewport");
  auto horizontal = f.Read<bool>("horizontal");
  auto vertical = f.Read<bool>("vertical");
  auto movement = f.ReadEnum<gui::MovementType>("movementType", {{"Unrestricted", gui::MovementType::Unrestricted},
                                                                 {"Elastic", gui::MovementType::Elastic},
                                                                 {"Clamped", gui::MovementType::Clamped}});
  auto elasticity = f.Read<float>("elasticity");
  auto inertia = f.Read<bool>("inertia");
  auto deceleration = f.Read<float>("decelerationRate");
  return [=](gui::ScrollRect& scroll, const NodeLinks& links) {
    if (viewport) scroll.SetViewport(&links.Get<gui::RectTransform>(*viewport));
    if (content) scroll.SetContent(&links.Get<gui::RectTransform>(*content));
    // Both axes go through one setter, so an absent one is filled with the scroll rect's current
    // value.
    scroll.SetAxes(horizontal.value_or(scroll.Horizontal()), vertical.value_or(scroll.Vertical()));
    if (movement) scroll.SetMovementType(*movement);
    if (elasticity) scroll.SetElasticity(*elasticity);
    if (inertia) scroll.SetInertia(*inertia);
    if (deceleration) scroll.SetDecelerationRate(*deceleration);
  };
}

// There are no fields to read, but registration still takes a reader, so this one returns a
// closure that does nothing.
Fields<gui::RectClip> ReadRectClip(ComponentFields&) {
  return [](gui::RectClip&, const NodeLinks&) {};
}

}  // namespace

// The strings are what templates write as the component type, so renaming one breaks the templates
// that use it. A new component needs a reader above and a line here.
void RegisterGuiComponentTypes(scene::ComponentTypeRegistry& registry) {
  registry.Register<gui::RectTransform>("RectTransform", ReadRect);
  // Refers to the type by the name registered just above, so the two strings must stay the same.
  registry.RegisterNodeMember("rect", "RectTransform");
  registry.Register<gui::Image>("Image", ReadImage);
  registry.Register<gui::Label>("Label", ReadLabel);
  registry.Register<gui::CanvasGroup>("CanvasGroup", ReadCanvasGroup);
  registry.Register<gui::Canvas>("Canvas", ReadCanvas);
  registry.Register<gui::CanvasScaler>("CanvasScaler", ReadCanvasScaler);
  registry.Register<gui::Button>("Button", ReadButton);
  // Both linear groups use the same reader template, instantiated for the type being registered.
  registry.Register<gui::HorizontalLayoutGroup>("HorizontalLayoutGroup", ReadLinearLayout<gui::HorizontalLayoutGroup>);
  registry.Register<gui::VerticalLayoutGroup>("VerticalLayoutGroup", ReadLinearLayout<gui::VerticalLayoutGroup>);
  registry.Register<gui::GridLayoutGroup>("GridLayoutGroup", ReadGridLayout);
  registry.Register<gui::ContentSizeFitter>("ContentSizeFitter", ReadContentSizeFitter);
  registry.Register<gui::ScrollRect>("ScrollRect", ReadScrollRect);
  registry.Register<gui::RectClip>("RectClip", ReadRectClip);
}

}  // namespace platform::content
