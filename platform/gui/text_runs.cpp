#include "platform/gui/text_runs.h"

#include <algorithm>

namespace platform::gui {

std::vector<TextLine> ParseTextRuns(std::string_view text, const TextStyle& base) {
  std::vector<TextLine> lines;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    TextLine parsed;
    if (!line.empty()) parsed.runs.push_back({std::string(line), base});
    lines.push_back(std::move(parsed));
    start = end + 1;
  }
  return lines;
}

}  // namespace platform::gui
