#pragma once
// CanvasGroupExtensions::Enable: shows or hides a canvas group and switches its input with it.
//
//   CanvasGroupExtensions::Enable(group, true);          // opacity 1, hit-testing and interaction on
//   CanvasGroupExtensions::Enable(group, false, false);  // input off, opacity left as it is
namespace platform::gui {
class CanvasGroup;
}

namespace game {

class CanvasGroupExtensions {
 public:
  // withAlpha: opacity 1 when trigger, else 0. Always: hit-testing and interactability = trigger.
  static void Enable(platform::gui::CanvasGroup& group, bool trigger, bool withAlpha = true);
};

}  // namespace game
