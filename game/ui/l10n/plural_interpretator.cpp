/*
 * Expands the first plural block of a text into one full text per option, or returns an empty list
 * when no usable block is found.
 */
#include "game/ui/l10n/plural_interpretator.h"

namespace game {

namespace {
constexpr std::string_view kMarker = ":p:";
constexpr std::string_view kOpen = "{:p:";
constexpr std::string_view kClose = ":p:}";
}  // namespace

std::vector<std::string> PluralInterpretator::Interpretate(std::string_view text) {
  std::vector<std::string> result;
  if (text.find(kMarker) == std::string_view::npos) return result;
  const size_t start = text.find(kOpen);
  const size_t end = text.find(kClose);
  if (start == std::string_view::npos || end == std::string_view::npos) return result;
  // The options run from the end of "{:p:" to the first ":p:}"; a close marker before that point
  // would make a negative length.
  const size_t optionsBegin = start + kOpen.size();
  // In "{:p:}" the two markers overlap: the open one starts at 0 and the close one at 1, which is
  // below optionsBegin, 4.
  if (end < optionsBegin) return result;

  const std::string_view prefix = text.substr(0, start);
  const std::string_view options = text.substr(optionsBegin, end - optionsBegin);
  const std::string_view suffix = text.substr(end + kClose.size());
  size_t from = 0;
  // For "3 {:p:coin|coins:p:} left" the options are "coin|coins": the bar at 4 ends "3 coin left",
  // then the search from 5 finds no bar and the rest gives "3 coins left".
  while (true) {
    const size_t bar = options.find('|', from);
    const size_t length = bar == std::string_view::npos ? std::string_view::npos : bar - from;
    const std::string_view option = options.substr(from, length);
    std::string expanded;
    expanded.reserve(prefix.size() + option.size() + suffix.size());
    expanded.append(prefix).append(option).append(suffix);
    result.push_back(std::move(expanded));
    // The piece after the last bar is pushed before leaving, so an empty block still yields one
    // entry, and "a|" yields two, the second being just prefix and suffix.
    if (bar == std::string_view::npos) break;
    from = bar + 1;
  }
  return result;
}

}  // namespace game
