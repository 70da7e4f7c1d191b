/*
 * Reads a text script of taps, drags and pinches into pointer events tied to frame numbers and
 * plays them back during the engine's Events phase. Parse expands each command into Down, Move and
 * Up events and sorts them by frame; Attach then registers a handler that walks the list once as
 * frames pass. Events go either straight into an InputQueue or through a Window as SDL events.
 * Script coordinates count y from the top, so the queue route flips them, while the window route
 * passes them on as they are.
 */
#include "platform/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "platform/app/engine.h"
#include "platform/app/time.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/input/input_queue.h"
#include "platform/input/scripted_sdl_events.h"
#include "platform/input/window.h"

namespace platform::input {

namespace {

constexpr std::string_view kTapUsage = "tap <frame> <x> <y>";
constexpr std::string_view kDragUsage = "drag <frame> <x0> <y0> <x1> <y1> <frames>";
constexpr std::string_view kPinchUsage = "pinch <frame> <cx> <cy> <startDist> <endDist> <frames>";

// Carriage returns count as blanks, so files with Windows line endings parse the same. The views
// point into the given line and are valid only as long as its text.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool ParseNumber(std::string_view word, float& out) {
  const auto result = std::from_chars(word.data(), word.data() + word.size(), out);
  // The whole word must be used up, so "12px" is refused rather than read as 12.
  return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

bool ParseWhole(std::string_view word, int64_t& out) {
  const auto result = std::from_chars(word.data(), word.data() + word.size(), out);
  return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

// Checks one command's words against its usage text. It keeps a reference to the word list, which
// must outlive it.
class LineParser {
 public:
  LineParser(int lineNumber, std::string_view usage, const std::vector<std::string_view>& words)
      : _line(lineNumber), _usage(usage), _words(words) {
    // The usage text doubles as the word count: "tap <frame> <x> <y>" has four words, so a tap
    // line needs four. This check is also what keeps the fixed indexes used by Parse within the
    // list.
    if (_words.size() != SplitWords(usage).size()) Fail();
  }

  float Number(size_t index) const {
    float value = 0.0f;
    if (!ParseNumber(_words[index], value)) Fail();
    return value;
  }
  // A word that is not a whole number reports the usage, while one below the minimum gets a
  // message naming the argument.
  int64_t Whole(size_t index, int64_t minimum, std::string_view what) const {
    int64_t value = 0;
    if (!ParseWhole(_words[index], value)) Fail();
    if (value < minimum) {
      throw FormatException(Format("input script line {0}: {1} must be at least {2}, not {3}", _line, what, minimum,
                                   _words[index]));
    }
    return value;
  }
  float NonNegative(size_t index, std::string_view what) const {
    const float value = Number(index);
    if (value < 0.0f) {
      throw FormatException(Format("input script line {0}: {1} must not be negative, not {2}", _line, what,
                                   _words[index]));
    }
    return value;
  }

  [[noreturn]] void Fail() const {
    throw FormatException(Format("input script line {0}: expected '{1}'", _line, _usage));
  }

 private:
  int _line;
  std::string_view _usage;
  const std::vector<std::string_view>& _words;
};

// Places fingers 0 and 1 level with the centre, half the distance to each side. A centre x of 300
// and a distance of 100 give x 250 and 350.
void AddPinchPair(std::vector<ScriptedPointer>& out, int64_t frame, PointerEvent::Kind kind, Vector2 centre,
                  float distance) {
  const Vector2 half{distance * 0.5f, 0.0f};
  out.push_back({frame, {kind, 0, centre - half, 0.0f}});
  out.push_back({frame, {kind, 1, centre + half, 0.0f}});
}

}  // namespace

InputScript InputScript::Parse(std::string_view text) {
  InputScript script;
  std::vector<ScriptedPointer>& out = script._events;
  int lineNumber = 0;
  size_t start = 0;
  // Without a further newline, end is clamped to the text's size and start moves one past it,
  // which ends the loop. Text that ends in a newline gives one last empty line, which is skipped.
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // A '#' starts a comment anywhere in a line. Blank and comment lines still count towards the
    // number shown in errors.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty()) continue;

    const std::string_view command = words[0];
    if (command == "tap") {
      const LineParser p(lineNumber, kTapUsage, words);
      const int64_t frame = p.Whole(1, 0, "<frame>");
      const Vector2 at{p.Number(2), p.Number(3)};
      out.push_back({frame, {PointerEvent::Down, 0, at, 0.0f}});
      // The release comes one frame after the press, so a tap at frame 10 ends at frame 11.
      out.push_back({frame + 1, {PointerEvent::Up, 0, at, 0.0f}});
    } else if (command == "drag") {
      const LineParser p(lineNumber, kDragUsage, words);
      const int64_t frame = p.Whole(1, 0, "<frame>");
      const Vector2 from{p.Number(2), p.Number(3)};
      const Vector2 to{p.Number(4), p.Number(5)};
      const int64_t frames = p.Whole(6, 1, "<frames>");
      out.push_back({frame, {PointerEvent::Down, 0, from, 0.0f}});
      // Starts at 1 because the Down already stands at the first point, and the last move lands
      // exactly on the end. With 4 frames from x 0 to 100 at frame 10, the moves at 11 to 14 reach
      // 25, 50, 75 and 100, and the Up follows at 15.
      for (int64_t i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        out.push_back({frame + i, {PointerEvent::Move, 0, Vector2::Lerp(from, to, t), 0.0f}});
      }
      out.push_back({frame + frames + 1, {PointerEvent::Up, 0, to, 0.0f}});
    } else if (command == "pinch") {
      const LineParser p(lineNumber, kPinchUsage, words);
      const int64_t frame = p.Whole(1, 0, "<frame>");
      const Vector2 centre{p.Number(2), p.Number(3)};
      const float startDistance = p.NonNegative(4, "<startDist>");
      const float endDistance = p.NonNegative(5, "<endDist>");
      const int64_t frames = p.Whole(6, 1, "<frames>");
      AddPinchPair(out, frame, PointerEvent::Down, centre, startDistance);
      for (int64_t i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        AddPinchPair(out, frame + i, PointerEvent::Move, centre, startDistance + (endDistance - startDistance) * t);
      }
      AddPinchPair(out, frame + frames + 1, PointerEvent::Up, centre, endDistance);
    } else {
      throw FormatException(Format("input script line {0}: unknown command '{1}' (expected tap, drag or pinch)",
                                   lineNumber, command));
    }
  }
  // Commands may overlap or be written out of order, and the player needs ascending frames. A
  // stable sort keeps script order within a frame, so a tap's Up at frame 11 stays ahead of the
  // Down of a tap written after it for that frame.
  std::stable_sort(out.begin(), out.end(),
                   [](const ScriptedPointer& a, const ScriptedPointer& b) { return a.frame < b.frame; });
  return script;
}

InputScript InputScript::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ArgumentException(Format("input script '{0}' cannot be read", file.string()));
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}

// Takes over the handler registration. Clearing the other script's engine stops its destructor
// from removing the handler that now belongs to this one.
InputScript::InputScript(InputScript&& other) noexcept
    : _events(std::move(other._events)),
      _engine(std::exchange(other._engine, nullptr)),
      _handler(std::exchange(other._handler, 0)) {}

InputScript& InputScript::operator=(InputScript&& other) noexcept {
  if (this != &other) {
    // Removes this script's own handler first, since its id is about to be overwritten.
    Detach();
    _events = std::move(other._events);
    _engine = std::exchange(other._engine, nullptr);
    _handler = std::exchange(other._handler, 0);
  }
  return *this;
}

InputScript::~InputScript() { Detach(); }

// Looks up one frame without playing anything, with y flipped to count from the bottom: 100 in a
// 720-pixel-high screen becomes 620.
std::vector<PointerEvent> InputScript::EventsAt(int64_t frame, float screenHeight) const {
  std::vector<PointerEvent> result;
  for (const ScriptedPointer& s : _events) {
    if (s.frame != frame) continue;
    PointerEvent e = s.event;
    e.screen.y = screenHeight - e.screen.y;
    result.push_back(e);
  }
  return result;
}

void InputScript::AttachPlayer(app::Engine& engine, std::function<void(const std::vector<PointerEvent>&)> play) {
  // A script has one player at a time, so attaching again replaces the earlier one and starts from
  // the first event.
  Detach();
  // The handler owns a copy of the events, so moving the script never leaves it pointing at
  // moved-from storage.
  struct Player {
    std::vector<ScriptedPointer> events;
    size_t next = 0;
  };
  auto player = std::make_shared<Player>(Player{_events, 0});
  _engine = &engine;
  _handler = engine.AddPhaseHandler(app::FramePhase::Events, [player, play = std::move(play)] {
    const int64_t frame = app::Time::FrameCount();
    std::vector<PointerEvent> due;
    // Takes everything up to the current frame, not just exact matches, so events of frames that
    // passed without a call are delivered late rather than lost. The index only moves forward, so
    // no event plays twice.
    while (player->next < player->events.size() && player->events[player->next].frame <= frame) {
      due.push_back(player->events[player->next++].event);
    }
    if (!due.empty()) play(due);
  });
}

void InputScript::Attach(app::Engine& engine, InputQueue& queue) {
  // The queue is watched because it may be destroyed first.
  app::Engine* enginePtr = &engine;
  AttachPlayer(engine, [target = Ref<InputQueue>(&queue), enginePtr](const std::vector<PointerEvent>& due) {
    InputQueue* live = target.Get();
    if (!live) return;
    // Read at playback, so the flip uses the screen height of that moment.
    const float height = static_cast<float>(enginePtr->Device().screenHeight);
    for (PointerEvent e : due) {
      e.screen.y = height - e.screen.y;
      live->Push(e);
    }
    // Dispatched at once, so the events reach listeners in this phase even if the queue's own
    // handler has already run.
    live->Dispatch();
  });
}

void InputScript::Attach(app::Engine& engine, Window& window) {
  // Shared with the handler, so the same object serves every batch of this attachment.
  auto hand = std::make_shared<ScriptedSdlEvents>();
  AttachPlayer(engine, [target = Ref<Window>(&window), hand](const std::vector<PointerEvent>& due) {
    Window* live = target.Get();
    if (!live) return;
    // Pumped at once, so the events reach the queue on their own frame whichever Events handler ran first.
    hand->Push(live->Native(), due);
    live->Pump();
  });
}

void InputScript::Detach() {
  // The engine is compared by address before it is used, so one that is no longer current is not
  // touched. With _engine null the handler id has no meaning, which makes repeated calls harmless.
  if (_engine && app::Engine::Current() == _engine) _engine->RemovePhaseHandler(_handler);
  _engine = nullptr;
  _handler = 0;
}

}  // namespace platform::input
