/*
 * Turns label text into styled runs and breaks those runs into lines that fit a width.
 * ParseTextRuns cuts the text at newlines and feeds each candidate tag to ApplyTag, which changes
 * a StyleState shared by all the lines; the text between tags is appended in whatever style is
 * current at that point. WrapTextLine works later on one parsed line, splitting its runs into
 * words and refilling lines by measured width. ScaleTextSizes can run between the two, since
 * wrapping reads sizes from the runs themselves.
 */
#include "platform/gui/text_runs.h"

#include <algorithm>

namespace platform::gui {

namespace {

// The styles open at a point of the text; each kind of tag keeps its own stack.
struct StyleState {
  TextStyle base;
  // A count is enough here because nested bold tags carry no value to go back to, unlike sizes and
  // colours.
  int bold = 0;
  std::vector<float> sizes;
  std::vector<Color> colors;

  // The innermost open size and colour win, falling back to the base. A bold base stays bold
  // whatever the tags do.
  TextStyle Current() const {
    return {sizes.empty() ? base.size : sizes.back(), colors.empty() ? base.color : colors.back(), base.bold || bold > 0};
  }
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Leaves `out` untouched on failure. The length check makes the digit count even, so text[i + 2]
// stays in range. "#FFD000" gives 255, 208, 0 and keeps the preset alpha of 255; "#FFD00080" also
// fills the fourth byte with 128.
bool ParseHexColor(std::string_view text, Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) return false;
    bytes[i / 2] = high * 16 + low;
  }
  out = Color::FromBytes(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]),
                         static_cast<uint8_t>(bytes[2]), static_cast<uint8_t>(bytes[3]));
  return true;
}

// Reads plain decimals without sign or exponent: "12.5" goes 1, 12, then adds 5 * 0.1. A second
// dot fails the digit test, and "0" or "." ends at zero and is refused.
bool ParseSize(std::string_view text, float& out) {
  if (text.empty() || text.size() > 8) return false;
  float value = 0.0f;
  bool dot = false;
  float scale = 1.0f;
  for (char c : text) {
    if (c == '.' && !dot) {
      dot = true;
      continue;
    }
    if (c < '0' || c > '9') return false;
    if (dot) {
      scale /= 10.0f;
      value += static_cast<float>(c - '0') * scale;
    } else {
      value = value * 10.0f + static_cast<float>(c - '0');
    }
  }
  if (value <= 0.0f) return false;
  out = value;
  return true;
}

// Applies the tag `tag` (the text between '<' and '>'); false when it is not a tag we read, so it
// stays text.
bool ApplyTag(std::string_view tag, StyleState& state) {
  if (tag == "b") {
    ++state.bold;
    return true;
  }
  if (tag == "/b") {
    // With nothing open the tag is refused and so stays visible as text, even when the base style
    // is bold.
    if (state.bold == 0) return false;
    --state.bold;
    return true;
  }
  if (tag == "/size") {
    if (state.sizes.empty()) return false;
    state.sizes.pop_back();
    return true;
  }
  if (tag == "/color") {
    if (state.colors.empty()) return false;
    state.colors.pop_back();
    return true;
  }
  if (tag.starts_with("size=")) {
    float size = 0.0f;
    if (!ParseSize(tag.substr(5), size)) return false;
    state.sizes.push_back(size);
    return true;
  }
  if (tag.starts_with("color=")) {
    Color color;
    if (!ParseHexColor(tag.substr(6), color)) return false;
    state.colors.push_back(color);
    return true;
  }
  return false;
}

// Joins text to the last run when the styles match, so a refused tag does not split its line:
// "a<x>b" arrives as "a", "<" and "x>b" and ends as one run.
void AppendText(TextLine& line, std::string_view text, const TextStyle& style) {
  if (text.empty()) return;
  if (!line.runs.empty() && line.runs.back().style == style) {
    line.runs.back().text += text;
  } else {
    line.runs.push_back({std::string(text), style});
  }
}

}  // namespace

std::vector<TextLine> ParseTextRuns(std::string_view text, const TextStyle& base, RichText rich) {
  std::vector<TextLine> lines;
  // Lives outside the line loop, which is what carries open tags over a line break.
  StyleState state{base, 0, {}, {}};
  size_t start = 0;
  // The `<=` gives the text after the last newline its own line even when it is empty: "" yields
  // one line and "a\n" yields two.
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    TextLine parsed;
    size_t i = 0;
    while (i < line.size()) {
      const size_t open = rich == RichText::On ? line.find('<', i) : std::string_view::npos;
      if (open == std::string_view::npos) {
        AppendText(parsed, line.substr(i), state.Current());
        break;
      }
      AppendText(parsed, line.substr(i, open - i), state.Current());
      const size_t close = line.find('>', open + 1);
      if (close != std::string_view::npos && ApplyTag(line.substr(open + 1, close - open - 1), state)) {
        i = close + 1;
      } else {
        // Emits just the '<' and resumes right after it, so a real tag further on is still found:
        // in "<<b>x" the first '<' becomes text and `<b>` is then applied.
        AppendText(parsed, "<", state.Current());
        i = open + 1;
      }
    }
    lines.push_back(std::move(parsed));
    start = end + 1;
  }
  return lines;
}

// Works in place, so repeated calls compound. BestFitSize scales a new copy of the parsed lines
// for each size it tries.
void ScaleTextSizes(std::vector<TextLine>& lines, float factor) {
  for (TextLine& line : lines) {
    for (TextRun& run : line.runs) run.style.size *= factor;
  }
}

namespace {
struct Piece {
  std::string text;  // a word and the spaces after it
  // Borrowed from a run of the line being wrapped, which must stay unchanged while the pieces are
  // in use.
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
      // A run that ends in spaces has no next word, so the piece takes the rest of the run.
      if (end == std::string::npos) end = run.text.size();
      pieces.push_back({run.text.substr(start, end - start), &run.style});
      start = end;
    }
  }
  // Starting with one line keeps out.back() valid and makes an empty input line come back as one
  // empty line.
  std::vector<TextLine> out(1);
  float width = 0.0f;
  for (const Piece& piece : pieces) {
    // The fit test ignores the word's trailing spaces, while `width` below includes them because
    // the next word starts after them. At 10 units a character and maxWidth 50, "abc de fg" breaks
    // before "de" (40 + 20) but keeps "fg" (30 + 20), giving "abc" and "de fg".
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
