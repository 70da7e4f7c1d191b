/*
 * Runs the row of hearts and the one paw sequence that takes a heart away. DecreaseLives lowers
 * the count at once and then builds the sequence; a callback in its middle calls Grab, which
 * copies the heart's picture to the paw and puts the heart out, and its completion hides the paw.
 * Until the grab, LitCount is therefore one above LivesCount. Every change to the row goes through
 * FinishRunning first, so two sequences never work on the same paw.
 */
#include "game/ui/screens/ui_stuff_lives.h"

#include <algorithm>
#include <utility>

#include "platform/base/bind_weak.h"
#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {

// The paw's moves: down onto the heart, a squash as it grabs, back up with the heart.
constexpr float kGrabDepth = 15.0f;
constexpr float kDownSeconds = 0.2f;
constexpr float kStretchSeconds = 0.1f;
constexpr float kSquashSeconds = 0.1f;
constexpr float kHoldSeconds = 0.16f;
constexpr float kUpSeconds = 0.7f;
constexpr float kPullSeconds = 0.18f;
constexpr float kSettleSeconds = 0.15f;
// Depth stays 1: a flat scale would leave the paw's transform singular for nothing.
constexpr platform::Vector3 kStretch{1.02f, 1.425f, 1.0f};
constexpr platform::Vector3 kPull{0.76f, 1.16f, 1.0f};
constexpr float kSquash = 0.93f;

void SetShown(platform::scene::Component* component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

// The row's nodes are laid out by their rectangles, which own x and y; a node without one keeps
// the position code gives it.
platform::Vector2 PlaceOf(platform::scene::Transform& node) {
  if (auto* rect = node.gameObject().GetComponent<platform::gui::RectTransform>()) return rect->AnchoredPosition();
  const platform::Vector3 local = node.LocalPosition();
  return {local.x, local.y};
}

void Place(platform::scene::Transform& node, platform::Vector2 place) {
  if (auto* rect = node.gameObject().GetComponent<platform::gui::RectTransform>()) {
    rect->SetAnchoredPosition(place);
  } else {
    // Without a rectangle the node's z is reset to 0 by each move.
    node.SetLocalPosition({place.x, place.y, 0.0f});
  }
}

// Goes through PlaceOf and Place, so it works for nodes with and without a rectangle. x is read
// afresh at each step and written back unchanged, and a step whose node has gone does nothing.
std::shared_ptr<platform::tween::Tween> MoveYTo(platform::scene::Transform& node, float y, float seconds) {
  platform::Ref<platform::scene::Transform> ref(&node);
  auto tween = platform::tween::To([ref] { return ref ? PlaceOf(*ref).y : 0.0f; },
                                   [ref](float value) {
                                     if (ref) Place(*ref, {PlaceOf(*ref).x, value});
                                   },
                                   y, seconds);
  tween->SetTarget(node);
  return tween;
}

}  // namespace

bool UILife::IsLit() const {
  auto* icon = _icon.Get();
  return icon && icon->gameObject().ActiveSelf();
}

void UILife::SetLit(bool lit) { SetShown(_icon.Get(), lit); }

void UIStuffLives::Bind(const Parts& parts, std::vector<UILife*> hearts) {
  _content = parts.content;
  _pawnRoot = parts.pawnRoot;
  _pawn = parts.pawn;
  _pawnPoint = parts.pawnPoint;
  _pawnItem = parts.pawnItem;
  _lives.clear();
  for (auto* heart : hearts) _lives.emplace_back(heart);
}

void UIStuffLives::SetupLives(int count) {
  // Has to come before the hearts are lit: the sequence's completion puts its heart out and would
  // undo the lighting below.
  FinishRunning();
  HidePawn();
  // With 3 slots a count of 5 becomes 3 and -1 becomes 0, which keeps _livesMaxCount a valid bound
  // for indexing _lives.
  _livesMaxCount = _livesCount = std::clamp(count, 0, static_cast<int>(_lives.size()));
  for (size_t i = 0; i < _lives.size(); ++i) {
    auto* heart = _lives[i].Get();
    if (!heart) continue;
    const bool used = static_cast<int>(i) < _livesMaxCount;
    heart->gameObject().SetActive(used);
    heart->SetLit(used);
  }
}

void UIStuffLives::RestoreLives() {
  FinishRunning();
  for (int i = 0; i < _livesMaxCount; ++i) {
    if (auto* heart = _lives[static_cast<size_t>(i)].Get()) heart->SetLit(true);
  }
  _livesCount = _livesMaxCount;
}

void UIStuffLives::DecreaseLives() {
  if (_livesCount <= 0) return;
  FinishRunning();
  // The lowered count is also the index of the heart to lose: from 3 it drops to 2, and _lives[2]
  // is the third heart.
  --_livesCount;
  auto* last = _lives[static_cast<size_t>(_livesCount)].Get();
  auto* root = _pawnRoot.Get();
  auto* pawn = _pawn.Get();
  // Without its paw the row simply puts the heart out.
  if (!last || !root || !pawn) {
    if (last) last->SetLit(false);
    return;
  }
  // The height the paw starts from and returns to. Without a PawnPoint it is wherever the root
  // stands now.
  const float restY = PlaceOf(_pawnPoint ? *_pawnPoint.Get() : *root).y;
  const platform::Vector2 heartAt = PlaceOf(last->transform());
  Place(*root, {heartAt.x, restY});
  root->gameObject().SetActive(true);
  SetShown(_pawnItem.Get(), false);

  namespace tw = platform::tween;
  auto sequence = tw::Sequence::Create();
  // Join runs beside the step appended before it, so the times add up as: down until 0.2 s, squash
  // until 0.3 s, then the grab, hold until 0.46 s, up until 1.16 s, settle until 1.31 s. The paw
  // stops 15 units below the heart's own y.
  sequence->Append(MoveYTo(*root, heartAt.y - kGrabDepth, kDownSeconds))
      .Join(tw::ScaleTo(*pawn, kStretch, kStretchSeconds))
      .Append(tw::ScaleTo(*pawn, kSquash, kSquashSeconds))
      .AppendCallback(platform::BindWeak(this, [heart = platform::Ref<UILife>(last)](UIStuffLives& lives) {
        if (auto* grabbed = heart.Get()) lives.Grab(*grabbed);
      }))
      .AppendInterval(kHoldSeconds)
      .Append(MoveYTo(*root, restY, kUpSeconds))
      .Join(tw::ScaleTo(*pawn, kPull, kPullSeconds))
      .Append(tw::ScaleTo(*pawn, 1.0f, kSettleSeconds));
  sequence->SetEase(tw::Ease::Linear);
  sequence->SetTarget(*this).OnComplete(
      platform::BindWeak(this, [heart = platform::Ref<UILife>(last)](UIStuffLives& lives) {
        // Repeats what Grab did, so the heart is out at the end in any case. The Ref covers a
        // heart that has gone in the meantime.
        if (auto* gone = heart.Get()) gone->SetLit(false);
        lives.HidePawn();
      }));
  // The pointer stays set after the sequence ends, which is why IsPawnAnimating and FinishRunning
  // also ask IsActive.
  _sequence = std::move(sequence);
}

int UIStuffLives::LitCount() const {
  return static_cast<int>(std::count_if(_lives.begin(), _lives.end(), [](const platform::Ref<UILife>& heart) {
    return heart && heart->gameObject().ActiveSelf() && heart->IsLit();
  }));
}

void UIStuffLives::OnDestroy() {
  // Stops the sequence where it is instead of completing it, as the view is going away.
  if (auto running = std::exchange(_sequence, nullptr)) running->Kill(false);
}

void UIStuffLives::FinishRunning() {
  // The exchange empties _sequence before Complete runs, so a callback that gets back here finds
  // nothing left to finish.
  if (auto running = std::exchange(_sequence, nullptr); running && running->IsActive()) running->Complete(true);
}

void UIStuffLives::Grab(UILife& heart) {
  if (auto* item = _pawnItem.Get()) {
    // Where the heart is, in the paw's own space (the layout owns the item's position).
    platform::Vector2 at = PlaceOf(heart.transform());
    // The heart's place is relative to Content and the item's to the root. A heart at (100, 0),
    // Content at (0, 20) and the root at (100, 5) give (0, 15). The root's current place counts,
    // so this has to run while the paw is down at the heart.
    if (auto* content = _content.Get()) at = at + PlaceOf(*content);
    if (auto* root = _pawnRoot.Get()) at = at - PlaceOf(*root);
    Place(item->transform(), at);
    auto* itemRect = item->gameObject().GetComponent<platform::gui::RectTransform>();
    auto* heartRect = heart.gameObject().GetComponent<platform::gui::RectTransform>();
    if (itemRect && heartRect) itemRect->SetSizeDelta(heartRect->SizeDelta());
    if (auto* icon = heart.Icon()) item->SetSprite(icon->Sprite());
    item->gameObject().SetActive(true);
  }
  heart.SetLit(false);
}

void UIStuffLives::HidePawn() {
  SetShown(_pawnRoot.Get(), false);
  SetShown(_pawnItem.Get(), false);
}

}  // namespace game
