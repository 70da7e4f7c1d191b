#pragma once
// AssetCache: addressable assets. Loads an asset of a registered type by content key over frames,
// shares one load and one copy between everyone who asks for the same key, counts a reference per
// handle and unloads what nobody references any more.
//
//   AssetCache cache(store);
//   cache.RegisterLoader<LevelData>({".json"}, [](const AssetSource& s, std::string&& text) {
//     return std::make_shared<const LevelData>(ParseLevel(s.source, text));
//   });
//   RegisterTemplateLoader(cache, library);                   // SceneTemplate, template_library.h
//   auto handle = cache.LoadAssetAsync<LevelData>("levels/regular/01_meadow_cat");
//   auto level = co_await handle->WaitAsync();
//   handle->Release();                                        // the count of the key drops
//   cache.UnloadUnusedAssets();                               // at a level switch
//
// Counting: every handle holds one reference to its key, also mirrored in ContentStore::RefCount.
// When the last handle of a loaded asset is released the asset stays cached, unused, so a new load
// of that key is done at once; UnloadUnusedAssets() drops every unused asset. When the last handle of
// a load that is still running is released, the load is abandoned: its result is dropped when it
// arrives and a later load of the key starts afresh. A failed load is never cached. Released handles
// never hand out their asset (asset_handle.h).
//
// Loads follow ContentStore: they finish in a later frame's Update phase (or ContentStore::Step), on
// the main thread, where the loader runs. A rejected key fails its handle at once with
// ArgumentException; a missing key fails it on the next step with KeyNotFoundException. Asking for a
// type with no loader is a programming error (InvalidOperationException).
//
// InstantiateAsync loads a SceneTemplate and copies it into the scene; the copy holds its handle and
// releases it when the copy is destroyed.
//
// Lifetime: handles may outlive the cache (their Release then does nothing). The cache must not
// outlive its store's engine (see content_store.h). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/base/ref.h"
#include "platform/content/asset_handle.h"
#include "platform/content/asset_table.h"
#include "platform/content/content_store.h"
#include "platform/scene/template_instantiator.h"

namespace platform::content {

class AssetCache {
 public:
  explicit AssetCache(std::shared_ptr<ContentStore> store);
  ~AssetCache();
  AssetCache(const AssetCache&) = delete;
  AssetCache& operator=(const AssetCache&) = delete;

  template <typename T>
  void RegisterLoader(std::vector<std::string> extensions,
                      std::function<std::shared_ptr<const T>(const AssetSource&, std::string&&)> loader);

  template <typename T>
  std::shared_ptr<AssetHandle<T>> LoadAssetAsync(std::string_view key) {
    return std::static_pointer_cast<AssetHandle<T>>(_table->Load(key, typeid(T)));
  }
  // The same for a type known at run time; the handle is the AssetHandle<T> of the registered type.
  std::shared_ptr<AssetHandleBase> LoadAsync(std::string_view key, const std::type_info& type) {
    return _table->Load(key, type);
  }

  // Loads the template under `key`, instantiates it (template_instantiator.h) and ties the handle to
  // the copy. Cancelling `token` while the template loads releases it; the task then ends with
  // OperationCanceledException and nothing is made.
  async::Task<Ref<scene::GameObject>> InstantiateAsync(std::string key, scene::InstantiateOptions options = {},
                                                       async::CancellationToken token = {});

  // Drops every cached asset no handle references; returns how many.
  size_t UnloadUnusedAssets() { return _table->UnloadUnused(); }

  int RefCount(std::string_view key) const { return _table->Store().RefCount(key); }
  // True while a loaded asset of `key` is cached, referenced or not.
  bool IsCached(std::string_view key) const { return _table->IsCached(key); }
  size_t CachedCount() const { return _table->CachedCount(); }
  size_t UnusedCount() const { return _table->UnusedCount(); }
  ContentStore& Store() const { return _table->Store(); }

 private:
  std::shared_ptr<detail::AssetTable> _table;
};

template <typename T>
void AssetCache::RegisterLoader(std::vector<std::string> extensions,
                                std::function<std::shared_ptr<const T>(const AssetSource&, std::string&&)> loader) {
  if (!loader) throw ArgumentNullException("loader");
  detail::AssetLoader erased;
  erased.extensions = std::move(extensions);
  erased.load = [loader = std::move(loader)](const AssetSource& source, std::string&& bytes) {
    return std::static_pointer_cast<const void>(loader(source, std::move(bytes)));
  };
  erased.makeHandle = [](detail::AssetHandleKey key, std::shared_ptr<detail::AssetEntry> entry,
                         std::weak_ptr<detail::AssetTable> table) -> std::shared_ptr<AssetHandleBase> {
    return std::make_shared<AssetHandle<T>>(key, std::move(entry), std::move(table));
  };
  _table->AddLoader(typeid(T), std::move(erased));
}

}  // namespace platform::content
