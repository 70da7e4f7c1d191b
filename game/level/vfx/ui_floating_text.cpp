/*
 * Places a pooled text at a world point, flies it with one tween sequence and then returns it to
 * its pool. Set has to come before AnimateLocal: the flight starts from the anchored position Set
 * wrote, and Set restores the group alpha that the last flight faded to 0. The components are
 * looked up on the object at each call, so a missing one is either skipped or ends the flight
 * before it starts.
 */
#include "game/level/vfx/ui_floating_text.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/gui_tweens.h"
#include "platform/tween/transform_tweens.h"

namespace game {

namespace {

std::shared_ptr<platform::tween::Tween> AnchorTo(platform::gui::RectTransform& rect, platform::Vector2 to, float seconds) {
  return platform::tween::AnchorMoveTo(rect, to, seconds);
}

}  // namespace

platform::gui::RectTransform* UIFloatingText::RectTransform() const {
  return gameObject().GetComponent<platform::gui::RectTransform>();
}
platform::gui::CanvasGroup* UIFloatingText::CanvasGroup() const {
  return gameObject().GetComponent<platform::gui::CanvasGroup>();
}
platform::gui::Label* UIFloatingText::Text() const { return gameObject().GetComponent<platform::gui::Label>(); }

platform::gui::Image* UIFloatingImage::Image() const { return gameObject().GetComponent<platform::gui::Image>(); }

// Uses the shared source until SetRandom gives another. That pointer is not owned, so it must stay
// valid while this text can still animate.
platform::tween::RandomSource& UIFloatingText::Random() const {
  return _random ? *_random : platform::tween::RandomSource::Shared();
}

platform::Vector2 UIFloatingText::LocalPosition() const {
  auto* rect = RectTransform();
  return rect ? rect->AnchoredPosition() : platform::Vector2{};
}

void UIFloatingText::Set(float x, float y, const std::string& text, platform::scene::Transform& parent) {
  if (auto* label = Text()) {
    // Only the alpha is reset; the label keeps the rest of its colour.
    auto color = label->Color();
    color.a = 1.0f;
    label->SetColor(color);
    label->SetText(text);
  }
  auto& node = transform();
  node.SetParent(&parent, false);
  node.SetLocalScale({1.0f, 1.0f, 1.0f});
  // The text's anchors sit at the middle of its parent, whose pivot is its middle: the anchored
  // position is the world point in the parent's own units.
  const platform::Vector2 local = platform::gui::UiWorldMatrix(parent).Inverse().Apply({x, y});
  if (auto* rect = RectTransform()) {
    rect->SetAnchoredPosition(local);
  } else {
    node.SetPosition({x, y, 0.0f});
  }
  if (auto* group = CanvasGroup()) group->SetAlpha(1.0f);
}

void UIFloatingText::AnimateLocal(AnimationType type) {
  if (_sequence && _sequence->IsActive()) _sequence->Kill(true);
  _sequence.reset();
  auto* rect = RectTransform();
  auto* group = CanvasGroup();
  auto& node = transform();
  // The callback can outlive the object, so it holds a Ref that it tests first, not a raw this.
  platform::Ref<UIFloatingText> self(this);
  auto despawn = [self] {
    if (self) self->DespawnIt();
  };
  // Base has no flight, and without a rectangle or a group there is nothing to move or fade. No
  // sequence would run to call despawn later, so the text goes back to its pool right here.
  if (!rect || !group || type == AnimationType::Base) {
    despawn();
    return;
  }
  const platform::Vector2 start = LocalPosition();
  auto sequence = platform::tween::Sequence::Create();
  node.SetLocalScale({0.0f, 0.0f, 0.0f});
  if (type == AnimationType::Advance) {
    // Here a is the fall and b the sideways shift: from (100, 200) with a = 90 and b = -20 the
    // text moves to (80, 110).
    const int a = Random().Range(70, 150);
    const int b = Random().Range(-50, 50);
    const platform::Vector2 to{start.x + static_cast<float>(b), start.y - static_cast<float>(a)};
    auto move = AnchorTo(*rect, to, kAdvanceScaleSeconds);
    move->SetEase(platform::tween::Ease::OutQuint);
    sequence->Append(platform::tween::ScaleTo(node, 1.0f, kAdvanceScaleSeconds)).Join(move);
    sequence->AppendInterval(kAdvanceHoldSeconds);
    // The fade starts with the drift and ends 0.3 s before it, so the whole flight takes 0.5 + 1.0
    // + 1.0 = 2.5 s.
    sequence->Append(AnchorTo(*rect, {to.x, to.y + 5.0f}, kAdvanceDriftSeconds))
        .Join(platform::tween::FadeTo(*group, 0.0f, kAdvanceFadeSeconds));
  } else {
    // The jump of 75 is set at once, not tweened, and the rise starts from it. With a start y of 0
    // and b = 100 the text appears at 75 and ends at 182.
    const platform::Vector2 jumped{start.x + static_cast<float>(Random().Range(-50, 50)), start.y + 75.0f};
    rect->SetAnchoredPosition(jumped);
    const int b = Random().Range(70, 150);
    group->SetAlpha(1.0f);
    sequence->Append(platform::tween::ScaleTo(node, 1.0f, kPenaltyScaleSeconds));
    sequence->Append(AnchorTo(*rect, {jumped.x, jumped.y + static_cast<float>(b) + 7.0f}, kPenaltyRiseSeconds))
        .Join(platform::tween::FadeTo(*group, 0.0f, kPenaltyRiseSeconds));
    // Set on the whole sequence, so it shapes scale and rise together; the other branch eases only
    // its first move.
    sequence->SetEase(platform::tween::Ease::OutQuint);
  }
  sequence->SetTarget(node);
  sequence->OnComplete(despawn);
  _sequence = sequence;
}

void UIFloatingText::OnDestroy() {
  // False stops the flight without completing it, so the despawn callback does not run while the
  // object is being destroyed.
  if (_sequence && _sequence->IsActive()) _sequence->Kill(false);
  _sequence.reset();
}

}  // namespace game
