// The sound tests' retry rule: a failed try is tried again only when the
// machine, not the player, is shown to have stalled the sound. A gap with
// the player's queue run empty and no stall of the process or the device
// is the player's, and fails its first try.
#include "SoundTries.h"
#include "RowName.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <ostream>

namespace {

using sound_tries::Evidence;

constexpr double rateHz = SoundServer::kRateHz;

// A gap a second into the capture, 50 ms long.
capture::Span gapAtOneSecond()
{
    return capture::Span{std::int64_t(rateHz), std::int64_t(rateHz * 1.05)};
}

capture::Span gapAtTwoSeconds()
{
    return capture::Span{std::int64_t(2 * rateHz), std::int64_t(rateHz * 2.05)};
}

capture::Span gapAtThreeSeconds()
{
    return capture::Span{std::int64_t(3 * rateHz), std::int64_t(rateHz * 3.05)};
}

struct GapCase
{
    const char* name;
    Evidence evidence;
    bool machines;
};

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
    e.lowestQueuedFrames = e.empties.empty() ? lowest : 0;
    return e;
}

// The same, with the whole process held up for stallMs during the try.
Evidence stalled(Evidence e, double stallMs)
{
    e.longestStallMs = stallMs;
    return e;
}

class GapJudgement : public ::testing::TestWithParam<GapCase>
{
};

TEST_P(GapJudgement, BlamesTheMachineOnlyWithItsEvidence)
{
    const GapCase& c = GetParam();
    const sound_tries::Stall stall = sound_tries::judgeGaps(c.evidence);
    EXPECT_EQ(stall.shown, c.machines) << stall.why;
    EXPECT_FALSE(stall.why.empty());
}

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
        GapCase{"gap_on_nothing_logged_longer_than_a_stall_of_the_process",
                stalled(evidence({gapAtOneSecond()}, {}, {}), 20.0), false},
        GapCase{"gap_long_after_the_underrun", evidence({gapAtOneSecond()}, {{0.2, 0.25, true}}, {}), false},
        GapCase{"no_gap_and_no_underrun", evidence({}, {}, {}), false},
        GapCase{"more_unlogged_gaps_than_the_device_ran_dry",
                evidence({gapAtOneSecond(), gapAtTwoSeconds()}, {}, {}, 1), false},
        GapCase{"gap_on_nothing_logged_as_the_device_ran_dry_with_the_queue_empty",
                evidence({gapAtOneSecond()}, {}, {{0.0, false}}, 1), false},
        GapCase{"more_unlogged_gaps_than_the_queue_ran_empty_as_the_device_recovered",
                evidence({gapAtOneSecond(), gapAtTwoSeconds(), gapAtThreeSeconds()}, {{1.05, 1.1, true}},
                         {{0.0, true}}),
                false},
        // The machine's.
        GapCase{"gap_on_a_logged_underrun", evidence({gapAtOneSecond()}, {{1.05, 1.1, true}}, {}), true},
        GapCase{"queue_empty_right_after_the_process_stalled", evidence({gapAtOneSecond()}, {}, {{60.0, false}}),
                true},
        GapCase{"queue_empty_as_the_device_recovered",
                evidence({gapAtOneSecond()}, {{1.05, 1.1, true}}, {{0.0, true}}), true},
        GapCase{"gap_on_nothing_logged_after_the_queue_ran_empty_as_the_device_recovered",
                evidence({gapAtOneSecond(), gapAtTwoSeconds()}, {{1.05, 1.1, true}}, {{0.0, true}}), true},
        GapCase{"no_gap_and_the_device_ran_dry", evidence({}, {}, {}, 3), true},
        GapCase{"gap_on_nothing_logged_as_the_device_ran_dry", evidence({gapAtOneSecond()}, {}, {}, 1), true},
        GapCase{"gap_on_nothing_logged_as_long_as_a_stall_of_the_process",
                stalled(evidence({gapAtOneSecond()}, {}, {}), 60.0), true}),
    RowName());

// A try whose stall-prone check failed: tried again only when the stall
// is shown, and then until one passes.
TEST(RunTries, RetriesOnlyWhatTheMachineShowedItStalled)
{
    int tries = 0;
    EXPECT_NONFATAL_FAILURE(sound_tries::runTries([&tries](sound_tries::Try& t) {
                                ++tries;
                                const sound_tries::Stall stall =
                                    sound_tries::judgeGaps(evidence({gapAtOneSecond()}, {}, {{0.0, false}}));
                                t.stallProne(stall, [] { ADD_FAILURE() << "a gap in the sound"; });
                            }),
                            "player's kind, not retried");
    EXPECT_EQ(tries, 1) << "the player's gap was tried again";

    tries = 0;
    sound_tries::runTries([&tries](sound_tries::Try& t) {
        ++tries;
        const sound_tries::Stall stall =
            sound_tries::judgeGaps(evidence({gapAtOneSecond()}, {{1.05, 1.1, true}}, {}));
        t.stallProne(stall, [&tries] { EXPECT_GE(tries, 3) << "a gap in the sound"; });
    });
    EXPECT_EQ(tries, 3) << "the machine's gaps, tried until one try passed";

    tries = 0;
    ::testing::TestPartResultArray outcome;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &outcome);
        sound_tries::runTries([&tries](sound_tries::Try& t) {
            ++tries;
            const sound_tries::Stall stall =
                sound_tries::judgeGaps(evidence({gapAtOneSecond()}, {{1.05, 1.1, true}}, {}));
            t.stallProne(stall, [] { ADD_FAILURE() << "a gap in the sound"; });
        });
    }
    EXPECT_EQ(tries, sound_tries::kMostTries) << "the machine's gaps on every try";
    ASSERT_EQ(outcome.size(), 1);
    EXPECT_TRUE(outcome.GetTestPartResult(0).skipped()) << "a machine that stalls every try judged the player";

    tries = 0;
    EXPECT_NONFATAL_FAILURE(sound_tries::runTries([&tries](sound_tries::Try&) {
                                ++tries;
                                ADD_FAILURE() << "a wrong frame";
                            }),
                            "a check no stall of the machine can fail");
    EXPECT_EQ(tries, 1) << "a check no stall explains was tried again";

    // Any check judged in a try whose evidence shows a stall is tried again.
    tries = 0;
    sound_tries::runTries([&tries](sound_tries::Try& t) {
        ++tries;
        t.stallProne(sound_tries::judgeGaps(evidence({gapAtOneSecond()}, {{1.05, 1.1, true}}, {})), [] {});
        EXPECT_GE(tries, 2) << "a wrong frame";
    });
    EXPECT_EQ(tries, 2) << "a check failed in a stalled try, not tried again";
}

} // namespace
