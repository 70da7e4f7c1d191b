#pragma once
// Internal to platform/content: the shared state behind an AssetCache. Handles keep a weak pointer to
// it, so a handle released after its cache is gone does nothing harmful.
//
// One entry per (key, type) while anything references it or it waits to be unloaded. Entries move
// Loading -> Loaded or Loading -> Failed. An entry whose last handle goes while it is still loading
// (or after it failed) is dropped at once and its read is disconnected; a loaded one stays, unused,
// until UnloadUnused.
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/base/event.h"
#include "platform/content/asset_handle.h"
#include "platform/content/content_store.h"
#include "platform/content/load_handle.h"

namespace platform::content {

// What a loader is told about the file it parses.
struct AssetSource {
  std::string key;
  std::filesystem::path file;
  std::string source;  // "content/<key><extension>", the name errors use
};

namespace detail {

// What a loader produced: the asset or the exception it threw, with its type kept.
struct AssetOutcome {
  std::shared_ptr<const void> value;
  std::exception_ptr error;
};

struct AssetEntry {
  enum class State { Loading, Loaded, Failed };

  std::string key;
  const std::type_info* type = nullptr;
  State state = State::Loading;
  std::shared_ptr<const void> value;
  std::exception_ptr error;
  int references = 0;
  std::shared_ptr<LoadHandle<AssetOutcome>> read;
  ScopedConnection readDone;
  std::vector<std::weak_ptr<AssetHandleBase>> handles;

  bool IsDone() const { return state != State::Loading; }
};

struct AssetLoader {
  std::vector<std::string> extensions;
  std::function<std::shared_ptr<const void>(const AssetSource&, std::string&&)> load;
  std::function<std::shared_ptr<AssetHandleBase>(AssetHandleKey, std::shared_ptr<AssetEntry>,
                                                 std::weak_ptr<AssetTable>)>
      makeHandle;
};

class AssetTable : public std::enable_shared_from_this<AssetTable> {
 public:
  explicit AssetTable(std::shared_ptr<ContentStore> store) : _store(std::move(store)) {}

  ContentStore& Store() const { return *_store; }
  void AddLoader(const std::type_info& type, AssetLoader loader);
  std::shared_ptr<AssetHandleBase> Load(std::string_view key, const std::type_info& type);
  void Release(AssetEntry& entry);
  size_t UnloadUnused();

  bool IsCached(std::string_view key) const;
  size_t CachedCount() const { return _entries.size(); }
  size_t UnusedCount() const;

 private:
  using EntryKey = std::pair<std::string, std::type_index>;

  void StartLoad(const std::shared_ptr<AssetEntry>& entry, const AssetLoader& loader);
  static void Finish(AssetEntry& entry);

  std::shared_ptr<ContentStore> _store;
  std::map<std::type_index, AssetLoader> _loaders;
  std::map<EntryKey, std::shared_ptr<AssetEntry>> _entries;
};

}  // namespace detail
}  // namespace platform::content
