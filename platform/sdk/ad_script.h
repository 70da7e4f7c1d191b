#pragma once
// AdScript: scripted outcomes for the simulated mediation SDK, one queue per ad format. The next load
// of that format takes the first queued load token, the next show the first show token; an empty
// queue falls back to the random model of sdk_simulation.json.
//
//   sdk.Script().Rewarded({"load:ok", "show:watch_click"});
//   sdk.Script().Interstitial({"load:no_fill", "load:ok", "show:close_early"});
//   sdk.Script().SetOffline(true);   // every later load fails with "No network"
//
// Load tokens: ok, no_fill, error, offline, never (stays loading). Show tokens: display_fail, watch,
// watch_click, close_early. An unknown token throws ArgumentException at once.
#include <deque>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

namespace platform::sdk {

enum class AdFormat { Banner, Interstitial, Rewarded };
const char* AdFormatName(AdFormat format);

enum class LoadOutcome { Ok, NoFill, Error, Offline, Never };
enum class ShowOutcome { DisplayFail, Watch, WatchClick, CloseEarly };

class AdScript {
 public:
  void Banner(std::initializer_list<std::string> tokens) { Add(AdFormat::Banner, tokens); }
  void Interstitial(std::initializer_list<std::string> tokens) { Add(AdFormat::Interstitial, tokens); }
  void Rewarded(std::initializer_list<std::string> tokens) { Add(AdFormat::Rewarded, tokens); }
  void Add(AdFormat format, std::initializer_list<std::string> tokens);

  void SetOffline(bool offline) { _offline = offline; }
  const std::optional<bool>& Offline() const { return _offline; }

  std::optional<LoadOutcome> NextLoad(AdFormat format);
  std::optional<ShowOutcome> NextShow(AdFormat format);
  bool IsEmpty() const;

 private:
  struct Queues {
    std::deque<LoadOutcome> loads;
    std::deque<ShowOutcome> shows;
  };
  std::map<AdFormat, Queues> _queues;
  std::optional<bool> _offline;
};

}  // namespace platform::sdk
