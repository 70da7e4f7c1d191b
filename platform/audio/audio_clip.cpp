/*
 * Turns WAV files or raw samples into shared, immutable clips. Load, TryLoad and LoadAsync differ
 * in how they fetch the bytes and report failure, but all decode through one helper that ends in
 * Create, so loaded and generated clips pass the same checks.
 */
#include "platform/audio/audio_clip.h"

#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/content/content_store.h"

namespace platform::audio {

namespace {

constexpr std::string_view kExtension = ".wav";

std::shared_ptr<AudioClip> Decode(std::string key, const std::filesystem::path& file, std::string_view bytes) {
  PcmData pcm;
  try {
    pcm = DecodeWav(bytes);
  } catch (const FormatException& e) {
    // The decoder sees only bytes, so its error is rethrown with the file and key added.
    throw FormatException(Format("{0} (key \"{1}\") is not a readable WAV file: {2}.", file.string(), key, e.what()));
  }
  return AudioClip::Create(std::move(key), std::move(pcm));
}

}  // namespace

// Checks nothing itself: Create validates the samples first, and the Key tag lets make_shared
// reach this public constructor.
AudioClip::AudioClip(Key, std::string name, PcmData pcm) : _name(std::move(name)), _pcm(std::move(pcm)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, PcmData pcm) {
  if (pcm.channels < 1)
    throw ArgumentException(Format("AudioClip::Create(\"{0}\"): a clip needs at least one channel.", name));
  if (pcm.sampleRate <= 0)
    throw ArgumentException(Format("AudioClip::Create(\"{0}\"): the sample rate must be positive.", name));
  // Samples are interleaved, so 7 samples in 2 channels leave 1 over and are refused. The channel
  // check above must come first, or this would divide by zero.
  if (pcm.samples.size() % static_cast<size_t>(pcm.channels) != 0) {
    throw ArgumentException(Format("AudioClip::Create(\"{0}\"): {1} samples do not fill whole frames of {2} channels.",
                                   name, pcm.samples.size(), pcm.channels));
  }
  return std::make_shared<AudioClip>(Key{}, std::move(name), std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::Load(const content::ContentStore& store, std::string_view key) {
  std::optional<std::filesystem::path> file = store.Resolve(key, {kExtension});
  if (!file) {
    throw KeyNotFoundException(
        Format("No sound has the key \"{0}\": {1} does not exist.", key, (store.Root() / key).string() + ".wav"));
  }
  std::string bytes = store.LoadText(key, kExtension);
  return Decode(std::string(key), *file, bytes);
}

std::shared_ptr<AudioClip> AudioClip::TryLoad(const content::ContentStore& store, std::string_view key) {
  try {
    return Load(store, key);
  } catch (const Exception& e) {
    // A missing key, a rejected key or a bad file ends here as a null clip; exceptions outside the
    // platform's Exception type still reach the caller.
    Log::Error(Format("[AudioClip] {0} The sound stays silent.", e.what()));
    return nullptr;
  }
}

std::shared_ptr<content::LoadHandle<std::shared_ptr<AudioClip>>> AudioClip::LoadAsync(content::ContentStore& store,
                                                                                      std::string_view key) {
  // The decode callback may run after this call returns, when the caller's string_view could
  // dangle, so it captures its own copy of the key.
  std::string name(key);
  return store.LoadAsync<std::shared_ptr<AudioClip>>(
      key, {kExtension},
      [name](const std::filesystem::path& file, std::string&& bytes) { return Decode(name, file, bytes); });
}

}  // namespace platform::audio
