#pragma once
// Label: text in a rectangle, in one of the game's two DejaVu weights.
//
//   auto& title = node.AddComponent<Label>();
//   title.SetText("Well done!");
//   title.SetFontSize(72);                     // canvas units, scaled with the canvas
//   title.SetAlignment(TextAlignment::Center);
//   title.SetBold(true);
//
// Lines ('\n') stack from the middle of the rectangle, each aligned left, centred or right within
// it; text is not wrapped or clipped. Glyphs are rendered at the on-screen pixel size so they stay
// sharp. Text goes through ParseTextRuns, the place where rich-text tags will be read. A label is
// no raycast target unless asked, so it never steals a tap from the button it sits on.
#include <string>

#include "platform/gui/graphic.h"
#include "platform/gui/text_runs.h"

namespace platform::gui {

enum class TextAlignment { Left, Center, Right };

class Label : public Graphic {
 public:
  Label();

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  TextAlignment Alignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
  bool Bold() const { return _bold; }
  void SetBold(bool bold) { _bold = bold; }

  // The lines and runs the current text and style make.
  std::vector<TextLine> Lines() const { return ParseTextRuns(_text, {_fontSize, _color, _bold}); }

  void Draw(const GraphicDrawContext& context) override;

 private:
  std::string _text;
  float _fontSize = 36.0f;
  TextAlignment _alignment = TextAlignment::Left;
  bool _bold = false;
};

}  // namespace platform::gui
