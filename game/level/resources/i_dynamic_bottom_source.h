#pragma once
// IDynamicBottomSource: where the level finds the banner strip at the bottom of the UI's dynamic
// canvas, declared here so the level never reaches into the ui. The ui's ViewService implements it.
//
//   auto shape = std::make_shared<LevelShape>(size, rect, source->DynamicBottom());
//
// Null while the UI root or its strip does not exist; the shape then reads a strip of height 0.
namespace platform::gui {
class RectTransform;
}

namespace game {

class IDynamicBottomSource {
 public:
  virtual ~IDynamicBottomSource() = default;
  virtual platform::gui::RectTransform* DynamicBottom() const = 0;
};

}  // namespace game
