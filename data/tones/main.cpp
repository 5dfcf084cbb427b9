// Writes the three countdown sounds of the main window as short 16-bit mono WAV files: a double
// knock, a pop and a falling "boing". Each is generated here, so the program ships no recording.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 22050;
constexpr double pi = 3.14159265358979323846;

void put16(std::ofstream& out, uint16_t v)
{
    out.put(char(v & 0xff));
    out.put(char(v >> 8));
}

void put32(std::ofstream& out, uint32_t v)
{
    put16(out, uint16_t(v & 0xffff));
    put16(out, uint16_t(v >> 16));
}

bool writeWav(const std::string& path, const std::vector<double>& samples)
{
    std::ofstream out(path, std::ios::binary);
    if (!out)
        return false;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, sampleRate);
    put32(out, sampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (double s : samples)
        put16(out, uint16_t(int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 30000))));
    return bool(out);
}

// seconds long; the wave of the time t in seconds.
std::vector<double> render(double seconds, const std::function<double(double)>& wave)
{
    std::vector<double> samples(size_t(seconds * sampleRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = wave(double(i) / sampleRate);
    return samples;
}

double knock(double t)
{
    // Two short low thumps.
    const auto thump = [](double u) { return u < 0 ? 0.0 : std::exp(-u * 40) * std::sin(2 * pi * 140 * u); };
    return 0.9 * (thump(t) + thump(t - 0.18));
}

double pop(double t)
{
    return std::exp(-t * 60) * std::sin(2 * pi * (900 - 2000 * t) * t);
}

double boing(double t)
{
    const double frequency = 420 * std::exp(-t * 2.5) + 120;
    return 0.8 * std::exp(-t * 3) * std::sin(2 * pi * frequency * t + 3 * std::sin(2 * pi * 7 * t));
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tones <output folder>\n");
        return 1;
    }
    const std::string folder = argv[1];
    const bool written = writeWav(folder + "/knocking.wav", render(0.4, knock)) &&
                         writeWav(folder + "/cork_pop.wav", render(0.12, pop)) &&
                         writeWav(folder + "/boing_1.wav", render(0.7, boing));
    if (!written) {
        std::fprintf(stderr, "tones: cannot write into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
