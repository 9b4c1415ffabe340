// The recording's first frame as a listener hears it, through the feed
// loop on the silent device: every start at the recording's start (the
// Play button after opening or after two stops, Play without a selection
// or from a selection that starts at 0, a session's position at 0), every
// wrap of the whole recording, or of a selection from 0, looped, and a
// riff or the song from a step on a beat at frame 0, played or rendered,
// sounds a hit on the first frame from its attack on, as whole as the same
// hit later on, and every pass lasts exactly the loop's frames.
//
// Where the vocoder is off, a ramp whose left / right ratio names the
// frame of every sample (capture::positionSignal) also tells which frame
// is heard: frame 0. (The vocoder treats the two channels apart, so the
// ratio does not survive it.)
#include "BurstGrid.h"
#include "CaptureAnalysis.h"
#include "HeardSignals.h"
#include "JamFakes.h"
#include "RowName.h"
#include "ToolRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

using namespace player_test;
using tool_rows::chainStep;
using tool_rows::ToolRow;

namespace {

struct Heard
{
    std::vector<float> left;
    std::vector<float> right;
};

// Both channels pushed from now on, until `frames` were pushed or playback
// ended.
Heard take(Rig& rig, int frames)
{
    Heard heard;
    rig.probe->pushes.clear();
    while (int(heard.left.size()) < frames && rig.player->isPlaying()) {
        rig.turnAndTick(20.0);
        for (const ProbeOutput::Push& push : rig.probe->pushes) {
            for (size_t f = 0; f < push.frames.size() / 2; ++f) {
                heard.left.push_back(push.frames[2 * f]);
                heard.right.push_back(push.frames[2 * f + 1]);
            }
        }
        rig.probe->pushes.clear();
    }
    return heard;
}

// The ramp's frame heard first from output frame `at`.
double firstFrameHeard(const Heard& heard, int at, int rampFrames)
{
    return heard::rampFrameFrom(heard.left, heard.right, at, rampFrames, chainStep());
}

// A hit on the first frame and three more, a quarter second apart, all of
// one tone.
constexpr double hitHz = 1500.0;

TestRecording hitsFromTheFirstFrame(int rateHz)
{
    const int spacing = rateHz / 4;
    std::vector<float> x(size_t(4 * spacing), 0.0f);
    for (int b = 0; b < 4; ++b)
        synth::addToneBurst(x, rateHz, b * spacing, hitHz, 0.5f, 15.0, 100.0);
    return TestRecording{x, x};
}

// The first hit's attack is heard from output frame `at` on (it reaches
// half its peak within its rise and the splice's fade-in, 1.5 ms), and in
// each 10 ms of its first 30 it is as loud as the second hit, which the
// chain heard coming. Returns where it reaches half its peak.
// The vocoder's attack depends on the phases it carries into it: from
// its restart before the first hit, from the silence after a hit before
// the second; the two come within 3 dB (a lost attack is 10 dB and more).
int expectWholeHit(const std::vector<float>& out, int at, const ToolRow& c, const std::string& where)
{
    const int onset = burst_grid::onsetNear(out, at, c.rateHz);
    EXPECT_GE(onset, at) << where;
    EXPECT_LE(onset, at + c.rateHz * 3 / 2000) << where;
    const int spacing = c.rateHz / 4; // the hits' frames apart
    const int later = burst_grid::onsetNear(out, onset + int(std::lround(spacing / chainStep())), c.rateHz);
    if (onset < 0 || later < 0) {
        ADD_FAILURE() << "no hit " << where;
        return onset;
    }
    const double hz = hitHz * c.pitch();
    const int window = c.rateHz / 100;
    // The windows start half a millisecond before the onset, half way up
    // the hit's rise.
    const int lead = c.rateHz / 2000;
    for (int w = 0; w < 3; ++w) {
        const double first = heard::levelAt(out, onset - lead + w * window, window, c.rateHz, hz);
        const double again = heard::levelAt(out, later - lead + w * window, window, c.rateHz, hz);
        EXPECT_GT(again, 0.01) << where << ", ms " << 10 * w;
        EXPECT_NEAR(heard::decibels(first / again), 0.0, c.vocoder() ? 3.0 : 1.0)
            << where << ", ms " << 10 * w << " to " << 10 * (w + 1);
    }
    return onset;
}

// ---------------------------------------------------------------------------
// Starts at the recording's start.

enum class From {
    Opening,           // the Play button (a resume from the read position) after opening
    SecondStop,        // played, stopped twice (back to the start), the Play button
    PlayNoSelection,   // Play without a selection: from its start, 0
    SelectionFromZero, // Play with a selection from 0
    SessionAtZero,     // a session's position 0, the Play button
};

struct StartKind
{
    const char* name;
    From from;
};

const StartKind startKinds[] = {
    {"play_button_after_opening", From::Opening},
    {"play_button_after_two_stops", From::SecondStop},
    {"play_without_a_selection", From::PlayNoSelection},
    {"play_from_a_selection_at_0", From::SelectionFromZero},
    {"play_button_after_a_session_at_0", From::SessionAtZero},
};

using StartRow = std::tuple<StartKind, ToolRow>;

void startAtZero(Rig& rig, From from)
{
    AudioPlayer& player = *rig.player;
    switch (from) {
    case From::Opening:
        player.pause();
        break;
    case From::SecondStop:
        rig.setSelection(30000, 30000);
        player.play();
        for (int i = 0; i < 5; ++i)
            rig.turnAndTick(20.0);
        player.stop();
        player.stop();
        player.pause();
        break;
    case From::PlayNoSelection:
        player.play();
        break;
    case From::SelectionFromZero:
        rig.setSelection(0, rig.frames() / 2);
        player.play();
        break;
    case From::SessionAtZero:
        player.setCurrentPositionFromSession(0);
        player.pause();
        break;
    }
}

class FirstFrame : public ::testing::TestWithParam<StartRow>
{
};

TEST_P(FirstFrame, IsTheRecordingsFirst)
{
    const From from = std::get<0>(GetParam()).from;
    const ToolRow& c = std::get<1>(GetParam());
    Rig rig(hitsFromTheFirstFrame(c.rateHz), c.rateHz);
    tool_rows::apply(*rig.player, c);
    startAtZero(rig, from);
    ASSERT_TRUE(rig.player->isPlaying());
    const Heard heard = take(rig, int(0.35 * c.rateHz / chainStep()));
    expectWholeHit(heard.left, 0, c, "the first hit");

    if (c.vocoder())
        return;
    const synth::Stereo ramp = capture::positionSignal(c.rateHz);
    Rig named(TestRecording{ramp.left, ramp.right}, c.rateHz);
    tool_rows::apply(*named.player, c);
    startAtZero(named, from);
    const Heard frames = take(named, 4 * chain::hop);
    EXPECT_NEAR(firstFrameHeard(frames, 0, ramp.frames()), 0.0, 0.5) << "the first frame heard";
}

INSTANTIATE_TEST_SUITE_P(Starts, FirstFrame,
                         ::testing::Combine(::testing::ValuesIn(startKinds), ::testing::ValuesIn(tool_rows::rows)),
                         CombinedRowName());

// ---------------------------------------------------------------------------
// The whole recording, or a selection from 0, looped.

enum class Looped { Whole, SelectionFromZero };

struct LoopKind
{
    const char* name;
    Looped looped;
};

const LoopKind loopKinds[] = {{"whole_recording", Looped::Whole}, {"selection_from_0", Looped::SelectionFromZero}};

using LoopRow = std::tuple<LoopKind, ToolRow>;

constexpr int passes = 20;

class LoopFromZero : public ::testing::TestWithParam<LoopRow>
{
};

// Every pass starts with the first hit, whole, and lasts exactly the
// loop's frames at the tempo; where the vocoder is off, every pass starts
// by sounding frame 0.
TEST_P(LoopFromZero, EveryPassStartsWithTheFirstFrame)
{
    const bool whole = std::get<0>(GetParam()).looped == Looped::Whole;
    const ToolRow& c = std::get<1>(GetParam());
    const TestRecording hits = hitsFromTheFirstFrame(c.rateHz);
    const int frames = int(hits.left.size());
    const int loopEnd = whole ? frames : frames * 3 / 4;
    // The tools on before the pass is reckoned at their tempo.
    const auto loop = [&](Rig& rig, int passFrames) {
        rig.setSelection(0, whole ? 0 : loopEnd);
        rig.player->loop(true);
        rig.player->play();
        return take(rig, int((passes + 0.5) * passFrames));
    };

    Rig rig(hits, c.rateHz);
    tool_rows::apply(*rig.player, c);
    const double pass = loopEnd / chainStep();
    const std::vector<float> out = loop(rig, int(pass)).left;
    int onset = expectWholeHit(out, 0, c, "after Play");
    for (int p = 1; p < passes && !HasFailure(); ++p) {
        const int next = expectWholeHit(out, int(std::lround(p * pass)), c, "pass " + std::to_string(p));
        EXPECT_NEAR(next - onset, pass, 2.0) << "pass " << p;
        onset = next;
    }

    if (c.vocoder())
        return;
    const synth::Stereo ramp = capture::positionSignal(frames);
    Rig named(TestRecording{ramp.left, ramp.right}, c.rateHz);
    tool_rows::apply(*named.player, c);
    const Heard heard = loop(named, int(pass));
    EXPECT_NEAR(firstFrameHeard(heard, 0, frames), 0.0, 0.5) << "after Play";
    for (int p = 1; p < passes; ++p) {
        ASSERT_NEAR(firstFrameHeard(heard, int(std::lround(p * pass)), frames), 0.0, 0.5) << "wrap " << p;
        ASSERT_NEAR(heard::rampFrame(heard.left, heard.right, int(std::lround(p * pass)) - 1, frames), loopEnd - 1,
                    0.5)
            << "the last frame before wrap " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopFromZero,
                         ::testing::Combine(::testing::ValuesIn(loopKinds), ::testing::ValuesIn(tool_rows::rows)),
                         CombinedRowName());

// ---------------------------------------------------------------------------
// A riff or the song from a beat at frame 0.

enum class Jam { RiffPlayback, SongPlayback, RiffRender, SongRender };

struct JamKind
{
    const char* name;
    Jam jam;
};

const JamKind jamKinds[] = {
    {"riff_played", Jam::RiffPlayback},
    {"song_played", Jam::SongPlayback},
    {"riff_rendered", Jam::RiffRender},
    {"song_rendered", Jam::SongRender},
};

using JamRow = std::tuple<JamKind, ToolRow>;

class JamFromZero : public ::testing::TestWithParam<JamRow>
{
};

// A riff of four steps on the hits' beats, the first at frame 0, played on
// from step to step: its first step starts with the first hit, whole.
TEST_P(JamFromZero, StartsWithTheFirstHitWhole)
{
    using namespace jamplay_test;
    const Jam jam = std::get<0>(GetParam()).jam;
    const ToolRow& c = std::get<1>(GetParam());
    Rig rig(hitsFromTheFirstFrame(c.rateHz), c.rateHz);
    const int spacing = c.rateHz / 4; // the hits' frames apart
    rig.model.handOver(evenBeats(5, 0.0f, float(spacing)));
    FakeRiff riff({0, 1, 2, 3});
    riff.setBeatCount(5);
    FakeSong song({0});
    rig.player->addRiff(&riff);
    rig.player->setSong(&song);
    tool_rows::apply(*rig.player, c);

    std::vector<float> out;
    switch (jam) {
    case Jam::RiffPlayback:
    case Jam::SongPlayback:
        if (jam == Jam::RiffPlayback)
            rig.player->playRiff();
        else
            rig.player->playSong();
        ASSERT_TRUE(rig.player->isPlaying());
        out = take(rig, int(0.35 * c.rateHz / chainStep())).left;
        break;
    case Jam::RiffRender:
        rig.player->calculateRiffWavData();
        out.assign(rig.player->riffWavLeft.begin(), rig.player->riffWavLeft.end());
        break;
    case Jam::SongRender:
        rig.player->calculateSongWavData();
        out.assign(rig.player->songWavLeft.begin(), rig.player->songWavLeft.end());
        break;
    }
    expectWholeHit(out, 0, c, "the first step");
}

INSTANTIATE_TEST_SUITE_P(Jam, JamFromZero,
                         ::testing::Combine(::testing::ValuesIn(jamKinds), ::testing::ValuesIn(tool_rows::rows)),
                         CombinedRowName());

} // namespace
