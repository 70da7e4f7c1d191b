/*
 * Sets the sorting range of a shine and its mask together, looking the two parts up on demand, and
 * switches the whole node on or off.
 */
#include "game/level/gradients/shine_mask.h"

#include "platform/base/exceptions.h"
#include "platform/scene/game_object.h"

namespace game {

void ShineMask::FindParts() {
  if (!_mask) _mask = gameObject().GetComponentInChildren<SpriteMask>(true);
  if (!_shine) _shine = gameObject().GetComponentInChildren<platform::scene::SpriteRenderer>(true);
}

SpriteMask& ShineMask::SetOrder(int back, int front) {
  FindParts();
  // Both parts are checked before either is changed, so a failed call leaves no half-set range.
  if (!_mask || !_shine) {
    throw platform::InvalidOperationException("ShineMask on '" + gameObject().Name() +
                                              "' needs a SpriteMask and a SpriteRenderer below it");
  }
  // Runs before the shine is moved because it throws when back is above front.
  _mask->SetCustomRange(back, front);
  _shine->SetSortingOrder(front);
  return *_mask;
}

void ShineMask::Enable(bool on) { gameObject().SetActive(on); }

}  // namespace game
