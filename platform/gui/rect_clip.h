#pragma once
// RectClip: clips everything drawn below its node to the node's rect, and keeps taps outside it
// from reaching what lies there (a scroll view's viewport).
//
//   viewport.AddComponent<RectClip>();        // ScrollRect::SetViewport adds one by itself
//
// The clip is the screen-axis box around the node's rect; nested clips intersect. A RectClip draws
// nothing itself, and a disabled one clips nothing.
#include "platform/scene/component.h"

namespace platform::gui {

class RectClip : public scene::Component {};

}  // namespace platform::gui
