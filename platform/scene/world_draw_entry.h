#pragma once
// The draw-list plumbing of a component that draws itself in the world outside any sorting group
// (outlines, trails, particles): it joins the current GuiSystem's draw collection while enabled and
// adds one entry a frame, keyed like a sprite renderer (sorting order, distance from the camera,
// creation order), that calls its `Draw(renderer, worldToScreen)`.
//
//   void OnEnable() override { _collect = JoinWorldDrawList(*this, &Outline::CollectDrawEntry); }
//   void OnDisable() override { _collect.Disconnect(); }
//   void CollectDrawEntry(render::DrawList& list) { AddWorldDrawEntry(list, *this, _sortingOrder); }
//
// Both bind weakly, so a component destroyed between collection and drawing draws nothing.
#include <cstdint>

#include "platform/base/bind_weak.h"
#include "platform/base/event.h"
#include "platform/gui/gui_system.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace platform::scene {

template <typename T>
void AddWorldDrawEntry(render::DrawList& list, T& self, int sortingOrder) {
  const gui::GuiSystem& current = gui::GuiSystem::Current();
  const render::SortKey key{0, sortingOrder, self.transform().Position().z - current.Camera().position.z,
                            static_cast<int64_t>(self.gameObject().CreationIndex())};
  const Matrix2D worldToScreen = gui::WorldToScreenMatrix(current.Camera(), current.ScreenSize());
  list.Add(key, BindWeak(&self, [worldToScreen](T& drawn, render::Renderer& renderer) {
             drawn.Draw(renderer, worldToScreen);
           }));
}

// Subscribes `collect` of `self` to the current GuiSystem; an empty connection when there is none.
template <typename T>
ScopedConnection JoinWorldDrawList(T& self, void (T::*collect)(render::DrawList&)) {
  gui::GuiSystem* gui = gui::GuiSystem::TryCurrent();
  if (!gui) return {};
  return gui->OnCollectDrawEntries.Subscribe(BindWeak(&self, collect));
}

}  // namespace platform::scene
