/*
 * Puts simulated banners and full-screen ads over the game and takes the pointer input that
 * belongs to them. Intercept sees pointer events ahead of the queue's listeners and turns releases
 * into SDK calls, while Collect adds one entry to the GUI's draw list that later runs Draw. Both
 * sides read the SDK's current state and share the same layout functions, so what is drawn and
 * what can be hit stay in step. The state kept here between events is the set of fingers the
 * overlay has claimed.
 */
#include "platform/host/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/app/time.h"
#include "platform/base/bind_weak.h"
#include "platform/base/format.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input_queue.h"
#include "platform/input/window.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/text_cache.h"

namespace platform::host {

namespace {

// Intercept and DrawFullScreen both ask CanClose with this clock, so the close button takes taps
// on the same terms as it is drawn.
double Now() { return app::Time::RealtimeSinceStartup(); }

void DrawCentredText(render::Renderer& renderer, const std::string& text, int pixels, render::FontWeight weight,
                     Vector2 centre, Color color) {
  render::TextCache& cache = renderer.Text();
  const Vector2 size = cache.MeasureText(text, pixels, weight);
  cache.DrawText(text, pixels, weight, {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f}, color);
}

}  // namespace

// The scale comes from the height alone. A 1280 x 720 window gives a unit of 1.125, so the banner
// is 360 x 56.25 pixels with its left edge at 460.
Rect AdOverlay::BannerRect(Vector2 screen) {
  const float unit = screen.y / kReferenceHeight;
  const float width = kBannerWidth * unit;
  const float height = kBannerHeight * unit;
  return Rect((screen.x - width) * 0.5f, 0.0f, width, height);
}

AdOverlay::FullScreenLayout AdOverlay::LayoutFor(Vector2 screen) {
  // Sized from the shorter side, so the button suits portrait and landscape. At 1280 x 720 the
  // side is 86.4 and the margin 34.56, which puts the button at (1159.04, 599.04). The body ends
  // at 70% of the height and the button starts above 83%, so the two never overlap.
  const float side = std::min(screen.x, screen.y) * 0.12f;
  const float margin = side * 0.4f;
  FullScreenLayout layout;
  layout.closeButton = Rect(screen.x - margin - side, screen.y - margin - side, side, side);
  layout.body = Rect(screen.x * 0.1f, screen.y * 0.25f, screen.x * 0.8f, screen.y * 0.45f);
  return layout;
}

AdOverlay::AdOverlay(gui::GuiSystem& gui, input::InputQueue& input, input::Window* window,
                     std::shared_ptr<sdk::MediationSdk> sdk)
    : _gui(gui), _input(input), _sdk(std::move(sdk)) {
  // The queue has one interceptor slot, so this replaces whatever was set there before, and the
  // destructor empties it again.
  _input.SetInterceptor(BindWeak(this, &AdOverlay::Intercept));
  _draw = _gui.OnCollectDrawEntries.Subscribe(BindWeak(this, &AdOverlay::Collect));
  if (window) _back = window->OnBack.Subscribe(BindWeak(this, &AdOverlay::OnBack));
}

AdOverlay::~AdOverlay() { _input.ClearInterceptor(); }

// Returns true to keep an event from the game. A press is claimed when an ad is modal or the press
// lands on a visible banner, and its finger is then remembered until the release, even if the ad
// goes away in between.
bool AdOverlay::Intercept(const input::PointerEvent& event) {
  const Vector2 screen = _gui.ScreenSize();
  if (event.kind == input::PointerEvent::Down) {
    const bool onBanner = !_sdk->VisibleBanners().empty() && BannerRect(screen).Contains(event.screen);
    if (!IsModal() && !onBanner) return false;
    _fingers.insert(event.fingerId);
    return true;
  }
  // A press from before the overlay keeps its release, so the game never holds a stuck finger.
  if (!_fingers.count(event.fingerId)) return IsModal() && event.kind != input::PointerEvent::Up;
  // Moves and other events of a claimed finger are swallowed; clicks and closes happen on release.
  if (event.kind != input::PointerEvent::Up) return true;
  _fingers.erase(event.fingerId);
  // The release is judged by what shows now and by where the finger lifts, since the press
  // position is not kept. A full-screen show comes before the banner, as it covers it.
  if (const sdk::AdShowSession* show = _sdk->CurrentShow()) {
    const FullScreenLayout layout = LayoutFor(screen);
    // Before the show can close, a tap on the button does nothing, but the event is still taken.
    if (show->CanClose(Now()) && layout.closeButton.Contains(event.screen)) {
      _sdk->CloseShow();
    } else if (layout.body.Contains(event.screen)) {
      _sdk->ClickShow();
    }
    return true;
  }
  const std::vector<std::string> banners = _sdk->VisibleBanners();
  // Visible banners share one rectangle, so the click goes to the first in the SDK's list.
  if (!banners.empty() && BannerRect(screen).Contains(event.screen)) _sdk->ClickBanner(banners.front());
  return true;
}

void AdOverlay::OnBack() {
  if (IsModal()) _sdk->CloseShow();
}

void AdOverlay::Collect(render::DrawList& list) {
  // With nothing to show, no entry is added. Draw checks the SDK again, so an ad that ended after
  // collection is not drawn.
  if (!IsModal() && _sdk->VisibleBanners().empty()) return;
  // Above every sorting layer the game uses: the SDK draws over the game's frame.
  render::SortKey key;
  key.sortingLayer = std::numeric_limits<int>::max();
  list.Add(key, BindWeak(this, [](AdOverlay& overlay, render::Renderer& renderer) { overlay.Draw(renderer); }));
}

void AdOverlay::Draw(render::Renderer& renderer) const {
  const Vector2 screen = renderer.Size();
  // A clip rectangle left by an earlier entry would cut the overlay off.
  if (renderer.ClipRect()) renderer.SetClipRect(std::nullopt);
  if (!_sdk->VisibleBanners().empty()) DrawBanner(renderer, screen);
  if (const sdk::AdShowSession* show = _sdk->CurrentShow()) DrawFullScreen(renderer, screen, *show);
}

void AdOverlay::DrawBanner(render::Renderer& renderer, Vector2 screen) const {
  const Rect banner = BannerRect(screen);
  renderer.FillRect(banner, Color(0.16f, 0.18f, 0.22f));
  // Keeps the line at least one pixel thick in small windows, where 4% of the banner's height
  // would be less.
  const float border = std::max(1.0f, banner.height * 0.04f);
  renderer.FillRect(Rect(banner.x, banner.y + banner.height - border, banner.width, border), Color(0.95f, 0.75f, 0.2f));
  DrawCentredText(renderer, "Simulated banner", static_cast<int>(banner.height * 0.36f), render::FontWeight::Bold,
                  banner.Center(), Color(0.95f, 0.95f, 0.95f));
}

void AdOverlay::DrawFullScreen(render::Renderer& renderer, Vector2 screen, const sdk::AdShowSession& show) const {
  const double now = Now();
  const bool rewarded = show.IsRewardedFormat();
  const Color accent = rewarded ? Color(0.3f, 0.75f, 0.4f) : Color(0.35f, 0.55f, 0.95f);
  renderer.FillRect(Rect(0, 0, screen.x, screen.y), Color(0.05f, 0.06f, 0.08f, 0.97f));
  const int title = static_cast<int>(screen.y * 0.04f);
  const int text = static_cast<int>(screen.y * 0.026f);
  DrawCentredText(renderer, show.Title(), title, render::FontWeight::Bold, {screen.x * 0.5f, screen.y * 0.84f},
                  Color(1, 1, 1));

  const FullScreenLayout layout = LayoutFor(screen);
  renderer.FillRect(layout.body, Color(accent.r * 0.35f, accent.g * 0.35f, accent.b * 0.35f));
  const float edge = std::max(2.0f, screen.y * 0.004f);
  const Rect& b = layout.body;
  renderer.FillRect(Rect(b.x, b.y, b.width, edge), accent);
  renderer.FillRect(Rect(b.x, b.y + b.height - edge, b.width, edge), accent);
  renderer.FillRect(Rect(b.x, b.y, edge, b.height), accent);
  renderer.FillRect(Rect(b.x + b.width - edge, b.y, edge, b.height), accent);

  // While the ad loads, the countdown and the close button are left out.
  if (!show.IsDisplayed()) {
    DrawCentredText(renderer, "Loading ad...", text, render::FontWeight::Regular, b.Center(), Color(0.85f, 0.85f, 0.85f));
    return;
  }
  DrawCentredText(renderer, show.clicked ? "Opened the advertiser" : "Tap to visit the advertiser", text,
                  render::FontWeight::Regular, b.Center(), Color(0.9f, 0.9f, 0.9f));

  // Rounded up, so 4.2 seconds left reads 5 and the finished text waits until no time remains.
  const int remaining = static_cast<int>(std::ceil(show.RemainingSeconds(now)));
  std::string countdown;
  if (remaining > 0) {
    countdown = Format(rewarded ? "Reward in {0} s" : "Ad ends in {0} s", remaining);
  } else {
    countdown = rewarded ? "Reward earned" : "Ad finished";
  }
  DrawCentredText(renderer, countdown, text, render::FontWeight::Bold, {screen.x * 0.5f, screen.y * 0.16f}, accent);

  if (show.CanClose(now)) {
    const Rect& close = layout.closeButton;
    renderer.FillRect(close, Color(0.85f, 0.85f, 0.85f));
    DrawCentredText(renderer, "X", static_cast<int>(close.height * 0.6f), render::FontWeight::Bold, close.Center(),
                    Color(0.1f, 0.1f, 0.1f));
  } else {
    // An ad shorter than its skip delay counts down to its own end. With a delay of 5, a length of
    // 30 and 1.2 seconds elapsed, 3.8 is shown as 4.
    const int skipIn = static_cast<int>(std::ceil(std::min(show.skipAfterSeconds, show.watchSeconds) - show.Elapsed(now)));
    DrawCentredText(renderer, Format("Skip in {0}", skipIn), static_cast<int>(text * 0.8f), render::FontWeight::Regular,
                    layout.closeButton.Center(), Color(0.7f, 0.7f, 0.7f));
  }
}

}  // namespace platform::host
