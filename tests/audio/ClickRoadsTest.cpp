// Every road that starts a beat clicks as the metronome does: the beat a
// start lands on at once, every beat after it once, none twice, for the
// transport, a riff and the song alike and from any state the player was
// left in (stopped anywhere in a later pass, just after a click, paused,
// still playing), also a start elsewhere from the Play key after a pause.
// A jump while playing, a resume, a loop's wrap, a riff's step jump and
// wrap and the song's slot changes keep the same beat.
// Over a silent grid through the player on the silent device: what is
// pushed from the road on holds the clicks only.
#include "BeatLead.h"
#include "HeardSignals.h"
#include "JamFakes.h"
#include "MetronomeClick.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace player_test;
using namespace jamplay_test;

namespace {

constexpr int rateHz = 44100;
constexpr int spacing = 11025; // frames per beat
constexpr int firstBeatFrame = rateHz / 2;
constexpr int beatCount = 24;

// The looped selection, riff A and the song's first slot start here.
constexpr int startBeat = 8;
constexpr int selectionBeats = 3;
// Riff A steps from 9 to 13; the song's riff D follows it on directly,
// riff C lies further on: a step jump, a slot change without a jump and
// one with, and the wraps back to beat 8.
constexpr int riffA = 0;
constexpr int riffC = 2;
constexpr int riffD = 3;
const std::vector<int> riffABeats = {8, 9, 13};
const std::vector<int> riffCBeats = {18, 19};
const std::vector<int> riffDBeats = {14, 15};
// Riff E starts on the recording's first beat, the one taken as clicked
// last after a load.
constexpr int riffE = 4;
const std::vector<int> riffEBeats = {0, 1, 2};

// Beats the road is listened to for: more than a pass of the song.
constexpr int beatsHeard = 9;

constexpr float metronomeGain = 0.5f;

int beatFrame(int b)
{
    return base::heardFrame(float(firstBeatFrame + b * spacing));
}

enum class Played { Nothing, Loop, Riff, Song };
enum class Left {
    Opened,                 // nothing played since the recording opened
    StoppedAt,              // stopped at `at` of the second pass
    StoppedJustAfterAClick, // stopped 5 ms after the second pass's first click was heard
    PausedAt,               // paused at `at` of the second pass
    PausedJustAfterAClick,  // paused 5 ms after it
    Playing,                // still playing, 5 ms after it
};
enum class Road {
    Play,         // the Play button (from the selection's start)
    PlayRiff,     // Play Riff
    PlayRiffE,    // riff E picked, Play Riff
    PlaySong,     // the song's play button
    OverviewSeek, // playing, a click on the overview strip onto the selection's start
    Resume,       // paused, Play again
    CueThenKey,   // stopped or paused, a cue point a quarter beat before the selection's start, the Play key
};

struct RoadCase
{
    std::string name;
    Played played;
    Left left;
    double at; // a fraction of the second pass
    Road road;
};

std::ostream& operator<<(std::ostream& os, const RoadCase& c)
{
    return os << c.name;
}

// Beats one pass of what played lasts.
int passBeats(Played played)
{
    switch (played) {
    case Played::Nothing:
        return 0;
    case Played::Loop:
        return selectionBeats;
    case Played::Riff:
        return int(riffABeats.size());
    case Played::Song:
        return int(riffABeats.size() + riffDBeats.size() + riffCBeats.size());
    }
    return 0;
}

// A player on a silent grid with the metronome at half gain, the
// selection looped, riff A active and the song of slots A, D, C.
struct ClickRig
{
    ClickRig() : rig(silence(), rateHz)
    {
        rig.model.handOver(evenBeats(beatCount, float(firstBeatFrame), float(spacing)));
        for (int r = 0; r < jamplay::riffCount; ++r) {
            riffs.riff[r].setBeatCount(beatCount);
            rig.player->addRiff(&riffs.riff[r]);
        }
        setRiff(riffA, riffABeats);
        setRiff(riffC, riffCBeats);
        setRiff(riffD, riffDBeats);
        setRiff(riffE, riffEBeats);
        song.setSlot(0, riffA);
        song.setSlot(1, riffD);
        song.setSlot(2, riffC);
        rig.player->setSong(&song);
        rig.player->setRiff(riffA);
        rig.setSelection(beatFrame(startBeat), beatFrame(startBeat + selectionBeats));
        rig.player->loop(true);
        const auto& click = metronomeClick();
        rig.player->initBeep(click.data(), click.data(), int(click.size()));
        rig.player->setMetroVolume(int(metronomeGain * 100.0f));
    }

    static TestRecording silence()
    {
        const size_t frames = size_t(firstBeatFrame + (beatCount + 1) * spacing);
        return TestRecording{std::vector<float>(frames), std::vector<float>(frames)};
    }

    void setRiff(int r, const std::vector<int>& beats)
    {
        for (size_t s = 0; s < beats.size(); ++s)
            riffs.riff[r].setBeat(int(s), beats[s]);
        riffs.riff[r].setLoopLength(int(beats.size()) - 1);
    }

    void start(Played played)
    {
        switch (played) {
        case Played::Nothing:
            break;
        case Played::Loop:
            rig.player->play();
            break;
        case Played::Riff:
            rig.player->playRiff();
            break;
        case Played::Song:
            rig.player->playSong();
            break;
        }
    }

    // Plays until the device has played `frames` of the current stream.
    void playUntilHeard(std::int64_t frames)
    {
        for (int i = 0; i < 10000 && rig.player->isPlaying(); ++i) {
            const std::int64_t played =
                heard::pushedFrames(*rig.probe, rig.probe->lastStream) - rig.probe->queuedFramesNow();
            if (played >= frames)
                return;
            rig.turnAndTick(5.0);
        }
        ADD_FAILURE() << "playback ended before " << frames << " frames were heard";
    }

    // Leaves the player as the row says, after `played` started from the
    // recording's opening.
    void leave(const RoadCase& c)
    {
        start(c.played);
        const std::int64_t secondPass = std::int64_t(passBeats(c.played)) * spacing;
        const std::int64_t justAfterAClick = secondPass + rateHz * 5 / 1000;
        AudioPlayer& player = *rig.player;
        switch (c.left) {
        case Left::Opened:
            break;
        case Left::StoppedAt:
            playUntilHeard(secondPass + std::int64_t(c.at * double(secondPass)));
            player.stop();
            break;
        case Left::StoppedJustAfterAClick:
            playUntilHeard(justAfterAClick);
            player.stop();
            break;
        case Left::PausedAt:
        case Left::PausedJustAfterAClick:
            playUntilHeard(c.left == Left::PausedAt ? secondPass + std::int64_t(c.at * double(secondPass))
                                                    : justAfterAClick);
            // A Pause while a riff plays only leaves the riff; a second one pauses.
            if (c.played == Played::Riff)
                player.pause();
            player.pause();
            EXPECT_FALSE(player.isPlaying());
            break;
        case Left::Playing:
            playUntilHeard(justAfterAClick);
            break;
        }
    }

    // Takes the road; returns the output frame its first click is due at.
    int take(Road road)
    {
        AudioPlayer& player = *rig.player;
        const bool playing = player.isPlaying();
        // A jump while playing first fades out what sounds.
        const int fade = int(std::lround(3.0 * rateHz / 1000.0));
        switch (road) {
        case Road::Play:
            player.play();
            return playing ? fade : 0;
        case Road::PlayRiff:
            player.playRiff();
            return 0;
        case Road::PlayRiffE:
            player.setRiff(riffE);
            player.playRiff();
            return 0;
        case Road::PlaySong:
            player.playSong();
            return 0;
        case Road::OverviewSeek:
            player.setPlaybackPos(beatFrame(startBeat), rig.frames());
            return fade;
        case Road::Resume: {
            // On from the first frame not heard: the next beat not heard
            // before the pause (the selection's end wraps to its start).
            const int at = player.getCurrentPosition();
            int next = startBeat;
            while (beatFrame(next) < at)
                ++next;
            player.pause();
            return beatFrame(next) - at;
        }
        case Road::CueThenKey: {
            // A start elsewhere, not a resume: the beat after it clicks.
            const int cue = beatFrame(startBeat) - spacing / 4;
            player.loop(false);
            rig.setSelection(cue, cue);
            player.selectionSingleClick();
            player.playStop();
            return beatFrame(startBeat) - cue;
        }
        }
        return 0;
    }

    Rig rig;
    RiffSet riffs;
    FakeSong song;
};

class EveryRoadThatStartsABeat : public ::testing::TestWithParam<RoadCase>
{
};

TEST_P(EveryRoadThatStartsABeat, ClicksItOnceAndEveryBeatAfterItOnce)
{
    const RoadCase& c = GetParam();
    ClickRig t;
    t.leave(c);

    const size_t mark = t.rig.probe->pushes.size();
    const int first = t.take(c.road);
    ASSERT_TRUE(t.rig.player->isPlaying());
    const StreamHandle stream = t.rig.probe->lastStream;
    const int wanted = first + (beatsHeard - 1) * spacing + spacing / 2;
    std::vector<float> out;
    for (int i = 0; i < 2000 && int(out.size()) < wanted && t.rig.player->isPlaying(); ++i) {
        t.rig.turnAndTick(10.0);
        out.clear();
        for (size_t p = mark; p < t.rig.probe->pushes.size(); ++p) {
            const ProbeOutput::Push& push = t.rig.probe->pushes[p];
            if (push.stream != stream)
                continue;
            for (size_t f = 0; f < push.frames.size() / 2; ++f)
                out.push_back(push.frames[2 * f]);
        }
    }
    ASSERT_GE(int(out.size()), wanted) << "playback ended";
    out.resize(size_t(wanted));

    const std::vector<int> clicks = heard::clickStarts(out, rateHz);
    ASSERT_FALSE(clicks.empty()) << "no click";
    const int tolerance = rateHz / 1000;
    EXPECT_NEAR(clicks[0], first, tolerance) << "the first beat's click";
    EXPECT_EQ(clicks.size(), size_t(beatsHeard)) << "one click per beat";
    const auto loudest = [](auto from, auto to) {
        return std::fabs(
            *std::max_element(from, to, [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
    };
    const float single = loudest(metronomeClick().begin(), metronomeClick().end()) * metronomeGain;
    for (size_t k = 0; k < clicks.size(); ++k) {
        if (k > 0) {
            EXPECT_NEAR(clicks[k] - clicks[k - 1], spacing, tolerance) << "click " << k;
        }
        const auto from = out.begin() + clicks[k];
        const float peak = loudest(from, from + std::min(metronomeClickFrames, int(out.size()) - clicks[k]));
        EXPECT_NEAR(peak, single, 0.05f * single) << "click " << k << " sounds once";
    }
}

const char* playedName(Played played)
{
    switch (played) {
    case Played::Nothing:
        return "nothing";
    case Played::Loop:
        return "loop";
    case Played::Riff:
        return "riff";
    case Played::Song:
        return "song";
    }
    return "";
}

std::string leftName(Played played, Left left, int place, int places)
{
    const std::string what = playedName(played);
    switch (left) {
    case Left::Opened:
        return "after_opening";
    case Left::StoppedAt:
        return "after_the_" + what + "_stopped_at_" + std::to_string(place) + "_of_" + std::to_string(places)
            + "_of_its_second_pass";
    case Left::StoppedJustAfterAClick:
        return "after_the_" + what + "_stopped_just_after_a_click";
    case Left::PausedAt:
        return "after_the_" + what + "_paused_inside_a_beat";
    case Left::PausedJustAfterAClick:
        return "after_the_" + what + "_paused_just_after_a_click";
    case Left::Playing:
        return "while_the_" + what + "_plays";
    }
    return "";
}

std::vector<RoadCase> roadCases()
{
    // Stops spread over the second pass, each in the middle of its share.
    constexpr int places = 7;
    const struct
    {
        Road road;
        const char* name;
    } starts[] = {{Road::Play, "play"}, {Road::PlayRiff, "play_riff"}, {Road::PlaySong, "play_song"}};
    std::vector<RoadCase> rows;
    const auto add = [&rows](const char* road, Played played, Left left, double at, Road r, int place = 0) {
        rows.push_back({std::string(road) + "_" + leftName(played, left, place, places), played, left, at, r});
    };
    for (const auto& s : starts) {
        add(s.name, Played::Nothing, Left::Opened, 0.0, s.road);
        for (const Played played : {Played::Loop, Played::Riff, Played::Song}) {
            for (int p = 0; p < places; ++p)
                add(s.name, played, Left::StoppedAt, (p + 0.5) / places, s.road, p + 1);
            add(s.name, played, Left::StoppedJustAfterAClick, 0.0, s.road);
            add(s.name, played, Left::PausedJustAfterAClick, 0.0, s.road);
            // The second press of Play Riff or the song's button stops it.
            const bool stops = (s.road == Road::PlayRiff && played == Played::Riff)
                || (s.road == Road::PlaySong && played == Played::Song);
            if (!stops)
                add(s.name, played, Left::Playing, 0.0, s.road);
        }
    }
    add("play_riff_from_the_first_beat", Played::Nothing, Left::Opened, 0.0, Road::PlayRiffE);
    add("play_riff_from_the_first_beat", Played::Loop, Left::Playing, 0.0, Road::PlayRiffE);
    add("overview_seek", Played::Loop, Left::Playing, 0.0, Road::OverviewSeek);
    add("resume", Played::Loop, Left::PausedAt, 0.5, Road::Resume);
    add("resume", Played::Loop, Left::PausedJustAfterAClick, 0.0, Road::Resume);
    add("cue_then_play_key", Played::Loop, Left::StoppedJustAfterAClick, 0.0, Road::CueThenKey);
    add("cue_then_play_key", Played::Loop, Left::PausedJustAfterAClick, 0.0, Road::CueThenKey);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Roads, EveryRoadThatStartsABeat, ::testing::ValuesIn(roadCases()), RowName());

} // namespace
