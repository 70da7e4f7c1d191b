/*
 * Sorts level taps into finds, misses and taps during a block. A select arrives first and marks
 * the tap as consumed; the finger-down that follows either clears that mark, reports a blocked
 * tap, or passes a miss on to the miss-click logic. That logic answers through its own events, and
 * its block event starts the timed block, whose end switches selecting and missing back on.
 */
#include "game/level/touch/touch_selection_logic.h"

#include "game/core/class_extensions.h"
#include "game/level/items/selectable_item.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"
#include "platform/scene/game_object.h"
#include "platform/touch/selectable.h"

namespace game {

TouchSelectionLogic::TouchSelectionLogic(std::shared_ptr<ITouchController> touchController,
                                         std::shared_ptr<TouchMissClickLogic> missClickLogic,
                                         std::shared_ptr<TouchBlockLogic> blockLogic)
    : _touchController(ClassExtensions::ThrowIfNull(touchController)),
      _missClickLogic(ClassExtensions::ThrowIfNull(missClickLogic)),
      _blockLogic(ClassExtensions::ThrowIfNull(blockLogic)) {
  _itemSelected = _touchController->OnItemSelected.Subscribe(platform::BindWeak(this, &TouchSelectionLogic::OnSelect));
  _fingerDown = _touchController->OnFingerDown.Subscribe(platform::BindWeak(this, &TouchSelectionLogic::OnFingerDown));
  _missClicked =
      _missClickLogic->OnMissClicked.Subscribe(platform::BindWeak(this, &TouchSelectionLogic::OnMissClicked));
  _blocked = _missClickLogic->OnBlocked.Subscribe(platform::BindWeak(this, &TouchSelectionLogic::OnBlocked));
}

TouchSelectionLogic::~TouchSelectionLogic() { Dispose(); }

// May run twice, once from the owner and again from the destructor; the second Interrupt finds no
// wait and does nothing.
void TouchSelectionLogic::Dispose() {
  _itemSelected.Disconnect();
  _fingerDown.Disconnect();
  _missClicked.Disconnect();
  _blocked.Disconnect();
  if (_blockLogic) _blockLogic->Interrupt();
}

void TouchSelectionLogic::SelectManual(SelectableItem& item) { OnItemSelected.Raise(item, item.transform().Position()); }

void TouchSelectionLogic::Enable(bool enabled) {
  _selectEnabled = enabled;
  _missClickEnabled = enabled;
}

void TouchSelectionLogic::OnSelect(platform::touch::Selectable& selectable, platform::Vector3 point) {
  // A refused select leaves the tap unconsumed, so during a block a tap on an item still reaches
  // OnFingerDown and counts as a blocked one.
  if (!_isCanSelect || !_selectEnabled) return;
  // Marked before the component check, so that a tap on a selectable without a SelectableItem is
  // not charged as a miss either.
  _isSelectionConsumed = true;
  SelectableItem* item = selectable.gameObject().GetComponent<SelectableItem>();
  if (!item) {
    platform::Log::Warning("[TouchSelectionLogic] '" + selectable.gameObject().Name() +
                           "' is selectable but has no SelectableItem: the tap selects nothing");
    return;
  }
  OnItemSelected.Raise(*item, point);
}

void TouchSelectionLogic::OnFingerDown(platform::Vector3 point) {
  if (_isSelectionConsumed) {
    _isSelectionConsumed = false;
    return;
  }
  // Checked ahead of the flags, which a block switches off; otherwise taps during a block would go
  // uncounted.
  if (_blockLogic->IsBlocked()) {
    ++_blockClickCount;
    OnBlockClicked.Raise(point);
    return;
  }
  // Misses also need selecting to be on, so SetIsCanSelect(false) alone stops them too.
  if (_isCanSelect && _selectEnabled && _isCanMissClick && _missClickEnabled) _missClickLogic->MissClick(point);
}

void TouchSelectionLogic::OnBlocked() {
  // With blocking off, the miss that would have started a block has no effect here, and the flags
  // stay as they were.
  if (!_isCanBlock) return;
  _selectEnabled = false;
  _missClickEnabled = false;
  // The blocking tap counts as well: one block with three taps during it adds 4 here and 1 to the
  // block count.
  ++_blockClickCount;
  ++_blockCount;
  // Disposing interrupts the block, so the callback never runs on a disposed logic.
  _blockLogic->Start(platform::BindWeak(this, [](TouchSelectionLogic& logic) { logic.Enable(true); }));
  // Raised after Start, so handlers already see the block logic as blocked.
  OnTouchBlocked.Raise(_lastMissPoint);
}

}  // namespace game
