// What the cache tests share: recordings as decoded buffers (a backing
// track exported in several keys).
#pragma once

#include "SyntheticSignals.h"

#include <algorithm>
#include <vector>

namespace cache_test {

constexpr int rateHz = 44100;

// The same drums (a click a beat at 120 BPM) under a seventh chord a bar,
// the bars' roots (A D E A) moved up by keySemitones: two keys have the
// same length, rate and loudness, and differ only in their chords.
inline std::vector<float> backingTrack(int keySemitones, int frames)
{
    std::vector<float> x = synth::clickTrack(synth::clickPositions(120.0f, rateHz, frames, 0), rateHz, frames);
    const int roots[4] = {9, 2, 4, 9};
    const size_t bar = size_t(rateHz) * 2;
    for (size_t start = 0, k = 0; start < x.size(); start += bar, ++k)
        synth::addChord(x, rateHz, roots[k % 4] + keySemitones, "7", 0.0, start, std::min(start + bar, x.size()));
    return x;
}

} // namespace cache_test
