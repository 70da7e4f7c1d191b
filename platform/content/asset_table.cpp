/*
 * Keeps one shared entry per key and type and runs its load. Load finds or makes the entry, counts
 * a reference on it and in the store, and returns a new handle. StartLoad lets the store read the
 * file and run the loader; the completion callback writes the outcome into the entry, and Finish
 * then wakes the handles. Release counts down again, and UnloadUnused clears out what is left at
 * zero.
 */
#include "platform/content/asset_table.h"

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/content/content_key.h"
#include "platform/di/type_name.h"

namespace platform::content::detail {

void AssetTable::AddLoader(const std::type_info& type, AssetLoader loader) {
  // emplace never overwrites: the first loader of a type stays and the second registration throws.
  if (!_loaders.emplace(std::type_index(type), std::move(loader)).second) {
    throw InvalidOperationException(
        Format("[AssetCache] A loader for {0} is already registered.", di::DemangleTypeName(type)));
  }
}

std::shared_ptr<AssetHandleBase> AssetTable::Load(std::string_view key, const std::type_info& type) {
  auto loader = _loaders.find(std::type_index(type));
  if (loader == _loaders.end()) {
    throw InvalidOperationException(Format("[AssetCache] No loader is registered for {0} (loading \"{1}\").",
                                           di::DemangleTypeName(type), key));
  }
  const EntryKey entryKey{std::string(key), std::type_index(type)};
  // Inserts an empty slot for a new pair. The same key under two types gets two entries and two
  // reads.
  std::shared_ptr<AssetEntry>& slot = _entries[entryKey];
  // A failed load is not cached: asking again tries again.
  if (!slot || slot->state == AssetEntry::State::Failed) {
    slot = std::make_shared<AssetEntry>();
    slot->key = std::string(key);
    // Storing the address is enough, since type_info objects live until the program ends.
    slot->type = &type;
    StartLoad(slot, loader->second);
  }
  std::shared_ptr<AssetEntry> entry = slot;
  ++entry->references;
  // Acquire throws for a rejected key, yet the caller should still get its failed handle, so such
  // a key is counted in the entry alone.
  if (ContentStore::IsValidKey(key)) _store->Acquire(key);
  std::shared_ptr<AssetHandleBase> handle = loader->second.makeHandle(AssetHandleKey{}, entry, weak_from_this());
  // Weak, because the handle owns the entry; a shared pointer back would keep both alive for good.
  entry->handles.push_back(handle);
  return handle;
}

void AssetTable::StartLoad(const std::shared_ptr<AssetEntry>& entry, const AssetLoader& loader) {
  std::vector<std::string_view> extensions(loader.extensions.begin(), loader.extensions.end());
  // A rejected key fails at once; ContentStore would only say why in text.
  if (auto problem = ContentKeyProblem(entry->key)) {
    entry->state = AssetEntry::State::Failed;
    entry->error = std::make_exception_ptr(
        ArgumentException(Format("Content key \"{0}\" is rejected: {1}.", entry->key, *problem)));
    return;
  }
  // Resolved here just to learn whether the file is missing: the read reports failure as text, and
  // this flag later picks KeyNotFoundException over the plain Exception.
  bool missing = false;
  try {
    missing = !_store->Resolve(entry->key, extensions).has_value();
  } catch (const ArgumentException&) {
    // The store fails the read with the reason (a symlink that leaves the content folder).
  }
  const std::string key = entry->key;
  auto load = loader.load;
  entry->read = _store->LoadAsync<AssetOutcome>(
      key, extensions, [key, load](const std::filesystem::path& file, std::string&& bytes) {
        // An exception from the loader travels inside the outcome, which keeps its type. A read
        // that succeeded can therefore still leave the entry Failed.
        AssetOutcome outcome;
        try {
          outcome.value = load(AssetSource{key, file, "content/" + key + file.extension().string()}, std::move(bytes));
          if (!outcome.value) throw InvalidOperationException(Format("[AssetCache] The loader of \"{0}\" returned null.", key));
        } catch (...) {
          outcome.error = std::current_exception();
        }
        return outcome;
      });
  // The entry owns the read and the connection to this callback, so a shared pointer captured here
  // would close a cycle.
  std::weak_ptr<AssetEntry> weak = entry;
  entry->readDone = entry->read->OnCompleted.Subscribe([weak, missing] {
    std::shared_ptr<AssetEntry> alive = weak.lock();
    if (!alive) return;
    if (alive->read->Succeeded()) {
      const AssetOutcome& outcome = alive->read->Result();
      alive->value = outcome.value;
      alive->error = outcome.error;
    } else if (missing) {
      alive->error = std::make_exception_ptr(KeyNotFoundException(alive->read->Error()));
    } else {
      alive->error = std::make_exception_ptr(Exception(alive->read->Error()));
    }
    // Set after value and error and before Finish, because waiters resume inline and read all
    // three.
    alive->state = alive->error ? AssetEntry::State::Failed : AssetEntry::State::Loaded;
    Finish(*alive);
  });
}

void AssetTable::Finish(AssetEntry& entry) {
  // Woken code may start or release loads; walk a copy.
  std::vector<std::weak_ptr<AssetHandleBase>> handles = entry.handles;
  for (const auto& weak : handles) {
    if (auto handle = weak.lock()) handle->DidFinish(AssetHandleKey{});
  }
}

void AssetTable::Release(AssetEntry& entry) {
  --entry.references;
  // The store's count can also be changed directly through the store, and its Release throws when
  // nothing is counted, so the mirror is lowered only while it is above zero.
  if (ContentStore::IsValidKey(entry.key) && _store->RefCount(entry.key) > 0) _store->Release(entry.key);
  // Clears pointers to handles that died without Release; their references stay counted.
  std::erase_if(entry.handles, [](const std::weak_ptr<AssetHandleBase>& h) { return h.expired(); });
  // With two handles on one running load, the first Release leaves one reference and returns here,
  // so the read goes on for the other.
  if (entry.references > 0 || entry.state == AssetEntry::State::Loaded) return;
  // Nobody waits for this load any more: stop listening and forget it, so a later load starts afresh.
  entry.readDone.Disconnect();
  auto it = _entries.find(EntryKey(entry.key, std::type_index(*entry.type)));
  // A retry may have put a new entry under this key while handles of the failed one were still
  // around. Comparing the pointers keeps the last of those old handles from erasing the new entry.
  if (it != _entries.end() && it->second.get() == &entry) _entries.erase(it);
}

size_t AssetTable::UnloadUnused() {
  // Drops the table's own pointer only; an asset whose shared_ptr someone still holds lives on
  // until that is gone.
  return std::erase_if(_entries, [](const auto& item) { return item.second->references == 0; });
}

bool AssetTable::IsCached(std::string_view key) const {
  // The map is ordered by key and type, so a lookup by key alone walks the entries; one loaded
  // type is enough.
  for (const auto& [entryKey, entry] : _entries) {
    if (entryKey.first == key && entry->state == AssetEntry::State::Loaded) return true;
  }
  return false;
}

size_t AssetTable::UnusedCount() const {
  size_t count = 0;
  for (const auto& [entryKey, entry] : _entries) {
    if (entry->references == 0) ++count;
  }
  return count;
}

}  // namespace platform::content::detail
