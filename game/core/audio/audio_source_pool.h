#pragma once
// AudioSourcePool: the memory pool of the game's audio sources, the factory AudioService takes its
// sources from. Each item is a scene object made in code that carries the engine's audio source and
// the game's AudioSource; all of them sit under one root object in the persistent scene, so a scene
// load neither stops a sound nor takes a source away.
//
//   std::shared_ptr<AudioSourcePool> pool = AudioSourcePool::Create(2);   // two idle sources now
//   AudioSource& sfx = pool->Spawn();     // an idle one, activated; a new one when none is idle
//   sfx.PlayOnce(tap);                    // returns itself when tap has played
//   pool->Despawn(music);                 // or by hand; the object goes inactive again
//
// Rules:
// - It starts with its initial size of idle (inactive) sources and grows by one whenever Spawn finds
//   none idle; there is no maximum and it never shrinks.
// - Despawning a source this pool did not spawn, or one already idle, throws InvalidOperationException.
// - A source destroyed by someone else is dropped, and its root too; new ones are made as needed.
// - Destroying the pool destroys its root and every source with it.
// Needs a scene::World (the objects are made at Create and on growth). Main thread only.
#include <memory>
#include <vector>

#include "game/core/audio/audio_source.h"
#include "platform/base/ref.h"
#include "platform/scene/game_object.h"

namespace game {

class AudioSourcePool : public std::enable_shared_from_this<AudioSourcePool> {
  struct Key {};

 public:
  static constexpr const char* kRootName = "AudioSources";
  static constexpr const char* kSourceName = "AudioSource";

  // Throws ArgumentException for a negative size.
  static std::shared_ptr<AudioSourcePool> Create(int initialSize);

  AudioSourcePool(Key, int initialSize);
  ~AudioSourcePool();
  AudioSourcePool(const AudioSourcePool&) = delete;
  AudioSourcePool& operator=(const AudioSourcePool&) = delete;

  AudioSource& Spawn();
  void Despawn(AudioSource& source);

  int InitialSize() const { return _initialSize; }
  int NumTotal() const;
  int NumActive() const;
  int NumInactive() const { return NumTotal() - NumActive(); }
  // Null until the first source exists, or after someone destroyed it.
  platform::scene::GameObject* Root() const { return _root.Get(); }

 private:
  struct Item {
    platform::Ref<AudioSource> source;
    bool spawned = false;
  };

  Item& Grow();
  platform::scene::Transform& EnsureRoot();
  void Prune();

  int _initialSize;
  platform::Ref<platform::scene::GameObject> _root;
  std::vector<Item> _items;
};

}  // namespace game
