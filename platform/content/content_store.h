#pragma once
// ContentStore: addressable content. Maps keys to files under one root folder, loads them
// synchronously or over frames, and counts references for asset caches.
//
//   ContentStore store(HIDEAWAY_CONTENT_DIR);
//   std::optional<std::filesystem::path> file = store.Resolve("sprites/items/cat", {".svg", ".png"});
//   std::string json = store.LoadText("settings/gameplay", ".json");       // throws when missing
//   auto handle = store.LoadTextAsync("levels/regular/01_meadow_cat", ".json");
//   auto level = store.LoadAsync<Level>("levels/x", {".json"},
//       [](const std::filesystem::path& file, std::string&& bytes) { return ParseLevel(file, bytes); });
//
// Keys (content_key.h): a rejected key, or one whose file lies outside the root once symlinks are
// followed, throws ArgumentException naming the key and the reason from Resolve, Exists, LoadText
// and Acquire. Asynchronous loads never throw for a key: a rejected or missing key, an unreadable
// file or a loader that throws completes the handle with Error() set.
//
// Extensions are tried in the order given; "json" and ".json" mean the same, and "" takes the key
// as the whole file name. Only regular files (or symlinks to them) match. Resolve and LoadAsync also
// take a span of extensions, for lists known only at run time (the asset cache's loaders).
//
// Asynchronous loads read kDefaultBytesPerFrame bytes per load per frame in FramePhase::Update and
// finish on the main thread; the loader runs there once the last byte is in. The store hooks into
// the engine that is current at its first asynchronous load; without one, call Step() to advance.
// Loads started from a completion callback begin on the next step. The store must die before its
// engine is replaced; handles it gave out stay valid (and stay unfinished) after it dies.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/event.h"
#include "platform/content/load_handle.h"

namespace platform::app {
class Engine;
}

namespace platform::content {

namespace detail {
class ReadQueue;
struct ReadCallbacks {
  std::function<void(float)> progress;
  std::function<void(const std::filesystem::path&, std::string&&)> done;
  std::function<void(std::string)> fail;
};
}  // namespace detail

class ContentStore {
 public:
  static constexpr size_t kDefaultBytesPerFrame = 64 * 1024;

  explicit ContentStore(std::filesystem::path root);
  ~ContentStore();
  ContentStore(const ContentStore&) = delete;
  ContentStore& operator=(const ContentStore&) = delete;

  static bool IsValidKey(std::string_view key);
  const std::filesystem::path& Root() const { return _root; }

  std::optional<std::filesystem::path> Resolve(std::string_view key,
                                               std::initializer_list<std::string_view> extensions) const {
    return Resolve(key, Span(extensions));
  }
  std::optional<std::filesystem::path> Resolve(std::string_view key, std::span<const std::string_view> extensions) const;
  bool Exists(std::string_view key, std::initializer_list<std::string_view> extensions) const {
    return Resolve(key, extensions).has_value();
  }

  // Throws KeyNotFoundException for a missing key and platform::Exception when the file cannot be read.
  std::string LoadText(std::string_view key, std::string_view extension) const;

  std::shared_ptr<LoadHandle<std::string>> LoadTextAsync(std::string_view key, std::string_view extension);
  template <typename T>
  std::shared_ptr<LoadHandle<T>> LoadAsync(std::string_view key, std::initializer_list<std::string_view> extensions,
                                           std::function<T(const std::filesystem::path&, std::string&&)> loader) {
    return LoadAsync<T>(key, Span(extensions), std::move(loader));
  }
  template <typename T>
  std::shared_ptr<LoadHandle<T>> LoadAsync(std::string_view key, std::span<const std::string_view> extensions,
                                           std::function<T(const std::filesystem::path&, std::string&&)> loader);
  // The "not found" text of a missing key, naming every file tried.
  std::string NotFoundMessage(std::string_view key, std::span<const std::string_view> extensions) const;

  void Step();                              // one frame's worth of reading
  void SetBytesPerFrame(size_t bytes);      // at least 1
  size_t PendingLoadCount() const;

  // Reference counts for asset caches. Release below zero throws InvalidOperationException.
  int Acquire(std::string_view key);
  int Release(std::string_view key);        // the count left
  int RefCount(std::string_view key) const;
  platform::Event<const std::string&> OnUnreferenced;  // the count of this key reached 0

 private:
  static std::span<const std::string_view> Span(std::initializer_list<std::string_view> list) {
    return {list.begin(), list.size()};
  }
  void StartRead(std::string_view key, std::span<const std::string_view> extensions, detail::ReadCallbacks callbacks);
  void EnsureHooked();

  std::filesystem::path _root;
  std::filesystem::path _canonicalRoot;
  std::shared_ptr<detail::ReadQueue> _queue;
  std::unordered_map<std::string, int> _refCounts;
  platform::app::Engine* _engine = nullptr;
  int _phaseHandler = 0;
};

template <typename T>
std::shared_ptr<LoadHandle<T>> ContentStore::LoadAsync(
    std::string_view key, std::span<const std::string_view> extensions,
    std::function<T(const std::filesystem::path&, std::string&&)> loader) {
  auto handle = std::make_shared<LoadHandle<T>>(std::string(key));
  detail::ReadCallbacks callbacks;
  callbacks.progress = [handle](float p) { handle->ReportProgress(LoadHandleKey{}, p); };
  callbacks.done = [handle, loader = std::move(loader)](const std::filesystem::path& file, std::string&& bytes) {
    std::optional<T> result;
    try {
      result.emplace(loader(file, std::move(bytes)));
    } catch (const std::exception& e) {
      handle->Fail(LoadHandleKey{}, e.what());
      return;
    }
    handle->Complete(LoadHandleKey{}, std::move(*result));
  };
  callbacks.fail = [handle](std::string error) { handle->Fail(LoadHandleKey{}, std::move(error)); };
  StartRead(key, extensions, std::move(callbacks));
  return handle;
}

}  // namespace platform::content
