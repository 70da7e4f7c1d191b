/*
 * Finds content files by key under one root folder and reads them, at once in LoadText or through
 * a queue that advances in steps. StartRead resolves the path and queues either the read or its
 * failure; the queue moves on in the engine's Update phase once hooked there, or whenever Step is
 * called. Apart from reading, the store counts references per key and raises OnUnreferenced when a
 * count falls to zero.
 */
#include "platform/content/content_store.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/app/engine.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/content/content_key.h"
#include "platform/content/read_queue.h"

namespace platform::content {

namespace {

std::string NormalizedExtension(std::string_view extension) {
  // "json" and ".json" both become ".json"; an empty extension stays empty.
  if (extension.empty() || extension.front() == '.') return std::string(extension);
  return "." + std::string(extension);
}

bool IsInside(const std::filesystem::path& path, const std::filesystem::path& root) {
  // Compares whole path components, not characters: with the root /data/content, /data/content2/a
  // is outside although the text begins the same. The root itself counts as inside.
  auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return rootEnd == root.end();
}

void ThrowIfRejected(std::string_view key) {
  if (auto problem = ContentKeyProblem(key)) {
    throw ArgumentException(Format("Content key \"{0}\" is rejected: {1}.", key, *problem));
  }
}

}  // namespace

// The absolute root keeps later changes of the working directory from mattering. The canonical one
// has symlinks followed, to match the canonical paths Resolve tests against it; it is computed
// from _root, which must therefore be initialized first.
ContentStore::ContentStore(std::filesystem::path root)
    : _root(std::filesystem::absolute(root).lexically_normal()),
      _canonicalRoot(std::filesystem::weakly_canonical(_root)),
      _queue(std::make_shared<detail::ReadQueue>()) {}

ContentStore::~ContentStore() {
  // The engine may already be gone; only a live, current engine still holds our handler.
  if (_engine && platform::app::Engine::Current() == _engine) _engine->RemovePhaseHandler(_phaseHandler);
}

bool ContentStore::IsValidKey(std::string_view key) { return !ContentKeyProblem(key).has_value(); }

std::optional<std::filesystem::path> ContentStore::Resolve(std::string_view key,
                                                           std::span<const std::string_view> extensions) const {
  ThrowIfRejected(key);
  static constexpr std::string_view kAsIs[] = {""};
  // Extensions are tried in the given order and the first regular file wins. With none given, a
  // single empty extension makes the key itself the file name.
  for (std::string_view extension : extensions.empty() ? std::span<const std::string_view>(kAsIs) : extensions) {
    std::filesystem::path candidate = _root / (std::string(key) + NormalizedExtension(extension));
    std::error_code ec;
    // The error_code form does not throw, so a candidate that is absent or cannot be examined is
    // skipped.
    if (!std::filesystem::is_regular_file(candidate, ec)) continue;
    // A key without ".." can still lead out of the folder through a symlink, so the test runs on
    // the path with links followed. A hit outside throws at once, without trying further
    // extensions.
    const std::filesystem::path real = std::filesystem::canonical(candidate, ec);
    if (ec || !IsInside(real, _canonicalRoot)) {
      throw ArgumentException(Format("Content key \"{0}\" is rejected: {1} leads to {2}, outside the content folder {3}.",
                                     key, candidate.string(), ec ? std::string("an unreadable path") : real.string(),
                                     _canonicalRoot.string()));
    }
    // The path as spelled under the root, not the link's target, so its extension is the one that
    // was asked for.
    return candidate;
  }
  return std::nullopt;
}

std::string ContentStore::NotFoundMessage(std::string_view key, std::span<const std::string_view> extensions) const {
  std::string tried;
  static constexpr std::string_view kAsIs[] = {""};
  for (std::string_view extension : extensions.empty() ? std::span<const std::string_view>(kAsIs) : extensions) {
    if (!tried.empty()) tried += ", ";
    tried += std::string(key) + NormalizedExtension(extension);
  }
  return Format("Content key \"{0}\" not found (tried {1} under {2}).", key, tried, _root.string());
}

std::string ContentStore::LoadText(std::string_view key, std::string_view extension) const {
  const std::string_view extensions[] = {extension};
  auto file = Resolve(key, extensions);
  if (!file) throw KeyNotFoundException(NotFoundMessage(key, extensions));
  // Binary mode keeps the bytes as they are, without translating line endings.
  std::ifstream stream(*file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  if (!stream || !text) throw Exception(Format("Content key \"{0}\": reading {1} failed.", key, file->string()));
  return std::move(text).str();
}

std::shared_ptr<LoadHandle<std::string>> ContentStore::LoadTextAsync(std::string_view key, std::string_view extension) {
  return LoadAsync<std::string>(key, {extension},
                                [](const std::filesystem::path&, std::string&& bytes) { return std::move(bytes); });
}

void ContentStore::StartRead(std::string_view key, std::span<const std::string_view> extensions,
                             detail::ReadCallbacks callbacks) {
  // Tried at each read, since the store may have been built before there was an engine.
  EnsureHooked();
  std::optional<std::filesystem::path> file;
  try {
    file = Resolve(key, extensions);
  } catch (const ArgumentException& e) {
    // Queued instead of thrown, so a rejected key reaches the caller through the callbacks, just
    // as a missing file does.
    _queue->AddFailure(e.what(), std::move(callbacks));
    return;
  }
  if (!file) {
    _queue->AddFailure(NotFoundMessage(key, extensions), std::move(callbacks));
    return;
  }
  _queue->Add(std::move(*file), std::move(callbacks));
}

void ContentStore::EnsureHooked() {
  if (_engine) return;
  _engine = platform::app::Engine::Current();
  // Without a current engine nothing drives the queue but Step; a later read tries to hook again.
  if (!_engine) return;
  // The handler shares ownership of the queue and captures no pointer to the store.
  std::shared_ptr<detail::ReadQueue> queue = _queue;
  _phaseHandler = _engine->AddPhaseHandler(platform::app::FramePhase::Update, [queue] { queue->Step(); });
}

void ContentStore::Step() {
  // A completion callback may destroy the store; the queue lives until this step ends.
  std::shared_ptr<detail::ReadQueue> queue = _queue;
  queue->Step();
}

void ContentStore::SetBytesPerFrame(size_t bytes) { _queue->SetBytesPerFrame(bytes); }

size_t ContentStore::PendingLoadCount() const { return _queue->Count(); }

int ContentStore::Acquire(std::string_view key) {
  ThrowIfRejected(key);
  // A new key starts at 0, so its first Acquire returns 1.
  return ++_refCounts[std::string(key)];
}

int ContentStore::Release(std::string_view key) {
  auto it = _refCounts.find(std::string(key));
  if (it == _refCounts.end()) {
    throw InvalidOperationException(Format("ContentStore::Release(\"{0}\") without a matching Acquire.", key));
  }
  const int left = --it->second;
  if (left == 0) {
    // Copied because erase destroys the map's own key. The count is gone before the event is
    // raised, so a handler sees RefCount 0 and can Acquire the key afresh.
    const std::string released = it->first;
    _refCounts.erase(it);
    OnUnreferenced.Raise(released);
  }
  return left;
}

int ContentStore::RefCount(std::string_view key) const {
  auto it = _refCounts.find(std::string(key));
  // A key that was never acquired, or is not even valid, counts 0 rather than throwing.
  return it == _refCounts.end() ? 0 : it->second;
}

}  // namespace platform::content
