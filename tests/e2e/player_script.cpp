#include "tests/e2e/player_script.h"

#include <cmath>

#include "platform/app/time.h"
#include "platform/host/engine_stack.h"

namespace e2e {

int64_t PlayerScript::Frame() const { return platform::app::Time::FrameCount(); }

float PlayerScript::ScreenHeight() const {
  return static_cast<float>(_game.Host().Stack().Engine().Device().screenHeight);
}

// The script reads whole pixels from the top left; the game's screen points start bottom left.
std::string PlayerScript::Pixel(platform::Vector2 screen) const {
  const long x = std::lround(screen.x);
  const long y = std::lround(ScreenHeight() - screen.y);
  return std::to_string(x) + " " + std::to_string(y);
}

void PlayerScript::Add(const std::string& line) {
  _text += line + "\n";
  _script = platform::input::InputScript::Parse(_text);
}

void PlayerScript::Tap(platform::Vector2 screen) {
  Add("tap " + std::to_string(Frame() + 1) + " " + Pixel(screen));
  Step(2);
}

void PlayerScript::Drag(platform::Vector2 from, platform::Vector2 to, int moves) {
  Add("drag " + std::to_string(Frame() + 1) + " " + Pixel(from) + " " + Pixel(to) + " " + std::to_string(moves));
  Step(moves + 2);
}

void PlayerScript::Pinch(platform::Vector2 centre, int fromSpan, int toSpan, int moves) {
  Add("pinch " + std::to_string(Frame() + 1) + " " + Pixel(centre) + " " + std::to_string(fromSpan) + " " +
      std::to_string(toSpan) + " " + std::to_string(moves));
  Step(moves + 2);
}

void PlayerScript::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Pushed just before the frame, the events reach the queue's dispatch on the frame the script
    // names, as the binary's attached script pushes them.
    for (const auto& event : _script.EventsAt(Frame() + 1, ScreenHeight())) _game.Host().Input().Push(event);
    _game.Step();
  }
}

bool PlayerScript::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    Step();
  }
  return predicate();
}

}  // namespace e2e
