/*
 * Tests the jam stepping rules: which frames a step on a beat holds, how a step's pitch combines
 * with the base pitch, and how riff and song stepping choose to stay, step (playing on or jumping)
 * or stop. It also covers where riffs and songs start, and the stepper's state and notice queue.
 * Most tests build a BeatGrid with gridOf from beat frames and a recording length, then fill fake
 * riffs and songs. They call the free jamplay functions and compare the returned StepCheck or
 * StepStart field by field. The JamStepper tests drive the same rules through its stateful calls:
 * addRiff and setSong first, then a start, then repeated steps, with publish and drain carrying
 * notices.
 */
#include "JamSteps.h"
#include "JamFakes.h"
#include "JamStepper.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

using namespace jamplay_test;
using Kind = jamplay::StepCheck::Kind;

namespace {

// Beat b at 10000 + 20000 b frames: a step on beat b plays from lead(b)
// up to lead(b + 1), that frame excluded.
constexpr float firstBeat = 10000.0f;
// Frames between consecutive beats of the even grid: beat 1 sits at 30000, beat 2 at 50000.
constexpr float spacing = 20000.0f;
// The even grid's last beat, 39, lies at 790000, inside recordingFrames, so every even beat except
// the last has a next beat and a whole window.
constexpr int beatCount = 40;
// Default recording length for the rows; a row shortens it to cut late steps off.
constexpr int recordingFrames = 1000000;

// First frame a step on beat `beat` plays, matching what stepWindow and jumpTarget give; for
// example, lead(10) = int(10000 + 200000) − L = 210000 − L.
constexpr int lead(int beat)
{
    // The int cast truncates, as the grid does with fractional beats, so lead agrees with the
    // "fractions_are_truncated" row.
    return int(firstBeat + spacing * float(beat)) - base::beatLeadFrames;
}

// Built once on first use and shared by every test, so each gridOf call sees the same 40 beats.
const std::vector<float>& evenBeats()
{
    static const std::vector<float> beats = evenBeatList(beatCount, firstBeat, spacing);
    return beats;
}

jamplay::BeatGrid evenGrid()
{
    return gridOf(evenBeats(), recordingFrames);
}

// Turns a kind into a word so that EXPECT_STREQ failures print "stay" or "step" rather than an
// enum value; any value outside the three kinds prints "?".
const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Stay:
        return "stay";
    case Kind::Step:
        return "step";
    case Kind::Stop:
        return "stop";
    }
    return "?";
}

} // namespace

// --- Windows, jumps and starts ------------------------------------------------

// The beat lead, for the tables.
constexpr int L = base::beatLeadFrames;

// One row: beat frames, recording length, the beat asked for, and the expected half-open window
// [first, end).
struct WindowCase
{
    const char* name;
    std::vector<float> beats;
    int frames;
    int beat;
    int first;
    int end;
};

// Gives gtest the row's name to print, instead of dumping the vector of beats.
void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.name;
}

class StepWindows : public ::testing::TestWithParam<WindowCase>
{
};

// A step holds exactly its beat's frames: consecutive steps neither
// overlap nor leave a gap, so a riff lasts the sum of its beats.
TEST_P(StepWindows, SpanTheBeatPlayedOneLeadEarlyUpToTheNext)
{
    const WindowCase& c = GetParam();
    const jamplay::StepWindow w = jamplay::stepWindow(gridOf(c.beats, c.frames), c.beat);
    EXPECT_EQ(w.first, c.first);
    EXPECT_EQ(w.end, c.end);
    // Empty windows, given as {0, 0}, skip the boundary checks, since they hold no frame to test.
    if (c.first < c.end) {
        EXPECT_TRUE(w.contains(c.first));
        EXPECT_TRUE(w.contains(c.end - 1));
        EXPECT_FALSE(w.contains(c.first - 1));
        EXPECT_FALSE(w.contains(c.end)) << "the next step's first frame";
    }
}

// Traces: beat 1 at 30000 with the next at 50000 gives [30000 − L, 50000 − L). A beat at L/4 would
// start at L/4 − L < 0 and is clamped to 0. A next beat at 90000 − L past a 60000 recording ends
// at 60000. A last beat or a negative beat gives {0, 0}.
INSTANTIATE_TEST_SUITE_P(
    Jam, StepWindows,
    ::testing::Values(
        WindowCase{"from_one_lead_before_the_beat_up_to_one_before_the_next",
                   {10000, 30000, 50000},
                   100000,
                   1,
                   30000 - L,
                   50000 - L},
        WindowCase{"fractions_are_truncated", {10000.9f, 30000.9f, 50000.9f}, 100000, 0, 10000 - L, 30000 - L},
        WindowCase{"a_beat_before_one_lead_starts_at_0", {L / 4.0f, 9000, 20000}, 100000, 0, 0, 9000 - L},
        WindowCase{"an_end_past_the_recording_is_its_end", {10000, 30000, 90000}, 60000, 1, 30000 - L, 60000},
        WindowCase{"a_beat_without_a_next_beat_holds_nothing", {10000, 30000}, 100000, 1, 0, 0},
        WindowCase{"a_negative_beat_holds_nothing", {10000, 30000}, 100000, -1, 0, 0}),
    RowName());

// jumpTarget lands where the step's window starts: beat 0 at L/4 clamps to 0, and beat 1 at
// 10000.7 truncates to 10000 − L.
TEST(StepJumps, LandOneLeadEarlyNeverBeforeZero)
{
    const std::vector<float> beats = {L / 4.0f, 10000.7f, 30000.0f};
    const jamplay::BeatGrid grid = gridOf(beats, 100000);
    EXPECT_EQ(jamplay::jumpTarget(grid, 0), 0);
    EXPECT_EQ(jamplay::jumpTarget(grid, 1), 10000 - L);
    // heardFrame on the raw float gives the same frame as the jump, so a jump lands exactly where
    // the beat is heard.
    EXPECT_EQ(base::heardFrame(10000.7f), 10000 - L);
}

// --- The step pitch on top of the pitch controls -------------------------------

struct PitchCase
{
    // One row: step factor, base factor, and the expected semitones and combined factor.
    const char* name;
    float step;
    float base;
    float semitones;
    float factor;
};

void PrintTo(const PitchCase& c, std::ostream* os)
{
    *os << c.name;
}

class StepPitches : public ::testing::TestWithParam<PitchCase>
{
};

TEST_P(StepPitches, AddTheirSemitonesToTheBasePitch)
{
    const PitchCase& c = GetParam();
    // The rows show that semitones come from the step factor alone (2.0 → 12, 1.4983071 → 7) while
    // the factor is step × base. For example, a fifth on a fifth gives 1.4983071² ≈ 2.2449241.
    const jamplay::StepPitch p = jamplay::combinePitch(c.step, c.base);
    // Single precision through a logarithm and a power: a few ulps.
    EXPECT_NEAR(p.semitones, c.semitones, 1e-5);
    // Both go through a logarithm or power in single precision, so the tolerances allow a few ulps
    // rather than demanding equality.
    EXPECT_NEAR(p.factor, c.factor, 1e-6);
}

// Edge rows: a zero step factor gives 0 semitones and leaves the base alone, a NaN base acts as 1,
// and a product above 2 (2 × 1.0594631) is returned unclamped.
INSTANTIATE_TEST_SUITE_P(
    Jam, StepPitches,
    ::testing::Values(
        PitchCase{"octave_up_on_no_base", 2.0f, 1.0f, 12.0f, 2.0f},
        PitchCase{"octave_down_on_an_octave_up_cancels", 0.5f, 2.0f, -12.0f, 1.0f},
        PitchCase{"no_step_pitch_plays_the_base", 1.0f, 1.2599211f, 0.0f, 1.2599211f},
        PitchCase{"fifth_up_on_a_fifth_up", 1.4983071f, 1.4983071f, 7.0f, 2.2449241f},
        PitchCase{"octave_up_on_a_semitone_up_leaves_the_tools_range", 2.0f, 1.0594631f, 12.0f, 2.1189262f},
        PitchCase{"a_zero_step_factor_counts_as_none", 0.0f, 1.0f, 0.0f, 1.0f},
        PitchCase{"a_nan_base_counts_as_none", 2.0f, std::numeric_limits<float>::quiet_NaN(), 12.0f, 2.0f}),
    RowName());

// Exact equality here: 0.5 × 2.0 and 1.0 × 1.0 are exactly 1 in floating point, so the combined
// factor can be compared with 1 directly.
TEST(StepPitches, CancellingPitchesGiveExactlyOneSoThePitchToolCanGoOff)
{
    EXPECT_EQ(jamplay::combinePitch(0.5f, 2.0f).factor, 1.0f);
    EXPECT_EQ(jamplay::combinePitch(1.0f, 1.0f).factor, 1.0f);
}

// --- Riff stepping ---------------------------------------------------------------

struct RiffStepCase
{
    // Beats are indices into the even grid, one per step. jumpTo −1 means the step plays on
    // without a jump, and wrapped means stepping went back round to step 0.
    const char* name;
    std::vector<int> beats;
    int loopLast; // −9: all steps in the loop
    int step;
    int position;
    Kind kind;
    int nextStep;
    int jumpTo;
    bool wrapped;
    // Rows that pass lead(12) end the recording where beat 12 is heard, so steps on beat 12 or
    // later hold no frame.
    int frames = recordingFrames; // the recording's length
};

void PrintTo(const RiffStepCase& c, std::ostream* os)
{
    *os << c.name;
}

class RiffStepping : public ::testing::TestWithParam<RiffStepCase>
{
};

TEST_P(RiffStepping, TakesTheNextStepWhenThePositionLeavesThePlayingOne)
{
    const RiffStepCase& c = GetParam();
    FakeRiff riff;
    // Step s gets pitch 1 + 0.125 s, so stepFactor tells which step was chosen; step 2, for
    // example, reads 1.25.
    for (size_t s = 0; s < c.beats.size(); ++s) {
        riff.setBeat(int(s), c.beats[s]);
        riff.setPitch(int(s), 1.0f + 0.125f * float(s));
    }
    // The −9 sentinel becomes the last step's index; any other value (0, −1, −2) is passed through
    // as the row gives it.
    riff.setLoopLength(c.loopLast == -9 ? int(c.beats.size()) - 1 : c.loopLast);

    // Every row uses the even grid; only its length changes with c.frames.
    const jamplay::StepCheck check =
        jamplay::checkRiffStep(&riff, gridOf(evenBeats(), c.frames), c.step, c.position);
    EXPECT_STREQ(kindName(check.kind), kindName(c.kind));
    EXPECT_EQ(check.step, c.nextStep);
    // jumpTo, wrapped and the pitch are checked only for Step, so Stay rows carry placeholders
    // there.
    if (c.kind == Kind::Step) {
        EXPECT_EQ(check.jumpTo, c.jumpTo);
        EXPECT_EQ(check.wrapped, c.wrapped);
        EXPECT_EQ(check.stepFactor, 1.0f + 0.125f * float(c.nextStep)) << "the new step's own pitch";
    }
}

// Traces: step 0 on beat 10 holds lead(10) up to lead(11) − 1, so lead(11) leaves it; step 1 on
// beat 11 starts exactly there and plays on with jumpTo −1. From step 1, position lead(12) takes
// step 2 on beat 20, a jump to lead(20). With a recording of lead(12) frames, step 2 on beat 12 is
// empty and is passed over to step 3 on beat 3.
INSTANTIATE_TEST_SUITE_P(
    Jam, RiffStepping,
    ::testing::Values(
        RiffStepCase{
            "inside_the_step_nothing_happens", {10, 11, 20}, -9, 0, lead(10) + 5000, Kind::Stay, 0, -1, false},
        RiffStepCase{"the_frame_before_the_next_beat_belongs_to_the_step",
                     {10, 11, 20},
                     -9,
                     0,
                     lead(11) - 1,
                     Kind::Stay,
                     0,
                     -1,
                     false},
        RiffStepCase{
            "the_next_beat_plays_on_without_a_jump", {10, 11, 20}, -9, 0, lead(11), Kind::Step, 1, -1, false},
        RiffStepCase{"a_later_beat_is_jumped_to_one_lead_early",
                     {10, 11, 20},
                     -9,
                     1,
                     lead(12),
                     Kind::Step,
                     2,
                     lead(20),
                     false},
        RiffStepCase{
            "an_earlier_beat_is_jumped_to_as_well", {10, 3}, -9, 0, lead(11) + 1, Kind::Step, 1, lead(3), false},
        RiffStepCase{
            "the_last_step_wraps_to_step_0", {10, 11, 20}, -9, 2, lead(21) + 1, Kind::Step, 0, lead(10), true},
        RiffStepCase{
            "a_wrap_onto_the_next_beat_plays_on", {10, 11, 9}, -9, 2, lead(10) + 1, Kind::Step, 0, -1, true},
        RiffStepCase{
            "a_one_step_loop_jumps_back_every_time", {5}, 0, 0, lead(6) + 1, Kind::Step, 0, lead(5), true},
        RiffStepCase{
            "a_position_before_the_step_moves_on", {10, 11, 20}, -9, 0, lead(10) - 1, Kind::Step, 1, -1, false},
        RiffStepCase{"a_step_cut_from_the_loop_goes_back_to_step_0",
                     {10, 11, 20},
                     0,
                     2,
                     lead(25),
                     Kind::Step,
                     0,
                     lead(10),
                     true},
        RiffStepCase{"an_empty_riff_replays_its_step_0", {}, -2, 0, lead(3), Kind::Step, 0, lead(0), true},
        RiffStepCase{
            "a_riff_whose_first_step_is_placed_but_not_looped", {7}, -1, 0, lead(9), Kind::Step, 0, lead(7), true},
        // The recording ends where beat 12 is heard: a step on it holds
        // no frame.
        RiffStepCase{"a_step_past_the_recordings_end_is_passed_over",
                     {10, 11, 12, 3},
                     -9,
                     1,
                     lead(12),
                     Kind::Step,
                     3,
                     lead(3),
                     false,
                     lead(12)},
        RiffStepCase{"a_last_step_past_the_recordings_end_wraps_at_once",
                     {10, 11, 12},
                     -9,
                     1,
                     lead(12),
                     Kind::Step,
                     0,
                     lead(10),
                     true,
                     lead(12)},
        RiffStepCase{"when_no_step_holds_frames_the_next_is_taken",
                     {30, 31},
                     -9,
                     0,
                     0,
                     Kind::Step,
                     1,
                     -1,
                     false,
                     lead(12)}),
    RowName());

// No step is taken with a null riff, with a grid of one beat (that beat has no next, so no
// window), or with no beats at all.
TEST(RiffStepping, NothingHappensWithoutARiffOrWithoutBeats)
{
    FakeRiff riff({3, 9});
    const std::vector<float> oneBeat = {10000.0f};
    EXPECT_EQ(jamplay::checkRiffStep(nullptr, evenGrid(), 1, 0).kind, Kind::Stay);
    EXPECT_EQ(jamplay::checkRiffStep(&riff, gridOf(oneBeat, recordingFrames), 1, 0).kind, Kind::Stay);
    EXPECT_EQ(jamplay::checkRiffStep(&riff, gridOf({}, recordingFrames), 1, 0).kind, Kind::Stay);
}

// Step 0 on beat 2 would run to 70000 − L, but the 60000-frame recording cuts it there. So 59999
// still stays, and 60000 steps to the riff's next step on beat 0 at 10000 − L.
TEST(RiffStepping, AStepOnTheLastBeatsEndsWithTheRecording)
{
    // The model's last beat lies after the recording (it is extrapolated).
    const std::vector<float> beats = {10000.0f, 30000.0f, 50000.0f, 70000.0f};
    const jamplay::BeatGrid grid = gridOf(beats, 60000);
    FakeRiff riff({2, 0});
    riff.setBeatCount(4);
    EXPECT_EQ(jamplay::checkRiffStep(&riff, grid, 0, 59999).kind, Kind::Stay);
    const jamplay::StepCheck check = jamplay::checkRiffStep(&riff, grid, 0, 60000);
    EXPECT_EQ(check.kind, Kind::Step);
    EXPECT_EQ(check.jumpTo, 10000 - L);
}

// --- Song stepping ----------------------------------------------------------------

// Riff A on beats 2, 3; B on 10; C on 20, 21, 22; D on 4.
struct SongRiffs : RiffSet
{
    // Riff C's step 1 gets pitch 2.0, so the stepFactor checks can tell its steps apart.
    SongRiffs()
    {
        riff[0].setBeats({2, 3});
        riff[1].setBeats({10});
        riff[2].setBeats({20, 21, 22});
        riff[3].setBeats({4});
        riff[2].setPitch(1, 2.0f);
    }
};

// Slots hold a riff index, −1 for empty. The expected fields give the slot, step and riff that
// play next, jumpTo −1 for playing on, wrapped when the song starts over, and slotChanged when the
// slot moved.
struct SongStepCase
{
    const char* name;
    std::vector<int> slots;
    int slot;
    int step;
    int position;
    Kind kind;
    int nextSlot;
    int nextStep;
    int riff;
    int jumpTo;
    bool wrapped;
    bool slotChanged;
    int frames = recordingFrames; // the recording's length
};

void PrintTo(const SongStepCase& c, std::ostream* os)
{
    *os << c.name;
}

class SongStepping : public ::testing::TestWithParam<SongStepCase>
{
};

TEST_P(SongStepping, PlaysTheUsedSlotsInOrderAndStartsOver)
{
    const SongStepCase& c = GetParam();
    SongRiffs riffs;
    FakeSong song;
    for (size_t t = 0; t < c.slots.size(); ++t)
        song.setSlot(int(t), c.slots[t]);

    const jamplay::StepCheck check =
        jamplay::checkSongStep(riffs.pointers(), &song, gridOf(evenBeats(), c.frames), c.slot, c.step, c.position);
    EXPECT_STREQ(kindName(check.kind), kindName(c.kind));
    // A Stop row leaves the other fields unchecked, as the stepper keeps its own state there.
    if (c.kind == Kind::Stop)
        return;
    EXPECT_EQ(check.slot, c.nextSlot);
    EXPECT_EQ(check.step, c.nextStep);
    EXPECT_EQ(check.riff, c.riff);
    EXPECT_EQ(check.slotChanged, c.slotChanged);
    if (c.kind == Kind::Step) {
        EXPECT_EQ(check.jumpTo, c.jumpTo);
        EXPECT_EQ(check.wrapped, c.wrapped);
        // The pitch comes from the chosen riff's own step; C's step 1, for example, reads 2.0.
        EXPECT_EQ(check.stepFactor, riffs.riff[c.riff].stepPitch(c.nextStep));
    }
}

// Traces: in slot 0, C's step 2 on beat 22 ends at lead(23), and C has no step 3. Slot 1 is empty,
// so slot 2 plays A from beat 2 with a jump to lead(2). A D on beat 4 right after A's beat 3 plays
// on with no jump. With the recording cut at lead(20), all of C is empty and is passed over.
INSTANTIATE_TEST_SUITE_P(
    Jam, SongStepping,
    ::testing::Values(
        // Slots C, empty, A: C plays, then A, then C again.
        SongStepCase{"inside_the_step_nothing_happens",
                     {2, -1, 0},
                     0,
                     1,
                     lead(21) + 10,
                     Kind::Stay,
                     0,
                     1,
                     2,
                     -1,
                     false,
                     false},
        SongStepCase{
            "the_riff_goes_on_in_its_slot", {2, -1, 0}, 0, 0, lead(21) + 1, Kind::Step, 0, 1, 2, -1, false, false},
        SongStepCase{"after_the_riff_the_next_used_slot",
                     {2, -1, 0},
                     0,
                     2,
                     lead(23) + 1,
                     Kind::Step,
                     2,
                     0,
                     0,
                     lead(2),
                     false,
                     true},
        SongStepCase{"after_the_last_used_slot_the_first",
                     {2, -1, 0},
                     2,
                     1,
                     lead(4) + 1,
                     Kind::Step,
                     0,
                     0,
                     2,
                     lead(20),
                     true,
                     true},
        SongStepCase{"a_song_of_one_slot_starts_over_in_it",
                     {-1, -1, 1},
                     2,
                     0,
                     lead(11) + 1,
                     Kind::Step,
                     2,
                     0,
                     1,
                     lead(10),
                     true,
                     false},
        SongStepCase{"a_slot_change_onto_the_next_beat_plays_on",
                     {0, 3},
                     0,
                     1,
                     lead(4) + 1,
                     Kind::Step,
                     1,
                     0,
                     3,
                     -1,
                     false,
                     true},
        SongStepCase{"an_emptied_playing_slot_gives_way_to_the_highest_used",
                     {2, -1, 0, -1, 1},
                     1,
                     0,
                     lead(10) + 5,
                     Kind::Stay,
                     4,
                     0,
                     1,
                     -1,
                     false,
                     true},
        SongStepCase{"from_the_highest_used_slot_the_song_starts_over",
                     {2, -1, 0, -1, 1},
                     1,
                     0,
                     lead(11) + 5,
                     Kind::Step,
                     0,
                     0,
                     2,
                     lead(20),
                     true,
                     true},
        SongStepCase{"a_step_beyond_a_shortened_riff_ends_the_riff",
                     {1, 0},
                     0,
                     5,
                     lead(30),
                     Kind::Step,
                     1,
                     0,
                     0,
                     lead(2),
                     false,
                     true},
        SongStepCase{
            "a_slot_naming_no_riff_is_empty", {2, 9, 0}, 1, 0, lead(30), Kind::Step, 2, 1, 0, -1, false, true},
        SongStepCase{"no_used_slot_stops", {-1, -1}, 0, 0, lead(30), Kind::Stop, 0, 0, 0, -1, false, false},
        // The recording ends where beat 22 (or 20) is heard: a step on it
        // holds no frame and is passed over.
        SongStepCase{"a_step_past_the_recordings_end_gives_way_to_the_next_slot",
                     {2, 0},
                     0,
                     1,
                     lead(22),
                     Kind::Step,
                     1,
                     0,
                     0,
                     lead(2),
                     false,
                     true,
                     lead(22)},
        SongStepCase{"a_last_step_past_the_recordings_end_starts_the_song_over_at_once",
                     {0, 2},
                     1,
                     1,
                     lead(22),
                     Kind::Step,
                     0,
                     0,
                     0,
                     lead(2),
                     true,
                     true,
                     lead(22)},
        SongStepCase{"a_slot_wholly_past_the_end_is_passed_over_onto_the_next_beat",
                     {0, 2, 3},
                     0,
                     1,
                     lead(4),
                     Kind::Step,
                     2,
                     0,
                     3,
                     -1,
                     false,
                     true,
                     lead(20)}),
    RowName());

// riffOfSlot gives −1 when the slot's riff pointer is null, when the song is null, or when the
// slot lies outside the song. firstUsedSlotFrom therefore passes slot 0 and returns slot 1.
TEST(SongStepping, ASlotOfARiffThePlayerLacksIsEmpty)
{
    SongRiffs riffs;
    jamplay::Riffs some = riffs.pointers();
    some[2] = nullptr;
    const FakeSong song({2, 1});
    EXPECT_EQ(jamplay::riffOfSlot(&song, some, 0), -1);
    EXPECT_EQ(jamplay::firstUsedSlotFrom(&song, some, 0).slot, 1);
    EXPECT_EQ(jamplay::riffOfSlot(nullptr, some, 1), -1);
    EXPECT_EQ(jamplay::riffOfSlot(&song, some, 16), -1);
}

// --- Starts ------------------------------------------------------------------------

struct SongStartCase
{
    const char* name;
    std::vector<int> slots;
    int fromSlot;
    bool starts;
    int slot;
    int position;
};

void PrintTo(const SongStartCase& c, std::ostream* os)
{
    *os << c.name;
}

class SongStarts : public ::testing::TestWithParam<SongStartCase>
{
};

TEST_P(SongStarts, BeginAtTheFirstUsedSlotFromTheCurrentOneWrapping)
{
    const SongStartCase& c = GetParam();
    SongRiffs riffs;
    // Giving B's step 0 the pitch 0.75 shows that a start carries step 0's pitch of the riff it
    // starts.
    riffs.riff[1].setPitch(0, 0.75f);
    FakeSong song;
    for (size_t t = 0; t < c.slots.size(); ++t)
        song.setSlot(int(t), c.slots[t]);

    // No value when no slot names a riff; otherwise the first used slot from fromSlot on,
    // wrapping, with position at its riff's step 0.
    const std::optional<jamplay::StepStart> start =
        jamplay::songStart(riffs.pointers(), &song, evenGrid(), c.fromSlot);
    ASSERT_EQ(start.has_value(), c.starts);
    if (!start)
        return;
    EXPECT_EQ(start->slot, c.slot);
    EXPECT_EQ(start->riff, c.slots[size_t(c.slot)]);
    EXPECT_EQ(start->position, c.position);
    EXPECT_EQ(start->stepFactor, riffs.riff[start->riff].stepPitch(0));
}

// Traces: fromSlot 5 lies past the last slot and wraps to slot 0. fromSlot 99 counts as 0, whose
// slot is empty, so slot 1 starts C at lead(20).
INSTANTIATE_TEST_SUITE_P(
    Jam, SongStarts,
    ::testing::Values(SongStartCase{"the_current_slot_when_used", {2, -1, 1}, 2, true, 2, lead(10)},
                      SongStartCase{
                          "an_empty_current_slot_gives_the_next_used", {-1, -1, 1, 0}, 0, true, 2, lead(10)},
                      SongStartCase{"past_the_last_used_slot_it_wraps", {1, -1, -1}, 5, true, 0, lead(10)},
                      SongStartCase{"a_current_slot_outside_the_song_counts_as_0", {-1, 2}, 99, true, 1, lead(20)},
                      SongStartCase{"no_used_slot_no_start", {-1, -1}, 0, false, 0, 0}),
    RowName());

// As the song and every later pass: the first pass is no shorter.
TEST(RiffStarts, BeginWhereStep0DoesWithItsPitch)
{
    // Step 0 lies on beat 7 with pitch 1.5, so the start is lead(7) at 1.5; a null riff gives no
    // start.
    FakeRiff riff({7, 8}, {1.5f, 1.0f});
    const std::optional<jamplay::StepStart> start = jamplay::riffStart(&riff, evenGrid());
    ASSERT_TRUE(start);
    EXPECT_EQ(start->position, lead(7));
    EXPECT_EQ(start->stepFactor, 1.5f);
    EXPECT_FALSE(jamplay::riffStart(nullptr, evenGrid()));
}

// --- The stepper's state ----------------------------------------------------------

struct ActiveRiffCase
{
    const char* name;
    int value;
    int active;
};

void PrintTo(const ActiveRiffCase& c, std::ostream* os)
{
    *os << c.name;
}

class ActiveRiffs : public ::testing::TestWithParam<ActiveRiffCase>
{
};

// Setting 3 first shows that an out-of-range value resets to 0 rather than being ignored, which
// would leave 3.
TEST_P(ActiveRiffs, OutsideTheSixRiffsMeanRiffA)
{
    JamStepper stepper;
    stepper.setActiveRiff(3);
    stepper.setActiveRiff(GetParam().value);
    EXPECT_EQ(stepper.activeRiff(), GetParam().active);
}

INSTANTIATE_TEST_SUITE_P(Jam, ActiveRiffs,
                         ::testing::Values(ActiveRiffCase{"riff_f", 5, 5}, ActiveRiffCase{"riff_a", 0, 0},
                                           ActiveRiffCase{"minus_one", -1, 0}, ActiveRiffCase{"six", 6, 0},
                                           ActiveRiffCase{"large", 1000, 0}),
                         RowName());

// addRiff refuses null and anything past riffCount, and riffs() returns the accepted pointers in
// the order they were added.
TEST(JamStepperSetUp, TakesSixRiffsInOrderAndNoMore)
{
    RiffSet riffs;
    FakeRiff seventh;
    JamStepper stepper;
    EXPECT_FALSE(stepper.addRiff(nullptr));
    for (int r = 0; r < jamplay::riffCount; ++r)
        EXPECT_TRUE(stepper.addRiff(&riffs.riff[r]));
    EXPECT_FALSE(stepper.addRiff(&seventh));
    EXPECT_EQ(stepper.riffs(), riffs.pointers());
}

// Starting from slot 0 plays C, riff 2. The three steps move to C's steps 1 and 2, and then past
// beat 22 into slot 2's A at step 0, so the active riff follows to 0.
TEST(JamStepperState, TheSongCarriesTheActiveRiffAlong)
{
    SongRiffs riffs;
    FakeSong song({2, -1, 0});
    JamStepper stepper;
    for (int r = 0; r < jamplay::riffCount; ++r)
        stepper.addRiff(&riffs.riff[r]);
    stepper.setSong(&song);

    ASSERT_TRUE(stepper.startSong(evenGrid(), 0));
    EXPECT_EQ(stepper.activeRiff(), 2);
    stepper.stepSong(evenGrid(), lead(21) + 1);
    stepper.stepSong(evenGrid(), lead(22) + 1);
    stepper.stepSong(evenGrid(), lead(23) + 1);
    EXPECT_EQ(stepper.songSlot(), 2);
    EXPECT_EQ(stepper.riffStep(), 0);
    EXPECT_EQ(stepper.activeRiff(), 0) << "riff playback afterwards uses the riff that played last";

    // A stopped song leaves slot and riff where they were.
    song.setSlot(0, -1);
    song.setSlot(2, -1);
    EXPECT_EQ(stepper.stepSong(evenGrid(), 0).kind, Kind::Stop);
    EXPECT_EQ(stepper.songSlot(), 2);
}

TEST(JamStepperNotices, ArriveInOrderOnceHeardAndALostRunEndsWithTheLatestState)
{
    JamStepper stepper;
    std::vector<int> steps;
    auto collect = [&steps](const StepNotice& n) { steps.push_back(n.step); };
    // Passed as the heard frame so that every queued notice counts as heard.
    constexpr std::int64_t everything = std::numeric_limits<std::int64_t>::max();

    // Heard at these frames of the stream.
    const std::int64_t heardAt[3] = {0, 3000, 9000};
    for (int i = 0; i < 3; ++i) {
        StepNotice n;
        n.frame = heardAt[i];
        n.stepShown = true;
        n.step = i;
        stepper.publish(n);
    }
    // drain passes on only the notices whose frame is at or before the given one, in publish
    // order, and returns how many it passed: 2999 releases only the notice at 0.
    EXPECT_EQ(stepper.drain(collect, 2999), 1);
    EXPECT_EQ(stepper.drain(collect, 3000), 1);
    EXPECT_EQ(stepper.drain(collect, 8999), 0) << "not heard yet";
    EXPECT_EQ(stepper.drain(collect, 9000), 1);
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));

    // More than the ring holds while the GUI thread is busy: the first
    // 64 arrive, then one notice of where playback is now.
    steps.clear();
    // Starting the riff and stepping to step 1 gives the stepper a current state, which the
    // summary notice after an overflow reports.
    FakeRiff riff({4, 5, 6});
    stepper.addRiff(&riff);
    ASSERT_TRUE(stepper.startRiff(evenGrid()));
    stepper.stepRiff(evenGrid(), lead(5) + 1);
    for (int i = 0; i < 100; ++i) {
        StepNotice n;
        n.stepShown = true;
        n.step = i;
        n.pitchShown = true;
        n.semitones = float(i);
        stepper.publish(n);
    }
    std::vector<StepNotice> all;
    // 100 published notices give 65: the first 64 as published, then one notice with the step now
    // playing (1) and the last pitch published (99).
    EXPECT_EQ(stepper.drain([&all](const StepNotice& n) { all.push_back(n); }, everything), 65);
    ASSERT_EQ(all.size(), 65u);
    EXPECT_EQ(all[63].step, 63);
    EXPECT_EQ(all[64].step, 1) << "the step playing now";
    EXPECT_EQ(all[64].semitones, 99.0f) << "the last pitch shown";
    // The queue is empty afterwards; the 36 notices beyond 64 do not come later.
    EXPECT_EQ(stepper.drain(collect, everything), 0);

    // Dropped, heard or not.
    StepNotice waiting;
    // A notice at frame 100 is not yet heard at frame 0, and discardNotices drops it together with
    // the default notice.
    waiting.frame = 100;
    stepper.publish(waiting);
    EXPECT_EQ(stepper.drain(collect, 0), 0);
    stepper.publish(StepNotice{});
    stepper.discardNotices();
    EXPECT_EQ(stepper.drain(collect, everything), 0);
}
