#include "game/level/svg/svg_manager.h"

#include <algorithm>
#include <cmath>

#include "game/core/utils/engine/component_extensions.h"
#include "game/core/utils/engine/destroy_manager.h"
#include "game/level/svg/svg_preview_fit.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sorting_group.h"
#include "platform/scene/sprite_renderer.h"

namespace game {

namespace {

constexpr float kDegrees = 180.0f / 3.14159265358979f;

float RotationDegrees(const platform::Matrix2D& m) { return std::atan2(m.b, m.a) * kDegrees; }

// A matrix without skew as the transform's local position, rotation and scale (z kept).
void SetLocal(platform::scene::Transform& transform, const platform::Matrix2D& m) {
  const float scaleX = std::hypot(m.a, m.b);
  const float scaleY = scaleX > 1e-6f ? m.Determinant() / scaleX : std::hypot(m.c, m.d);
  transform.SetLocalPosition({m.tx, m.ty, transform.LocalPosition().z});
  transform.SetLocalRotationZ(RotationDegrees(m));
  transform.SetLocalScale({scaleX, scaleY, transform.LocalScale().z});
}

using RendererRef = platform::Ref<platform::scene::SpriteRenderer>;

// One layer of the copy: where the item's layer sits in the item, drawn the same way.
RendererRef CopyLayer(const platform::scene::SpriteRenderer& source, const platform::scene::Transform& itemRoot,
                      platform::scene::Transform& copyRoot, const char* name) {
  auto& layer = platform::scene::GameObject::Create(name, &copyRoot);
  const platform::scene::Transform& node = source.transform();
  SetLocal(layer.transform(), itemRoot.WorldMatrix().Inverse() * node.WorldMatrix());
  platform::Vector3 local = layer.transform().LocalPosition();
  local.z = node.Position().z - itemRoot.Position().z;
  layer.transform().SetLocalPosition(local);
  auto& renderer = layer.AddComponent<platform::scene::SpriteRenderer>();
  renderer.SetSprite(source.sprite());
  renderer.SetColor(source.Color());
  renderer.SetSortingOrder(source.SortingOrder());
  renderer.SetFlipX(source.FlipX());
  renderer.SetFlipY(source.FlipY());
  return RendererRef(&renderer);
}

}  // namespace

LevelStuffItem& SVGManager::AddSVGImage(const LevelStuffItem& item, platform::scene::Transform& parent) {
  auto& object = platform::scene::GameObject::Create(item.gameObject().Name(), &parent);
  auto& copy = object.AddComponent<LevelStuffItem>();
  copy.id = item.id;
  copy.name = item.name;
  copy.Group = item.Group;
  copy.colors = item.colors;
  // Fills first, so the outlines also come later in hierarchy order and draw over them.
  for (const auto& renderer : item.renderers) {
    if (renderer) copy.renderers.push_back(CopyLayer(*renderer, item.transform(), object.transform(), "Fill"));
  }
  for (const auto& renderer : item.outlines) {
    if (renderer) copy.outlines.push_back(CopyLayer(*renderer, item.transform(), object.transform(), "Stroke"));
  }
  copy.Disable();
  ComponentExtensions::GetOrAddComponent<platform::scene::SortingGroup>(object).SetSortingOrder(kSortingOrder);

  platform::scene::Transform& transform = object.transform();
  // No world rotation: the local one undoes the parent's.
  transform.SetLocalRotationZ(-RotationDegrees(parent.WorldMatrix()));
  transform.SetLocalScale({kPreviewScale, kPreviewScale, kPreviewScale});
  transform.SetLocalPosition(platform::Vector3::Zero());
  // Under a UI rectangle (a goal's icon) the copy fits the rectangle instead, and follows it.
  auto& fit = object.AddComponent<SVGPreviewFit>();
  fit.Measure();
  fit.Fit();
  Prune();
  _svgs.emplace_back(&copy);
  return copy;
}

void SVGManager::RemoveSVGImage(const platform::Ref<LevelStuffItem>& copy) {
  LevelStuffItem* live = copy.Get();
  Prune();
  if (!live) return;
  _svgs.erase(std::remove(_svgs.begin(), _svgs.end(), copy), _svgs.end());
  DestroyManager::Destroy(live->gameObject());
}

void SVGManager::Prune() {
  _svgs.erase(std::remove_if(_svgs.begin(), _svgs.end(), [](const auto& handle) { return !handle.IsAlive(); }),
              _svgs.end());
}

void SVGManager::HideSVGImages() { FadeAll(0.0f, kHideSeconds); }

void SVGManager::ShowSVGImages() { FadeAll(1.0f, kShowSeconds); }

void SVGManager::FadeAll(float alpha, float duration) {
  Prune();
  // A copy's completed callbacks may remove copies, so the walk runs over a snapshot.
  const std::vector<platform::Ref<LevelStuffItem>> copies = _svgs;
  for (const auto& handle : copies) {
    LevelStuffItem* copy = handle.Get();
    if (!copy) continue;
    copy->DoComplete(true);
    // Checked again: completing may have destroyed it.
    if (handle) copy->DoFade(alpha, duration);
  }
}

}  // namespace game
