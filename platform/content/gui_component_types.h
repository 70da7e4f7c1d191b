#pragma once
// The canvas UI components as templates name them, with their fields:
//
//   "rect" (the node member for RectTransform; also "type": "RectTransform"):
//       anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta        [x, y]
//   "Image":        color, sprite (a texture key), raycastTarget
//   "Label":        text, fontSize, color, alignment ("Left", "Center", "Right"), bold, raycastTarget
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
