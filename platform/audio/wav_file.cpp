/*
 * Converts between WAV bytes and interleaved 16-bit samples. DecodeWav walks the chunks,
 * remembering the format and a view of the sample data, and validates the format only after the
 * walk, so the two chunks may come in either order. Samples are then narrowed one by one through
 * ToInt16. EncodeWav writes a fixed 44-byte header followed by the samples. Integers are put
 * together and taken apart byte by byte, low byte first, so the host's byte order does not matter.
 */
#include "platform/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace platform::audio {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;

// The caller must have checked that four bytes exist at `at`. Reading through unsigned char
// matters because a signed char of 0x80 or more would sign-extend and overwrite the higher bytes.
uint32_t ReadU32(std::string_view bytes, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t ReadU16(std::string_view bytes, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

void WriteU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void WriteU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

struct WavFormat {
  uint16_t code = 0;
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
  bool found = false;
};

WavFormat ReadFormat(std::string_view chunk) {
  if (chunk.size() < 16)
    throw FormatException(platform::Format("the \"fmt \" chunk is {0} bytes, less than 16", chunk.size()));
  WavFormat f;
  f.code = ReadU16(chunk, 0);
  f.channels = ReadU16(chunk, 2);
  // A rate above the int range would turn negative in the cast, so it is capped at the largest int
  // first.
  f.sampleRate = static_cast<int>(std::min<uint32_t>(ReadU32(chunk, 4), std::numeric_limits<int>::max()));
  // The byte rate and block size at offsets 8 to 13 are not read; DecodeWav derives the frame size
  // from channels and bits instead.
  f.bits = ReadU16(chunk, 14);
  if (f.code == kFormatExtensible) {
    // The real format code opens the sub-format GUID of the extension.
    if (chunk.size() < 26) throw FormatException("the extensible \"fmt \" chunk is too short to name its sub-format");
    f.code = ReadU16(chunk, 24);
  }
  f.found = true;
  return f;
}

int16_t ToInt16(std::string_view data, size_t at, const WavFormat& f) {
  const auto* p = reinterpret_cast<const unsigned char*>(data.data() + at);
  if (f.code == kFormatFloat) {
    uint32_t bits = ReadU32(data, at);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    // std::clamp lets NaN through and std::lround has no defined result for it, so NaN becomes
    // silence. Infinities also become 0, not full scale.
    if (!std::isfinite(v)) v = 0.0f;
    v = std::clamp(v, -1.0f, 1.0f);
    // Scaling by 32767 keeps both ends in range: 1.0 gives 32767, -1.0 gives -32767, and 0.5 gives
    // 16383.5, which rounds to 16384.
    return static_cast<int16_t>(std::lround(v * 32767.0f));
  }
  switch (f.bits) {
    case 8:
      // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      return static_cast<int16_t>((static_cast<int>(p[0]) - 128) * 256);
    case 16:
      return static_cast<int16_t>(ReadU16(data, at));
    case 24:
      // Keeps the upper two of three bytes and drops the lowest, so the value is truncated, not
      // rounded. The 32-bit case does the same with its lower two bytes.
      return static_cast<int16_t>(p[1] | (p[2] << 8));
    default:  // 32
      return static_cast<int16_t>(p[2] | (p[3] << 8));
  }
}

// DecodeWav relies on this before its arithmetic: an accepted format has at least one channel and
// a sample of one to four whole bytes, so the frame size it divides by is never zero. ToInt16
// likewise relies on the accepted widths when its default case assumes 32 bits.
void CheckFormat(const WavFormat& f) {
  if (f.code != kFormatPcm && f.code != kFormatFloat) {
    throw FormatException(
        platform::Format("the sample format {0} is compressed or unknown; only PCM and float are read", f.code));
  }
  if (f.channels < 1 || f.channels > kMaxChannels) {
    throw FormatException(platform::Format("the file has {0} channels; 1 to {1} are read", f.channels, kMaxChannels));
  }
  if (f.sampleRate <= 0) throw FormatException("the sample rate is 0");
  const bool pcmBits = f.code == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  const bool floatBits = f.code == kFormatFloat && f.bits == 32;
  if (!pcmBits && !floatBits) {
    throw FormatException(platform::Format("{0}-bit samples are not read for format {1}", f.bits, f.code));
  }
}

}  // namespace

PcmData DecodeWav(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    throw FormatException("the bytes do not start with a RIFF \"WAVE\" header");
  }
  WavFormat format;
  std::string_view data;
  bool hasData = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::string_view id = bytes.substr(at, 4);
    size_t size = ReadU32(bytes, at + 4);
    size_t body = at + 8;
    // The loop condition guarantees that `body` is at most the file size, so this subtraction
    // cannot wrap.
    size_t available = std::min(size, bytes.size() - body);
    if (id == "fmt ") {
      if (available < size) throw FormatException("the \"fmt \" chunk runs past the end of the file");
      format = ReadFormat(bytes.substr(body, size));
    } else if (id == "data" && !hasData) {
      data = bytes.substr(body, available);
      hasData = true;
    }
    if (available < size) break;
    // Chunks start on even offsets. A 5-byte chunk at offset 12 has its body at 20, and the next
    // header is at 20 + 5 + 1 = 26.
    at = body + size + (size & 1);
  }
  if (!format.found) throw FormatException("the file has no \"fmt \" chunk");
  if (!hasData) throw FormatException("the file has no \"data\" chunk");
  CheckFormat(format);

  const size_t sampleBytes = static_cast<size_t>(format.bits / 8);
  const size_t frameBytes = sampleBytes * static_cast<size_t>(format.channels);
  // Integer division drops an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames, and
  // the last 2 bytes are ignored.
  const size_t frames = data.size() / frameBytes;
  PcmData pcm;
  pcm.sampleRate = format.sampleRate;
  pcm.channels = format.channels;
  pcm.samples.reserve(frames * static_cast<size_t>(format.channels));
  for (size_t i = 0; i < frames * static_cast<size_t>(format.channels); ++i) {
    pcm.samples.push_back(ToInt16(data, i * sampleBytes, format));
  }
  return pcm;
}

std::string EncodeWav(const PcmData& pcm) {
  if (pcm.channels < 1 || pcm.channels > kMaxChannels) {
    throw ArgumentException(
        platform::Format("EncodeWav: {0} channels; a WAV file here carries 1 to {1}.", pcm.channels, kMaxChannels));
  }
  if (pcm.sampleRate <= 0) throw ArgumentException("EncodeWav: the sample rate must be positive.");
  if (pcm.samples.size() % static_cast<size_t>(pcm.channels) != 0) {
    throw ArgumentException(platform::Format("EncodeWav: {0} samples do not fill whole frames of {1} channels.",
                                             pcm.samples.size(), pcm.channels));
  }
  const uint64_t dataBytes = pcm.samples.size() * 2;
  // The RIFF size field is 32 bits wide and counts the data plus the 36 header bytes that follow
  // it, so the data must leave room for those.
  if (dataBytes > std::numeric_limits<uint32_t>::max() - 36)
    throw ArgumentException("EncodeWav: too many samples for one WAV file.");
  const uint16_t blockAlign = static_cast<uint16_t>(pcm.channels * 2);

  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  WriteU32(out, static_cast<uint32_t>(36 + dataBytes));
  out += "WAVEfmt ";
  WriteU32(out, 16);
  WriteU16(out, kFormatPcm);
  WriteU16(out, static_cast<uint16_t>(pcm.channels));
  WriteU32(out, static_cast<uint32_t>(pcm.sampleRate));
  WriteU32(out, static_cast<uint32_t>(pcm.sampleRate) * blockAlign);
  WriteU16(out, blockAlign);
  WriteU16(out, 16);
  out += "data";
  WriteU32(out, static_cast<uint32_t>(dataBytes));
  for (int16_t s : pcm.samples) WriteU16(out, static_cast<uint16_t>(s));
  return out;
}

}  // namespace platform::audio
