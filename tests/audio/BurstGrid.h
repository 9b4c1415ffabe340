// A grid of tone bursts, one of its own frequency on every beat, and a
// player looping a selection of its beats with the row's tools on: what
// the loop, start and jump timing tests listen to.
#pragma once

#include "HeardSignals.h"
#include "MetronomeClick.h"

#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

namespace burst_grid {

using namespace player_test;

inline constexpr int beatCount = 24;
inline constexpr int loopFirstBeat = 8;

// A beat and the ones 1, 2, 4 or 7 later at least 1200 Hz apart, so that
// a short burst's spread does not read as the one after a loop's end.
inline double burstHz(int beat)
{
    return 500.0 + 400.0 * double((4 * beat) % 11);
}

inline int firstBeatAt(int rateHz)
{
    return rateHz / 2;
}

// A burst of its own frequency on every beat, decayed well before the next.
inline TestRecording burstRecording(int rateHz, int spacing)
{
    const int first = firstBeatAt(rateHz);
    std::vector<float> x(size_t(first + (beatCount + 1) * spacing), 0.0f);
    for (int b = 0; b < beatCount; ++b)
        synth::addToneBurst(x, rateHz, first + b * spacing, burstHz(b), 0.5f, 15.0, 100.0);
    return TestRecording{x, x};
}

// Drums over a chord: a kick and a short noise hit on every beat over two
// steady tones, the channels a little apart. A broadband attack's level
// depends on the phases of all its bins, which a tone burst's does not.
inline TestRecording drumGrid(int rateHz, int spacing)
{
    const int first = firstBeatAt(rateHz);
    const int frames = first + (beatCount + 1) * spacing;
    synth::Stereo s =
        synth::tones({{220.0, 0.1f, 1.0f, 0.8f}, {329.6, 0.08f, 0.8f, 1.0f}}, frames, double(rateHz));
    std::vector<float> hits(size_t(frames), 0.0f);
    std::vector<int> beats;
    for (int b = 0; b < beatCount; ++b) {
        beats.push_back(first + b * spacing);
        synth::addKick(hits, rateHz, beats.back(), 0.5f);
    }
    synth::addNoiseBursts(hits, beats, rateHz, 0.3f, 5);
    for (int i = 0; i < frames; ++i) {
        s.left[size_t(i)] += hits[size_t(i)];
        s.right[size_t(i)] += hits[size_t(i)];
    }
    return TestRecording{std::move(s.left), std::move(s.right)};
}

struct LoopCase
{
    const char* name;
    int rateHz;
    int spacing; // frames per beat
    int beats;   // in the loop
    float tempo; // the tempo tool's factor, 1: off
    int semitones;
    int passes;
    bool isolation = false; // the isolation tool on, muting the left
};

inline std::ostream& operator<<(std::ostream& os, const LoopCase& c)
{
    return os << c.name;
}

// The grid's length of silence: what sounds is the metronome.
inline TestRecording silentGrid(const LoopCase& c)
{
    const size_t frames = size_t(firstBeatAt(c.rateHz) + (beatCount + 1) * c.spacing);
    return TestRecording{std::vector<float>(frames), std::vector<float>(frames)};
}

inline double pitchOf(const LoopCase& c)
{
    return std::pow(2.0, c.semitones / 12.0);
}

// A player on the grid with the row's tools on.
struct LoopRig
{
    explicit LoopRig(const LoopCase& c, TestRecording recording) : rig(std::move(recording), c.rateHz)
    {
        rig.model.handOver(evenBeats(beatCount, float(firstBeatAt(c.rateHz)), float(c.spacing)));
        if (c.tempo != 1.0f) {
            rig.player->setHop(c.tempo);
            rig.player->activateTempo(false);
        }
        if (c.semitones != 0) {
            rig.player->setInterp(float(pitchOf(c)));
            rig.player->activatePitch(false);
        }
        if (c.isolation) {
            // Muting the left, away from the grid's bursts in the centre.
            rig.player->activateSSS(false);
            rig.player->setAzimuth(10);
        }
        start = firstBeatAt(c.rateHz) + loopFirstBeat * c.spacing;
        end = start + c.beats * c.spacing;
        rig.setSelection(start, end);
    }

    // The metronome on, at half its gain.
    void click()
    {
        const auto& beep = metronomeClick();
        rig.player->initBeep(beep.data(), beep.data(), int(beep.size()));
        rig.player->setMetroVolume(50);
    }

    // Output frames per recording frame, as the chain advances.
    double stretch() const { return double(chain::hop) / double(stepAdvance()); }

    // The left channel pushed while looping, until `frames` were pushed.
    std::vector<float> loop(int frames)
    {
        rig.player->loop(true);
        rig.player->play();
        return take(frames);
    }

    // The left channel pushed from now on, until `frames` were pushed or
    // playback ended.
    std::vector<float> take(int frames)
    {
        std::vector<float> out;
        out.reserve(size_t(frames) + 8 * chain::hop);
        rig.probe->pushes.clear();
        while (int(out.size()) < frames && rig.player->isPlaying()) {
            rig.turnAndTick(20.0);
            // Taken as it comes: a hundred passes would hold every block twice.
            for (const ProbeOutput::Push& push : rig.probe->pushes) {
                for (size_t f = 0; f < push.frames.size() / 2; ++f)
                    out.push_back(push.frames[2 * f]);
            }
            rig.probe->pushes.clear();
        }
        return out;
    }

    // The selection exported, block by block as the exporter takes them.
    std::vector<float> exportSelection()
    {
        std::vector<float> out;
        rig.player->startSelectionExport(start, end);
        for (int b = 0; b < 10000; ++b) {
            const bool ended = rig.player->processAudioFrame();
            out.insert(out.end(), rig.player->exportLeft.begin(), rig.player->exportLeft.end());
            if (ended)
                break;
        }
        return out;
    }

    Rig rig;
    int start = 0;
    int end = 0;
};

// Where a burst starts: its first frame at half the loudest in the window.
inline int onsetNear(const std::vector<float>& x, int expected, int rateHz)
{
    return heard::onsetIn(x, expected - rateHz / 40, rateHz / 20, 0.5f);
}

// The level of beat b's burst over 20 ms from `at` in the output.
inline double burstLevel(const std::vector<float>& x, int at, int beat, const LoopCase& c)
{
    return heard::levelAt(x, at, c.rateHz / 50, c.rateHz, burstHz(beat) * pitchOf(c));
}

} // namespace burst_grid
