#include "platform/content/gui_component_types.h"

#include <optional>
#include <string>

#include "platform/gui/canvas.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/canvas_scaler.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/gui/rect_transform.h"

namespace platform::content {

namespace {

using scene::ComponentFields;
using scene::Fields;
using scene::NodeLinks;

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

Fields<gui::Image> ReadImage(ComponentFields& f) {
  auto color = f.Read<Color>("color");
  auto sprite = f.Read<std::string>("sprite");
  auto raycastTarget = f.Read<bool>("raycastTarget");
  return [=](gui::Image& image, const NodeLinks&) {
    if (color) image.SetColor(*color);
    if (sprite) image.SetSprite(*sprite);
    if (raycastTarget) image.SetRaycastTarget(*raycastTarget);
  };
}

Fields<gui::Label> ReadLabel(ComponentFields& f) {
  auto text = f.Read<std::string>("text");
  auto fontSize = f.Read<float>("fontSize");
  auto color = f.Read<Color>("color");
  auto alignment = f.ReadEnum<gui::TextAlignment>("alignment", {{"Left", gui::TextAlignment::Left},
                                                                {"Center", gui::TextAlignment::Center},
                                                                {"Right", gui::TextAlignment::Right}});
  auto bold = f.Read<bool>("bold");
  auto raycastTarget = f.Read<bool>("raycastTarget");
  return [=](gui::Label& label, const NodeLinks&) {
    if (text) label.SetText(*text);
    if (fontSize) label.SetFontSize(*fontSize);
    if (color) label.SetColor(*color);
    if (alignment) label.SetAlignment(*alignment);
    if (bold) label.SetBold(*bold);
    if (raycastTarget) label.SetRaycastTarget(*raycastTarget);
  };
}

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
  if (reference && (reference->x <= 0.0f || reference->y <= 0.0f)) {
    f.FailAt("referenceResolution", "both sides must be positive");
  }
  auto match = f.Read<float>("matchWidthOrHeight");
  return [=](gui::CanvasScaler& scaler, const NodeLinks&) {
    if (reference) scaler.SetReferenceResolution(*reference);
    if (match) scaler.SetMatchWidthOrHeight(*match);
  };
}

}  // namespace

void RegisterGuiComponentTypes(scene::ComponentTypeRegistry& registry) {
  registry.Register<gui::RectTransform>("RectTransform", ReadRect);
  registry.RegisterNodeMember("rect", "RectTransform");
  registry.Register<gui::Image>("Image", ReadImage);
  registry.Register<gui::Label>("Label", ReadLabel);
  registry.Register<gui::CanvasGroup>("CanvasGroup", ReadCanvasGroup);
  registry.Register<gui::Canvas>("Canvas", ReadCanvas);
  registry.Register<gui::CanvasScaler>("CanvasScaler", ReadCanvasScaler);
}

}  // namespace platform::content
