#pragma once
// Label: text in a rectangle, in one of the game's two DejaVu weights (Latin and Cyrillic).
//
//   auto& title = node.AddComponent<Label>();
//   title.SetText("Well <b>done</b>!");
//   title.SetRichText(false);                  // on by default: <b>, <size=N>, <color=#RRGGBB[AA]>
//   title.SetFontSize(72);                     // canvas units, scaled with the canvas
//   title.SetAlignment(TextAlignment::Center);
//   title.SetVerticalAlignment(VerticalAlignment::Top);
//   title.SetBestFit(true, 24, 72);            // shrink from 72 down to 24 until it fits the rect
//
// Lines ('\n') and word wraps at the rect's width stack as a block placed at the top, middle or
// bottom of the rectangle; each line is aligned left, centred or right within it. Text is not
// clipped; runs of mixed sizes share a baseline. With best fit the size is the largest whole size
// from maxSize down to minSize whose wrapped block fits the rect (minSize when none does), and
// fontSize is not used (tagged sizes shrink in step, read against maxSize). Glyphs are
// rendered at the on-screen pixel size so they stay sharp. A label is no raycast target unless
// asked, so it never steals a tap from the button it sits on.
#include <string>

#include "platform/gui/graphic.h"
#include "platform/gui/text_layout.h"
#include "platform/gui/text_runs.h"

namespace platform::gui {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

class Label : public Graphic {
 public:
  Label();

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  TextAlignment Alignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
  VerticalAlignment Vertical() const { return _vertical; }
  void SetVerticalAlignment(VerticalAlignment alignment) { _vertical = alignment; }
  bool Bold() const { return _bold; }
  void SetBold(bool bold) { _bold = bold; }
  bool IsRichText() const { return _richText; }
  void SetRichText(bool rich) { _richText = rich; }
  bool BestFit() const { return _bestFit; }
  float MinSize() const { return _minSize; }
  float MaxSize() const { return _maxSize; }
  // ArgumentException when minSize > maxSize or minSize < 1.
  void SetBestFit(bool bestFit, float minSize, float maxSize);
  void SetBestFit(bool bestFit) { _bestFit = bestFit; }

  // The lines and runs the current text and style make at the label's own size.
  std::vector<TextLine> Lines() const;
  // The size the text is drawn at with these metrics: fontSize, or the best fit for the rect.
  float ResolvedFontSize(const TextMetrics& metrics) const;
  // The text's unwrapped width and its height wrapped at the rect's width (for size fitters).
  Vector2 PreferredSize(const TextMetrics& metrics) const;

  void Draw(const GraphicDrawContext& context) override;

 private:
  TextStyle BaseStyle(float size) const { return {size, _color, _bold}; }
  RichText Rich() const { return _richText ? RichText::On : RichText::Off; }

  std::string _text;
  float _fontSize = 36.0f;
  TextAlignment _alignment = TextAlignment::Left;
  VerticalAlignment _vertical = VerticalAlignment::Middle;
  bool _bold = false;
  bool _richText = true;
  bool _bestFit = false;
  float _minSize = 10.0f;
  float _maxSize = 40.0f;
};

}  // namespace platform::gui
