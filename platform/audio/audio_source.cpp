/*
 * A source keeps its settings and the ids of the voices it started, while AudioSystem holds the
 * voices themselves. Play and PlayOneShot go through CanPlay and then ask the system for a voice;
 * the setters store a value and have the system carry it to voices already running. The clip's own
 * voice is in _voice, with 0 for none, and one-shot ids gather in _oneShots until they are pruned
 * or stopped. Starting a sound needs a system, but stopping and asking do without one.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/app/log.h"
#include "platform/audio/audio_system.h"
#include "platform/base/format.h"
#include "platform/scene/game_object.h"

namespace platform::audio {

AudioSource::~AudioSource() {
  // Hooks are skipped when the world frees objects without them; the voices must not outlive us.
  if (AudioSystem* system = AudioSystem::TryCurrent()) {
    // An id that has ended, or 0, matches no voice, so stopping it does nothing.
    system->StopVoice(_voice);
    for (VoiceId id : _oneShots) system->StopVoice(id);
  }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves its sound running.
  if (clip == _clip) return;
  _clip = std::move(clip);
  if (AudioSystem* system = AudioSystem::TryCurrent()) system->StopVoice(_voice);
  _voice = 0;
}

void AudioSource::SetLoop(bool loop) {
  if (_loop == loop) return;
  _loop = loop;
  Refresh();
}

void AudioSource::SetMute(bool mute) {
  if (_mute == mute) return;
  _mute = mute;
  Refresh();
}

void AudioSource::SetVolume(float volume) {
  _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  Refresh();
}

void AudioSource::SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) {
  _outputGroup = std::move(group);
  Refresh();
}

float AudioSource::EffectiveVolume() const {
  if (_mute) return 0.0f;
  return _outputGroup ? _volume * _outputGroup->EffectiveVolume() : _volume;
}

bool AudioSource::CanPlay(const char* what) {
  // Asked first so a missing system is reported as the wiring mistake it is, whatever the data.
  AudioSystem::Current();
  if (!IsActiveAndEnabled()) {
    const std::string name = IsDestroyed() ? std::string("a destroyed object") : Format("'{0}'", gameObject().Name());
    Log::Warning(
        Format("[AudioSource] {0} on {1}: the source is not active and enabled, so nothing plays.", what, name));
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  if (!_clip) {
    Log::Warning(Format("[AudioSource] Play on '{0}': the source has no clip, so nothing plays.", gameObject().Name()));
    return;
  }
  AudioSystem& system = AudioSystem::Current();
  // The old voice must stop before its id is overwritten, or it would play on with nothing here
  // able to stop it. A refused start then leaves 0 in _voice.
  system.StopVoice(_voice);
  _voice = system.StartVoice(*this, _clip, PlayKind::Play, 1.0f);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!CanPlay("PlayOneShot")) return;
  if (!clip) {
    Log::Warning(
        Format("[AudioSource] PlayOneShot on '{0}' was given no clip, so nothing plays.", gameObject().Name()));
    return;
  }
  // The system does not tell a source when a voice ends, so old ids are swept out here to keep the
  // list from growing with each one-shot.
  PruneEnded();
  // Only the lower end is limited: a scale of 2 on a source at 0.4 gives 0.8. NaN needs its own
  // test because std::max would return it.
  const float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
  // An id of 0 means the back end refused the sound, so there is nothing to remember.
  if (VoiceId id = AudioSystem::Current().StartVoice(*this, std::move(clip), PlayKind::OneShot, scale)) {
    _oneShots.push_back(id);
  }
}

void AudioSource::Stop() {
  if (AudioSystem* system = AudioSystem::TryCurrent()) {
    system->StopVoice(_voice);
    for (VoiceId id : _oneShots) system->StopVoice(id);
  }
  _voice = 0;
  _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
  const AudioSystem* system = AudioSystem::TryCurrent();
  if (!system) return false;
  if (system->IsVoicePlaying(_voice)) return true;
  return std::any_of(_oneShots.begin(), _oneShots.end(), [system](VoiceId id) { return system->IsVoicePlaying(id); });
}

double AudioSource::Time() const {
  const AudioSystem* system = AudioSystem::TryCurrent();
  const Voice* voice = system ? system->FindVoice(_voice) : nullptr;
  return voice ? voice->time : 0.0;
}

void AudioSource::OnDisable() { Stop(); }

// Stopping again after OnDisable is harmless, as the ids are already cleared.
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Refresh() {
  if (AudioSystem* system = AudioSystem::TryCurrent()) system->RefreshVoicesOf(*this);
}

void AudioSource::PruneEnded() {
  const AudioSystem* system = AudioSystem::TryCurrent();
  // Without a system no voice can be playing, so every id goes.
  std::erase_if(_oneShots, [system](VoiceId id) { return !system || !system->IsVoicePlaying(id); });
}

}  // namespace platform::audio
