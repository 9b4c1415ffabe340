// A stream's fade-out before its stop, in one word, so that it travels
// between the control thread and the device as one atomic unit: its state
// in the low two bits, its length in frames in the next 20 and its first
// stream frame in the rest. Asked by the control thread; the first frame
// is fixed by whichever of the device's next render and the control thread
// comes first (a render in progress when it was asked has taken its frames
// at full level); done once the device has played it and stopped the
// stream. The stream mixer's own.
#pragma once

#include <algorithm>
#include <cstdint>

namespace stream_fade {

enum : std::uint64_t { kFadeNone = 0, kFadeAsked = 1, kFadeFixed = 2, kFadeDone = 3 };
constexpr int kFadeLengthBits = 20;
constexpr std::int64_t kMostFadeFrames = (std::int64_t{1} << kFadeLengthBits) - 1;

inline std::uint64_t packFade(std::uint64_t kind, std::int64_t length, std::int64_t first)
{
    return kind | (std::uint64_t(length) << 2) | (std::uint64_t(first) << (2 + kFadeLengthBits));
}

inline std::uint64_t fadeKind(std::uint64_t word)
{
    return word & 3u;
}

inline std::int64_t fadeLength(std::uint64_t word)
{
    return std::int64_t((word >> 2) & std::uint64_t(kMostFadeFrames));
}

// The frame after its last.
inline std::int64_t fadeEnd(std::uint64_t word)
{
    return std::int64_t(word >> (2 + kFadeLengthBits)) + fadeLength(word);
}

// A fade from frame `first`, over at most what is queued from there.
inline std::uint64_t fixFade(std::int64_t length, std::int64_t first, std::int64_t queued)
{
    return packFade(kFadeFixed, std::clamp<std::int64_t>(queued, 1, length), first);
}

} // namespace stream_fade
