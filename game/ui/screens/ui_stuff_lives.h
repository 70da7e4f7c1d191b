#pragma once
// The hidden-stuff level's row of in-level lives. A lost life is carried away: a paw comes down
// from above the row, grabs the rightmost lit heart and pulls it up out of sight.
//
//   lives.SetupLives(3);        // three hearts lit, the paw hidden
//   lives.DecreaseLives();      // the paw takes the last lit heart
//   lives.RestoreLives();       // a top-up relights the whole row
//
// Template children bound by name (see screen_component_types.h): Content (the hearts, each a
// UILife), PawnPoint (where the paw waits), PawnRoot with Pawn (the paw) and PawnItem (the heart it
// carries). Only one paw animation runs: a second loss first finishes the one still playing.
// Main thread only.
#include <memory>
#include <vector>

#include "game/ui/kit/view.h"
#include "platform/base/ref.h"
#include "platform/gui/image.h"
#include "platform/scene/transform.h"
#include "platform/tween/sequence.h"

namespace game {

// One heart of the row: `Icon` is the lit heart over its empty slot.
class UILife final : public View {
 public:
  void Bind(platform::gui::Image* icon) { _icon = icon; }
  platform::gui::Image* Icon() const { return _icon.Get(); }
  bool IsLit() const;
  void SetLit(bool lit);

 private:
  platform::Ref<platform::gui::Image> _icon;
};

class UIStuffLives final : public View {
 public:
  struct Parts {
    platform::scene::Transform* content = nullptr;
    platform::scene::Transform* pawnRoot = nullptr;
    platform::scene::Transform* pawn = nullptr;
    platform::scene::Transform* pawnPoint = nullptr;
    platform::gui::Image* pawnItem = nullptr;
  };

  void Bind(const Parts& parts, std::vector<UILife*> hearts);

  // `count` hearts lit and shown; the row's other slots are switched off (the row holds as many
  // hearts as the template has slots).
  void SetupLives(int count);
  void RestoreLives();
  void DecreaseLives();

  int LivesCount() const { return _livesCount; }
  int LivesMaxCount() const { return _livesMaxCount; }
  // Hearts still drawn lit (a heart goes out when the paw grabs it, a little after the loss).
  int LitCount() const;
  bool IsPawnAnimating() const { return _sequence && _sequence->IsActive(); }

 protected:
  void OnDestroy() override;

 private:
  void FinishRunning();
  void Grab(UILife& heart);
  void HidePawn();

  platform::Ref<platform::scene::Transform> _content;
  platform::Ref<platform::scene::Transform> _pawnRoot;
  platform::Ref<platform::scene::Transform> _pawn;
  platform::Ref<platform::scene::Transform> _pawnPoint;
  platform::Ref<platform::gui::Image> _pawnItem;
  std::vector<platform::Ref<UILife>> _lives;
  int _livesMaxCount = 0;
  int _livesCount = 0;
  std::shared_ptr<platform::tween::Sequence> _sequence;
};

}  // namespace game
