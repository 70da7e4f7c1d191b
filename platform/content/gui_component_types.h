#pragma once
// The canvas UI components as templates name them, with their fields:
//
//   "rect" (the node member for RectTransform; also "type": "RectTransform"):
//       anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta        [x, y]
//   "Image":        color, sprite (a texture key), raycastTarget, imageType ("Simple", "Sliced",
//                   "Filled"; "type" names the component itself),
//                   border [l, b, r, t] (sprite pixels), fillMethod ("Horizontal", "Vertical",
//                   "Radial360"), fillOrigin, fillAmount, fillClockwise, preserveAspect, spriteSize
//   "Label":        text, fontSize, color, bold, raycastTarget, richText, bestFit, minSize, maxSize,
//                   alignment ("Left", "Center", "Right" at the middle, or "UpperLeft" .. "LowerRight")
//   "Button":       interactable
//   "HorizontalLayoutGroup", "VerticalLayoutGroup": spacing, padding [l, r, t, b], childAlignment
//                   ("UpperLeft" .. "LowerRight"), controlChildWidth, controlChildHeight,
//                   childForceExpandWidth, childForceExpandHeight
//   "GridLayoutGroup": padding, childAlignment, cellSize [w, h], spacing [x, y], constraint
//                   ("Flexible", "FixedColumnCount", "FixedRowCount"), constraintCount
//   "ContentSizeFitter": horizontalFit, verticalFit ("Unconstrained", "MinSize", "PreferredSize")
//   "ScrollRect":   content, viewport ("@path" to RectTransform nodes), horizontal, vertical,
//                   movementType ("Unrestricted", "Elastic", "Clamped"), elasticity, inertia,
//                   decelerationRate
//   "RectClip":     no fields
//   "CanvasGroup":  alpha, interactable, blocksRaycasts
//   "Canvas":       sortingOrder, renderMode ("CameraSpace", "WorldSpace"), planeDistance
//   "CanvasScaler": referenceResolution [w, h], matchWidthOrHeight
//
// Absent fields keep the component's code defaults.
//
//   scene::ComponentTypeRegistry registry;
//   RegisterGuiComponentTypes(registry);
#include "platform/scene/component_type_registry.h"

namespace platform::content {

void RegisterGuiComponentTypes(scene::ComponentTypeRegistry& registry);

}  // namespace platform::content
