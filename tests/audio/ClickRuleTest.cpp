// One rule decides which beat clicks, in playback and in the export alike:
// over a silent grid, the export of a selection clicks every beat of it,
// its first included, where the selection played from its start clicks
// them, whatever clicked before (nothing since opening, the loop played
// and stopped on its first beat) and for a selection from the first beat.
#include "BurstGrid.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

using namespace player_test;
using namespace burst_grid;

namespace {

enum class Before {
    Opening,              // nothing played since the recording opened
    LoopPlayedAndStopped, // the loop played and stopped on its first beat
};

struct ClickCase
{
    const char* name;
    LoopCase loop; // three beats
    int firstBeat; // of the selection
    Before before;
};

std::ostream& operator<<(std::ostream& os, const ClickCase& c)
{
    return os << c.name;
}

class SelectionClicks : public ::testing::TestWithParam<ClickCase>
{
};

TEST_P(SelectionClicks, AreThePlayedOnesFirstBeatIncluded)
{
    const ClickCase& c = GetParam();
    LoopRig t(c.loop, silentGrid(c.loop));
    t.start = firstBeatAt(c.loop.rateHz) + c.firstBeat * c.loop.spacing;
    t.end = t.start + c.loop.beats * c.loop.spacing;
    t.rig.setSelection(t.start, t.end);
    t.click();
    if (c.before == Before::LoopPlayedAndStopped) {
        t.loop(c.loop.spacing / 2);
        t.rig.player->stop();
    }
    const double outputBeat = c.loop.spacing * t.stretch();
    const double tolerance = 0.001 * c.loop.rateHz;

    const std::vector<int> exported = heard::clickStarts(t.exportSelection(), c.loop.rateHz);
    ASSERT_FALSE(exported.empty()) << "no click exported";
    EXPECT_LE(exported[0], tolerance) << "the first beat's click";
    EXPECT_EQ(exported.size(), size_t(c.loop.beats)) << "one click per beat";
    for (size_t k = 1; k < exported.size(); ++k)
        EXPECT_NEAR(exported[k] - exported[0], k * outputBeat, tolerance) << "click " << k;

    // Played from the selection's start, its first pass clicks the same.
    t.rig.player->loop(false);
    t.rig.player->play();
    const std::vector<int> played = heard::clickStarts(t.take(int(c.loop.beats * outputBeat)), c.loop.rateHz);
    ASSERT_GE(played.size(), size_t(c.loop.beats));
    for (int k = 0; k < c.loop.beats; ++k)
        EXPECT_NEAR(played[size_t(k)], exported[std::min(size_t(k), exported.size() - 1)], tolerance)
            << "beat " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Exports, SelectionClicks,
    ::testing::Values(
        ClickCase{"after_opening", {"", 44100, 11025, 3, 1.0f, 0, 1}, loopFirstBeat, Before::Opening},
        ClickCase{"after_the_loop_played_and_stopped",
                  {"", 44100, 11025, 3, 1.0f, 0, 1},
                  loopFirstBeat,
                  Before::LoopPlayedAndStopped},
        ClickCase{"after_the_loop_played_and_stopped_tempo_0_8",
                  {"", 44100, 11025, 3, 0.8f, 0, 1},
                  loopFirstBeat,
                  Before::LoopPlayedAndStopped},
        ClickCase{"from_the_first_beat_after_opening", {"", 44100, 11025, 3, 1.0f, 0, 1}, 0, Before::Opening},
        ClickCase{
            "from_the_first_beat_after_opening_at_96_khz", {"", 96000, 24000, 3, 1.0f, 0, 1}, 0, Before::Opening}),
    RowName());

} // namespace
