#pragma once
// SpriteLayer: puts the sprite renderers and sorting groups into the GuiSystem's draw list, so
// sprites and canvases share one global order.
//
//   gui::GuiSystem gui(engine, &input);
//   scene::SpriteLayer sprites(gui);            // from now on every drawn frame has the sprites
//   std::vector<SpriteRenderer*> order = sprites.DrawOrder();   // bottom first, for hit tests too
//
// Entries: a renderer outside any group, or an outermost group with its whole subtree. Keys are the
// same as a canvas's: sorting order, then distance from the camera (the node's world z minus the
// camera's z; farther draws first), then the object's creation order. Sprites draw through the
// GuiSystem's CanvasCamera, the one its canvases use (Camera keeps it in step).
//
// Lifetime: the GuiSystem must outlive the layer; the layer's subscription ends with it. The layer
// reads the scene while the list is filled and watches renderers through Ref while it is drawn, so
// a renderer destroyed in between is skipped.
#include <vector>

#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/gui/canvas_camera.h"
#include "platform/render/draw_list.h"

namespace platform::gui {
class GuiSystem;
}

namespace platform::scene {

class SpriteRenderer;

class SpriteLayer : public Trackable {
 public:
  struct Entry {
    render::SortKey key;
    std::vector<Ref<SpriteRenderer>> members;  // in the order they draw
  };

  explicit SpriteLayer(gui::GuiSystem& gui);
  SpriteLayer(const SpriteLayer&) = delete;
  SpriteLayer& operator=(const SpriteLayer&) = delete;

  // The entries seen from `camera`, sorted bottom first.
  static std::vector<Entry> CollectEntries(const gui::CanvasCamera& camera);
  // Every renderer that draws, bottom first, as the GuiSystem's camera sees them.
  std::vector<SpriteRenderer*> DrawOrder() const;
  // Adds one draw-list entry per layer entry.
  void AddEntries(render::DrawList& list) const;

 private:
  gui::GuiSystem& _gui;
  ScopedConnection _collect;
};

}  // namespace platform::scene
