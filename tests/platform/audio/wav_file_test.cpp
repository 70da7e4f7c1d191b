/*
 * Tests the WAV reader and writer against files built in memory, so nothing touches the disk. Riff
 * assembles a file chunk by chunk, and Raw and FloatBytes supply the sample bytes. One table feeds
 * readable files to DecodeWav and compares the 16-bit samples, and another feeds broken ones and
 * looks for the reason in the error text. EncodeWav is checked by a round trip and by the input it
 * must refuse.
 */
#include "platform/audio/wav_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"

namespace platform::audio {
namespace {

// Writes RIFF files chunk by chunk, so each test states exactly the bytes it feeds the reader.
class Riff {
 public:
  // The size field counts the body without the pad byte: "abc" is written with size 3 but takes 4
  // bytes, so that the next chunk starts at an even offset. A reader that trusts the size alone
  // would start one byte early.
  Riff& Chunk(const std::string& id, const std::string& body, bool pad = true) {
    _body += id;
    U32(_body, static_cast<uint32_t>(body.size()));
    _body += body;
    if (pad && body.size() % 2 == 1) _body.push_back('\0');
    return *this;
  }
  // Writes the 16-byte format body in its fixed field order. The two derived fields are bytes per
  // second and bytes per frame: mono 24-bit at 8000 Hz gives 24000 and 3.
  Riff& Fmt(uint16_t code, uint16_t channels, uint32_t rate, uint16_t bits) {
    std::string f;
    U16(f, code);
    U16(f, channels);
    U32(f, rate);
    U32(f, rate * channels * (bits / 8u));
    U16(f, static_cast<uint16_t>(channels * (bits / 8u)));
    U16(f, bits);
    return Chunk("fmt ", f);
  }
  Riff& ExtensibleFmt(uint16_t subFormat, uint16_t channels, uint32_t rate, uint16_t bits) {
    std::string f;
    // This code says that the real sample format stands in the sub-format field further on, so a
    // reader must not take it for the format itself.
    U16(f, 0xFFFE);
    U16(f, channels);
    U32(f, rate);
    U32(f, rate * channels * (bits / 8u));
    U16(f, static_cast<uint16_t>(channels * (bits / 8u)));
    U16(f, bits);
    // Counts the bytes after this field: 2 for valid bits, 4 for the channel mask and 16 for the
    // GUID.
    U16(f, 22);         // extension size
    U16(f, bits);       // valid bits
    U32(f, 0x4);        // channel mask
    U16(f, subFormat);  // first two bytes of the sub-format GUID
    // Filler for the rest of the GUID. Decoding succeeds with it, so the reader goes by the first
    // two bytes.
    f += std::string(14, '\x01');
    return Chunk("fmt ", f);
  }
  std::string Bytes() const {
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8-byte header but includes the 4 bytes of "WAVE", hence the
    // + 4.
    U32(out, static_cast<uint32_t>(_body.size() + 4));
    return out + "WAVE" + _body;
  }
  // Low byte first, as WAV requires, whatever the host's byte order: 0x1234 becomes 34 12.
  static void U16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
  }
  static void U32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }

 private:
  std::string _body;
};

// Takes ints because a value such as 0xFF in a braced list of char would be a narrowing error.
// Zero bytes are kept, since the string is filled by length.
std::string Raw(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

std::string FloatBytes(std::initializer_list<float> values) {
  std::string s;
  for (float v : values) {
    uint32_t bits;
    // Copying the bytes gives the float's bit pattern without the undefined behaviour of a pointer
    // cast.
    std::memcpy(&bits, &v, sizeof bits);
    Riff::U32(s, bits);
  }
  return s;
}

TEST(WavFile, EncodedSamplesDecodeUnchanged) {
  PcmData pcm;
  pcm.sampleRate = 22050;
  pcm.channels = 2;
  pcm.samples = {0, 1, -1, 32767, -32768, 1234, -4321, 7};
  std::string bytes = EncodeWav(pcm);
  // 44 is 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header.
  EXPECT_EQ(bytes.size(), 44u + pcm.samples.size() * 2);

  PcmData back = DecodeWav(bytes);
  EXPECT_EQ(back.sampleRate, 22050);
  EXPECT_EQ(back.channels, 2);
  EXPECT_EQ(back.samples, pcm.samples);
  // A frame holds one sample per channel, so 8 stereo samples are 4 frames, and the length counts
  // frames.
  EXPECT_EQ(back.FrameCount(), 4u);
  EXPECT_DOUBLE_EQ(back.Length(), 4.0 / 22050.0);
}

struct SampleCase {
  const char* name;
  std::string bytes;
  std::vector<int16_t> expected;
};

// GoogleTest finds this by argument type and prints the name instead of dumping the whole struct.
void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

class WavSampleFormats : public ::testing::TestWithParam<SampleCase> {};

TEST_P(WavSampleFormats, EveryReadableFormatBecomesSixteenBitSamples) {
  const SampleCase& c = GetParam();
  PcmData pcm = DecodeWav(c.bytes);
  EXPECT_EQ(pcm.samples, c.expected);
}

// Expected values, by row. 8-bit samples are unsigned around 0x80, so 0xFF gives (255 - 128) * 256
// = 32512. Wider integers keep their top 16 bits: bytes 00 34 12 become 0x1234. Floats scale by
// 32767 and clamp: 0.5 gives 16383.5, rounded to 16384, and 2.0 gives 32767. The cut file claims
// 100 data bytes but holds 5, so two whole samples are read and the odd byte is dropped. Names
// become test names, so they use letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavSampleFormats,
    ::testing::Values(
        SampleCase{
            "unsigned8", Riff().Fmt(1, 1, 8000, 8).Chunk("data", Raw({0x80, 0xFF, 0x00})).Bytes(), {0, 32512, -32768}},
        SampleCase{"signed24",
                   Riff().Fmt(1, 1, 8000, 24).Chunk("data", Raw({0x00, 0x34, 0x12, 0xFF, 0xFF, 0xFF})).Bytes(),
                   {0x1234, -1}},
        SampleCase{"signed32",
                   Riff().Fmt(1, 1, 8000, 32).Chunk("data", Raw({0, 0, 0x00, 0x80, 0, 0, 0x34, 0x12})).Bytes(),
                   {-32768, 0x1234}},
        SampleCase{"float32",
                   Riff().Fmt(3, 1, 8000, 32).Chunk("data", FloatBytes({0.5f, -1.0f, 2.0f})).Bytes(),
                   {16384, -32767, 32767}},
        SampleCase{"extensiblePcm16",
                   Riff().ExtensibleFmt(1, 1, 8000, 16).Chunk("data", Raw({0x34, 0x12, 0xFE, 0xFF})).Bytes(),
                   {0x1234, -2}},
        SampleCase{
            "unknownChunksAndOddPaddingAreSkipped",
            Riff().Chunk("LIST", "abc").Fmt(1, 1, 8000, 16).Chunk("junk", "x").Chunk("data", Raw({0x02, 0x00})).Bytes(),
            {2}},
        SampleCase{"aDataChunkLongerThanTheFileIsCut",
                   Riff().Fmt(1, 1, 8000, 16).Bytes() + "data" + Raw({100, 0, 0, 0}) + Raw({1, 0, 2, 0, 3}),
                   {1, 2}}),
    [](const ::testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

struct ErrorCase {
  const char* name;
  std::string bytes;
  const char* reason;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class WavErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(WavErrors, UnreadableFilesFailWithTheReason) {
  const ErrorCase& c = GetParam();
  try {
    // A plain try block, because the message matters as well as the type. An exception of another
    // type is not caught here and fails the test.
    DecodeWav(c.bytes);
    FAIL() << "no error for " << c.name;
  } catch (const FormatException& e) {
    EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
  }
}

// The notWave row passes its length of 12 because the text contains zero bytes, which would
// otherwise end it early. In fmtPastTheEnd the chunk announces 16 bytes and only 2 follow, whereas
// shortFmt is complete but holds just 4.
INSTANTIATE_TEST_SUITE_P(
    Errors, WavErrors,
    ::testing::Values(ErrorCase{"empty", "", "RIFF \"WAVE\" header"},
                      ErrorCase{"notWave", std::string("RIFF\x04\0\0\0AVI ", 12), "RIFF \"WAVE\" header"},
                      ErrorCase{"noFmt", Riff().Chunk("data", Raw({0, 0})).Bytes(), "no \"fmt \" chunk"},
                      ErrorCase{"noData", Riff().Fmt(1, 1, 8000, 16).Bytes(), "no \"data\" chunk"},
                      ErrorCase{"shortFmt", Riff().Chunk("fmt ", Raw({1, 0, 1, 0})).Chunk("data", "").Bytes(),
                                "less than 16"},
                      ErrorCase{"fmtPastTheEnd", Riff().Bytes() + "fmt " + Raw({16, 0, 0, 0, 1, 0}), "past the end"},
                      ErrorCase{"adpcm", Riff().Fmt(2, 1, 8000, 4).Chunk("data", "ab").Bytes(), "sample format 2"},
                      ErrorCase{"noChannels", Riff().Fmt(1, 0, 8000, 16).Chunk("data", "").Bytes(), "0 channels"},
                      ErrorCase{"zeroRate", Riff().Fmt(1, 1, 0, 16).Chunk("data", "").Bytes(), "sample rate is 0"},
                      ErrorCase{"twelveBit", Riff().Fmt(1, 1, 8000, 12).Chunk("data", "").Bytes(), "12-bit"},
                      ErrorCase{"float64", Riff().Fmt(3, 1, 8000, 64).Chunk("data", "").Bytes(), "64-bit"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST(WavFile, EncodingRefusesWhatNoHeaderCanCarry) {
  PcmData noChannels{22050, 0, {}};
  PcmData noRate{0, 1, {1}};
  // Three samples in two channels make one and a half frames, which cannot be written as whole
  // frames.
  PcmData partFrame{22050, 2, {1, 2, 3}};
  EXPECT_THROW(EncodeWav(noChannels), ArgumentException);
  EXPECT_THROW(EncodeWav(noRate), ArgumentException);
  EXPECT_THROW(EncodeWav(partFrame), ArgumentException);
}

}  // namespace
}  // namespace platform::audio
