#pragma once
// AdOverlay: what the simulated mediation SDK shows in the window, drawn after the game's own draw
// list, and the input it takes while it shows.
//
//   AdOverlay overlay(stack.Gui(), stack.Input(), stack.Window(), sdks.Mediation());
//
// - A shown, loaded banner: a 320 x 50 placeholder at the bottom centre, its unit a 640th of the window
//   height. A tap on it is the banner's click; it reaches nothing below.
// - A full-screen ad (from the show until "hidden"): a modal overlay with its title ("Simulated
//   interstitial" or "Simulated rewarded"), a countdown, a clickable body and, after the skip delay, a
//   close button. Every pointer event goes to the overlay while it shows; Esc closes it once the close
//   button is visible. A finger that went down on the overlay keeps its release there too.
//
// Headless the overlay draws nothing unless a renderer is set, but it takes input the same way.
// Lifetime: the GUI system, the input queue and the window (when given) must outlive the overlay; the
// overlay holds the SDK.
#include <memory>
#include <set>

#include "platform/base/event.h"
#include "platform/base/rect.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/input/pointer_event.h"
#include "platform/sdk/mediation_sdk.h"

namespace platform::gui {
class GuiSystem;
}
namespace platform::input {
class InputQueue;
class Window;
}
namespace platform::render {
class DrawList;
class Renderer;
}

namespace platform::host {

class AdOverlay final : public Trackable {
 public:
  static constexpr float kReferenceHeight = 640.0f;  // banner units per window height
  static constexpr float kBannerWidth = 320.0f;
  static constexpr float kBannerHeight = 50.0f;

  // Screen pixels, origin bottom-left.
  struct FullScreenLayout {
    Rect body;
    Rect closeButton;
  };
  static Rect BannerRect(Vector2 screen);
  static FullScreenLayout LayoutFor(Vector2 screen);

  AdOverlay(gui::GuiSystem& gui, input::InputQueue& input, input::Window* window,
            std::shared_ptr<sdk::MediationSdk> sdk);
  ~AdOverlay() override;
  AdOverlay(const AdOverlay&) = delete;
  AdOverlay& operator=(const AdOverlay&) = delete;

  bool IsModal() const { return _sdk->CurrentShow() != nullptr; }

 private:
  bool Intercept(const input::PointerEvent& event);
  void OnBack();
  void Collect(render::DrawList& list);
  void Draw(render::Renderer& renderer) const;
  void DrawBanner(render::Renderer& renderer, Vector2 screen) const;
  void DrawFullScreen(render::Renderer& renderer, Vector2 screen, const sdk::AdShowSession& show) const;

  gui::GuiSystem& _gui;
  input::InputQueue& _input;
  std::shared_ptr<sdk::MediationSdk> _sdk;
  ScopedConnection _draw;
  ScopedConnection _back;
  std::set<int> _fingers;  // fingers that went down on the overlay or a banner
};

}  // namespace platform::host
