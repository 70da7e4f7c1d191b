#pragma once
// SplashDialog: the flash over a polaroid picture the player has just completed. Its window copies
// the picture, pops over it under a white glare with two light streaks, then flies to the rooms tab
// (SplashDialogViewModel drives it; the view only holds the parts).
//
// Template children bound by name: Window with BackgroundGroup (a CanvasGroup) holding Background
// (the copy of the picture), Above (the white glare), BlickUp and BlickDown (the streaks). The
// particle burst of the splash is not drawn by this build.
//
// The window may be lent to another parent while it flies (the dynamic canvas's VFXRoot, so it
// stays drawn while the dialog fades); ReturnWindow takes it back, and the dialog destroys it with
// itself wherever it is, so a splash that goes mid-flight leaves nothing behind. Main thread only.
#include "game/ui/dialogs/level/ui_view_dialogs.h"
#include "platform/base/ref.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/image.h"

namespace game {

class SplashDialog final : public UIViewQuartDialog {
 public:
  struct Widgets {
    platform::gui::CanvasGroup* BackgroundCanvasGroup = nullptr;
    platform::gui::Image* Background = nullptr;
    platform::gui::Image* BlickUp = nullptr;
    platform::gui::Image* BlickDown = nullptr;
    platform::gui::Image* Above = nullptr;
  };

  void Bind(const Widgets& widgets);
  platform::gui::CanvasGroup* BackgroundCanvasGroup() const { return _backgroundCanvasGroup.Get(); }
  platform::gui::Image* Background() const { return _background.Get(); }
  platform::gui::Image* BlickUp() const { return _blickUp.Get(); }
  platform::gui::Image* BlickDown() const { return _blickDown.Get(); }
  platform::gui::Image* Above() const { return _above.Get(); }

  // Puts the window back under the dialog where it was, keeping its place on screen.
  void ReturnWindow();

 protected:
  void OnDestroy() override;

 private:
  platform::Ref<platform::gui::CanvasGroup> _backgroundCanvasGroup;
  platform::Ref<platform::gui::Image> _background;
  platform::Ref<platform::gui::Image> _blickUp;
  platform::Ref<platform::gui::Image> _blickDown;
  platform::Ref<platform::gui::Image> _above;
};

}  // namespace game
