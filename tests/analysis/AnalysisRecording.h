// A short stereo recording for the analysis thread's tests: a C major
// triad under a click on every beat at 120 BPM, a little over the 100,000
// frames the decoder asks for at least.
#pragma once

#include "MetaData.h"
#include "SyntheticSignals.h"

namespace analysistest {

struct Recording : synth::Stereo
{
    static constexpr int sampleRate = 22050;
    static constexpr int frames = 5 * sampleRate;

    Recording() : synth::Stereo(synth::triadUnderClicks(sampleRate, frames)) { }
};

// A small result as an earlier run or a chord edit leaves it.
inline AnalysisResult storedResult()
{
    AnalysisResult stored;
    stored.bpm = 96.0f;
    stored.beats = {0.0f, 22050.0f, 44100.0f};
    stored.chordVec = {"Am", "F"};
    stored.chordVecDetected = {"Am", "F"};
    return stored;
}

} // namespace analysistest
