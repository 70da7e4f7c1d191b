#pragma once
// WAV files in and out: the RIFF "WAVE" container with PCM or float samples, turned into 16-bit
// interleaved samples the mixer can use.
//
//   PcmData pcm = DecodeWav(bytes);          // throws FormatException("the file has no \"data\" chunk")
//   double seconds = pcm.Length();
//   std::string file = EncodeWav(pcm);        // 16-bit PCM, the same rate and channels
//
// Read: integer PCM of 8, 16, 24 or 32 bits, 32-bit float, and the extensible header holding either;
// 1 to 8 channels. Unknown chunks are skipped, an odd-sized chunk's pad byte is honoured, and a
// "data" chunk that claims more bytes than the file holds is cut to what is there (recorders that
// were stopped hard write such files). UNSUPPORTED: compressed formats (ADPCM, mu-law, ...), which
// fail with a FormatException naming the format code.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::audio {

struct PcmData {
  int sampleRate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved, channels per frame

  size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double Length() const { return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0; }
};

// Throws platform::FormatException with the reason when the bytes are not a WAV file we can read.
PcmData DecodeWav(std::string_view bytes);

// Throws platform::ArgumentException for a rate or channel count that no WAV header can carry, or
// samples that do not fill whole frames.
std::string EncodeWav(const PcmData& pcm);

}  // namespace platform::audio
