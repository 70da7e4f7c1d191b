#pragma once
// SilentAudioBackend: plays nothing, but keeps every voice's time as if it played, on the engine's
// scaled time, so game logic that waits for a sound to end behaves the same with or without a
// device. Time scale 0, or a window without focus, holds every voice where it is.
//
// A voice ends on the frame its time reaches the clip's length; a looping voice wraps around and
// never ends. A clip of length 0 that does not loop ends on its first frame.
#include "platform/audio/audio_backend.h"

namespace platform::audio {

class SilentAudioBackend final : public AudioBackend {
 public:
  // A voice this close to its end counts as ended, so frame times that add up to the length in
  // floats end it on the frame a reader would expect.
  static constexpr double kEndTolerance = 1e-6;

  std::string_view Name() const override { return "silent"; }
  bool IsSilent() const override { return true; }
  bool Start(Voice&) override { return true; }
  void Stop(Voice&) override {}
  void Apply(Voice&) override {}
  bool Advance(Voice& voice) override;
  void SetPaused(bool) override {}
};

}  // namespace platform::audio
