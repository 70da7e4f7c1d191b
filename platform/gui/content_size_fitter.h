#pragma once
// ContentSizeFitter: sizes its own node to what it contains: the preferred size of its layout
// group (the children with padding and spacing), or of its Label's text.
//
//   auto& fit = list.AddComponent<ContentSizeFitter>();
//   fit.SetFit(FitMode::Unconstrained, FitMode::PreferredSize);      // height follows the rows
//
// The canvas layout pass fits a node before its parent's group places it and before its own group
// lays out its children. A fitted axis writes sizeDelta so that the rect's size on that axis is the
// preferred size whatever the anchors. MinSize behaves as PreferredSize (no minimum sizes here).
#include "platform/scene/component.h"

namespace platform::gui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public scene::Component {
 public:
  FitMode HorizontalFit() const { return _horizontal; }
  FitMode VerticalFit() const { return _vertical; }
  void SetFit(FitMode horizontal, FitMode vertical) { _horizontal = horizontal, _vertical = vertical; }
  void SetHorizontalFit(FitMode mode) { _horizontal = mode; }
  void SetVerticalFit(FitMode mode) { _vertical = mode; }

  // Writes the fitted size into the node's RectTransform (nothing without one).
  void Fit();

 private:
  FitMode _horizontal = FitMode::Unconstrained;
  FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace platform::gui
