#pragma once
// AssetHandle<T>: one reference to an asset of the cache (asset_cache.h), from the load that took it
// until Release().
//
//   std::shared_ptr<AssetHandle<SceneTemplate>> handle = cache.LoadAssetAsync<SceneTemplate>(key);
//   std::shared_ptr<const SceneTemplate> picture = co_await handle->WaitAsync();
//   ...
//   handle->Release();                    // once; the asset unloads when no handle holds it
//
// Each load takes a new handle, also for a key that is already loaded, and every handle counts one
// reference. A handle dropped without Release keeps its reference for good (the cache cannot tell a
// forgotten handle from a kept one), so the owner of a handle releases it.
//
// Outcome of WaitAsync() (and of Result(), once done):
// - loaded: the asset;
// - failed: the load's error, rethrown (KeyNotFoundException for a missing key, the loader's own
//   error such as json::JsonError for bad data, platform::Exception for a file that cannot be read);
// - released, before or while the load runs: OperationCanceledException ("... was released before
//   ..."). A released handle never hands out its asset, so code still waiting when a level switch
//   releases its content ends as a cancelled task instead of using an unloaded asset.
// A waiting coroutine is resumed inline: from the frame phase that finishes the load, or from inside
// the Release() call. Several coroutines may wait on one handle. Main thread only.
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"

namespace platform::content {

namespace detail {
struct AssetEntry;
class AssetTable;
// Proof that the caller is the asset cache; only it can make one.
class AssetHandleKey {
  friend class AssetTable;
  AssetHandleKey() = default;
};
}  // namespace detail

class AssetHandleBase : public std::enable_shared_from_this<AssetHandleBase> {
 public:
  AssetHandleBase(detail::AssetHandleKey, std::shared_ptr<detail::AssetEntry> entry,
                  std::weak_ptr<detail::AssetTable> table);
  virtual ~AssetHandleBase();
  AssetHandleBase(const AssetHandleBase&) = delete;
  AssetHandleBase& operator=(const AssetHandleBase&) = delete;

  const std::string& Key() const;
  const std::type_info& Type() const;
  // Loaded, failed or released.
  bool IsDone() const;
  bool Succeeded() const;
  bool IsReleased() const { return _released; }
  float Progress() const;
  std::string Error() const;  // the failure's message; empty otherwise

  // Gives up this reference. Waiting coroutines end with OperationCanceledException. A second call
  // throws InvalidOperationException.
  void Release();

  // The asset, or the exception WaitAsync would throw. Before the load finishes: InvalidOperationException.
  std::shared_ptr<const void> ErasedResult() const;
  async::Task<std::shared_ptr<const void>> WaitErasedAsync();

  // Called by the cache when the shared load finishes.
  void DidFinish(detail::AssetHandleKey);

 private:
  static async::Task<std::shared_ptr<const void>> Wait(std::shared_ptr<AssetHandleBase> self);
  void WakeWaiters();

  std::shared_ptr<detail::AssetEntry> _entry;
  std::weak_ptr<detail::AssetTable> _table;
  bool _released = false;
  std::vector<async::TaskCompletionSource<void>> _waiters;
};

template <typename T>
class AssetHandle final : public AssetHandleBase {
 public:
  using AssetHandleBase::AssetHandleBase;

  std::shared_ptr<const T> Result() const { return std::static_pointer_cast<const T>(ErasedResult()); }
  async::Task<std::shared_ptr<const T>> WaitAsync() { return Cast(WaitErasedAsync()); }

 private:
  static async::Task<std::shared_ptr<const T>> Cast(async::Task<std::shared_ptr<const void>> erased) {
    co_return std::static_pointer_cast<const T>(co_await std::move(erased));
  }
};

}  // namespace platform::content
