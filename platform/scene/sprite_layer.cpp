/*
 * Turns the scene's sprite renderers and sorting groups into sorted draw-list entries.
 * CollectEntries makes one entry per ungrouped renderer and one per outermost group, whose subtree
 * Flatten reduces to a flat member list. The constructor subscribes AddEntries to the GuiSystem's
 * collection event, while DrawOrder runs the same collection to report the order without drawing.
 * Nothing is cached between calls, so changes to the hierarchy or sorting orders show up at the
 * next collection.
 */
#include "platform/scene/sprite_layer.h"

#include <algorithm>
#include <variant>

#include "platform/base/bind_weak.h"
#include "platform/gui/gui_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sorting_group.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/scene/transform.h"

namespace platform::scene {

namespace {

// The group that a node's own components belong to: the first active one on the node or above.
SortingGroup* GroupAtOrAbove(const Transform* node) {
  // A null node skips the loop and returns null, so callers can pass the parent of a root object
  // directly.
  for (const Transform* t = node; t; t = t->Parent()) {
    for (SortingGroup* group : t->gameObject().GetComponents<SortingGroup>()) {
      if (group->IsActiveAndEnabled()) return group;
    }
  }
  return nullptr;
}

struct Member {
  int order;
  std::variant<SpriteRenderer*, SortingGroup*> what;
};

// The node must lie in the owner's subtree with the owner active, so the nearest group is never
// null here. The descent stops at a nested group, whose own members are gathered later by Flatten.
void CollectMembers(const Transform& node, const SortingGroup& owner, std::vector<Member>& members) {
  if (SortingGroup* nested = GroupAtOrAbove(&node); nested != &owner) {
    // Inside the owner's subtree the nearest group is the owner unless this node carries its own.
    members.push_back({nested->SortingOrder(), nested});
    return;
  }
  for (SpriteRenderer* renderer : node.gameObject().GetComponents<SpriteRenderer>()) {
    if (renderer->IsActiveAndEnabled() && renderer->sprite()) members.push_back({renderer->SortingOrder(), renderer});
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    const Transform* child = node.Child(i);
    // Skipping an inactive child drops its whole subtree, including any groups inside it.
    if (child->gameObject().ActiveSelf()) CollectMembers(*child, owner, members);
  }
}

// Sorts one level at a time and expands nested groups in place, so their members stay together.
// For a sprite at 0, a nested group at 1 holding sprites at 50 and -5, and a sprite at 2, the
// result is 0, -5, 50, 2.
void Flatten(const SortingGroup& group, std::vector<Ref<SpriteRenderer>>& out) {
  std::vector<Member> members;
  CollectMembers(group.transform(), group, members);
  // Stable, so equal orders keep the depth-first hierarchy order they were collected in.
  std::stable_sort(members.begin(), members.end(), [](const Member& a, const Member& b) { return a.order < b.order; });
  for (const Member& m : members) {
    if (auto* const* renderer = std::get_if<SpriteRenderer*>(&m.what)) {
      out.emplace_back(*renderer);
    } else {
      Flatten(*std::get<SortingGroup*>(m.what), out);
    }
  }
}

// The distance is relative to the camera: a node at z 0 seen from a camera at z -10 gets 10. The
// creation index separates objects that tie on order and distance.
render::SortKey KeyOf(const Component& component, int order, const gui::CanvasCamera& camera) {
  return {0, order, component.transform().Position().z - camera.position.z,
          static_cast<int64_t>(component.gameObject().CreationIndex())};
}

}  // namespace

SpriteLayer::SpriteLayer(gui::GuiSystem& gui) : _gui(gui) {
  _collect = _gui.OnCollectDrawEntries.Subscribe(BindWeak(this, &SpriteLayer::AddEntries));
}

std::vector<SpriteLayer::Entry> SpriteLayer::CollectEntries(const gui::CanvasCamera& camera) {
  std::vector<Entry> entries;
  for (SpriteRenderer* renderer : SpriteRenderer::All()) {
    // A renderer under an active group is skipped here because it reaches the list through that
    // group's entry; adding it twice would draw it twice.
    if (!renderer->sprite() || GroupAtOrAbove(&renderer->transform())) continue;
    entries.push_back({KeyOf(*renderer, renderer->SortingOrder(), camera), {Ref<SpriteRenderer>(renderer)}});
  }
  for (SortingGroup* group : SortingGroup::All()) {
    // Only the outermost group is an entry, and of two groups on one node only the first counts.
    if (GroupAtOrAbove(&group->transform()) != group || GroupAtOrAbove(group->transform().Parent())) continue;
    Entry entry{KeyOf(*group, group->SortingOrder(), camera), {}};
    Flatten(*group, entry.members);
    // A group with nothing to draw yields no entry.
    if (!entry.members.empty()) entries.push_back(std::move(entry));
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return render::DrawsBefore(a.key, b.key); });
  return entries;
}

// The pointers are borrowed from the scene and are not tracked, so use them before anything can
// destroy a renderer.
std::vector<SpriteRenderer*> SpriteLayer::DrawOrder() const {
  std::vector<SpriteRenderer*> order;
  for (const Entry& entry : CollectEntries(_gui.Camera())) {
    for (const Ref<SpriteRenderer>& member : entry.members) order.push_back(member.Get());
  }
  return order;
}

void SpriteLayer::AddEntries(render::DrawList& list) const {
  const Matrix2D worldToScreen = gui::WorldToScreenMatrix(_gui.Camera(), _gui.ScreenSize());
  // The entry is taken by non-const reference so its members can be moved into the callback. The
  // matrix is captured by value, because the callback can run after this function has returned.
  for (Entry& entry : CollectEntries(_gui.Camera())) {
    list.Add(entry.key, [members = std::move(entry.members), worldToScreen](render::Renderer& renderer) {
      for (const Ref<SpriteRenderer>& member : members) {
        if (member) member->Draw(renderer, worldToScreen);
      }
    });
  }
}

}  // namespace platform::scene
