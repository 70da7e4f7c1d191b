/*
 * Changes how a hidden-stuff item looks and whether it can be tapped, working on two lists of
 * renderers. Collecting, denying and setting colours touch the fill layers alone, while fading and
 * completing tweens cover the outlines as well. Empty renderer references are skipped throughout.
 */
#include "game/level/items/level_stuff_item.h"

#include "platform/physics/polygon_collider_2d.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/tween/renderer_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {

using RendererRef = platform::Ref<platform::scene::SpriteRenderer>;

void TweenColor(const RendererRef& renderer, platform::Color end, float duration) {
  if (renderer) platform::tween::ColorTo(*renderer, end, duration);
}

}  // namespace

void LevelStuffItem::Awake() {
  SelectableItem::Awake();
  // An assigned collider wins; the object is searched only when none was set.
  if (!collider) collider = gameObject().GetComponent<platform::physics::PolygonCollider2D>();
}

platform::physics::Collider2D* LevelStuffItem::Collider2D() const { return collider.Get(); }

void LevelStuffItem::DoCollect(platform::Color color) {
  Collect();
  TweenFills(color);
}

void LevelStuffItem::DoDeny(platform::Color color) {
  Disable();
  TweenFills(color);
}

void LevelStuffItem::TweenFills(platform::Color color) {
  for (const auto& renderer : renderers) TweenColor(renderer, color, kColorSeconds);
}

// A missing renderer adds no entry, so the result can be shorter than renderers.
std::vector<platform::Color> LevelStuffItem::GetColors() const {
  std::vector<platform::Color> result;
  for (const auto& renderer : renderers) {
    if (renderer) result.push_back(renderer->Color());
  }
  return result;
}

void LevelStuffItem::SetColor(platform::Color color) {
  for (const auto& renderer : renderers) {
    if (renderer) renderer->SetColor(color);
  }
}

// Pairs colours with fill layers by index and stops at the shorter list: two colours on three
// layers leave the third as it was, and surplus colours are ignored.
void LevelStuffItem::SetColors(const std::vector<platform::Color>& newColors) {
  for (size_t i = 0; i < newColors.size() && i < renderers.size(); ++i) {
    if (renderers[i]) renderers[i]->SetColor(newColors[i]);
  }
}

void LevelStuffItem::DoFade(float alpha, float duration) {
  auto fade = [alpha, duration](const RendererRef& renderer) {
    if (!renderer) return;
    platform::Color end = renderer->Color();
    // Only alpha gets a new target; the rest is the colour held at this moment. Fading (0.2, 0.4,
    // 0.6, 1) to 0 heads for (0.2, 0.4, 0.6, 0).
    end.a = alpha;
    TweenColor(renderer, end, duration);
  };
  for (const auto& renderer : outlines) fade(renderer);
  for (const auto& renderer : renderers) fade(renderer);
}

// Finds tweens through the renderer they target, so no tween handles need to be stored when
// DoCollect, DoDeny or DoFade start them.
void LevelStuffItem::DoComplete(bool withCallbacks) {
  for (const auto& renderer : outlines) {
    if (renderer) platform::tween::CompleteTweensOf(*renderer, withCallbacks);
  }
  for (const auto& renderer : renderers) {
    if (renderer) platform::tween::CompleteTweensOf(*renderer, withCallbacks);
  }
}

void LevelStuffItem::Disable() {
  SetSelectableEnabled(false);
  Enable(false);
}

}  // namespace game
