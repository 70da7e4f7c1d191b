/*
 * Turns a template key into a scene copy that owns its asset reference. InstantiateAsync starts
 * the load, and the coroutine InstantiateFrom waits for it, copies the template and attaches a
 * component that gives the handle back when the copy is destroyed. A failed wait, a vanished
 * parent or a failed copy releases the handle in the coroutine instead.
 */
#include "platform/content/asset_cache.h"

#include <exception>
#include <utility>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"

namespace platform::content {

namespace {

// Keeps the template's handle for as long as the copy made from it lives.
class TemplateAssetHolder : public scene::Component {
 public:
  void Hold(std::shared_ptr<AssetHandleBase> handle) { _handle = std::move(handle); }

 protected:
  void OnDestroy() override {
    // Release throws on a second call, hence the check.
    if (_handle && !_handle->IsReleased()) _handle->Release();
    _handle.reset();
  }

 private:
  std::shared_ptr<AssetHandleBase> _handle;
};

async::Task<Ref<scene::GameObject>> InstantiateFrom(std::shared_ptr<AssetHandle<scene::SceneTemplate>> handle,
                                                    scene::InstantiateOptions options,
                                                    Ref<scene::Transform> parent, async::CancellationToken token) {
  // Noted before the wait: afterwards an empty Ref alone could not tell a destroyed parent from
  // one that was never given.
  const bool hasParent = options.parent != nullptr;
  std::shared_ptr<const scene::SceneTemplate> source;
  {
    auto release = [handle] {
      if (!handle->IsReleased()) handle->Release();
    };
    // A cancel releases the handle, which wakes the wait below with OperationCanceledException.
    async::CancellationRegistration onCancel = token.Register(release);
    try {
      source = co_await handle->WaitAsync();
    } catch (...) {
      // After a cancel the handle is already released; after a failed load its reference is still
      // counted and must go here.
      if (!handle->IsReleased()) handle->Release();
      throw;
    }
  }
  if (hasParent && !parent) {
    handle->Release();
    throw OperationCanceledException(Format(
        "[AssetCache] The parent of \"{0}\" was destroyed while the template loaded; nothing was made.", handle->Key()));
  }
  // The raw pointer in options may be stale after frames of waiting, so it is replaced by what the
  // Ref holds now.
  options.parent = parent.Get();
  scene::GameObject* root = nullptr;
  try {
    root = &scene::InstantiateTemplate(*source, options);
  } catch (...) {
    handle->Release();
    throw;
  }
  root->AddComponent<TemplateAssetHolder>().Hold(handle);
  co_return Ref<scene::GameObject>(root);
}

}  // namespace

AssetCache::AssetCache(std::shared_ptr<ContentStore> store) {
  if (!store) throw ArgumentNullException("store");
  _table = std::make_shared<detail::AssetTable>(std::move(store));
}

AssetCache::~AssetCache() = default;

async::Task<Ref<scene::GameObject>> AssetCache::InstantiateAsync(std::string key, scene::InstantiateOptions options,
                                                                 async::CancellationToken token) {
  Ref<scene::Transform> parent(options.parent);
  return InstantiateFrom(LoadAssetAsync<scene::SceneTemplate>(key), options, parent, std::move(token));
}

}  // namespace platform::content
