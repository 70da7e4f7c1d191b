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

namespace {
struct Piece {
  std::string text;  // a word and the spaces after it
  const TextStyle* style;
};

std::string_view TrimTrailingSpaces(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

void AppendPiece(TextLine& line, std::string_view text, const TextStyle& style) {
  if (text.empty()) return;
  if (!line.runs.empty() && line.runs.back().style == style) {
    line.runs.back().text += text;
  } else {
    line.runs.push_back({std::string(text), style});
  }
}
}  // namespace

std::vector<TextLine> WrapTextLine(const TextLine& line, float maxWidth, const TextMeasure& measure) {
  if (maxWidth <= 0.0f || !measure) return {line};
  std::vector<Piece> pieces;
  for (const TextRun& run : line.runs) {
    size_t start = 0;
    while (start < run.text.size()) {
      size_t end = run.text.find(' ', start);
      end = end == std::string::npos ? run.text.size() : run.text.find_first_not_of(' ', end);
      if (end == std::string::npos) end = run.text.size();
      pieces.push_back({run.text.substr(start, end - start), &run.style});
      start = end;
    }
  }
  std::vector<TextLine> out(1);
  float width = 0.0f;
  for (const Piece& piece : pieces) {
    const float wordWidth = measure(TrimTrailingSpaces(piece.text), *piece.style);
    if (width > 0.0f && width + wordWidth > maxWidth) {
      // The spaces that ended the previous line go with the break.
      if (!out.back().runs.empty()) {
        auto& last = out.back().runs.back().text;
        last.resize(TrimTrailingSpaces(last).size());
      }
      out.emplace_back();
      width = 0.0f;
    }
    AppendPiece(out.back(), piece.text, *piece.style);
    width += measure(piece.text, *piece.style);
  }
  return out;
}

}  // namespace platform::gui
