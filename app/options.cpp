/*
 * Turns the program's arguments into an Options value in a single pass from left to right,
 * starting from the defaults in the struct. A switch just sets its field, while a flag with a
 * value has NeedValue step the shared index onto the next argument. Numbers then go through
 * ParseCount or ParseTimeScale, and paths are stored without a look at the disk. Whatever does not
 * fit ends in std::invalid_argument, so a caller gets either a complete Options or none.
 */
#include "app/options.h"

#include <charconv>
#include <stdexcept>

#include "game/app/host/game_host.h"
#include "platform/app/time.h"

namespace app {

namespace {
// Moves the caller's index onto the value, so the loop's own increment then skips past it. With
// {"--frames", "90"} and i at 0, it returns "90" and leaves i at 1. The result refers into `args`
// and lives as long as that vector.
const std::string& NeedValue(const std::vector<std::string>& args, size_t& i) {
  if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
  return args[++i];
}

int64_t ParseCount(const std::string& flag, const std::string& text) {
  int64_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" parses as 12 and only the
  // pointer check rejects it. Empty text and a number too large for int64 come back as an error
  // code.
  if (ec != std::errc() || ptr != text.data() + text.size() || value <= 0) {
    throw std::invalid_argument(flag + " expects a positive whole number, got '" + text + "'");
  }
  return value;
}

// The engine clamps a frame to kMaximumDeltaTime; a longer headless frame would lose game time.
static_assert(Options::kMaximumTimeScale * game::GameHost::kFrameSeconds <= platform::app::Time::kMaximumDeltaTime);

double ParseTimeScale(const std::string& flag, const std::string& text) {
  double value = 0.0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Written as !(value > 0.0) because from_chars accepts "nan", and a NaN would slip through value
  // <= 0.0. Infinity fails the upper bound, and exactly 20 passes.
  if (ec != std::errc() || ptr != text.data() + text.size() || !(value > 0.0) || value > Options::kMaximumTimeScale) {
    // The 20 is typed out here and in UsageText, so both texts have to follow a change of
    // kMaximumTimeScale.
    throw std::invalid_argument(flag + " expects a number above 0 and at most 20, got '" + text + "'");
  }
  return value;
}
}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--window") {
      o.forceWindow = true;
    } else if (a == "--frames") {
      // `a` stays bound to the flag's own element when NeedValue moves `i`, so the message names
      // the flag and not its value.
      o.frames = ParseCount(a, NeedValue(args, i));
    } else if (a == "--screenshot") {
      o.screenshot = NeedValue(args, i);
    } else if (a == "--data-dir") {
      o.dataDir = NeedValue(args, i);
    } else if (a == "--content-dir") {
      o.contentDir = NeedValue(args, i);
    } else if (a == "--time-scale") {
      o.timeScale = ParseTimeScale(a, NeedValue(args, i));
    } else if (a == "--input") {
      o.inputScript = NeedValue(args, i);
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--auto-consent") {
      o.autoConsent = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else {
      // A bare word lands here too, since there are no positional arguments.
      throw std::invalid_argument("unknown flag '" + a + "' (see --help)");
    }
  }
  // Checked after the loop, so the order of the two flags makes no difference.
  if (o.headless && o.forceWindow) throw std::invalid_argument("--headless and --window exclude each other");
  return o;
}

const char* UsageText() {
  return "usage: hideaway [flags]\n"
         "  --headless          run without a window (the default when no display exists)\n"
         "  --window            open a window even if no display is detected\n"
         "  --frames N          run N frames, then quit as a closed window does\n"
         "  --screenshot FILE   save the last frame as PNG\n"
         "  --data-dir DIR      keep player data in DIR\n"
         "  --content-dir DIR   read the game's content from DIR (default: the content folder next to\n"
         "                      the binary)\n"
         "  --input FILE        play an input script (taps, drags, pinches); a window gets it as SDL events\n"
         "  --time-scale X      headless: every frame makes X/60 s of game time instead of 1/60 s,\n"
         "                      so the game plays X times faster per frame (0 < X <= 20)\n"
         "  --offline           never touch the network\n"
         "  --auto-consent      accept the privacy dialog as a player would (headless runs do this)\n";
}

}  // namespace app
