/*
 * Plays voices through SDL_mixer, with a channel for each voice whose clip has samples. Open
 * starts SDL audio and the device, and undoes the first if the second fails; the destructor takes
 * both down again. Start gets the clip's chunk from a cache, takes a channel and plays, then
 * Advance keeps the voice's clock and gives the channel back once the mixer is done. _busy records
 * which channels are taken, and an entry stays set after the sound has run out until
 * ReleaseChannel clears it.
 */
#include "platform/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/base/format.h"
#include "platform/render/sdl_context.h"

namespace platform::audio {

namespace {

// SDL's "dummy" driver discards the sound and "disk" writes it to a file, so neither is heard.
bool IsNullDriver(std::string_view driver) { return driver == "dummy" || driver == "disk"; }

// Full gain is 128 in SDL_mixer, so 0.3 gives 38.4 and rounds to 38. Gains above 1, which a
// one-shot scale can produce, play at full volume.
int ToDeviceVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(const SdlMixerOptions& options, std::string& whyNot) {
  std::shared_ptr<render::SdlContext> sdl = render::SdlContext::Acquire();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    whyNot = Format("SDL audio could not start: {0}", SDL_GetError());
    return nullptr;
  }
  const char* current = SDL_GetCurrentAudioDriver();
  std::string driver = current ? current : "";
  if (IsNullDriver(driver) && !options.acceptDummyDriver) {
    // SDL counts starts of a subsystem, so each failure after the successful one has to pair it
    // with a quit.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    whyNot = Format("the audio driver is \"{0}\", which has no device", driver);
    return nullptr;
  }
  if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, options.channels, options.chunkSize) != 0) {
    whyNot = Format("the audio device could not open: {0}", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = options.frequency;
  Uint16 format = 0;
  int channels = 0;
  // The device may run at another rate than the one asked for; this reads the real one.
  Mix_QuerySpec(&frequency, &format, &channels);
  return std::make_unique<SdlMixerBackend>(Key{}, std::move(sdl), std::move(driver), frequency);
}

SdlMixerBackend::SdlMixerBackend(Key, std::shared_ptr<render::SdlContext> sdl, std::string driver, int frequency)
    : _sdl(std::move(sdl)), _driver(std::move(driver)), _name("sdl_mixer:" + _driver), _frequency(frequency) {
  // Sized by what the mixer granted, which need not be the number requested.
  _busy.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), false);
}

SdlMixerBackend::~SdlMixerBackend() {
  // Channel -1 means all of them. Sounds end first, then the chunks are freed while the mixer is
  // still open.
  Mix_HaltChannel(-1);
  _chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::EnsureChunk(const std::shared_ptr<AudioClip>& clip) {
  // Entries of freed clips go first, so a new clip at a freed clip's address never gets its chunk.
  std::erase_if(_chunks, [](const auto& entry) { return entry.second.clip.expired(); });
  // The sweep above cannot free a chunk that is still sounding, because a playing voice holds its
  // clip.
  if (auto it = _chunks.find(clip.get()); it != _chunks.end()) return it->second.chunk.get();

  // SDL_mixer converts a WAV image to the device format as it loads it.
  const std::string image = EncodeWav(clip->Pcm());
  // The stream reads the image in place, so the image must live until loading is finished.
  SDL_RWops* stream = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
  // The 1 has the loader close the stream, also when loading fails.
  Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
  if (!chunk) {
    Log::Error(Format("[AudioSystem] The clip \"{0}\" could not be prepared for the device: {1}. It stays silent.",
                      clip->Name(), Mix_GetError()));
    return nullptr;
  }
  CachedChunk entry{clip, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk)};
  _chunks.emplace(clip.get(), std::move(entry));
  // Still valid after the move: the cache took over ownership, and the chunk itself stayed where
  // it was.
  return chunk;
}

int SdlMixerBackend::TakeChannel() {
  for (size_t i = 0; i < _busy.size(); ++i) {
    if (!_busy[i]) {
      _busy[i] = true;
      return static_cast<int>(i);
    }
  }
  const int first = static_cast<int>(_busy.size());
  // With n channels all busy this asks for at least 2n and hands out channel n, the first new one.
  // The maximum covers a count of zero, which doubling would leave at zero.
  const int granted = Mix_AllocateChannels(std::max(kInitialChannels, first * 2));
  if (granted <= first) return -1;
  _busy.resize(static_cast<size_t>(granted), false);
  _busy[static_cast<size_t>(first)] = true;
  return first;
}

void SdlMixerBackend::ReleaseChannel(Voice& voice) {
  // Makes a second release, or one for an empty clip, do nothing.
  if (voice.channel < 0) return;
  Mix_HaltChannel(voice.channel);
  _busy[static_cast<size_t>(voice.channel)] = false;
  voice.channel = -1;
  voice.deviceLoops = false;
}

bool SdlMixerBackend::PlayOn(Voice& voice, Mix_Chunk* chunk, bool loopForever) {
  // Set before playing, because a channel keeps the volume of the voice that used it last.
  Mix_Volume(voice.channel, ToDeviceVolume(voice.gain));
  // The last argument counts repeats: -1 loops without end, 0 plays once.
  if (Mix_PlayChannel(voice.channel, chunk, loopForever ? -1 : 0) < 0) {
    Log::Error(Format("[AudioSystem] The clip \"{0}\" could not start: {1}.", voice.clip->Name(), Mix_GetError()));
    return false;
  }
  // SetPaused reached only the channels busy at that time, so a sound started during a pause is
  // held here.
  if (_paused) Mix_Pause(voice.channel);
  voice.deviceLoops = loopForever;
  return true;
}

bool SdlMixerBackend::Start(Voice& voice) {
  // An empty clip gets no channel: the mixer has nothing to play, and an endless loop of nothing
  // would only spin its thread. It ends, or loops, where it stands.
  if (voice.clip->SampleFrames() == 0) return true;
  Mix_Chunk* chunk = EnsureChunk(voice.clip);
  if (!chunk) return false;
  // Taken after the chunk is ready, so a clip that cannot be loaded costs no channel.
  voice.channel = TakeChannel();
  if (voice.channel < 0) {
    Log::Error(
        Format("[AudioSystem] No mixing channel is free for \"{0}\"; the sound is dropped.", voice.clip->Name()));
    return false;
  }
  if (!PlayOn(voice, chunk, voice.loop)) {
    ReleaseChannel(voice);
    return false;
  }
  return true;
}

void SdlMixerBackend::Stop(Voice& voice) { ReleaseChannel(voice); }

void SdlMixerBackend::Apply(Voice& voice) {
  if (voice.channel < 0) return;
  Mix_Volume(voice.channel, ToDeviceVolume(voice.gain));
  if (voice.loop) {
    // Removes a time limit set when looping was switched off earlier. A channel started without
    // looping still runs out, and Advance then starts it again.
    Mix_ExpireChannel(voice.channel, -1);
  } else if (voice.deviceLoops) {
    const double length = voice.clip->ExactLength();
    // An endless loop cannot be turned into a single pass, so it is cut off at the end of the
    // current one: a 2 s clip at 1.5 s gets 500 ms. The limit is at least 1 ms, since 0 would set
    // none.
    const double left = length > 0.0 ? length - std::fmod(voice.time, length) : 0.0;
    Mix_ExpireChannel(voice.channel, std::max(1, static_cast<int>(std::lround(left * 1000.0))));
  }
}

bool SdlMixerBackend::Advance(Voice& voice) {
  // Without a channel only an empty looping clip lives on; an empty clip that does not loop ends
  // at its first Advance.
  if (voice.channel < 0) return voice.loop && voice.clip->SampleFrames() == 0;
  const double length = voice.clip->ExactLength();
  voice.time += platform::app::Time::UnscaledDeltaTime();
  // For a 2 s clip at 2.1 s, a looping voice reads 0.1 and any other stays at 2.
  if (length > 0.0 && voice.time >= length) voice.time = voice.loop ? std::fmod(voice.time, length) : length;
  // The mixer decides when a sound is over, not the clock above, which may reach the end a little
  // earlier or later.
  if (Mix_Playing(voice.channel)) return true;
  if (!voice.loop) {
    ReleaseChannel(voice);
    return false;
  }
  // The channel ran out although the voice loops, as when looping was switched on during a single
  // pass. It restarts from the beginning, this time as an endless loop.
  Mix_Chunk* chunk = EnsureChunk(voice.clip);
  voice.time = 0.0;
  if (chunk && PlayOn(voice, chunk, true)) return true;
  ReleaseChannel(voice);
  return false;
}

void SdlMixerBackend::SetPaused(bool paused) {
  if (_paused == paused) return;
  _paused = paused;
  for (size_t i = 0; i < _busy.size(); ++i) {
    if (!_busy[i]) continue;
    if (paused) {
      Mix_Pause(static_cast<int>(i));
    } else {
      Mix_Resume(static_cast<int>(i));
    }
  }
}

int SdlMixerBackend::ChannelVolume(const Voice& voice) const {
  // A volume of -1 only asks SDL_mixer for the current value and leaves it as it is.
  return voice.channel < 0 ? -1 : Mix_Volume(voice.channel, -1);
}

}  // namespace platform::audio
