#pragma once
// Pointer handler interfaces a UI component implements to hear about pointers on its graphics.
//
//   class AcceptButton : public scene::Component, public IPointerClickHandler {
//     void OnPointerClick() override { ... }
//   };
//
// GuiSystem looks for handlers on the graphic that was hit and then up its ancestors; the nearest
// active and enabled one gets the call. More handlers (down, up, drag) come with buttons and scroll
// views.
namespace platform::gui {

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  // A press and its release both landed on this handler's subtree, with its groups interactable.
  virtual void OnPointerClick() = 0;
};

}  // namespace platform::gui
