/*
 * Builds and drives two reusable scene objects, a pulsing rim around an item and an arrow bobbing
 * above it. Both start hidden; Attach or DoIdle places, shows and animates one, and Remove or Stop
 * ends its motion and hides it, ready for the next item. The running animation sits in a single
 * field that is emptied before a new one starts, so two never fight over the same object. The
 * scene objects are looked up on use, since they can go before their handle does.
 */
#include "game/ui/effects/navigator_marks.h"

#include "game/core/utils/engine/destroy_manager.h"
#include "game/core/utils/engine/tween_extensions.h"
#include "game/level/items/level_item.h"
#include "platform/scene/sprite.h"
#include "platform/scene/sprite_library.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

namespace tween = platform::tween;

std::shared_ptr<NavigatorOutline> NavigatorOutline::Create() {
  auto outline = std::make_shared<NavigatorOutline>();
  auto& object = platform::scene::GameObject::Create("NavigatorOutline");
  auto& renderer = object.AddComponent<platform::scene::OutlineRenderer>();
  renderer.SetSortingOrder(kSortingOrder);
  // Above the scenery, so the item itself is drawn over its rim rather than hidden by it.
  renderer.SetDrawsSprite(true);
  renderer.Parameters().color = platform::Color(1.0f, 0.95f, 0.55f, 0.0f);
  renderer.Parameters().width = kWidth;
  object.SetActive(false);
  outline->_object = &object;
  outline->_renderer = &renderer;
  return outline;
}

NavigatorOutline::~NavigatorOutline() { StopPulse(); }

void NavigatorOutline::Attach(LevelItem& item) {
  platform::scene::GameObject* object = _object.Get();
  platform::scene::OutlineRenderer* renderer = _renderer.Get();
  if (!object || !renderer) return;
  // As a child the rim moves with the item. The local values are reset because the outline may
  // still carry those of the item it marked before.
  object->transform().SetParent(&item.transform());
  object->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  object->transform().SetLocalRotationZ(0.0f);
  if (auto* sprite = item.spriteRenderer.Get()) {
    renderer->SetSprite(sprite->sprite());
    // The item's sprite may sit on a child: the outline takes its place.
    object->transform().SetPosition(sprite->transform().Position());
    object->transform().SetLocalRotationZ(sprite->transform().LocalRotationZ());
  }
  object->SetActive(true);
  StopPulse();
  // A pulse killed midway leaves its alpha wherever it was, so the new one is made to start from
  // an invisible rim.
  renderer->Parameters().color.a = 0.0f;
  _pulse = TweenExtensions::DoYoyo(renderer->Parameters(), kPulseSeconds);
}

void NavigatorOutline::Remove() {
  StopPulse();
  platform::scene::GameObject* object = _object.Get();
  if (!object) return;
  // Detaching keeps the outline from being destroyed together with the item, so it can be attached
  // again.
  object->transform().SetParent(nullptr);
  object->SetActive(false);
}

void NavigatorOutline::Pause(bool pause) {
  // With no live pulse the call does nothing and the pause is not remembered.
  if (!_pulse || !_pulse->IsActive()) return;
  if (pause) {
    _pulse->Pause();
  } else {
    _pulse->Play();
  }
}

bool NavigatorOutline::IsShowing() const {
  const platform::scene::GameObject* object = _object.Get();
  return object && object->ActiveSelf();
}

void NavigatorOutline::StopPulse() {
  // The field is emptied before the kill, so a repeated call finds nothing to do.
  if (auto pulse = std::exchange(_pulse, nullptr); pulse && pulse->IsActive()) pulse->Kill(false);
}

std::shared_ptr<NavigatorArrow> NavigatorArrow::Create() {
  auto arrow = std::make_shared<NavigatorArrow>();
  auto& object = platform::scene::GameObject::Create("NavigatorArrow");
  auto& renderer = object.AddComponent<platform::scene::SpriteRenderer>();
  if (auto* library = platform::scene::SpriteLibrary::Current()) renderer.SetSprite(library->Load({kSprite}));
  renderer.SetSortingOrder(kSortingOrder);
  object.transform().SetLocalScale({kScale, kScale, 1.0f});
  object.SetActive(false);
  arrow->_object = &object;
  arrow->_renderer = &renderer;
  return arrow;
}

NavigatorArrow::~NavigatorArrow() { Stop(); }

void NavigatorArrow::DoIdle(const LevelItem& item) {
  platform::scene::GameObject* object = _object.Get();
  if (!object) return;
  // Ends the bob over the previous item, which would otherwise keep moving the same transform. It
  // also hides the arrow, hence the SetActive further down.
  Stop();
  // Over the top of the item's picture, whatever its pivot.
  platform::Vector3 top = item.transform().Position();
  if (const auto* sprite = item.spriteRenderer.Get(); sprite && sprite->sprite()) {
    // The middle of the upper edge in sprite space, then taken to world space: a box at x -1, y 0,
    // 2 wide and 3 high gives (0, 3).
    const platform::Rect box = sprite->LocalBounds();
    const platform::Vector2 point = sprite->transform().TransformPoint({box.x + box.width * 0.5f, box.y + box.height});
    top = {point.x, point.y, top.z};
  }
  float height = 0.0f;
  if (const auto* renderer = _renderer.Get(); renderer && renderer->sprite()) height = renderer->sprite()->Bounds().height;
  // Half the scaled height is added so that a centred arrow clears the top by kLift. With the top
  // at 2 and a sprite 1 high, rest is 2 + 0.6 + 0.3 = 2.9; without a sprite it is 2.6.
  const platform::Vector3 rest{top.x, top.y + kLift + height * kScale * 0.5f, 0.0f};
  object->transform().SetPosition(rest);
  object->SetActive(true);
  _bob = tween::Sequence::Create();
  _bob->Append(tween::MoveTo(object->transform(), {rest.x, rest.y + kBob, rest.z}, kBobSeconds));
  // Coming back to rest lets the endless loop start over without a jump; one turn takes 1 s.
  _bob->Append(tween::MoveTo(object->transform(), rest, kBobSeconds));
  _bob->SetLoops(-1);
  _bob->SetTarget(object->transform());
}

void NavigatorArrow::Stop() {
  if (auto bob = std::exchange(_bob, nullptr); bob && bob->IsActive()) bob->Kill(false);
  if (platform::scene::GameObject* object = _object.Get()) object->SetActive(false);
}

bool NavigatorArrow::IsShowing() const {
  const platform::scene::GameObject* object = _object.Get();
  return object && object->ActiveSelf();
}

}  // namespace game
