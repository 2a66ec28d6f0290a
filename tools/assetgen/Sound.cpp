// Sound stand-ins: short synthesised effects, a looping tune and spoken praise, all encoded to
// MP3 with lame. Noise uses fixed seeds, so the same manifest gives the same bytes.

#include "Draw.h"
#include "Generate.h"
#include "Writers.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace ag {
namespace {

// Sample rate of all synthesised sounds. Speech is the exception and brings the rate of its own
// WAV.
constexpr int kRate = 44100;
using Samples = std::vector<float>;

struct Noise {
    explicit Noise(unsigned seed) : rng(seed) {}
    // Stretches the generator's value v to 2v - 1, so 0 gives -1 and 0.5 gives 0, which centres
    // the noise on zero.
    float next() { return static_cast<float>(rng.next() * 2 - 1); }
    Rng rng;
};

// The buffer the add functions mix into; 0.5 s gives 22050 samples, and a fraction of a sample is
// dropped.
Samples silence(double secs) {
    return Samples(static_cast<size_t>(secs * kRate), 0.0f);
}
double t(size_t i) {
    return static_cast<double>(i) / kRate;
}

// A soft bell: a few inharmonic partials that die away.
void addBell(Samples& s, double start, double freq, double len, double gain) {
    // Like the other add functions, this adds to what the buffer already holds and stops at its
    // end, so sounds may overlap and a tail that is too long is cut.
    const size_t a = static_cast<size_t>(start * kRate);
    const size_t n = static_cast<size_t>(len * kRate);
    // Each pair is a multiple of the base frequency and its strength. The decay rate below is (3 +
    // 2 * multiple) / len, so the base partial falls to e^-5, under 1%, by the end, and higher
    // partials die sooner.
    static const double partials[][2] = {{1, 1}, {2.0, 0.45}, {3.01, 0.2}, {4.2, 0.1}};
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
        const double x = t(i);
        // A 4 ms rise from zero, since a sudden start would be heard as a click.
        const double attack = std::min(1.0, x / 0.004);
        double v = 0;
        for (const auto& p : partials)
            v += p[1] * std::sin(2 * M_PI * freq * p[0] * x) * std::exp(-x * (3 + 2 * p[0]) / len);
        s[a + i] += static_cast<float>(gain * attack * v);
    }
}

void addTone(Samples& s, double start, double freq, double len, double gain, double decay) {
    const size_t a = static_cast<size_t>(start * kRate);
    const size_t n = static_cast<size_t>(len * kRate);
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
        const double x = t(i);
        // Three factors: a 3 ms rise, the decay, and a straight fade over the last 10 ms. The fade
        // matters for slow decays: at 0.3 over 2.5 s the tone still has 47% of its level and would
        // end with a click.
        const double env = std::min(1.0, x / 0.003) * std::exp(-x * decay) * std::min(1.0, (len - x) / 0.01);
        s[a + i] += static_cast<float>(gain * env * std::sin(2 * M_PI * freq * x));
    }
}

// Noise shaped by a band: a one-pole low-pass at `high` minus one at `low`.
void addNoise(Samples& s, double start, double len, double low, double high, double gain, unsigned seed,
              const std::function<double(double)>& envelope) {
    // A fresh generator per call: the same seed gives the same noise, so layers that should differ
    // need different seeds.
    Noise n(seed);
    const size_t a = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(len * kRate);
    // Filter coefficients for the two cut-off frequencies: 5000 Hz gives about 0.51 and 400 Hz
    // about 0.055. A larger value follows the input faster.
    const double kh = 1 - std::exp(-2 * M_PI * high / kRate), kl = 1 - std::exp(-2 * M_PI * low / kRate);
    double yh = 0, yl = 0;
    for (size_t i = 0; i < count && a + i < s.size(); ++i) {
        const double x = n.next();
        // Both filters must see the same noise sample, because their difference is what leaves the
        // band between low and high.
        yh += kh * (x - yh);
        yl += kl * (x - yl);
        // The envelope receives seconds since the start of this burst, not since the start of the
        // buffer.
        s[a + i] += static_cast<float>(gain * (yh - yl) * envelope(t(i)));
    }
}

// Equal temperament: 12 gives 880 Hz, -12 gives 220 Hz and 3 gives about 523 Hz, the C above A4.
double noteFreq(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

void normalise(Samples& s, double peak) {
    float m = 0;
    for (float v : s)
        m = std::max(m, std::fabs(v));
    // An empty or silent buffer is left alone, as the division below would be by zero.
    if (m <= 0) return;
    const float k = static_cast<float>(peak / m);
    for (float& v : s)
        v *= k;
}

// Ends a loop where it started: the last `fade` seconds are blended into the first.
void makeLoop(Samples& s, double fade) {
    // At most half the buffer, so the blended head and the tail it is mixed with never overlap.
    const size_t f = std::min(s.size() / 2, static_cast<size_t>(fade * kRate));
    const size_t n = s.size() - f;
    for (size_t i = 0; i < f; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(f);
        // At i = 0 only the tail sample s[n] counts. It originally followed s[n - 1], which
        // becomes the last sample, so the jump from end to start is continuous.
        s[i] = s[i] * k + s[n + i] * (1 - k);
    }
    // The loop gets shorter by the fade: 2 s with a fade of 0.25 leaves 1.75 s.
    s.resize(n);
}

// A 44-byte header and then mono 16-bit PCM, with all numbers in little-endian order as RIFF
// requires.
std::string wavBytes(const Samples& s, int rate) {
    std::string out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    const uint32_t bytes = static_cast<uint32_t>(s.size() * 2);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, hence 36 for the rest of the header plus the
    // samples.
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    // Bytes per second: one channel of two bytes per sample. This, the block size and the bit
    // depth below must change together.
    u32(static_cast<uint32_t>(rate * 2));
    u16(2);
    u16(16);
    out += "data";
    u32(bytes);
    // Samples are clamped before scaling so that a loud one flattens instead of wrapping to the
    // opposite sign. Full scale is 32000, slightly under the 16-bit limit.
    for (float v : s)
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32000))));
    return out;
}

std::string quoted(const std::string& s) {
    return "'" + s + "'";
}

void run(const std::string& cmd) {
    // std::system waits for the command to end, so callers can read its output file straight away.
    if (std::system(cmd.c_str()) != 0) throw std::runtime_error("command failed: " + cmd);
}

// The process id keeps generators running side by side apart in a shared work folder. With id 123,
// "a b.mp3" and ".wav" give "123-a_b.mp3.wav".
std::string workFile(const Tools& tools, const std::string& name, const char* ext) {
    std::string safe = name;
    std::replace(safe.begin(), safe.end(), ' ', '_');
    return tools.workDir + "/" + std::to_string(::getpid()) + "-" + safe + ext;
}

std::string encodeMp3(const Samples& s, int rate, const Tools& tools, const std::string& name, int kbps) {
    const std::string wav = workFile(tools, name, ".wav"), mp3 = workFile(tools, name, ".mp3");
    if (!writeFile(wav, wavBytes(s, rate))) throw std::runtime_error("cannot write " + wav);
    // No tags and no replay-gain scan: the output depends on the samples alone.
    run(quoted(tools.lame) + " --quiet --noreplaygain -m m -b " + std::to_string(kbps) + " " + quoted(wav) +
        " " + quoted(mp3));
    std::string bytes = readFileBytes(mp3);
    std::filesystem::remove(wav);
    std::filesystem::remove(mp3);
    // readFileBytes returns an empty string for a missing file too, so this catches both no output
    // and empty output.
    if (bytes.empty()) throw std::runtime_error("lame wrote nothing for " + name);
    return bytes;
}

Samples readWav16(const std::string& bytes, int& rate) {
    // espeak-ng writes a plain 16-bit mono PCM RIFF file.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0)
        throw std::runtime_error("espeak-ng gave no WAV");
    // Reads a little-endian number from its highest byte down.
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
        return v;
    };
    rate = static_cast<int>(u32(24));
    // Chunks start after the 12 bytes of "RIFF", size and "WAVE". Walking them finds the samples
    // even when other chunks come first.
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::string id = bytes.substr(pos, 4);
        uint32_t len = u32(pos + 4);
        if (id == "data") {
            // A declared length beyond the end of the file is cut to the bytes present, so the
            // loop stays inside the string.
            len = std::min<uint32_t>(len, static_cast<uint32_t>(bytes.size() - pos - 8));
            Samples s(len / 2);
            for (size_t i = 0; i < s.size(); ++i) {
                const auto lo = static_cast<unsigned char>(bytes[pos + 8 + 2 * i]);
                const auto hi = static_cast<unsigned char>(bytes[pos + 9 + 2 * i]);
                // The cast to int16_t restores the sign: bytes 00 80 become -32768 and thus -1.0.
                s[i] = static_cast<float>(static_cast<int16_t>(lo | (hi << 8))) / 32768.0f;
            }
            return s;
        }
        // RIFF pads odd chunks to an even length, so a chunk of 5 bytes moves the position by 14.
        pos += 8 + len + (len & 1);
    }
    throw std::runtime_error("espeak-ng WAV has no data");
}

// Lets espeak-ng write a WAV, then loads, trims and levels it. The rate is handed back because the
// samples are not resampled to kRate.
Samples speech(const Params& p, const Tools& tools, const std::string& name, int& rate) {
    const std::string wav = workFile(tools, name, ".speech.wav");
    run(quoted(tools.espeak) + " -v " + quoted(p.str("voice", "en-us+f4")) + " -p " +
        std::to_string(p.integer("pitch", 75)) + " -s " + std::to_string(p.integer("speed", 140)) +
        " -a 180 -w " + quoted(wav) + " " + quoted(p.str("text")));
    Samples s = readWav16(readFileBytes(wav), rate);
    std::filesystem::remove(wav);
    // Trim the silence espeak-ng leaves around the words.
    auto loud = [](float v) { return std::fabs(v) > 0.01f; };
    const auto first = std::find_if(s.begin(), s.end(), loud);
    // base() of the reverse search points one past the last loud sample. If nothing is loud, first
    // is the end and last the beginning, so the check below keeps the buffer as it is.
    const auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    if (first < last) s = Samples(first, last);
    normalise(s, 0.9);
    return s;
}

Samples backgroundTune(double bars) {
    // A gentle music-box loop: I - vi - IV - V in C major, 96 beats per minute.
    const double beat = 60.0 / 96;
    const double len = bars * 4 * beat;
    // Two spare seconds for bells that outlast the final bar. The longest, the 1.5 s bell on its
    // last half beat, needs about 1.19 s of them.
    Samples s = silence(len + 2.0);
    const int chords[4][3] = {
        {-9, -5, -2}, {0, -9, -5}, {-4, -7, -16}, {-2, -14, -10}}; // C, Am, F, G (rel. A4)
    const int melody[32] = {3, 7, 10, 7, 12, 10, 7, 5, 3, 7, 12, 15, 14, 12, 10, 7,
                            0, 5, 8,  5, 12, 8,  5, 3, 2, 5, 10, 14, 12, 10, 7,  5};
    for (int bar = 0; bar < static_cast<int>(bars); ++bar) {
        const int c = bar % 4;
        const double t0 = bar * 4 * beat;
        // The bass is the chord's first note an octave down, struck again more softly at half bar.
        addTone(s, t0, noteFreq(chords[c][0] - 12), 4 * beat, 0.16, 0.6);
        addTone(s, t0 + 2 * beat, noteFreq(chords[c][0] - 12), 2 * beat, 0.10, 0.9);
        for (int k = 0; k < 3; ++k)
            addTone(s, t0, noteFreq(chords[c][k]), 4 * beat, 0.035, 0.3);
        for (int n = 0; n < 8; ++n) {
            // From the fifth bar on the melody repeats, with every fourth note two semitones
            // higher so that the second pass differs.
            const int m = melody[(bar % 4) * 8 + n] + (bar >= 4 && n % 4 == 3 ? 2 : 0);
            addBell(s, t0 + n * beat / 2, noteFreq(m + 3), 1.2, n % 2 ? 0.12 : 0.17);
        }
        if (bar % 2 == 1) addBell(s, t0 + 3.5 * beat, noteFreq(chords[c][0] + 24), 1.5, 0.05);
    }
    // The tail rings on past the end: fold it back to the start so the loop has no seam.
    const size_t n = static_cast<size_t>(len * kRate);
    for (size_t i = n; i < s.size(); ++i)
        s[i - n] += s[i];
    s.resize(n);
    // Levelled only after folding, because the added tail can raise the peak.
    normalise(s, 0.7);
    return s;
}

} // namespace

// Picks the synthesiser by recipe name. Most branches mix into the silent buffer of dur seconds;
// speech and tune replace it, so dur has no effect on them.
std::string makeSound(const Entry& e, const Tools& tools) {
    const Params p(e.params);
    const std::string& r = e.recipe;
    const double dur = p.num("dur", 0.5);
    const unsigned seed = static_cast<unsigned>(p.integer("seed", 7));
    Samples s = silence(dur);
    int rate = kRate;
    if (r == "click") {
        addTone(s, 0, p.num("freq", 1200), dur, 0.8, 40);
        addTone(s, 0, p.num("freq", 1200) * 1.5, dur * 0.6, 0.3, 60);
        addNoise(s, 0, 0.01, 500, 6000, 0.3, seed, [](double x) { return 1 - x / 0.01; });
    } else if (r == "pop") {
        const size_t n = s.size();
        for (size_t i = 0; i < n; ++i) {
            const double x = t(i);
            // The factor falls from 3.5 towards 1: with freq 500, f starts at 1750 and is near 960
            // after 25 ms.
            const double f = p.num("freq", 500) * (1 + 2.5 * std::exp(-x * 40));
            s[i] += static_cast<float>(0.8 * std::sin(2 * M_PI * f * x) * std::exp(-x * 30));
        }
    } else if (r == "chime") {
        std::stringstream ss(p.str("notes", "12,19"));
        std::string n;
        double at = 0;
        while (std::getline(ss, n, ',')) {
            // Notes are semitones from A4, and each rings until the end of the sound. The default
            // "12,19" starts 880 Hz at 0 and about 1319 Hz at 0.09 s.
            addBell(s, at, noteFreq(std::stoi(n)), dur - at, 0.5);
            at += p.num("step", 0.09);
        }
    } else if (r == "fanfare") {
        const int notes[] = {3, 7, 10, 15, 19, 22};
        for (int i = 0; i < 6; ++i)
            addBell(s, i * 0.08, noteFreq(notes[i]), dur - i * 0.08, 0.35);
        addBell(s, 0.55, noteFreq(27), dur - 0.55, 0.4);
        addNoise(s, 0.45, dur - 0.45, 3000, 9000, 0.15, seed, [&](double x) { return std::exp(-x * 3); });
    } else if (r == "water") {
        addNoise(s, 0, dur, p.num("low", 400), p.num("high", 5000), 0.6, seed, [](double) { return 1.0; });
        // Another seed than the noise bed's, so the drops do not draw on the same random sequence.
        Rng rng(seed + 1);
        for (int i = 0; i < static_cast<int>(dur * 30); ++i)
            addTone(s, rng.range(0, dur - 0.05), rng.range(900, 2600), 0.04, 0.05, 80);
        // The loop takes 0.25 s off, so the finished sound is that much shorter than dur.
        makeLoop(s, 0.25);
    } else if (r == "hiss") {
        addNoise(s, 0, dur, p.num("low", 2500), p.num("high", 11000), 0.7, seed,
                 [&](double x) { return 0.8 + 0.2 * std::sin(2 * M_PI * x * 2 / dur); });
        makeLoop(s, 0.25);
    } else if (r == "rub") {
        const double strokes = p.num("strokes", 4);
        addNoise(s, 0, dur, p.num("low", 300), p.num("high", 2500), 0.8, seed, [&](double x) {
            // ph runs from 0 to 1 once per stroke, and its half sine swells and fades each one: 4
            // strokes in 2 s last 0.5 s each.
            const double ph = std::fmod(x * strokes / dur, 1.0);
            return std::sin(M_PI * ph) * std::min(1.0, (dur - x) / 0.05);
        });
    } else if (r == "puff") {
        addNoise(s, 0, dur, 200, 3000, 0.8, seed,
                 [&](double x) { return std::exp(-x * 12) * std::min(1.0, x / 0.01); });
        // A second, weaker puff at 45% of the time; its own seed keeps it from being a copy of the
        // first.
        addNoise(s, dur * 0.45, dur * 0.5, 200, 3000, 0.5, seed + 3,
                 [&](double x) { return std::exp(-x * 14) * std::min(1.0, x / 0.01); });
    } else if (r == "swish") {
        addNoise(s, 0, dur, p.num("low", 800), p.num("high", 7000), 0.8, seed,
                 [&](double x) { return std::sin(M_PI * x / dur) * std::sin(M_PI * x / dur); });
    } else if (r == "tick") {
        // Two ticks a second, high and low in turn: dur 2 gives four.
        for (int i = 0; i < static_cast<int>(dur * 2); ++i) {
            addTone(s, i * 0.5, i % 2 ? 1900 : 2500, 0.03, 0.6, 150);
            addNoise(s, i * 0.5, 0.02, 1000, 8000, 0.4, seed + static_cast<unsigned>(i),
                     [](double x) { return 1 - x / 0.02; });
        }
    } else if (r == "shutter") {
        addNoise(s, 0, 0.04, 800, 9000, 0.9, seed, [](double x) { return 1 - x / 0.04; });
        addTone(s, 0, 300, 0.05, 0.5, 60);
        addNoise(s, 0.12, 0.05, 600, 7000, 0.8, seed + 1, [](double x) { return 1 - x / 0.05; });
        addTone(s, 0.12, 220, 0.06, 0.5, 60);
    } else if (r == "squish") {
        addNoise(s, 0, dur, 150, 1500, 0.7, seed, [&](double x) { return std::sin(M_PI * x / dur); });
        addTone(s, dur * 0.3, 330, dur * 0.6, 0.3, 12);
    } else if (r == "speech") {
        s = speech(p, tools, e.name, rate);
    } else if (r == "tune") {
        s = backgroundTune(p.num("bars", 8));
    } else {
        throw std::runtime_error(e.name + ": no sound recipe called " + r);
    }
    // Recipe gains therefore set only the balance between layers; peak sets the level. Speech and
    // tune have already been levelled to 0.9 and 0.7.
    if (r != "speech" && r != "tune") normalise(s, p.num("peak", 0.6));
    return encodeMp3(s, rate, tools, e.name, r == "tune" ? 96 : 64);
}

} // namespace ag
