#include "AudioFingerprint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace AudioFingerprint {

namespace {

// 46 ms read of every 186 ms at 44.1 kHz.
constexpr int blockFrames = 2048;
constexpr qint64 strideFrames = 8192;
// Partial sums per block, kept apart so that they fill vector lanes.
constexpr int lanes = 8;
// -80 dBFS: quieter segments print as this level, their shape near 0, so
// that rounding in near silence moves no byte.
constexpr double levelFloor = 1e-4;
constexpr double levelStepsPerDb = 2.0;
constexpr double shapeStepsPerUnit = 16.0;
constexpr double shapeZero = 128.0;

// The projection's weights, +1 or -1 from a fixed xorshift sequence. The
// prints in the caches depend on them: never change them.
const std::array<float, blockFrames>& pattern()
{
    static const std::array<float, blockFrames> weights = [] {
        std::array<float, blockFrames> w{};
        std::uint32_t state = 0x9E3779B9u;
        for (float& v : w) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            v = (state & 0x80000000u) != 0 ? 1.0f : -1.0f;
        }
        return w;
    }();
    return weights;
}

struct Sums
{
    double energy = 0.0;
    double projection = 0.0;
};

// Adds one block of the mix to the sums: its energy and its projection.
template <bool Stereo>
void addBlock(const float* left, const float* right, int length, const float* weights, Sums& sums)
{
    float energy[lanes] = {};
    float projection[lanes] = {};
    int i = 0;
    for (; i + lanes <= length; i += lanes) {
        for (int lane = 0; lane < lanes; ++lane) {
            const float m = Stereo ? (left[i + lane] + right[i + lane]) * 0.5f : left[i + lane];
            energy[lane] += m * m;
            projection[lane] += m * weights[i + lane];
        }
    }
    for (; i < length; ++i) {
        const float m = Stereo ? (left[i] + right[i]) * 0.5f : left[i];
        energy[0] += m * m;
        projection[0] += m * weights[i];
    }
    for (int lane = 0; lane < lanes; ++lane) {
        sums.energy += double(energy[lane]);
        sums.projection += double(projection[lane]);
    }
}

char toByte(double value)
{
    return char(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

QByteArray of(const float* left, const float* right, qint64 frames, bool stereo)
{
    if (left == nullptr || frames <= 0)
        return QByteArray();
    const bool mix = stereo && right != nullptr;
    const float* weights = pattern().data();
    QByteArray print(bytes, Qt::Uninitialized);
    for (int k = 0; k < segments; ++k) {
        const qint64 first = frames * k / segments;
        const qint64 end = frames * (k + 1) / segments;
        Sums sums;
        qint64 read = 0;
        for (qint64 block = first; block < end; block += strideFrames) {
            const int length = int(std::min<qint64>(blockFrames, end - block));
            if (mix)
                addBlock<true>(left + block, right + block, length, weights, sums);
            else
                addBlock<false>(left + block, nullptr, length, weights, sums);
            read += length;
        }
        const double rms = read > 0 ? std::sqrt(sums.energy / double(read)) : 0.0;
        const double level = std::max(rms, levelFloor);
        // A unit normal's spread for any music: the pattern is white.
        const double shape = read > 0 ? sums.projection / std::sqrt(double(read)) / level : 0.0;
        print[2 * k] = toByte(20.0 * std::log10(level / levelFloor) * levelStepsPerDb);
        print[2 * k + 1] = toByte(shapeZero + shape * shapeStepsPerUnit);
    }
    return print;
}

bool sameMusic(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != bytes || b.size() != bytes)
        return false;
    for (int i = 0; i < bytes; ++i) {
        if (std::abs(int(quint8(a.at(i))) - int(quint8(b.at(i)))) > maxStepsApart)
            return false;
    }
    return true;
}

} // namespace AudioFingerprint
