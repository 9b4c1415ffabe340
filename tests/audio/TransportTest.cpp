// The transport slots of the player fed by the test: the position rule,
// loading and forgetting a recording, the off state, and each backend on
// the player's own thread.
#include "PlayerTestSupport.h"
#include "RowName.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace player_test;

namespace {

// ---------------------------------------------------------------------------
// The position rule: every position set lies within the recording, raised
// by the hop below it.

struct PositionCase
{
    const char* name;
    int frames;
    int channels;
    int selectionStart;
    int selectionEnd;
    // The row's action on the rig; it may check in-between states of its own with EXPECT, as the
    // stop rows do.
    void (*act)(Rig&);
    // Gets the recording length, so a row can name the end or a fraction of it, such as length / 2
    // = 100000 for 200000 frames, without repeating the count.
    int (*expected)(int length);
    bool playingAfter;
};

// gtest prints a parameter through this, so a failing row is shown by its name.
std::ostream& operator<<(std::ostream& os, const PositionCase& c)
{
    return os << c.name;
}

class PositionRule : public ::testing::TestWithParam<PositionCase>
{
};

// Each row builds a sine recording of its own frame count and channels at 44100 Hz, sets the
// selection, runs its action, then checks the position against expected(frames) and the playing
// state against playingAfter.
TEST_P(PositionRule, KeepsThePositionWithinTheRecording)
{
    const PositionCase c = GetParam();
    Rig rig(Signal::Sine, c.frames, 44100, c.channels);
    rig.setSelection(c.selectionStart, c.selectionEnd);
    c.act(rig);
    // expected is given c.frames, the same count the rig was built with, so the length rows
    // compare against the recording's own frame count.
    EXPECT_EQ(rig.player->getCurrentPosition(), c.expected(c.frames));
    EXPECT_EQ(rig.player->isPlaying(), c.playingAfter);
}

// Plays, then feeds five 10 ms turns, so the position has moved past the selection start before
// the row's stop or seek.
void playAWhile(Rig& rig)
{
    rig.player->play();
    for (int i = 0; i < 5; ++i)
        rig.turn(10.0);
}

// Longer than 2^24 frames: in float its length rounds up.
constexpr int longFrames = (1 << 24) + 3;

INSTANTIATE_TEST_SUITE_P(
    Cases, PositionRule,
    ::testing::Values(
        // Not raised by the hop: the chain reads the frames before the
        // recording as silence, so a start there pre-rolls over them.
        PositionCase{"selection_start_below_the_hop", 200000, 2, 100, 50000, [](Rig& r) { r.player->play(); },
                     [](int) { return 100; }, true},
        PositionCase{"first_stop_goes_to_the_selection_start", 200000, 2, 30000, 60000,
                     [](Rig& r) {
                         // The first stop after playing returns to the selection start, 30000.
                         playAWhile(r);
                         r.player->stop();
                     },
                     [](int) { return 30000; }, false},
        PositionCase{"second_stop_goes_to_the_start", 200000, 2, 30000, 60000,
                     [](Rig& r) {
                         playAWhile(r);
                         r.player->stop();
                         // A second stop in a row goes on to 0.
                         r.player->stop();
                         EXPECT_EQ(r.loopStart, 30000) << "a selection stays";
                     },
                     [](int) { return 0; }, false},
        PositionCase{"second_stop_drops_a_cue_point", 200000, 2, 5000, 5000,
                     [](Rig& r) {
                         // A zero-length selection at 5000 works as a cue point.
                         playAWhile(r);
                         r.player->stop();
                         EXPECT_EQ(r.player->getCurrentPosition(), 5000);
                         // Unlike the 30000–60000 selection, which survives the second stop, this
                         // stop clears both loop ends to 0.
                         r.player->stop();
                         EXPECT_EQ(r.loopStart, 0);
                         EXPECT_EQ(r.loopEnd, 0);
                     },
                     [](int) { return 0; }, false},
        PositionCase{"seek_forward_near_the_end_stops", 200000, 2, 30000, 60000,
                     [](Rig& r) {
                         playAWhile(r);
                         // 1000 frames before the end is closer than the forward seek step of
                         // 32768, so seekF while playing stops and returns to the selection start.
                         r.player->setCurrentPositionFromSession(r.frames() - 1000);
                         r.player->seekF();
                     },
                     [](int) { return 30000; }, false},
        PositionCase{"seek_forward_near_the_end_while_stopped", 200000, 2, 0, 0,
                     [](Rig& r) {
                         // The same seek while stopped, with no selection, leaves the position at
                         // 0.
                         r.player->setCurrentPositionFromSession(r.frames() - 1000);
                         r.player->seekF();
                     },
                     [](int) { return 0; }, false},
        PositionCase{"seek_forward", 200000, 2, 0, 0,
                     [](Rig& r) {
                         // The forward step is 32768 frames: 100000 becomes 132768.
                         r.player->setCurrentPositionFromSession(100000);
                         r.player->seekF();
                     },
                     [](int) { return 100000 + 32768; }, false},
        PositionCase{"seek_back_near_the_start", 200000, 2, 0, 0,
                     [](Rig& r) {
                         // 20000 - 32768 would be negative, so the seek clamps to 0.
                         r.player->setCurrentPositionFromSession(20000);
                         r.player->seekB();
                     },
                     [](int) { return 0; }, false},
        PositionCase{"seek_back", 200000, 2, 0, 0,
                     [](Rig& r) {
                         // 100000 - 32768 gives 67232.
                         r.player->setCurrentPositionFromSession(100000);
                         r.player->seekB();
                     },
                     [](int) { return 100000 - 32768; }, false},
        PositionCase{"session_position_past_the_end", 200000, 2, 0, 0,
                     [](Rig& r) { r.player->setCurrentPositionFromSession(r.frames() + 5000); },
                     [](int length) { return length; }, false},
        PositionCase{"negative_session_position", 200000, 2, 0, 0,
                     [](Rig& r) { r.player->setCurrentPositionFromSession(-7); }, [](int) { return 0; }, false},
        // Where earlier versions kept the start, and sessions stored it.
        PositionCase{"session_position_at_the_hop", 200000, 2, 0, 0,
                     [](Rig& r) { r.player->setCurrentPositionFromSession(chain::hop); },
                     [](int) { return chain::hop; }, false},
        PositionCase{"overview_strip_right_edge_of_a_long_recording", longFrames, 1, 0, 0,
                     [](Rig& r) { r.player->setPlaybackPos(884, 884); }, [](int length) { return length; }, false},
        PositionCase{"overview_strip_past_its_right_edge", 200000, 2, 0, 0,
                     [](Rig& r) { r.player->setPlaybackPos(900, 884); }, [](int length) { return length; }, false},
        PositionCase{"overview_strip_left_of_its_edge", 200000, 2, 0, 0,
                     [](Rig& r) { r.player->setPlaybackPos(-3, 884); }, [](int) { return 0; }, false},
        PositionCase{"overview_strip_middle", 200000, 2, 0, 0, [](Rig& r) { r.player->setPlaybackPos(442, 884); },
                     [](int length) { return length / 2; }, false},
        PositionCase{"to_the_end", 200000, 2, 30000, 60000, [](Rig& r) { r.player->toEnd(); },
                     [](int length) { return length; }, false}),
    RowName());

// A position exactly at the length counts as playing until the first feed finds nothing to read.
TEST(PositionRule, PlayingFromTheRightEdgeEndsAtOnce)
{
    Rig rig(Signal::Sine, 200000);
    rig.player->setPlaybackPos(884, 884);
    rig.player->pause(); // resumes from the position
    ASSERT_TRUE(rig.player->isPlaying());
    // That feed reads no frames, ends playback and pushes nothing to the device.
    EXPECT_EQ(rig.player->feedOnce(), 0);
    EXPECT_FALSE(rig.player->isPlaying());
    EXPECT_TRUE(rig.probe->pushes.empty());
}

// A read position set beyond the recording must end playback within a few turns rather than read
// on.
TEST(PositionRule, AReadPositionPastTheEndEndsPlayback)
{
    Rig rig(Signal::Sine, 200000);
    rig.player->play();
    rig.turn(10.0);
    const size_t before = rig.probe->pushes.size();
    // As a riff step or a long tempo step can leave it: the remainder is
    // negative, not a huge unsigned count.
    chain::currentposition.store(rig.frames() + 5000);
    // Up to five 30 ms turns, leaving the loop as soon as playback has ended.
    for (int i = 0; i < 5 && rig.player->isPlaying(); ++i)
        rig.turn(30.0);
    EXPECT_FALSE(rig.player->isPlaying());
    EXPECT_LE(rig.probe->pushes.size() - before, 3u) << "more than the tails of what was read";
}

// ---------------------------------------------------------------------------
// Loading, forgetting and the off state.

TEST(Loading, NothingLoadedNothingPlays)
{
    // A silent output on a manual clock, wrapped in the probe, with no recording ever handed to
    // the player.
    ManualClock clock;
    AudioOutputOptions options;
    options.backend = AudioBackend::SilentOnly;
    options.manualClock = &clock;
    auto* probe = new ProbeOutput(AudioOutput::create(options));
    std::unique_ptr<AudioOutput> output(probe);
    AudioPlayer player(*output, AudioPlayer::FeedDriver::Caller);
    // Counted before the transport calls, so the check below shows that none of them opened a
    // stream.
    const int created = probe->created;

    // Every transport slot is called with nothing loaded; none may start playback or read.
    player.play();
    player.playFromSelectionStart();
    player.pause();
    player.playStop();
    player.seekF();
    player.loop(true);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.feedOnce(), 0);
    EXPECT_EQ(probe->created, created) << "no stream made";
    // The shared sample index stays at its start.
    EXPECT_EQ(player.getSampleIndexPtr()->load(), 0.0f);
}

TEST(Loading, ForgottenRecordingIsNeverReadAgain)
{
    Rig rig;
    rig.player->play();
    for (int i = 0; i < 5; ++i)
        rig.turn(10.0);
    // The buffers are freed right after, so any later read of them is a use after free.
    rig.player->forgetRecording();
    // Released: AddressSanitizer reports any later read.
    rig.recording.left = std::vector<float>();
    rig.recording.right = std::vector<float>();

    EXPECT_FALSE(rig.player->isPlaying());
    // Play, pause (which resumes) and a click on the strip must all leave the player stopped.
    rig.player->play();
    rig.player->pause();
    rig.player->setPlaybackPos(400, 884);
    EXPECT_FALSE(rig.player->isPlaying());
    // A turn with its tick then delivers no frames at all.
    EXPECT_EQ(rig.turnAndTick(10.0), 0);
    EXPECT_TRUE(rig.probe->live.empty()) << "the stream went with the recording, once it faded out";
}

TEST(Loading, UnusableRecordingLeavesNothingLoaded)
{
    Rig rig;
    // Null channel data is refused, and play afterwards finds nothing loaded.
    EXPECT_FALSE(rig.player->setPlaybackVars(nullptr, nullptr, 2, 1000, 44100));
    rig.player->play();
    EXPECT_FALSE(rig.player->isPlaying());
}

TEST(Loading, EveryStreamStartFreesTheOldStream)
{
    Rig rig;
    // Twelve cycles of play, stop, resume and pause, each opening a fresh stream.
    for (int i = 0; i < 12; ++i) {
        rig.player->play();
        rig.turn(10.0);
        rig.player->stop();
        rig.player->pause(); // resume
        rig.turn(10.0);
        rig.player->pause();
        // And the one before, while it fades out.
        ASSERT_LE(rig.probe->live.size(), 2u) << "cycle " << i;
    }
    // The layer has streams left for the next load.
    for (int i = 0; i < 3; ++i) {
        // Three reloads of the same recording must not pile up streams either.
        ASSERT_TRUE(rig.player->setPlaybackVars(rig.recording.left.data(), rig.recording.right.data(), 2,
                                                rig.frames(), 48000));
        ASSERT_LE(rig.probe->live.size(), 2u);
    }
    rig.player->play();
    // The player still plays after the reloads, so streams were left for it.
    EXPECT_GT(rig.turn(10.0), 0);
}

TEST(OffState, FailedOutputLeavesThePlayerOff)
{
    // An output that failed to open, giving the player its off state.
    auto output = AudioOutput::createFailed();
    std::vector<float> samples(100000, 0.25f);
    AudioPlayer player(*output); // its own thread
    player.setPlaybackVars(samples.data(), nullptr, 1, int(samples.size()), 44100);
    // The playback thread starts, and wait must report that it finished within the 60 s limit.
    player.start();
    EXPECT_TRUE(player.wait(60000)) << "the playback thread returns at once";

    player.play();
    // With the output off, play reads nothing.
    EXPECT_EQ(player.feedOnce(), 0);
    // The slots still set their values.
    player.setHop(0.8f);
    // The tempo factor is kept, ready for when the output works.
    EXPECT_EQ(player.toolSwitches().keptFactor(::ToolSwitches::Tool::Tempo), 0.8f);
    // The device and stop slots are called in the off state too.
    player.setAudioDevice(0);
    player.stop();
}

// ---------------------------------------------------------------------------
// The same recording through each backend on the player's own thread, in
// real time: the silent device always, a sound card where one exists.

class Backends : public ::testing::TestWithParam<AudioBackend>
{
};

TEST_P(Backends, ARecordingPlaysOnThePlaybackThread)
{
    // The backend under test comes from the row; this output is real, not the probe.
    AudioOutputOptions options;
    options.backend = GetParam();
    auto output = AudioOutput::create(options);
    // "System default" and "No sound" are always listed; a card adds more.
    if (GetParam() == AudioBackend::RealDevices && output->deviceNames().size() <= 2)
        GTEST_SKIP() << "no sound card here";

    // 132300 frames is 3 s at 44100 Hz.
    TestRecording recording = makeRecording(Signal::Sine, 132300);
    AudioPlayer player(*output);
    player.setVolume(10); // quiet on a real card
    ASSERT_TRUE(player.setPlaybackVars(recording.left.data(), recording.right.data(), 2, 132300, 44100));
    player.play();
    // A quarter second of audio read; the queue ahead holds 4096 frames.
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // Polls every 10 ms until 12000 frames (about 0.27 s at 44100 Hz) have been read, giving up
    // after a minute of real time.
    while (player.getCurrentPosition() < 12000 && std::chrono::steady_clock::now() < until)
        QThread::msleep(10);
    EXPECT_GE(player.getCurrentPosition(), 12000) << "playback does not advance";
    // 12000 is well short of 132300 frames, so playback must still be running.
    EXPECT_TRUE(player.isPlaying());
    player.stop();
}

INSTANTIATE_TEST_SUITE_P(Devices, Backends, ::testing::Values(AudioBackend::SilentOnly, AudioBackend::RealDevices),
                         [](const auto& row) {
                             // Names the two rows for the test output.
                             return std::string(row.param == AudioBackend::SilentOnly ? "silent" : "sound_card");
                         });

} // namespace
