/*
 * Keeps the list of playing voices and drives one back end, device or silent, that sounds them.
 * Sources start, stop and refresh voices here and get back only ids; each lookup searches the
 * list, so an id whose voice has ended finds nothing. Once per frame Update works out gains, moves
 * the voices on and drops the finished ones, unless the game's pause or lost focus holds them. A
 * file-level pointer marks the one live system, set by the constructor and cleared by the
 * destructor.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/scene/game_object.h"

namespace platform::audio {

namespace {

// Voice ids count on across systems, so an id kept from an earlier system never matches a voice of
// a later one. Counting starts at 1 because 0 means no voice.
AudioSystem* g_current = nullptr;
VoiceId g_nextVoice = 1;

// Runs in the constructor's initializer list, so a throw here leaves g_current pointing at the
// system that already exists.
std::unique_ptr<AudioBackend> MakeBackend(const app::Engine& engine, const AudioSystemOptions& options) {
  // Checked before any device opens, so a second system never touches the first one's device.
  if (g_current) throw InvalidOperationException("[AudioSystem] Only one AudioSystem may exist at a time.");
  const bool wantDevice =
      options.output == AudioOutput::Device || (options.output == AudioOutput::Auto && !engine.IsHeadless());
  if (!wantDevice) {
    // A silent back end asked for by name needs no word; one chosen for a headless engine does.
    if (options.output == AudioOutput::Auto)
      Log::Info("[AudioSystem] Silent back end: headless, sounds keep time without a device.");
    return std::make_unique<SilentAudioBackend>();
  }
  std::string whyNot;
  SdlMixerOptions mixerOptions;
  mixerOptions.frequency = options.frequency;
  mixerOptions.acceptDummyDriver = options.acceptDummyDriver;
  if (auto device = SdlMixerBackend::Open(mixerOptions, whyNot)) {
    Log::Info(
        Format("[AudioSystem] Playing on the audio device ({0}, {1} Hz).", device->Driver(), device->Frequency()));
    return device;
  }
  const std::string line = Format("[AudioSystem] No audio device ({0}); sounds play silently.", whyNot);
  if (options.output == AudioOutput::Device) {
    Log::Warning(line);
  } else {
    Log::Info(line);
  }
  return std::make_unique<SilentAudioBackend>();
}

std::string SourceName(const AudioSource& source) {
  return source.IsAlive() && !source.IsDestroyed() ? source.gameObject().Name() : std::string();
}

}  // namespace

AudioSystem::AudioSystem(app::Engine& engine, AudioSystemOptions options)
    : _engine(engine), _backend(MakeBackend(engine, options)) {
  g_current = this;
  // Read once here because the subscription below only reports later changes; ApplyPause then
  // gives the back end its starting state.
  _focused = engine.IsFocused();
  _phaseHandler = engine.AddPhaseHandler(app::FramePhase::Update, BindWeak(this, &AudioSystem::Update));
  _focusConnection = engine.OnFocusChanged.Subscribe(BindWeak(this, [](AudioSystem& audio, bool focused) {
    audio._focused = focused;
    audio.ApplyPause();
  }));
  ApplyPause();
}

// The engine's handlers go first, then the voices stop while _backend still exists, since members
// are destroyed after this body.
AudioSystem::~AudioSystem() {
  if (app::Engine::Current() == &_engine) _engine.RemovePhaseHandler(_phaseHandler);
  _focusConnection.Disconnect();
  StopAll();
  if (g_current == this) g_current = nullptr;
}

AudioSystem& AudioSystem::Current() {
  if (!g_current)
    throw InvalidOperationException("[AudioSystem] No AudioSystem exists; make one for the engine first.");
  return *g_current;
}

AudioSystem* AudioSystem::TryCurrent() { return g_current; }

std::vector<VoiceInfo> AudioSystem::Voices() const {
  std::vector<VoiceInfo> result;
  result.reserve(_voices.size());
  for (const Entry& e : _voices) {
    const AudioSource* source = e.source.Get();
    result.push_back(VoiceInfo{e.voice.id, e.voice.clip->Name(), source ? SourceName(*source) : std::string(),
                               e.voice.kind, e.voice.loop, e.voice.gain, e.voice.time});
  }
  return result;
}

// The list is emptied before the back end is called, so lookups already find no voice while the
// sounds are being stopped.
void AudioSystem::StopAll() {
  std::vector<Entry> voices = std::move(_voices);
  _voices.clear();
  for (Entry& e : voices) _backend->Stop(e.voice);
}

void AudioSystem::SetPaused(bool paused) {
  _paused = paused;
  ApplyPause();
}

// Either reason alone holds the sound: SetPaused(false) in an unfocused window leaves the back end
// paused until focus returns.
void AudioSystem::ApplyPause() { _backend->SetPaused(_paused || !_focused); }

// The pointer goes into a vector, so it is good only until a voice is added or removed.
AudioSystem::Entry* AudioSystem::Find(VoiceId id) {
  if (id == 0) return nullptr;
  auto it = std::find_if(_voices.begin(), _voices.end(), [id](const Entry& e) { return e.voice.id == id; });
  return it == _voices.end() ? nullptr : &*it;
}

const AudioSystem::Entry* AudioSystem::Find(VoiceId id) const { return const_cast<AudioSystem*>(this)->Find(id); }

const Voice* AudioSystem::FindVoice(VoiceId id) const {
  const Entry* e = Find(id);
  return e ? &e->voice : nullptr;
}

// A source at effective volume 0.5 with a one-shot scale of 0.5 gives 0.25; a source that is gone
// gives 0.
float AudioSystem::GainOf(const Entry& entry) const {
  const AudioSource* source = entry.source.Get();
  return source ? source->EffectiveVolume() * entry.volumeScale : 0.0f;
}

VoiceId AudioSystem::StartVoice(AudioSource& source, std::shared_ptr<AudioClip> clip, PlayKind kind,
                                float volumeScale) {
  Entry entry;
  entry.voice.id = g_nextVoice++;
  entry.voice.clip = std::move(clip);
  entry.voice.kind = kind;
  entry.voice.loop = kind == PlayKind::Play && source.Loop();
  entry.source = &source;
  entry.volumeScale = volumeScale;
  // GainOf reads the entry's source and scale, so both must be set before this.
  entry.voice.gain = GainOf(entry);

  const std::shared_ptr<AudioMixerGroup>& group = source.OutputGroup();
  // Logged before the back end is asked, so a refused start is recorded too. The volume leaves out
  // mute and groups: volume 0.5 at scale 0.5 logs 0.25 even when muted.
  _playLog.push_back(PlayRecord{app::Time::FrameCount(), entry.voice.clip->Name(), SourceName(source),
                                group ? group->Path() : std::string(), kind, entry.voice.loop, source.Mute(),
                                source.Volume() * volumeScale});
  if (!_backend->Start(entry.voice)) return 0;
  _voices.push_back(std::move(entry));
  // Read from the list because entry has been moved from.
  return _voices.back().voice.id;
}

void AudioSystem::StopVoice(VoiceId id) {
  auto it = std::find_if(_voices.begin(), _voices.end(), [id](const Entry& e) { return e.voice.id == id; });
  if (it == _voices.end()) return;
  Entry entry = std::move(*it);
  _voices.erase(it);
  _backend->Stop(entry.voice);
}

void AudioSystem::RefreshVoicesOf(const AudioSource& source) {
  for (Entry& e : _voices) {
    if (e.source.Get() != &source) continue;
    // One-shots stay unlooped even when their source loops.
    e.voice.loop = e.voice.kind == PlayKind::Play && source.Loop();
    e.voice.gain = GainOf(e);
    _backend->Apply(e.voice);
  }
}

void AudioSystem::Update() {
  if (_paused || !_focused) return;
  for (auto it = _voices.begin(); it != _voices.end();) {
    Entry& e = *it;
    // A source stops its sounds when it goes; this only catches one freed without its hooks.
    if (!e.source) {
      _backend->Stop(e.voice);
      it = _voices.erase(it);
      continue;
    }
    const float gain = GainOf(e);
    // Catches mixer group changes, which do not call RefreshVoicesOf; an unchanged gain costs no
    // back end call.
    if (gain != e.voice.gain) {
      e.voice.gain = gain;
      _backend->Apply(e.voice);
    }
    if (_backend->Advance(e.voice)) {
      ++it;
    } else {
      // Stop is not called here, so a back end must be done with a voice once Advance returns
      // false.
      it = _voices.erase(it);
    }
  }
}

}  // namespace platform::audio
