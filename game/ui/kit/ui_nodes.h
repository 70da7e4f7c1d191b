#pragma once
// Small builders for UI node trees made in code: a root canvas, rectangles, images and labels.
#include <string>

#include "platform/base/color.h"
#include "platform/base/vector.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"

namespace game::ui {

struct RectSpec {
  platform::Vector2 anchorMin{0.5f, 0.5f};
  platform::Vector2 anchorMax{0.5f, 0.5f};
  platform::Vector2 position{0.0f, 0.0f};
  platform::Vector2 size{100.0f, 100.0f};
  platform::Vector2 pivot{0.5f, 0.5f};

  static RectSpec Stretch() { return {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}}; }
  static RectSpec Centered(platform::Vector2 position, platform::Vector2 size) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, position, size, {0.5f, 0.5f}};
  }
};

struct TextSpec {
  float fontSize = 48.0f;
  platform::Color color = platform::Color::White();
  platform::gui::TextAlignment alignment = platform::gui::TextAlignment::Center;
  bool bold = false;
};

// A camera-space root canvas with a scaler (match 0.5) and a canvas group, made persistent when asked.
platform::scene::GameObject& CreateCanvasRoot(const std::string& name, int sortingOrder, bool persistent);
platform::scene::GameObject& CreateRect(platform::scene::GameObject& parent, const std::string& name,
                                        const RectSpec& rect);
platform::gui::Image& AddImage(platform::scene::GameObject& node, platform::Color color, bool raycastTarget = false);
platform::gui::Label& AddLabel(platform::scene::GameObject& node, const std::string& text, const TextSpec& spec);

}  // namespace game::ui
