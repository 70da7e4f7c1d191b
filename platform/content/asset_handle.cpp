/*
 * The handle side of a shared load: state, value and error live in an entry shared with the asset
 * table, while the released flag and the waiters belong to the single handle. A wait parks a
 * completion source in the waiter list; the end of the load or a Release wakes it, and
 * ErasedResult then picks the asset, the load's error or a cancellation.
 */
#include "platform/content/asset_handle.h"

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/content/asset_table.h"

namespace platform::content {

AssetHandleBase::AssetHandleBase(detail::AssetHandleKey, std::shared_ptr<detail::AssetEntry> entry,
                                 std::weak_ptr<detail::AssetTable> table)
    : _entry(std::move(entry)), _table(std::move(table)) {}

AssetHandleBase::~AssetHandleBase() = default;

const std::string& AssetHandleBase::Key() const { return _entry->key; }
const std::type_info& AssetHandleBase::Type() const { return *_entry->type; }
bool AssetHandleBase::IsDone() const { return _released || _entry->IsDone(); }
bool AssetHandleBase::Succeeded() const { return !_released && _entry->state == detail::AssetEntry::State::Loaded; }

float AssetHandleBase::Progress() const {
  // A failed load is finished too and reports 1.
  if (_entry->IsDone()) return 1.0f;
  return _entry->read ? _entry->read->Progress() : 0.0f;
}

std::string AssetHandleBase::Error() const {
  if (!_entry->error) return "";
  try {
    // An exception_ptr does not expose its message, so the error is rethrown and caught right here
    // to read it.
    std::rethrow_exception(_entry->error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

void AssetHandleBase::Release() {
  if (_released) {
    throw InvalidOperationException(
        Format("[AssetCache] The handle of \"{0}\" was released twice; release each handle once.", _entry->key));
  }
  // Set before anyone is told, so that coroutines resumed by WakeWaiters find a released handle
  // and get the cancellation. The table is updated before they run, so a waiter that loads the key
  // again meets the new counts.
  _released = true;
  if (auto table = _table.lock()) table->Release(*_entry);
  WakeWaiters();
}

std::shared_ptr<const void> AssetHandleBase::ErasedResult() const {
  // Checked before the state, so a released handle refuses even an asset that did load.
  if (_released) {
    throw OperationCanceledException(Format(
        "[AssetCache] The load of \"{0}\" was released before its asset was taken; it is not handed out.",
        _entry->key));
  }
  switch (_entry->state) {
    case detail::AssetEntry::State::Loading:
      throw InvalidOperationException(
          Format("[AssetCache] The result of \"{0}\" was read before the load completed.", _entry->key));
    case detail::AssetEntry::State::Failed:
      std::rethrow_exception(_entry->error);
    case detail::AssetEntry::State::Loaded:
      break;
  }
  return _entry->value;
}

async::Task<std::shared_ptr<const void>> AssetHandleBase::WaitErasedAsync() { return Wait(shared_from_this()); }

// Static with a shared_ptr parameter, so the coroutine itself keeps the handle alive while it is
// suspended.
async::Task<std::shared_ptr<const void>> AssetHandleBase::Wait(std::shared_ptr<AssetHandleBase> self) {
  if (!self->IsDone()) {
    async::TaskCompletionSource<void> signal;
    self->_waiters.push_back(signal);
    co_await signal.GetTask();
  }
  co_return self->ErasedResult();
}

void AssetHandleBase::DidFinish(detail::AssetHandleKey) { WakeWaiters(); }

void AssetHandleBase::WakeWaiters() {
  // A woken coroutine may wait again or drop the last reference to this handle.
  auto self = shared_from_this();
  // Moved out first because a resumed coroutine may add to _waiters during the loop, which would
  // invalidate its iterators.
  std::vector<async::TaskCompletionSource<void>> waiters = std::move(_waiters);
  _waiters.clear();
  for (auto& waiter : waiters) waiter.TrySetResult();
}

}  // namespace platform::content
