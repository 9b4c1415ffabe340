// Every start and jump of the player as a listener hears it, through the
// feed loop on the silent device: the first beat after a start (Stop then
// Play, Play on a clicked beat, Play after a seek) sounds as the same beat
// does one pass later and is clicked; a jump (a new selection, a seek,
// rewind, fast forward, back to the start) leaves no step in the output
// larger than its fades leave; a position before a looped selection goes
// to its start; and a loop that ends at or near the recording's end, or
// the whole recording looped, lasts exactly its frames every pass.
#include "BurstGrid.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

using namespace player_test;
using namespace burst_grid;

namespace {

// The tools of a row: two-beat loops on the burst grid.
const LoopCase toolRows[] = {
    {"tempo_1", 44100, 11025, 2, 1.0f, 0, 3},
    {"tempo_0_8", 44100, 11025, 2, 0.8f, 0, 3},
    {"tempo_1_25", 44100, 11264, 2, 1.25f, 0, 3},
    {"pitch_3", 44100, 11025, 2, 1.0f, 3, 3},
    {"isolation", 44100, 11025, 2, 1.0f, 0, 3, true},
    {"tempo_0_8_pitch_3_isolation", 44100, 11025, 2, 0.8f, 3, 3, true},
    {"at_96_khz", 96000, 24000, 2, 1.0f, 0, 3},
    {"at_96_khz_tempo_0_8_pitch_3", 96000, 24000, 2, 0.8f, 3, 3},
    {"at_96_khz_isolation", 96000, 24576, 2, 1.0f, 0, 3, true},
    {"tempo_0_8_pitch_3", 44100, 11025, 2, 0.8f, 3, 3},
};

// ---------------------------------------------------------------------------
// The first beat after a start.

enum class Start {
    StopThenPlay,       // a looped selection played, stopped, then the Play button
    ClickedBeat,        // the loop off, a click on the beat, the Play button
    Seek,               // stopped, fast forward onto the beat, the Play button
    PlayWhilePlaying,   // the Play button while the loop plays
    ResumeElsewhere,    // paused in the loop, a click on its first beat, the Play button
    FastForwardPlaying, // playing before the beat, fast forward onto it
    RewindPlaying,      // playing after the beat, rewind onto it
    OverviewPlaying,    // the loop plays, a click on the overview strip onto its first beat
    BackToStartPlaying, // the loop plays, back to the selection's start
};

struct StartKind
{
    const char* name;
    Start start;
};

const StartKind startKinds[] = {
    {"stop_then_play", Start::StopThenPlay},
    {"clicked_beat", Start::ClickedBeat},
    {"seek", Start::Seek},
    {"play_while_playing", Start::PlayWhilePlaying},
    {"resume_elsewhere", Start::ResumeElsewhere},
    {"fast_forward_playing", Start::FastForwardPlaying},
    {"rewind_playing", Start::RewindPlaying},
    {"overview_playing", Start::OverviewPlaying},
    {"back_to_start_playing", Start::BackToStartPlaying},
};

using StartRow = std::tuple<StartKind, LoopCase>;

// Output frames of a pass of the loop.
double passFrames(const LoopRig& t)
{
    return (t.end - t.start) * t.stretch();
}

// The splice's fade-out of what sounds before a jump while playing: 3 ms,
// 12 ms while the vocoder runs.
int jumpFadeFrames(const LoopCase& c)
{
    const double ms = chain::vocoderSwitches.load().TSMPSMEnabled ? 12.0 : 3.0;
    return int(std::lround(ms * c.rateHz / 1000.0));
}

// Plays the loop until the device has played `frames` of it.
void loopUntilHeard(LoopRig& t, double frames)
{
    t.rig.player->loop(true);
    t.rig.player->play();
    std::int64_t pushed = 0;
    while (pushed - t.rig.probe->queuedFramesNow() < std::int64_t(frames)) {
        t.rig.turnAndTick(10.0);
        for (const ProbeOutput::Push& push : t.rig.probe->pushes)
            pushed += std::int64_t(push.frames.size() / 2);
        t.rig.probe->pushes.clear();
    }
}

struct Started
{
    std::vector<float> out; // the left channel pushed from the start on
    int at = 0;             // where the beat starts in it
};

// Brings the player to the start `kind` makes at the loop's first beat
// and makes it; returns what it pushed from then on.
Started startOnTheBeat(LoopRig& t, const LoopCase& c, Start kind, int frames)
{
    AudioPlayer& player = *t.rig.player;
    // Into the loop's first beat on its second pass: that beat clicked last.
    const double intoSecondPass = passFrames(t) + 0.5 * c.spacing * t.stretch();
    Started started;
    switch (kind) {
    case Start::StopThenPlay:
        t.loop(int(1.5 * passFrames(t)));
        player.stop();
        break;
    case Start::ClickedBeat:
        // A single click sets a cue point on the beat.
        player.loop(false);
        t.rig.setSelection(t.start, t.start);
        player.selectionSingleClick();
        break;
    case Start::Seek:
        player.setCurrentPositionFromSession(t.start - 32768);
        player.seekF();
        break;
    case Start::PlayWhilePlaying:
    case Start::OverviewPlaying:
    case Start::BackToStartPlaying:
        loopUntilHeard(t, intoSecondPass);
        if (kind == Start::PlayWhilePlaying)
            player.play();
        else if (kind == Start::OverviewPlaying)
            player.setPlaybackPos(t.start, t.rig.frames());
        else
            player.toBeginning();
        started.at = jumpFadeFrames(c);
        started.out = t.take(frames + started.at);
        return started;
    case Start::ResumeElsewhere:
        loopUntilHeard(t, intoSecondPass);
        player.pause();
        player.loop(false);
        t.rig.setSelection(t.start, t.start);
        player.selectionSingleClick();
        break;
    case Start::FastForwardPlaying:
    case Start::RewindPlaying: {
        // Played from where two turns later the seek lands on the beat:
        // tried once to learn how far the read position moves meanwhile.
        const int skip = kind == Start::FastForwardPlaying ? 32768 : -32768;
        constexpr int turns = 2;
        const auto playFrom = [&](int from) {
            player.stop();
            t.rig.setSelection(from, from);
            player.play();
            for (int i = 0; i < turns; ++i)
                t.rig.turnAndTick(20.0);
            return player.getCurrentPosition() - from;
        };
        player.loop(false);
        const int from = t.start - skip - 8192;
        playFrom(from - (playFrom(from) - 8192));
        EXPECT_EQ(player.getCurrentPosition() + skip, t.start) << "the seek lands on the beat";
        if (kind == Start::FastForwardPlaying)
            player.seekF();
        else
            player.seekB();
        started.at = jumpFadeFrames(c);
        started.out = t.take(frames + started.at);
        return started;
    }
    }
    EXPECT_FALSE(player.isPlaying());
    player.pause();
    EXPECT_TRUE(player.isPlaying());
    started.out = t.take(frames);
    return started;
}

// What the first beat is made of: a tone burst, heard at its frequency, or
// drums over a chord, heard whole.
enum class Grid { Bursts, Drums };

struct GridKind
{
    const char* name;
    Grid grid;
};

const GridKind gridKinds[] = {{"bursts", Grid::Bursts}, {"drums", Grid::Drums}};

using FirstBeatRow = std::tuple<GridKind, StartKind, LoopCase>;

class FirstBeat : public ::testing::TestWithParam<FirstBeatRow>
{
};

// In each 10 ms of its first 30, and in 5 to 10 ms, the first beat after
// the start is as loud as the same beat a pass into a looped play (where
// the wrap has made it whole), within 1 dB.
TEST_P(FirstBeat, IsWholeFromItsFirstMillisecond)
{
    const Grid grid = std::get<0>(GetParam()).grid;
    const Start kind = std::get<1>(GetParam()).start;
    const LoopCase& c = std::get<2>(GetParam());
    const auto recording = [&]() {
        return grid == Grid::Bursts ? burstRecording(c.rateHz, c.spacing) : drumGrid(c.rateHz, c.spacing);
    };
    const auto level = [&](const std::vector<float>& x, int from, int n) {
        if (grid == Grid::Drums)
            return heard::rmsAt(x, from, n);
        return heard::levelAt(x, from, n, c.rateHz, burstHz(loopFirstBeat) * pitchOf(c));
    };

    LoopRig looped(c, recording());
    const int pass = int(std::lround(passFrames(looped)));
    const std::vector<float> reference = looped.loop(pass + c.rateHz * 3 / 100);

    LoopRig t(c, recording());
    const Started started = startOnTheBeat(t, c, kind, c.rateHz * 3 / 100);
    ASSERT_GE(started.out.size(), size_t(started.at + c.rateHz * 3 / 100));
    const struct
    {
        int fromMs;
        int toMs;
    } windows[] = {{0, 10}, {5, 10}, {10, 20}, {20, 30}};
    for (const auto& w : windows) {
        const int from = c.rateHz * w.fromMs / 1000;
        const int n = c.rateHz * (w.toMs - w.fromMs) / 1000;
        const double again = level(reference, pass + from, n);
        ASSERT_GT(again, 0.01) << "the beat one pass later, ms " << w.fromMs;
        const double first = level(started.out, started.at + from, n);
        EXPECT_NEAR(heard::decibels(first / again), 0.0, 1.0) << "ms " << w.fromMs << " to " << w.toMs;
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, FirstBeat,
                         ::testing::Combine(::testing::ValuesIn(gridKinds), ::testing::ValuesIn(startKinds),
                                            ::testing::ValuesIn(toolRows)),
                         CombinedRowName());

class FirstBeatClick : public ::testing::TestWithParam<StartRow>
{
};

// The beat a start lands on clicks at once, also when it clicked last
// before the start, and every later beat once.
TEST_P(FirstBeatClick, ClicksTheBeatItStartsOn)
{
    const Start kind = std::get<0>(GetParam()).start;
    const LoopCase& c = std::get<1>(GetParam());
    LoopRig t(c, silentGrid(c));
    t.click();
    const double outputBeat = c.spacing * t.stretch();
    const Started started = startOnTheBeat(t, c, kind, int(3.5 * outputBeat));
    const std::vector<float> out(started.out.begin() + started.at, started.out.end());

    const std::vector<int> clicks = heard::clickStarts(out, c.rateHz);
    ASSERT_FALSE(clicks.empty()) << "no click";
    EXPECT_LE(clicks[0], c.rateHz / 1000) << "the first beat's click";
    EXPECT_EQ(clicks.size(), 4u) << "one click per beat";
    for (size_t k = 1; k < clicks.size(); ++k)
        EXPECT_NEAR(clicks[k] - clicks[k - 1], outputBeat, 0.001 * c.rateHz) << "click " << k;
}

INSTANTIATE_TEST_SUITE_P(Starts, FirstBeatClick,
                         ::testing::Combine(::testing::ValuesIn(startKinds),
                                            ::testing::Values(toolRows[0], toolRows[1], toolRows[6])),
                         CombinedRowName());

// ---------------------------------------------------------------------------
// Jumps while playing.

enum class Jump { NewSelection, OverviewClick, Rewind, FastForward, BackToStart };

struct JumpKind
{
    const char* name;
    Jump jump;
};

const JumpKind jumpKinds[] = {
    {"new_selection", Jump::NewSelection}, {"overview_click", Jump::OverviewClick}, {"rewind", Jump::Rewind},
    {"fast_forward", Jump::FastForward},   {"back_to_start", Jump::BackToStart},
};

using JumpRow = std::tuple<JumpKind, LoopCase>;

// The largest step from one sample to the next in x[from, to).
float largestStep(const std::vector<float>& x, int from, int to)
{
    float largest = 0.0f;
    for (int i = std::max(from, 1); i < std::min(to, int(x.size())); ++i)
        largest = std::max(largest, std::fabs(x[size_t(i)] - x[size_t(i - 1)]));
    return largest;
}

class JumpWhilePlaying : public ::testing::TestWithParam<JumpRow>
{
};

// On a steady tone, the jump's fades leave no step larger than half again
// the tone's own largest step, and playback goes on from the new place.
TEST_P(JumpWhilePlaying, LeavesNoStepLargerThanTheFades)
{
    const Jump jump = std::get<0>(GetParam()).jump;
    const LoopCase& c = std::get<1>(GetParam());
    const int rate = c.rateHz;
    Rig rig(Signal::Sine, 10 * rate, rate);
    if (c.tempo != 1.0f) {
        rig.player->setHop(c.tempo);
        rig.player->activateTempo(false);
    }
    if (c.semitones != 0) {
        rig.player->setInterp(float(pitchOf(c)));
        rig.player->activatePitch(false);
    }
    if (c.isolation)
        rig.player->activateSSS(false);

    // Played for half a second from 2 s, a looped second for a new
    // selection, else on from a cue point.
    const bool looped = jump == Jump::NewSelection;
    rig.setSelection(2 * rate, looped ? 3 * rate : 2 * rate);
    rig.player->loop(looped);
    rig.player->play();
    std::vector<float> out;
    const auto play = [&](double seconds) {
        const size_t until = out.size() + size_t(seconds * rate);
        while (out.size() < until && rig.player->isPlaying()) {
            rig.turnAndTick(20.0);
            const std::vector<float> left = heard::pushedLeft(*rig.probe, rig.probe->lastStream);
            out.insert(out.end(), left.begin(), left.end());
            rig.probe->pushes.clear();
        }
    };
    play(0.5);
    const int jumpedAt = int(out.size());

    int target = 0;
    switch (jump) {
    case Jump::NewSelection:
        target = 6 * rate;
        rig.setSelection(target, 7 * rate);
        break;
    case Jump::OverviewClick:
        rig.player->setPlaybackPos(663, 884);
        target = int(std::int64_t(663) * rig.frames() / 884);
        break;
    case Jump::Rewind:
        target = rig.player->getCurrentPosition() - 32768;
        rig.player->seekB();
        break;
    case Jump::FastForward:
        target = rig.player->getCurrentPosition() + 32768;
        rig.player->seekF();
        break;
    case Jump::BackToStart:
        // To a selection made while playing, as a drag does.
        rig.setSelection(4 * rate, 5 * rate);
        rig.player->toBeginning();
        target = 4 * rate;
        break;
    }
    play(0.5);
    ASSERT_TRUE(rig.player->isPlaying());
    const int reached = rig.player->getCurrentPosition();
    EXPECT_GT(reached, target) << "playback goes on from the new place";
    EXPECT_LT(reached, target + rate) << "playback goes on from the new place";

    // The tone's own steps: settled playback before the jump.
    const float own = largestStep(out, rate / 5, jumpedAt);
    ASSERT_GT(own, 0.001f);
    EXPECT_LE(largestStep(out, jumpedAt, int(out.size())), 1.5f * own) << "the tone's largest step is " << own;
}

INSTANTIATE_TEST_SUITE_P(Jumps, JumpWhilePlaying,
                         ::testing::Combine(::testing::ValuesIn(jumpKinds),
                                            ::testing::Values(toolRows[0], toolRows[1], toolRows[3], toolRows[4],
                                                              toolRows[6])),
                         CombinedRowName());

// A looped selection: a position before its start, where rewind puts it,
// goes to its start; none of the beats before it sounds.
TEST(LoopRule, APositionBeforeTheStartGoesToTheStart)
{
    const LoopCase c{"two_beats", 44100, 11025, 2, 1.0f, 0, 3};
    LoopRig t(c, burstRecording(c.rateHz, c.spacing));
    // Into the loop's second beat, then back three beats.
    t.loop(int(1.5 * c.spacing));
    ASSERT_GT(t.start - (t.rig.player->getCurrentPosition() - 32768), c.spacing) << "rewind lands before the loop";
    t.rig.player->seekB();
    const std::vector<float> out = t.take(2 * c.spacing);

    // In quarter beats: the loop's first burst at once, none of those before.
    const int quarter = c.spacing / 4;
    const double start = heard::levelAt(out, 0, quarter, c.rateHz, burstHz(loopFirstBeat));
    ASSERT_GT(start, 0.05) << "the loop's first beat";
    for (int beat = loopFirstBeat - 4; beat < loopFirstBeat; ++beat) {
        for (int q = 0; q < 8; ++q) {
            const double before = heard::levelAt(out, q * quarter, quarter, c.rateHz, burstHz(beat));
            EXPECT_LT(heard::decibels(before / start), -30.0) << "beat " << beat << " in quarter " << q;
        }
    }
}

// ---------------------------------------------------------------------------
// Loops at the recording's end.

struct EndLoopCase
{
    const char* name;
    int rateHz;
    int spacing;
    float tempo;
    int semitones;
    int framesBeforeEnd; // where the loop ends; -1: the whole recording loops
};

std::ostream& operator<<(std::ostream& os, const EndLoopCase& c)
{
    return os << c.name;
}

class LoopAtTheEnd : public ::testing::TestWithParam<EndLoopCase>
{
};

// A pass lasts the loop's frames at the tempo, the same every pass, for a
// selection ending at or near the end of the recording and for the whole
// recording.
TEST_P(LoopAtTheEnd, EveryPassIsExactlyItsFrames)
{
    const EndLoopCase& e = GetParam();
    const bool whole = e.framesBeforeEnd < 0;
    const int beats = whole ? 3 : 6;
    const int first = firstBeatAt(e.rateHz);
    const int loopBeat = whole ? 0 : beats - 2;
    std::vector<float> x(size_t(first + beats * e.spacing), 0.0f);
    for (int b = 0; b < beats; ++b)
        synth::addToneBurst(x, e.rateHz, first + b * e.spacing, burstHz(b), 0.5f, 15.0, 100.0);
    const int frames = int(x.size());

    const LoopCase c{e.name, e.rateHz, e.spacing, 2, e.tempo, e.semitones, 20};
    LoopRig t(c, TestRecording{x, x});
    if (whole)
        t.rig.setSelection(0, 0);
    else
        t.rig.setSelection(first + loopBeat * e.spacing, frames - e.framesBeforeEnd);
    const int start = whole ? 0 : t.rig.loopStart;
    const int end = whole ? frames : t.rig.loopEnd;
    const double pass = (end - start) * t.stretch();
    // The loop's first burst, this far into a pass.
    const double burst = whole ? (first - start) * t.stretch() : 0.0;
    const std::vector<float> out = t.loop(int((c.passes + 1) * pass));

    int onset = onsetNear(out, int(std::lround(burst)), e.rateHz);
    ASSERT_GE(onset, 0);
    int firstPass = 0;
    for (int p = 1; p < c.passes; ++p) {
        const int at = onsetNear(out, onset + int(std::lround(pass)), e.rateHz);
        ASSERT_GE(at, 0) << "pass " << p;
        ASSERT_NEAR(at - onset, pass, 2.0) << "pass " << p;
        if (p == 1)
            firstPass = at - onset;
        ASSERT_EQ(at - onset, firstPass) << "pass " << p;
        onset = at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, LoopAtTheEnd,
    ::testing::Values(EndLoopCase{"at_the_end", 44100, 11025, 1.0f, 0, 0},
                      EndLoopCase{"100_before_the_end", 44100, 11025, 1.0f, 0, 100},
                      EndLoopCase{"2000_before_the_end", 44100, 11025, 1.0f, 0, 2000},
                      EndLoopCase{"4096_before_the_end", 44100, 11025, 1.0f, 0, 4096},
                      EndLoopCase{"at_the_end_tempo_0_8", 44100, 11025, 0.8f, 0, 0},
                      EndLoopCase{"2000_before_the_end_tempo_1_25", 44100, 11264, 1.25f, 0, 2000},
                      EndLoopCase{"4096_before_the_end_pitch_3", 44100, 11025, 1.0f, 3, 4096},
                      EndLoopCase{"100_before_the_end_at_96_khz_pitch_3", 96000, 24000, 1.0f, 3, 100},
                      EndLoopCase{"whole_recording", 44100, 11025, 1.0f, 0, -1},
                      EndLoopCase{"whole_recording_tempo_0_8_pitch_3", 44100, 11025, 0.8f, 3, -1},
                      EndLoopCase{"whole_recording_at_96_khz", 96000, 24000, 1.0f, 0, -1}),
    RowName());

} // namespace
