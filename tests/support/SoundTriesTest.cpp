// The sound tests' retry rule: a failed check is tried again only when a
// stall of the machine falls on what it measured (a logged underrun, or a
// watched stall of the whole process, at that place in the capture). A
// stall elsewhere excuses nothing, a case the machine stalled on every try
// fails, and a measure within its bound is no evidence of anything.
#include "SoundTries.h"
#include "RowName.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <ostream>

namespace {

using sound_tries::Evidence;

// Frames per second of the capture; each span below scales with it, so a gap keeps its place and
// its 50 ms at any rate.
constexpr double rateHz = SoundServer::kRateHz;

// A gap a second into the capture, 50 ms long.
capture::Span gapAtOneSecond()
{
    return capture::Span{std::int64_t(rateHz), std::int64_t(rateHz * 1.05)};
}

// Two seconds in: in the rows, a gap that no stall at 1 s can explain.
capture::Span gapAtTwoSeconds()
{
    return capture::Span{std::int64_t(2 * rateHz), std::int64_t(rateHz * 2.05)};
}

// Three seconds in: a gap far from any stall placed near one second.
capture::Span gapAtThreeSeconds()
{
    return capture::Span{std::int64_t(3 * rateHz), std::int64_t(rateHz * 3.05)};
}

// One row of a judgement table. machines is what the row expects in Stall::shown: true when the
// machine is to blame, false when the player is, or when nothing is shown.
struct GapCase
{
    const char* name;
    Evidence evidence;
    bool machines;
};

// Printing only the name keeps gtest's messages to the row's name instead of a dump of the
// Evidence.
std::ostream& operator<<(std::ostream& os, const GapCase& c)
{
    return os << c.name;
}

// The capture began 20 ms after the server's clock; what else each row has.
Evidence evidence(std::vector<capture::Span> gaps, std::vector<ServerLog::Underrun> underruns,
                  std::vector<Evidence::Empty> empties, std::int64_t layerUnderruns = 0,
                  std::int64_t lowest = 2048)
{
    Evidence e;
    e.gaps = std::move(gaps);
    e.log.underruns = std::move(underruns);
    e.log.captureStartS = 0.02;
    e.empties = std::move(empties);
    e.layerUnderruns = layerUnderruns;
    // A push that found the queue empty means it held nothing at its least, so any row with
    // empties gets 0; otherwise lowest stands, by default 2048 frames, a queue that never ran low.
    e.lowestQueuedFrames = e.empties.empty() ? lowest : 0;
    return e;
}

// The same, with the CPUs the case runs on held up for ms ending at endS on the
// server's clock.
Evidence stalled(Evidence e, double endS, double stallMs)
{
    // The stall covers endS - stallMs / 1000 to endS; for example, 1.0 and 60 give 0.94 to 1.0 s
    // on the server's clock.
    e.stalls.push_back({endS, stallMs});
    return e;
}

// The same, with the output layer finding its card ran dry at atS.
Evidence cardDry(Evidence e, double atS)
{
    // Only the time is noted, as Evidence::cardDryS holds it; judgeGaps and the other judgements
    // place it by the kLoggedSlackS and kDryLagS windows.
    e.cardDryS.push_back(atS);
    return e;
}

class GapJudgement : public ::testing::TestWithParam<GapCase>
{
};

TEST_P(GapJudgement, BlamesTheMachineOnlyWhereItsStallFell)
{
    const GapCase& c = GetParam();
    // Shown or not, every judgement must say why, so a failed try or a retry always has a reason.
    const sound_tries::Stall stall = sound_tries::judgeGaps(c.evidence);
    EXPECT_EQ(stall.shown, c.machines) << stall.why;
    EXPECT_FALSE(stall.why.empty());
}

// The gap at one second lies at 1.02 s on the server's clock.
INSTANTIATE_TEST_SUITE_P(
    Evidence, GapJudgement,
    ::testing::Values(
        // The player's: its queue ran dry while nothing held the process
        // or the device up.
        GapCase{"queue_empty_without_a_stall", evidence({gapAtOneSecond()}, {}, {{0.0, false}}), false},
        GapCase{"queue_empty_after_a_short_stall", evidence({gapAtOneSecond()}, {}, {{4.0, false}}), false},
        GapCase{"queue_empty_without_a_stall_beside_a_logged_underrun",
                evidence({gapAtOneSecond()}, {{1.05, 1.1, true}}, {{0.0, false}}), false},
        GapCase{"gap_on_nothing_logged_with_the_queue_full", evidence({gapAtOneSecond()}, {}, {}), false},
        GapCase{"gap_as_a_closed_stream_ran_dry", evidence({gapAtOneSecond()}, {{1.05, 1.1, false}}, {}), false},
        GapCase{"gap_long_after_the_underrun", evidence({gapAtOneSecond()}, {{0.2, 0.25, true}}, {}), false},
        GapCase{"no_gap_and_no_underrun", evidence({}, {}, {}), false},
        GapCase{"no_gap_and_the_device_ran_dry", evidence({}, {}, {}, 3), false},
        // The layer's count says neither when nor where.
        GapCase{"gap_on_nothing_logged_as_the_device_ran_dry", evidence({gapAtOneSecond()}, {}, {}, 1), false},
        GapCase{"gap_seconds_before_a_stall_of_the_process",
                stalled(evidence({gapAtOneSecond()}, {}, {}), 3.5, 200.0), false},
        GapCase{"gap_seconds_before_the_card_ran_dry", cardDry(evidence({gapAtOneSecond()}, {}, {}), 3.0), false},
        GapCase{"gap_ending_80_ms_before_a_stall_of_the_process",
                stalled(evidence({gapAtOneSecond()}, {}, {}), 1.25, 100.0), false},
        GapCase{"gap_seconds_after_a_stall_of_the_process",
                stalled(evidence({gapAtThreeSeconds()}, {}, {}), 1.0, 200.0), false},
        GapCase{"one_gap_placed_and_one_not",
                evidence({gapAtOneSecond(), gapAtTwoSeconds()}, {{1.05, 1.1, true}}, {}), false},
        GapCase{"gap_beside_a_queue_empty_after_a_stall_elsewhere",
                stalled(evidence({gapAtThreeSeconds()}, {}, {{60.0, false, 1.0}}), 0.99, 60.0), false},
        // The machine's.
        GapCase{"gap_on_a_logged_underrun", evidence({gapAtOneSecond()}, {{1.05, 1.1, true}}, {}), true},
        GapCase{"gap_on_the_card_running_dry", cardDry(evidence({gapAtOneSecond()}, {}, {}), 1.05), true},
        GapCase{"gap_on_a_stall_of_the_process", stalled(evidence({gapAtOneSecond()}, {}, {}), 1.0, 60.0), true},
        GapCase{"gap_ending_20_ms_before_a_stall_of_the_process_as_placed",
                stalled(evidence({gapAtOneSecond()}, {}, {}), 1.19, 100.0), true},
        GapCase{"queue_empty_right_after_the_process_stalled_onto_the_gap",
                stalled(evidence({gapAtOneSecond()}, {}, {{60.0, false, 0.95}}), 0.9, 60.0), true},
        GapCase{"queue_empty_as_the_device_recovered",
                evidence({gapAtOneSecond()}, {{1.05, 1.1, true}}, {{0.0, true}}), true},
        GapCase{"each_gap_on_a_stall_of_its_own",
                stalled(evidence({gapAtOneSecond(), gapAtThreeSeconds()}, {{1.05, 1.1, true}}, {}), 3.0, 30.0),
                true}),
    RowName());

// The same, with the output layer's count seen to go up at each of seenS.
Evidence counted(Evidence e, std::vector<double> seenS)
{
    // Each sighting is one counted underrun; the row counted_but_never_seen sets a count with no
    // sighting, which must not excuse it.
    e.layerUnderruns = std::int64_t(seenS.size());
    e.underrunsS = std::move(seenS);
    return e;
}

class UnderrunJudgement : public ::testing::TestWithParam<GapCase>
{
};

TEST_P(UnderrunJudgement, EachUnderrunCountedNeedsAStallWhereItWasSeen)
{
    const GapCase& c = GetParam();
    const sound_tries::Stall stall = sound_tries::judgeUnderruns(c.evidence);
    EXPECT_EQ(stall.shown, c.machines) << stall.why;
    EXPECT_FALSE(stall.why.empty());
}

// Each counted underrun must lie on a stall where it was seen. In after_a_stall_of_the_process the
// stall runs 0.94 to 1.0 s and the count is seen at 1.02, within kUnderrunSeenS; in seconds_after
// it is seen at 3.0, too late. In one_placed_of_two the sighting at 3.0 has no stall, so the whole
// count is the player's.
INSTANTIATE_TEST_SUITE_P(
    Evidence, UnderrunJudgement,
    ::testing::Values(
        GapCase{"none_counted", evidence({}, {{1.05, 1.1, true}}, {}), false},
        GapCase{"on_nothing", counted(evidence({}, {}, {}), {1.1}), false},
        GapCase{"counted_but_never_seen", evidence({}, {{1.05, 1.1, true}}, {}, 1), false},
        GapCase{"the_queue_ran_empty_with_no_stall",
                counted(evidence({}, {{1.05, 1.1, true}}, {{0.0, false}}), {1.1}), false},
        GapCase{"one_placed_of_two", counted(evidence({}, {{1.05, 1.1, true}}, {}), {1.1, 3.0}), false},
        GapCase{"seconds_after_a_stall_of_the_process", counted(stalled(evidence({}, {}, {}), 1.0, 200.0), {3.0}),
                false},
        GapCase{"as_a_closed_stream_ran_dry", counted(evidence({}, {{1.05, 1.1, false}}, {}), {1.1}), false},
        GapCase{"on_a_logged_underrun", counted(evidence({}, {{1.05, 1.1, true}}, {}), {1.1}), true},
        GapCase{"on_the_card_running_dry", counted(cardDry(evidence({}, {}, {}), 1.1), {1.05}), true},
        GapCase{"after_a_stall_of_the_process", counted(stalled(evidence({}, {}, {}), 1.0, 60.0), {1.02}), true},
        GapCase{"the_card_ran_dry_and_its_recovery_emptied_the_queue",
                counted(cardDry(evidence({}, {}, {{0.0, true}}), 1.0), {1.0, 1.01}), true},
        GapCase{"each_on_a_stall_of_its_own",
                counted(stalled(evidence({}, {{1.05, 1.1, true}}, {}), 3.0, 30.0), {1.1, 3.01}), true}),
    RowName());

// A silence 30 ms over its bound, heard from 1.0 to 1.2 s.
TEST(LateJudgement, OnlyAnExceededBoundWithAStallOnItIsTheMachines)
{
    const Evidence quiet = evidence({}, {}, {});
    // A 60 ms stall from 1.04 to 1.1 s, inside the 1.0 to 1.2 s window and longer than the 30 ms
    // overshoot.
    const Evidence stalledThere = stalled(quiet, 1.1, 60.0);
    EXPECT_FALSE(sound_tries::judgeLate(-40.0, stalledThere, 1.0, 1.2, "silence").shown)
        << "a silence within its bound is no stall";
    // An overshoot of exactly zero is still within the bound, so even a stall on it shows nothing.
    EXPECT_FALSE(sound_tries::judgeLate(0.0, stalledThere, 1.0, 1.2, "silence").shown);
    EXPECT_TRUE(sound_tries::judgeLate(30.0, stalledThere, 1.0, 1.2, "silence").shown);
    EXPECT_FALSE(sound_tries::judgeLate(30.0, quiet, 1.0, 1.2, "silence").shown);
    // This stall runs 4.4 to 5.0 s, wholly outside the window, so its length does not matter.
    EXPECT_FALSE(sound_tries::judgeLate(30.0, stalled(quiet, 5.0, 600.0), 1.0, 1.2, "silence").shown)
        << "a stall seconds later";
    EXPECT_FALSE(sound_tries::judgeLate(30.0, stalled(quiet, 1.1, 20.0), 1.0, 1.2, "silence").shown)
        << "a stall shorter than the overshoot";
    // A logged underrun starting at 1.15 s, inside the window, is enough without any watched
    // stall.
    EXPECT_TRUE(sound_tries::judgeLate(30.0, evidence({}, {{1.15, 1.2, true}}, {}), 1.0, 1.2, "silence").shown);
}

TEST(CutJudgement, OnlyWhereAStallFell)
{
    const Evidence quiet = evidence({}, {}, {});
    EXPECT_FALSE(sound_tries::judgeCut(quiet, 1.0, 1.1, "a cut").shown);
    // The stall runs 1.02 to 1.05 s, inside the cut's 1.0 to 1.1 s.
    EXPECT_TRUE(sound_tries::judgeCut(stalled(quiet, 1.05, 30.0), 1.0, 1.1, "a cut").shown);
    // Found dry 0.1 s after the cut ends, within kDryLagS: the card is found dry only at the next
    // push after it recovers.
    EXPECT_TRUE(sound_tries::judgeCut(cardDry(quiet, 1.2), 1.0, 1.1, "a cut").shown);
    EXPECT_FALSE(sound_tries::judgeCut(stalled(quiet, 3.0, 300.0), 1.0, 1.1, "a cut").shown) << "seconds later";
    // An underrun logged with its last field false, which these rows treat as a stream that
    // closed, explains nothing.
    EXPECT_FALSE(sound_tries::judgeCut(evidence({}, {{1.05, 1.1, false}}, {}), 1.0, 1.1, "a cut").shown)
        << "the stream's own end";
}

// 4410 frames: what the device held.
TEST(SkipJudgement, OnlyWhatTheCardHeldRightAfterTheMachinesGap)
{
    const Evidence onUnderrun = evidence({gapAtOneSecond()}, {{1.05, 1.1, true}}, {});
    // The first frame after the gap, where a skip from ALSA's recovery must show.
    const std::int64_t after = gapAtOneSecond().last + 1;
    // The sound jumps from 1000 to 3000, 2000 frames forward, within the 4410 the device held.
    EXPECT_TRUE(sound_tries::judgeSkips(onUnderrun, {{after, 1000.0, 3000.0}}, 4410.0).shown);
    // 8000 frames forward is more than the device could have dropped.
    EXPECT_FALSE(sound_tries::judgeSkips(onUnderrun, {{after, 1000.0, 9000.0}}, 4410.0).shown) << "too far";
    // Recovery only drops frames, so a step back is never the machine's.
    EXPECT_FALSE(sound_tries::judgeSkips(onUnderrun, {{after, 3000.0, 1000.0}}, 4410.0).shown) << "backwards";
    // 500 frames after the gap the jump is no longer right after it.
    EXPECT_FALSE(sound_tries::judgeSkips(onUnderrun, {{after + 500, 1000.0, 3000.0}}, 4410.0).shown)
        << "not at the gap";
    // With no underrun logged the gap is the player's, and so is the skip after it.
    EXPECT_FALSE(
        sound_tries::judgeSkips(evidence({gapAtOneSecond()}, {}, {}), {{after, 1000.0, 3000.0}}, 4410.0).shown)
        << "after the player's gap";
}

// A try whose stall-prone check failed: tried again only when the stall
// fell on it, and then until one passes.
TEST(RunTries, RetriesOnlyWhereTheMachineShowedItStalled)
{
    // A gap on a logged underrun: judgeGaps shows a stall, so a stall-prone failure here is the
    // machine's.
    const Evidence machines = evidence({gapAtOneSecond()}, {{1.05, 1.1, true}}, {});
    int tries = 0;
    // The gap rests only on an empty queue with no stall before it, so it is the player's;
    // runTries must report it on the first try with that wording.
    EXPECT_NONFATAL_FAILURE(sound_tries::runTries([&tries](sound_tries::Try& t) {
                                ++tries;
                                const sound_tries::Stall stall =
                                    sound_tries::judgeGaps(evidence({gapAtOneSecond()}, {}, {{0.0, false}}));
                                t.stallProne(stall, [] { ADD_FAILURE() << "a gap in the sound"; });
                            }),
                            "player's kind, not retried");
    EXPECT_EQ(tries, 1) << "the player's gap was tried again";

    tries = 0;
    sound_tries::runTries([&](sound_tries::Try& t) {
        ++tries;
        // Fails on the first two tries under a shown stall, then passes, so runTries stops at the
        // third.
        t.stallProne(sound_tries::judgeGaps(machines), [&tries] { EXPECT_GE(tries, 3) << "a gap in the sound"; });
    });
    EXPECT_EQ(tries, 3) << "the machine's gaps, tried until one try passed";

    tries = 0;
    // Every try fails under a shown stall, so runTries uses up kMostTries; quick tries never reach
    // kMostSeconds. Then it fails, saying the case was never judged.
    EXPECT_NONFATAL_FAILURE(sound_tries::runTries([&](sound_tries::Try& t) {
                                ++tries;
                                t.stallProne(sound_tries::judgeGaps(machines),
                                             [] { ADD_FAILURE() << "a gap in the sound"; });
                            }),
                            "never judged");
    EXPECT_EQ(tries, sound_tries::kMostTries) << "the machine's gaps on every try";

    tries = 0;
    // A failure outside any stallProne block is one no stall can excuse.
    EXPECT_NONFATAL_FAILURE(sound_tries::runTries([&tries](sound_tries::Try&) {
                                ++tries;
                                ADD_FAILURE() << "a wrong frame";
                            }),
                            "a check no stall of the machine can fail");
    EXPECT_EQ(tries, 1) << "a check no stall explains was tried again";

    // A stall shown for one measure excuses no other check of the try.
    tries = 0;
    // The stall-prone block holds no failure, and the failure after it lies outside the block's
    // range of results, so the shown stall does not cover it.
    EXPECT_NONFATAL_FAILURE(sound_tries::runTries([&](sound_tries::Try& t) {
                                ++tries;
                                t.stallProne(sound_tries::judgeGaps(machines), [] {});
                                ADD_FAILURE() << "a wrong frame";
                            }),
                            "a check no stall of the machine can fail");
    EXPECT_EQ(tries, 1) << "a stall elsewhere in the try excused a wrong frame";

    tries = 0;
    EXPECT_NONFATAL_FAILURE(
        sound_tries::runTries([&](sound_tries::Try& t) {
            ++tries;
            t.stallProne(sound_tries::judgeGaps(machines), [] {});
            // Within its bound judgeLate shows nothing, so the failure inside this block is not
            // excused even though another block of the try showed a stall.
            t.stallProne(sound_tries::judgeLate(-20.0, machines, 0.9, 1.2, "the change's silence was long"),
                         [] { ADD_FAILURE() << "a silence too long"; });
        }),
        "within its bound");
    EXPECT_EQ(tries, 1) << "a measure within its bound excused a failure";
}

} // namespace
