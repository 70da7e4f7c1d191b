#pragma once
// A player's taps and drags played into the whole game in-process, frame by frame, and written down
// as the input script that replays them on the same frames in the real binary. The in-process game
// shows where things are on screen; the binary then proves the same input plays the same way.
//
//   testing_support::HeadlessGame game{{.autoConsent = true}};
//   e2e::PlayerScript player(game);
//   game.Start();
//   player.StepUntil([&] { return menuShown(); });
//   player.Tap(playButtonOnScreen);           // screen pixels, bottom-left origin, as the camera reports
//   std::ofstream(file) << player.Text();     // then: hideaway --input file --frames player.Frame() + n
//
// Every frame of the game must go through this object, or the frames of the script and of the game
// part ways. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/vector.h"
#include "platform/input/input_script.h"
#include "tests/support/headless_game.h"

namespace e2e {

class PlayerScript {
 public:
  explicit PlayerScript(testing_support::HeadlessGame& game) : _game(game) {}

  // A tap on the next frame; the two frames of the tap are run.
  void Tap(platform::Vector2 screen);
  // A drag of one finger starting on the next frame; its frames and one more are run.
  void Drag(platform::Vector2 from, platform::Vector2 to, int moves);
  // Two fingers about `centre`, `fromSpan` px apart moving to `toSpan` (wider zooms in); its frames
  // and one more are run.
  void Pinch(platform::Vector2 centre, int fromSpan, int toSpan, int moves);

  void Step(int frames = 1);
  void StepSeconds(double seconds) { Step(_game.FramesFor(seconds)); }
  bool StepUntil(const std::function<bool()>& predicate, int maxFrames = 1200);

  const std::string& Text() const { return _text; }
  // The last frame run.
  int64_t Frame() const;

 private:
  void Add(const std::string& line);
  float ScreenHeight() const;
  std::string Pixel(platform::Vector2 screen) const;

  testing_support::HeadlessGame& _game;
  std::string _text;
  platform::input::InputScript _script;
};

}  // namespace e2e
