/*
 * Turns text tokens into queued ad outcomes and hands them out first in, first out, separately for
 * loads and shows of each format. Add checks tokens against two fixed tables, and NextLoad and
 * NextShow consume what it queued. An empty result means nothing is scripted, which leaves the
 * choice to the caller.
 */
#include "platform/sdk/ad_script.h"

#include "platform/base/exceptions.h"

namespace platform::sdk {

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
  }
  // Reached only by a value outside the enum.
  return "?";
}

namespace {

const std::map<std::string, LoadOutcome>& LoadTokens() {
  static const std::map<std::string, LoadOutcome> tokens{{"ok", LoadOutcome::Ok},
                                                         {"no_fill", LoadOutcome::NoFill},
                                                         {"error", LoadOutcome::Error},
                                                         {"offline", LoadOutcome::Offline},
                                                         {"never", LoadOutcome::Never}};
  return tokens;
}

const std::map<std::string, ShowOutcome>& ShowTokens() {
  static const std::map<std::string, ShowOutcome> tokens{{"display_fail", ShowOutcome::DisplayFail},
                                                         {"watch", ShowOutcome::Watch},
                                                         {"watch_click", ShowOutcome::WatchClick},
                                                         {"close_early", ShowOutcome::CloseEarly}};
  return tokens;
}

}  // namespace

// Splits each token at its first colon: "show:watch_click" gives kind "show" and name
// "watch_click". Without a colon the name is empty, matches no table entry and the token is
// rejected. Tokens ahead of a rejected one in the same list stay queued.
void AdScript::Add(AdFormat format, std::initializer_list<std::string> tokens) {
  Queues& queues = _queues[format];
  for (const std::string& token : tokens) {
    const auto colon = token.find(':');
    const std::string kind = token.substr(0, colon);
    const std::string name = colon == std::string::npos ? std::string() : token.substr(colon + 1);
    if (kind == "load" && LoadTokens().count(name)) {
      queues.loads.push_back(LoadTokens().at(name));
    } else if (kind == "show" && ShowTokens().count(name)) {
      queues.shows.push_back(ShowTokens().at(name));
    } else {
      throw ArgumentException("[MediationSdk] Unknown script token \"" + token + "\" for " + AdFormatName(format) +
                              " (load:ok|no_fill|error|offline|never, show:display_fail|watch|watch_click|"
                              "close_early)");
    }
  }
}

std::optional<LoadOutcome> AdScript::NextLoad(AdFormat format) {
  // Indexing creates an empty entry for a format not seen before, which is harmless as an empty
  // queue reads as no script.
  auto& loads = _queues[format].loads;
  if (loads.empty()) return std::nullopt;
  const LoadOutcome next = loads.front();
  loads.pop_front();
  return next;
}

std::optional<ShowOutcome> AdScript::NextShow(AdFormat format) {
  auto& shows = _queues[format].shows;
  if (shows.empty()) return std::nullopt;
  const ShowOutcome next = shows.front();
  shows.pop_front();
  return next;
}

// Looks inside the queues, since the map keeps its entries after their outcomes are used up.
bool AdScript::IsEmpty() const {
  for (const auto& [format, queues] : _queues) {
    if (!queues.loads.empty() || !queues.shows.empty()) return false;
  }
  return true;
}

}  // namespace platform::sdk
