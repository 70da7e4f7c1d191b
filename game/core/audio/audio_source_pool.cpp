/*
 * Hands out scene objects that carry the game's AudioSource and takes them back, keeping one list
 * in which a `spawned` flag marks the items in use. Spawn picks the first idle item or has Grow
 * make one, while Despawn finds the item by address and parks its object under the root again. The
 * root is made on demand, so both growth and return go through EnsureRoot.
 */
#include "game/core/audio/audio_source_pool.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/scene/world.h"

namespace game {

std::shared_ptr<AudioSourcePool> AudioSourcePool::Create(int initialSize) {
  if (initialSize < 0) {
    throw platform::ArgumentException(platform::Format(
        "[AudioSourcePool] The initial size of the pool of audio sources is {0}; it cannot be negative.", initialSize));
  }
  // The pool must be owned by a shared_ptr: Spawn passes weak_from_this() to each source, and that
  // would be empty otherwise.
  auto pool = std::make_shared<AudioSourcePool>(Key{}, initialSize);
  for (int i = 0; i < initialSize; ++i) pool->Grow();
  return pool;
}

AudioSourcePool::AudioSourcePool(Key, int initialSize) : _initialSize(initialSize) {}

AudioSourcePool::~AudioSourcePool() {
  // The objects are the pool's own; left behind they would sit idle in the persistent scene for good.
  if (_root && platform::scene::World::TryCurrent()) platform::scene::Destroy(*_root);
}

platform::scene::Transform& AudioSourcePool::EnsureRoot() {
  if (!_root) {
    platform::scene::GameObject& root = platform::scene::GameObject::Create(kRootName);
    platform::scene::DontDestroyOnLoad(root);
    _root = platform::Ref<platform::scene::GameObject>(&root);
  }
  return _root->transform();
}

// The returned reference points into `_items`, so it holds only until the next growth or Prune.
AudioSourcePool::Item& AudioSourcePool::Grow() {
  platform::scene::GameObject& object = platform::scene::GameObject::Create(kSourceName, &EnsureRoot());
  // Idle items are inactive, so the components below only get their Awake until spawned.
  object.SetActive(false);
  object.AddComponent<platform::audio::AudioSource>();
  AudioSource& source = object.AddComponent<AudioSource>();
  _items.push_back({platform::Ref<AudioSource>(&source), false});
  return _items.back();
}

void AudioSourcePool::Prune() {
  std::erase_if(_items, [](const Item& item) { return !item.source; });
}

AudioSource& AudioSourcePool::Spawn() {
  // Destroyed items go first; an idle one left in the list could be picked below and its dead
  // source dereferenced.
  Prune();
  auto idle = std::find_if(_items.begin(), _items.end(), [](const Item& item) { return !item.spawned; });
  Item& item = idle != _items.end() ? *idle : Grow();
  // Marked before the activation and OnSpawned, so a Spawn made from inside either would pass over
  // this item.
  item.spawned = true;
  AudioSource& source = *item.source;
  source.gameObject().SetActive(true);
  source.OnSpawned(weak_from_this());
  return source;
}

void AudioSourcePool::Despawn(AudioSource& source) {
  // Matching is by address, and a destroyed item reads as null, so it cannot match.
  auto found =
      std::find_if(_items.begin(), _items.end(), [&source](const Item& item) { return item.source.Get() == &source; });
  if (found == _items.end()) {
    throw platform::InvalidOperationException(
        platform::Format("[AudioSourcePool] Despawn of the audio source on '{0}', which this pool did not spawn.",
                         source.gameObject().Name()));
  }
  if (!found->spawned) {
    throw platform::InvalidOperationException(
        platform::Format("[AudioSourcePool] The audio source on '{0}' was despawned twice; it is already idle.",
                         source.gameObject().Name()));
  }
  found->spawned = false;
  source.OnDespawned();
  platform::scene::GameObject& object = source.gameObject();
  object.SetActive(false);
  // A source moved elsewhere while in use comes back here, under a new root if the old one was
  // destroyed.
  platform::scene::Transform& root = EnsureRoot();
  if (object.transform().Parent() != &root) object.transform().SetParent(&root);
}

// Counts living sources instead of taking the list's size, since destroyed ones stay listed until
// the next Spawn. With three items, one destroyed and one of the others spawned, the total is 2,
// active 1 and inactive 1.
int AudioSourcePool::NumTotal() const {
  return static_cast<int>(
      std::count_if(_items.begin(), _items.end(), [](const Item& i) { return i.source.IsAlive(); }));
}

int AudioSourcePool::NumActive() const {
  return static_cast<int>(
      std::count_if(_items.begin(), _items.end(), [](const Item& i) { return i.source.IsAlive() && i.spawned; }));
}

}  // namespace game
