/*
 * Each placement ends in PlaceAtLocal, after ToParent has turned a world point into the parent's
 * plane, dropping its z.
 */
#include "game/ui/tutorial/hint.h"

#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"

namespace game {

void Hint::UpdatePosition(bool isLocal) {
  platform::scene::Transform* target = _target.Get();
  if (!target) return;
  if (isLocal) {
    // Added after the conversion, so the parent's scale doesn't affect the offset: a target at
    // (100, 400) with offset (0, -250) gives (100, 150).
    PlaceAtLocal(ToParent(target->Position()) + platform::Vector2{_offset.x, _offset.y});
  } else {
    PlaceAtWorld(target->Position() + _offset);
  }
}

void Hint::PlaceAtWorld(platform::Vector3 world) { PlaceAtLocal(ToParent(world)); }

platform::Vector2 Hint::ToParent(platform::Vector3 world) const {
  const platform::scene::Transform* parent = transform().Parent();
  if (!parent) return {world.x, world.y};
  return parent->WorldMatrix().Inverse().Apply({world.x, world.y});
}

void Hint::PlaceAtLocal(platform::Vector2 local) {
  if (auto* rect = gameObject().GetComponent<platform::gui::RectTransform>(); rect && rect->IsDrivenByParent()) {
    // The layout writes the local position from the anchored one: move that by the difference.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + (local - rect->LayoutPosition()));
    // For example, anchored (10, 0), laid out at (110, 50) and wanted at (150, 50), becomes
    // anchored (50, 0).
    rect->ApplyLayout();
    return;
  }
  const platform::Vector3 current = transform().LocalPosition();
  transform().SetLocalPosition({local.x, local.y, current.z});
}

}  // namespace game
