// sound_synth: makes every sound the game ships, from nothing but arithmetic, so no sample of anyone
// else's ever enters content/. The output is the same on every run and every machine: the only
// randomness is a fixed-seed generator of our own, and all maths is in double.
//
//   scripts/make-sounds                        # builds this file and writes content/sounds/
//   g++ -std=c++20 -O2 tools/sound_synth.cpp -o /tmp/sound_synth && /tmp/sound_synth content/sounds
//
// Every file is mono, 22050 Hz, 16-bit PCM. Effects are normalised to a peak below full scale and
// faded at both ends so they never click; the music is rendered into a ring the length of the loop,
// so note tails and echoes that run past the end come back in at the start and the loop is seamless.
//
// CMake does not build this file; it has no dependency beyond the standard library.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<double>;

size_t Samples(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

// xorshift64*: a tiny generator of our own, so the noise is the same everywhere.
class Noise {
 public:
  explicit Noise(uint64_t seed) : _state(seed ? seed : 1) {}
  double Next() {  // uniform in [-1, 1)
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    const uint64_t v = _state * 2685821657736338717ULL;
    return static_cast<double>(v >> 11) / static_cast<double>(1ULL << 52) - 1.0;
  }

 private:
  uint64_t _state;
};

// A band-pass biquad (constant peak gain), for formants and for shaping noise.
class BandPass {
 public:
  BandPass(double centre, double q) { Set(centre, q); }
  void Set(double centre, double q) {
    const double w = kTwoPi * centre / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    _b0 = alpha / a0;
    _b2 = -alpha / a0;
    _a1 = -2.0 * std::cos(w) / a0;
    _a2 = (1.0 - alpha) / a0;
  }
  double Run(double x) {
    const double y = _b0 * x + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return y;
  }

 private:
  double _b0 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
  double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

class LowPass {
 public:
  explicit LowPass(double cutoff) : _k(1.0 - std::exp(-kTwoPi * cutoff / kRate)) {}
  double Run(double x) { return _y += _k * (x - _y); }

 private:
  double _k;
  double _y = 0.0;
};

double Smooth(double t) { return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t); }

// Piecewise-linear curve through (time, value) points, held flat outside them.
double Curve(const std::vector<std::pair<double, double>>& points, double t) {
  if (t <= points.front().first) return points.front().second;
  for (size_t i = 1; i < points.size(); ++i) {
    if (t <= points[i].first) {
      const auto& [t0, v0] = points[i - 1];
      const auto& [t1, v1] = points[i];
      return v0 + (v1 - v0) * Smooth((t - t0) / (t1 - t0));
    }
  }
  return points.back().second;
}

// Attack, then hold, then release to silence at `length`.
double Envelope(double t, double attack, double release, double length) {
  if (t < 0 || t >= length) return 0.0;
  double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  double r = release > 0 ? std::min(1.0, (length - t) / release) : 1.0;
  return Smooth(a) * Smooth(r);
}

struct Formant {
  double frequency;
  double bandwidth;
  double gain;
};

// A voiced sound made of harmonics of a moving pitch, each weighted by how near it lies to the
// formants of the moment: the way a throat shapes a buzz into a vowel.
Buffer Voiced(double seconds, const std::function<double(double)>& pitch,
              const std::function<std::vector<Formant>(double)>& formants,
              const std::function<double(double)>& amplitude) {
  Buffer out(Samples(seconds), 0.0);
  std::vector<double> phases(64, 0.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f0 = pitch(t);
    const std::vector<Formant> shape = formants(t);
    double sum = 0.0;
    for (size_t k = 1; k < phases.size(); ++k) {
      const double f = f0 * static_cast<double>(k);
      if (f > kRate * 0.42) break;
      double weight = 0.0;
      for (const Formant& fm : shape) {
        const double d = (f - fm.frequency) / fm.bandwidth;
        weight += fm.gain / (1.0 + d * d);
      }
      // A glottal buzz loses strength up the harmonic series.
      weight /= std::sqrt(static_cast<double>(k));
      phases[k] += kTwoPi * f / kRate;
      if (phases[k] > kTwoPi) phases[k] -= kTwoPi;
      sum += weight * std::sin(phases[k]);
    }
    out[i] = sum * amplitude(t);
  }
  return out;
}

// A sine whose pitch follows a curve.
Buffer Sweep(double seconds, const std::function<double(double)>& pitch, const std::function<double(double)>& amplitude,
             double secondHarmonic = 0.0) {
  Buffer out(Samples(seconds), 0.0);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += kTwoPi * pitch(t) / kRate;
    out[i] = amplitude(t) * (std::sin(phase) + secondHarmonic * std::sin(2.0 * phase));
  }
  return out;
}

void MixInto(Buffer& target, const Buffer& source, double at, double gain = 1.0) {
  const size_t offset = Samples(at);
  if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0);
  for (size_t i = 0; i < source.size(); ++i) target[offset + i] += gain * source[i];
}

// Removes any offset, fades both ends and scales to the wanted peak.
void Finish(Buffer& b, double peak) {
  double mean = 0.0;
  for (double v : b) mean += v;
  mean /= static_cast<double>(std::max<size_t>(1, b.size()));
  for (double& v : b) v -= mean;
  const size_t fadeIn = Samples(0.003), fadeOut = Samples(0.012);
  for (size_t i = 0; i < b.size(); ++i) {
    if (i < fadeIn) b[i] *= Smooth(static_cast<double>(i) / fadeIn);
    const size_t fromEnd = b.size() - 1 - i;
    if (fromEnd < fadeOut) b[i] *= Smooth(static_cast<double>(fromEnd) / fadeOut);
  }
  double top = 0.0;
  for (double v : b) top = std::max(top, std::abs(v));
  if (top > 0.0) {
    for (double& v : b) v *= peak / top;
  }
}

void WriteWav(const std::filesystem::path& file, const Buffer& b) {
  std::filesystem::create_directories(file.parent_path());
  std::string bytes;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](uint16_t v) {
    bytes.push_back(static_cast<char>(v & 0xFF));
    bytes.push_back(static_cast<char>(v >> 8));
  };
  const uint32_t dataBytes = static_cast<uint32_t>(b.size() * 2);
  bytes += "RIFF";
  u32(36 + dataBytes);
  bytes += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  bytes += "data";
  u32(dataBytes);
  for (double v : b) {
    const double clamped = std::clamp(v, -1.0, 1.0);
    u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0))));
  }
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  std::printf("%-40s %6.3f s\n", file.string().c_str(), static_cast<double>(b.size()) / kRate);
}

double Vibrato(double t, double rate, double depth) { return 1.0 + depth * std::sin(kTwoPi * rate * t); }

// ---------------------------------------------------------------------------------------------
// Animals

Buffer Meow(double seconds, double basePitch) {
  const double s = seconds;
  auto pitch = [=](double t) {
    return basePitch * Curve({{0.0, 0.92}, {0.32 * s, 1.18}, {0.7 * s, 1.0}, {s, 0.8}}, t) * Vibrato(t, 5.5, 0.012);
  };
  // "mi" to "a" to "ow".
  auto formants = [=](double t) {
    const double f1 = Curve({{0.0, 380}, {0.35 * s, 950}, {0.75 * s, 800}, {s, 480}}, t);
    const double f2 = Curve({{0.0, 2300}, {0.35 * s, 1600}, {0.75 * s, 1200}, {s, 850}}, t);
    return std::vector<Formant>{{f1, 120, 1.0}, {f2, 180, 0.55}, {3000, 300, 0.12}};
  };
  auto amplitude = [=](double t) { return Envelope(t, 0.07, 0.28 * s, s) * (0.85 + 0.15 * Smooth(t / (0.3 * s))); };
  return Voiced(s, pitch, formants, amplitude);
}

Buffer Baa(double seconds, double basePitch) {
  const double s = seconds;
  auto pitch = [=](double t) {
    return basePitch * Curve({{0.0, 0.9}, {0.08, 1.05}, {0.7 * s, 1.0}, {s, 0.88}}, t) * Vibrato(t, 7.0, 0.035);
  };
  // The lips open from "b" into a bright, nasal "aa".
  auto formants = [=](double t) {
    const double f1 = Curve({{0.0, 300}, {0.07, 780}, {s, 700}}, t);
    return std::vector<Formant>{{f1, 110, 1.0}, {1250, 150, 0.7}, {2600, 250, 0.25}, {3400, 300, 0.1}};
  };
  auto amplitude = [=](double t) {
    const double tremolo = 1.0 - 0.32 * (0.5 + 0.5 * std::sin(kTwoPi * 7.0 * t));
    return Envelope(t, 0.03, 0.35 * s, s) * tremolo;
  };
  return Voiced(s, pitch, formants, amplitude);
}

// A croak is a slow train of throat pulses, each ringing through two wide formants.
Buffer Croak(double seconds, double basePitch, double pulseRate) {
  const double s = seconds;
  auto pitch = [=](double t) { return basePitch * Curve({{0.0, 1.05}, {s, 0.9}}, t); };
  auto formants = [](double) { return std::vector<Formant>{{480, 130, 1.0}, {1350, 220, 0.5}, {2400, 300, 0.15}}; };
  auto amplitude = [=](double t) {
    // Each pulse swells in quickly rather than at once, which would click across the whole band.
    const double phase = std::fmod(t * pulseRate, 1.0);
    const double pulse = phase < 0.12 ? Smooth(phase / 0.12) : std::exp(-(phase - 0.12) * 5.5);
    return Envelope(t, 0.015, 0.06, s) * (0.25 + 0.75 * pulse);
  };
  return Voiced(s, pitch, formants, amplitude);
}

Buffer Chirp(double seconds, double low, double high) {
  const double s = seconds;
  auto pitch = [=](double t) {
    return Curve({{0.0, low}, {0.45 * s, high}, {s, low * 1.05}}, t) * Vibrato(t, 38, 0.01);
  };
  auto amplitude = [=](double t) {
    const double x = std::clamp(t / s, 0.0, 1.0);
    return std::pow(std::sin(kPi * x), 2.0);
  };
  return Sweep(s, pitch, amplitude, 0.08);
}

Buffer Whistle(double seconds, double from, double to) {
  const double s = seconds;
  auto pitch = [=](double t) { return Curve({{0.0, from}, {s, to}}, t) * Vibrato(t, 24, 0.006); };
  auto amplitude = [=](double t) { return Envelope(t, 0.02, 0.5 * s, s); };
  return Sweep(s, pitch, amplitude, 0.05);
}

Buffer Squeak(double seconds, double base) {
  const double s = seconds;
  auto pitch = [=](double t) {
    return base * Curve({{0.0, 0.92}, {0.35 * s, 1.12}, {s, 0.96}}, t) * Vibrato(t, 45, 0.015);
  };
  auto amplitude = [=](double t) { return Envelope(t, 0.012, 0.55 * s, s); };
  return Sweep(s, pitch, amplitude, 0.15);
}

// A soft paw on the ground: a falling low tone for the weight, a little body, and a dull pat of noise.
Buffer Thump(double seconds, double weight, uint64_t seed) {
  Buffer out(Samples(seconds), 0.0);
  Noise noise(seed);
  BandPass pat(700, 0.9);
  LowPass soften(1800);
  double low = 0.0, body = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = 55.0 + 95.0 * std::exp(-t / 0.035);
    low += kTwoPi * f / kRate;
    body += kTwoPi * (f * 2.7) / kRate;
    const double decay = std::exp(-t / (0.07 * weight));
    const double attack = Smooth(t / 0.004);
    const double patNoise = pat.Run(noise.Next()) * std::exp(-t / 0.012);
    out[i] = soften.Run(attack * (decay * (std::sin(low) + 0.35 * std::sin(body)) + 1.6 * patNoise));
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// UI

Buffer Tap() {
  const double s = 0.085;
  Buffer out(Samples(s), 0.0);
  Noise noise(7);
  BandPass click(3200, 1.5);
  double phase = 0.0, upper = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = 950.0 + 450.0 * std::exp(-t / 0.012);
    phase += kTwoPi * f / kRate;
    upper += kTwoPi * f * 2.01 / kRate;
    const double body = std::exp(-t / 0.018) * (std::sin(phase) + 0.25 * std::sin(upper));
    const double transient = click.Run(noise.Next()) * std::exp(-t / 0.0025);
    out[i] = body * Smooth(t / 0.0015) + 0.6 * transient;
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Music: eight bars at 120 beats a minute (16 s) over C, Am, F, G twice, with a soft pad, a
// round bass, a quiet arpeggio and a bell melody, all in a ring of exactly the loop's length.

double MidiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

class Ring {
 public:
  explicit Ring(size_t length) : _samples(length, 0.0) {}
  void Add(size_t at, double v) { _samples[at % _samples.size()] += v; }
  size_t Length() const { return _samples.size(); }
  Buffer& Samples() { return _samples; }

 private:
  Buffer _samples;
};

constexpr double kBeat = 0.5;
constexpr int kBars = 8;

void Note(Ring& ring, double start, double seconds, const std::function<double(double, double)>& voice) {
  const size_t first = Samples(start);
  const size_t count = Samples(seconds);
  for (size_t i = 0; i < count; ++i) ring.Add(first + i, voice(static_cast<double>(i) / kRate, seconds));
}

// A soft bell: frequency modulation whose brightness fades faster than its loudness.
void Bell(Ring& ring, double start, int note, double length, double gain) {
  const double f = MidiToHz(note);
  const double ring_out = length + 1.2;
  Note(ring, start, ring_out, [=](double t, double) {
    const double index = 1.4 * std::exp(-t / 0.25);
    const double mod = index * std::sin(kTwoPi * f * 2.0 * t);
    const double amp = std::exp(-t / 0.65) * Smooth(t / 0.006) * (t > length ? std::exp(-(t - length) / 0.25) : 1.0);
    return gain * amp * (std::sin(kTwoPi * f * t + mod) + 0.12 * std::sin(kTwoPi * f * 4.0 * t));
  });
}

void Pad(Ring& ring, double start, const std::vector<int>& chord, double length, double gain) {
  for (size_t v = 0; v < chord.size(); ++v) {
    const double f = MidiToHz(chord[v]);
    const double detune = 1.0 + 0.0025 * (static_cast<double>(v) - 1.0);
    Note(ring, start, length + 0.8, [=](double t, double) {
      const double amp = Smooth(t / 0.45) * (t > length ? std::exp(-(t - length) / 0.3) : 1.0);
      const double shimmer = 1.0 + 0.08 * std::sin(kTwoPi * 0.5 * t + static_cast<double>(v));
      const double w = kTwoPi * f * detune * t;
      return gain * amp * shimmer * (std::sin(w) + 0.22 * std::sin(2.0 * w) + 0.06 * std::sin(3.0 * w));
    });
  }
}

void Bass(Ring& ring, double start, int note, double length, double gain) {
  const double f = MidiToHz(note);
  Note(ring, start, length + 0.3, [=](double t, double) {
    const double amp = Smooth(t / 0.012) * std::exp(-t / 0.9) * (t > length ? std::exp(-(t - length) / 0.08) : 1.0);
    return gain * amp * (std::sin(kTwoPi * f * t) + 0.3 * std::sin(kTwoPi * 2.0 * f * t));
  });
}

void Pluck(Ring& ring, double start, int note, double gain) {
  const double f = MidiToHz(note);
  Note(ring, start, 0.6, [=](double t, double) {
    const double amp = Smooth(t / 0.004) * std::exp(-t / 0.16);
    return gain * amp * (std::sin(kTwoPi * f * t) + 0.3 * std::sin(kTwoPi * 3.0 * f * t) * std::exp(-t / 0.05));
  });
}

// A dotted-eighth echo with a darkening feedback path, run twice round the ring so the echoes that
// leave the end arrive at the start too.
void Echo(Ring& ring, double delaySeconds, double feedback, double wet) {
  Buffer& s = ring.Samples();
  const size_t n = s.size();
  const size_t delay = Samples(delaySeconds);
  Buffer line(delay, 0.0);
  LowPass dark(2500);
  Buffer dry = s;
  size_t at = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      const double delayed = line[at];
      line[at] = dark.Run(dry[i] + feedback * delayed);
      at = (at + 1) % delay;
      if (pass == 1) s[i] = dry[i] + wet * delayed;
    }
  }
}

Buffer Music() {
  const double bar = 4 * kBeat;
  Ring ring(Samples(kBars * bar));

  const std::vector<std::vector<int>> chords = {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62}};
  const std::vector<int> roots = {48, 45, 41, 43};
  for (int b = 0; b < kBars; ++b) {
    const int c = b % 4;
    const double t = b * bar;
    Pad(ring, t, chords[static_cast<size_t>(c)], bar, 0.05);
    Bass(ring, t, roots[static_cast<size_t>(c)], 1.5 * kBeat, 0.22);
    Bass(ring, t + 2 * kBeat, roots[static_cast<size_t>(c)] + (c == 3 ? 7 : 0), 1.5 * kBeat, 0.16);
    // Arpeggio on the off-beats: root, fifth, octave, fifth, an octave above the pad.
    const std::vector<int>& chord = chords[static_cast<size_t>(c)];
    const int pattern[4] = {chord[0] + 12, chord[2] + 12, chord[1] + 12, chord[2] + 12};
    for (int e = 0; e < 4; ++e) Pluck(ring, t + (e + 0.5) * kBeat, pattern[e], 0.045);
  }

  struct MelodyNote {
    double beat;
    int note;
    double beats;
  };
  const std::vector<MelodyNote> melody = {
      {0, 76, 1},  {1, 79, 1},    {2, 81, 1},      {3, 79, 1},   // C
      {4, 76, 2},  {6, 72, 1},    {7, 74, 1},                    // Am
      {8, 72, 1},  {9, 69, 1},    {10, 72, 1},     {11, 74, 1},  // F
      {12, 74, 3},                                               // G
      {16, 76, 1}, {17, 79, 1},   {18, 84, 1},     {19, 81, 1},  // C
      {20, 79, 2}, {22, 76, 1},   {23, 79, 1},                   // Am
      {24, 81, 1}, {25, 79, 1},   {26, 76, 1},     {27, 74, 1},  // F
      {28, 74, 2}, {30, 71, 0.5}, {30.5, 74, 0.5}, {31, 79, 1},  // G
  };
  for (const MelodyNote& m : melody) Bell(ring, m.beat * kBeat, m.note, m.beats * kBeat, 0.16);

  Echo(ring, 0.75 * kBeat, 0.35, 0.28);
  Buffer out = ring.Samples();
  double mean = 0.0;
  for (double v : out) mean += v;
  mean /= static_cast<double>(out.size());
  double top = 0.0;
  for (double& v : out) top = std::max(top, std::abs(v -= mean));
  // Quieter than the effects, which play over it. No fades: the loop must join without a dip.
  for (double& v : out) v *= 0.5 / top;
  return out;
}

Buffer Sequence(std::initializer_list<std::pair<double, Buffer>> parts) {
  Buffer out;
  for (const auto& [at, part] : parts) MixInto(out, part, at);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path root = argc > 1 ? argv[1] : "content/sounds";
  auto save = [&](const std::string& key, Buffer b, double peak) {
    Finish(b, peak);
    WriteWav(root / (key + ".wav"), b);
  };

  WriteWav(root / "music/music_main.wav", Music());
  save("ui/tap", Tap(), 0.5);

  save("animals/cat_1", Meow(0.78, 620), 0.7);
  save("animals/cat_2", Meow(0.56, 740), 0.7);
  save("animals/sheep_1", Baa(0.95, 215), 0.7);
  save("animals/sheep_2", Baa(1.15, 245), 0.7);
  save("animals/frog_1", Sequence({{0.0, Croak(0.17, 125, 26)}, {0.23, Croak(0.15, 115, 30)}}), 0.7);
  save("animals/frog_2", Croak(0.38, 95, 22), 0.7);
  save("animals/bird_1",
       Sequence({{0.0, Chirp(0.075, 3000, 4400)}, {0.12, Chirp(0.075, 3100, 4600)}, {0.24, Chirp(0.09, 2900, 4300)}}),
       0.5);
  save("animals/bird_2", Sequence({{0.0, Whistle(0.16, 2900, 2500)}, {0.22, Whistle(0.2, 2600, 2150)}}), 0.5);
  save("animals/mouse_1", Sequence({{0.0, Squeak(0.085, 3500)}, {0.13, Squeak(0.1, 3700)}}), 0.45);
  save("animals/mouse_2", Squeak(0.14, 3300), 0.45);
  save("animals/rabbit_1", Thump(0.32, 1.0, 11), 0.7);
  save("animals/rabbit_2", Sequence({{0.0, Thump(0.22, 0.7, 12)}, {0.2, Thump(0.3, 1.0, 13)}}), 0.7);
  return 0;
}
