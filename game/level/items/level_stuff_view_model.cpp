/*
 * Lists a hidden-stuff picture's items, computes the scale that fits it into a zone and plays the
 * win animation. ScaleLevelImage and the animation share FitScale, so for the same zone and shape
 * size the scale reported is the scale the picture ends at. CompleteEnvironment copies what it
 * needs out of the members into a static coroutine, which waits a frame, tests its references
 * again and leaves the remaining work to a tween sequence.
 */
#include "game/level/items/level_stuff_view_model.h"

#include <algorithm>
#include <utility>

#include "game/core/class_extensions.h"
#include "game/level/data/level_sorting_orders.h"
#include "game/level/items/level_container.h"
#include "game/level/items/level_item_gradient_link.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_item.h"
#include "game/level/play/level_shape.h"
#include "platform/async/frame.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sorting_group.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/scene/transform.h"
#include "platform/tween/renderer_tweens.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {

using platform::Ref;
using platform::Vector3;
using platform::scene::Transform;
namespace tween = platform::tween;

// Takes the smaller of the two ratios so that neither side overflows the zone. A 16 x 10 picture
// in an 8 x 6 zone gives min(0.5, 0.6) = 0.5 and ends as 8 x 5. A size that is zero or negative on
// either axis gives 1, which also avoids dividing by zero.
float FitScale(const platform::Rect& zone, Vector3 pictureSize) {
  if (pictureSize.x <= 0.0f || pictureSize.y <= 0.0f) return 1.0f;
  return std::min(zone.width / pictureSize.x, zone.height / pictureSize.y);
}

}  // namespace

LevelStuffViewModel::LevelStuffViewModel(std::shared_ptr<LevelStuffEnvironment> environment,
                                         std::shared_ptr<game::LevelShape> shape)
    : _environment(std::move(environment)), _shape(std::move(shape)) {
  ClassExtensions::ThrowIfNull(_environment);
  ClassExtensions::ThrowIfNull(_shape);
}

std::vector<Ref<SelectableItem>> LevelStuffViewModel::GetItems() const {
  std::vector<Ref<SelectableItem>> items;
  if (!_environment->LevelStuffImage) return items;
  for (auto& item : _environment->LevelStuffImage->levelItems) items.emplace_back(item);
  return items;
}

// Walks the goals and not levelItems, so decoys are left out, as are collected items and empty
// references.
std::vector<Ref<SelectableItem>> LevelStuffViewModel::GetNonCollectedItems() const {
  std::vector<Ref<SelectableItem>> items;
  if (!_environment->LevelStuffImage) return items;
  for (const StuffGoal& goal : _environment->LevelStuffImage->goals) {
    for (auto& item : goal.goals) {
      if (item && !item->IsCollected()) items.emplace_back(item);
    }
  }
  return items;
}

void LevelStuffViewModel::Dispose() {
  if (auto& container = _environment->Container) platform::scene::Destroy(container->gameObject());
  LevelViewModel::Dispose();
}

float LevelStuffViewModel::ScaleLevelImage(const platform::Rect& zoneWorld) const {
  return FitScale(zoneWorld, _shape->Size());
}

// Not a coroutine itself: the members are read here, during the call, and nothing after the wait
// goes through this object.
platform::async::Task<void> LevelStuffViewModel::CompleteEnvironment(platform::Rect zoneWorld,
                                                                     Vector3 worldShinePoint,
                                                                     std::function<void()> onAnimationStarted,
                                                                     std::function<void()> callback) {
  return PlayCompletion(_environment->LevelStuffImage, _environment->Container, _shape->Size(), zoneWorld,
                        worldShinePoint, std::move(onAnimationStarted), std::move(callback));
}

platform::async::Task<void> LevelStuffViewModel::PlayCompletion(Ref<LevelStuffImage> picture,
                                                                Ref<LevelRegularContainer> container,
                                                                Vector3 pictureSize, platform::Rect zoneWorld,
                                                                Vector3 worldShinePoint,
                                                                std::function<void()> onAnimationStarted,
                                                                std::function<void()> callback) {
  if (!picture) co_return;
  Ref<platform::scene::SpriteRenderer> front = picture->front;
  if (front) {
    platform::Color transparent = front->Color();
    transparent.a = 0.0f;
    front->SetColor(transparent);
  }
  LevelItemGradient* found = LevelItemGradientLink::FindInChildren(picture->gameObject());
  // The raw pointer is used only before the wait; the reference to its node is what crosses it and
  // can be tested afterwards.
  Ref<Transform> gradientNode = LevelItemGradientLink::TransformOf(found);

  co_await platform::async::NextFrame();
  // The picture may be destroyed during the wait, and everything below dereferences it. There is
  // no further suspension, so one test is enough.
  if (!picture) co_return;

  const float endScale = FitScale(zoneWorld, pictureSize);
  const Vector3 endScale3{endScale, endScale, endScale};
  Ref<Transform> pictureNode = &picture->transform();
  Ref<Transform> foreground = container ? container->ContainerForeground : Ref<Transform>();

  // Append starts a step after the previous one, and Join runs alongside the step last appended.
  // Without a highlight the sequence ends at 0.33 + 0.66 = 0.99 s; with one it ends at 0.33 + 1.2
  // = 1.53 s, the moves having finished at 0.83 s.
  auto sequence = tween::Sequence::Create();
  sequence->AppendInterval(kIntervalSeconds);
  sequence->AppendCallback([onAnimationStarted] {
    if (onAnimationStarted) onAnimationStarted();
  });
  if (!gradientNode) {
    if (front) {
      sequence->Append(tween::FadeTo(*front, 1.0f, kFadeSeconds));
      sequence->Join(tween::ScaleTo(*pictureNode, endScale3, kFadeSeconds));
    } else {
      // With no front to fade, the scale is appended in its place, so it still starts after the
      // callback and gives the foreground move a step to join.
      sequence->Append(tween::ScaleTo(*pictureNode, endScale3, kFadeSeconds));
    }
    if (foreground) sequence->Join(tween::MoveTo(*foreground, worldShinePoint, kFadeSeconds));
  } else {
    // The scale must be read before it is zeroed, because it is the value the highlight grows back
    // to.
    const Vector3 gradientScale = gradientNode->LocalScale();
    gradientNode->SetLocalScale(Vector3());
    Ref<Transform> gradientWatch = gradientNode;
    // Runs 0.33 s into the sequence, when the highlight may be gone, so it holds a reference to
    // the node and looks the highlight up again.
    sequence->AppendCallback([gradientWatch] {
      if (gradientWatch) {
        LevelItemGradientLink::Enable(LevelItemGradientLink::FindInChildren(gradientWatch->gameObject()), true);
      }
    });
    sequence->Append(tween::ScaleTo(*gradientNode, gradientScale, kGlitterSeconds));
    sequence->Join(tween::ScaleTo(*pictureNode, endScale3, kGlitterSeconds));
    sequence->Join(tween::LocalMoveTo(*pictureNode, Vector3(), kMoveSeconds));
    if (foreground) sequence->Join(tween::MoveTo(*foreground, worldShinePoint, kMoveSeconds));
  }
  // Targeting the picture's transform ties the sequence to the picture, so the callback depends on
  // the picture lasting until the end.
  sequence->SetTarget(*pictureNode).OnComplete([callback] {
    auto run = callback;
    if (run) run();
  });

  auto* group = picture->gameObject().GetComponent<platform::scene::SortingGroup>();
  // An existing sorting group is reused, so a picture that already has one does not get a second.
  if (!group) group = &picture->gameObject().AddComponent<platform::scene::SortingGroup>();
  group->SetSortingOrder(LevelSortingOrders::ABOVE_UI_LEVEL);
}

}  // namespace game
