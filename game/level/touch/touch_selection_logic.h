#pragma once
// TouchSelectionLogic: one per level. Decides what each level tap means: a find, a miss (through
// TouchMissClickLogic), a tap during a touch block, or nothing.
//
//   auto logic = std::make_shared<TouchSelectionLogic>(controller, missClick, block);
//   auto c = logic->OnItemSelected.Subscribe([](SelectableItem& item, platform::Vector3 at) { ... });
//   logic->SetIsCanMissClick(false);     // the tutorial: misses cost nothing for a while
//   logic->Dispose();                    // the level presenter's dispose step
//
// A tap arrives from the controller as a select (when it hit an item) and then a finger down; the
// select marks the finger down as consumed, so a tap on an item is never also a miss. When the
// miss-click logic reports a block (and IsCanBlock), selects and misses stop for the block logic's
// duration and every finger down becomes OnBlockClicked.
//
// Lifetime: it subscribes to the shared controller and the miss-click logic at construction and
// unsubscribes in Dispose (also run by the destructor), which interrupts a running block so its
// callback never reaches a disposed logic. Main thread only.
#include <cstdint>
#include <memory>

#include "game/level/touch/i_touch_controller.h"
#include "game/level/touch/touch_block_logic.h"
#include "game/level/touch/touch_miss_click_logic.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"

namespace game {

class SelectableItem;

class TouchSelectionLogic : public platform::Trackable {
 public:
  TouchSelectionLogic(std::shared_ptr<ITouchController> touchController,
                      std::shared_ptr<TouchMissClickLogic> missClickLogic, std::shared_ptr<TouchBlockLogic> blockLogic);
  ~TouchSelectionLogic();
  TouchSelectionLogic(const TouchSelectionLogic&) = delete;
  TouchSelectionLogic& operator=(const TouchSelectionLogic&) = delete;

  void Dispose();

  // Raises OnItemSelected with the item at its own position, whatever the flags say.
  void SelectManual(SelectableItem& item);
  // Sets SelectEnabled and MissClickEnabled together.
  void Enable(bool enabled);

  bool IsCanSelect() const { return _isCanSelect; }
  void SetIsCanSelect(bool value) { _isCanSelect = value; }
  bool IsCanMissClick() const { return _isCanMissClick; }
  void SetIsCanMissClick(bool value) { _isCanMissClick = value; }
  bool IsCanBlock() const { return _isCanBlock; }
  void SetIsCanBlock(bool value) { _isCanBlock = value; }
  bool SelectEnabled() const { return _selectEnabled; }
  bool MissClickEnabled() const { return _missClickEnabled; }

  // Taps during blocks, plus one per block.
  int32_t BlockClickCount() const { return _blockClickCount; }
  int32_t BlockCount() const { return _blockCount; }

  platform::Event<SelectableItem&, platform::Vector3> OnItemSelected;
  platform::Event<platform::Vector3> OnBlockClicked;
  platform::Event<platform::Vector3> OnTouchBlocked;

 private:
  void OnSelect(platform::touch::Selectable& selectable, platform::Vector3 point);
  void OnFingerDown(platform::Vector3 point);
  void OnMissClicked(platform::Vector3 point) { _lastMissPoint = point; }
  void OnBlocked();

  std::shared_ptr<ITouchController> _touchController;
  std::shared_ptr<TouchMissClickLogic> _missClickLogic;
  std::shared_ptr<TouchBlockLogic> _blockLogic;

  bool _isCanSelect = true;
  bool _isCanMissClick = true;
  bool _isCanBlock = true;
  bool _selectEnabled = true;
  bool _missClickEnabled = true;
  int32_t _blockClickCount = 0;
  int32_t _blockCount = 0;
  bool _isSelectionConsumed = false;
  platform::Vector3 _lastMissPoint;

  platform::Connection _itemSelected;
  platform::Connection _fingerDown;
  platform::Connection _missClicked;
  platform::Connection _blocked;
};

}  // namespace game
