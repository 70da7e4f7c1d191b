/*
 * Moves a voice's clock on by the frame time and returns false once a voice that does not loop has
 * reached its end.
 */
#include "platform/audio/silent_audio_backend.h"

#include <cmath>

#include "platform/app/time.h"

namespace platform::audio {

bool SilentAudioBackend::Advance(Voice& voice) {
  const double length = voice.clip->ExactLength();
  voice.time += platform::app::Time::DeltaTime();
  if (voice.loop) {
    // std::fmod by zero gives NaN, so a looping clip without length just counts on.
    if (length > 0.0) voice.time = std::fmod(voice.time, length);
    return true;
  }
  if (voice.time >= length - kEndTolerance) {
    voice.time = length;
    return false;
  }
  return true;
}

}  // namespace platform::audio
