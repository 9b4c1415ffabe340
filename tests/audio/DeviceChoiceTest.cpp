// The output-device slots: the lookup by name and the switch while
// stopped, paused and playing.
#include "DeviceChoice.h"
#include "PlayerTestSupport.h"
#include "RowName.h"
#include "TestCard.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

using namespace player_test;

namespace {

// ---------------------------------------------------------------------------
// Output devices.

struct NameCase
{
    const char* name;
    QString deviceName;
    int expected;
};

std::ostream& operator<<(std::ostream& os, const NameCase& c)
{
    return os << c.name;
}

class DeviceNames : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(DeviceNames, FindTheFirstMatchingEntry)
{
    const QStringList names = {QStringLiteral("System default"), QStringLiteral("USB Audio Device"),
                               QStringLiteral("USB Audio"), QStringLiteral("No sound")};
    EXPECT_EQ(indexOfDevice(names, GetParam().deviceName), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, DeviceNames,
    ::testing::Values(NameCase{"exact", QStringLiteral("No sound"), 3},
                      NameCase{"default_suffix_removed", QStringLiteral("USB Audio Device (Default)"), 1},
                      NameCase{"empty_name_is_the_first_entry", QString(), 0},
                      NameCase{"containing_entry_before_the_equal_one", QStringLiteral("USB Audio"), 1},
                      NameCase{"case_sensitive", QStringLiteral("usb audio"), -1},
                      NameCase{"gone", QStringLiteral("HDMI 2"), -1}),
    RowName());

TEST(DeviceNames, ThePlayerLooksUpTheLayersList)
{
    Rig rig;
    EXPECT_EQ(rig.player->getDeviceList(), rig.output->deviceNames());
    EXPECT_EQ(rig.player->deviceStringToIndex(QStringLiteral("No sound")), 1);
    EXPECT_EQ(rig.player->getAudioDevice(), QStringLiteral("System default"));
}

struct SwitchCase
{
    const char* name;
    bool playing;
    bool paused;
    int index;
    const char* deviceAfter;
    bool playingAfter;
};

std::ostream& operator<<(std::ostream& os, const SwitchCase& c)
{
    return os << c.name;
}

class DeviceSwitch : public ::testing::TestWithParam<SwitchCase>
{
};

TEST_P(DeviceSwitch, StartsNothingAndGoesOnFromTheReadPosition)
{
    const SwitchCase c = GetParam();
    Rig rig;
    if (c.playing) {
        rig.player->play();
        for (int i = 0; i < 10; ++i)
            rig.turn(10.0);
        if (c.paused)
            rig.player->pause();
    }
    const int before = rig.player->getCurrentPosition();
    const std::int64_t queued = rig.probe->queuedFramesNow();
    const size_t pushesBefore = rig.probe->pushes.size();
    const StreamHandle streamBefore = rig.probe->lastStream;

    rig.player->setAudioDevice(c.index);
    EXPECT_EQ(rig.player->getAudioDevice(), QString::fromLatin1(c.deviceAfter));
    EXPECT_EQ(rig.player->isPlaying(), c.playingAfter);
    // Playing, it goes back to the first frame the old device did not play
    // (nor fade out, over 3 ms), one frame after a block's read position.
    const int position = rig.player->getCurrentPosition();
    const bool switched = c.playingAfter && c.index < rig.player->getDeviceList().size();
    EXPECT_NEAR(before - position, switched ? queued - std::lround(0.003 * 44100) : 0, 1.0);
    // And the old stream while it fades out.
    EXPECT_LE(rig.probe->live.size(), switched ? 2u : 1u);

    rig.turn(30.0); // enough for a block on the old stream too
    if (!c.playingAfter) {
        EXPECT_EQ(rig.probe->pushes.size(), pushesBefore) << "switching started playback";
        return;
    }
    ASSERT_GT(rig.probe->pushes.size(), pushesBefore);
    const ProbeOutput::Push& next = rig.probe->pushes[pushesBefore];
    // A new stream starts by sounding the recording from the read position
    // (a block read at P sounds it from P + 1); the same one goes on.
    const bool restarted = next.stream != streamBefore;
    EXPECT_EQ(next.positionAfter, position - (restarted ? 1 : 0) + chain::hop) << "goes on from the read position";
    if (restarted) {
        EXPECT_EQ(next.frames[0], 0.0f) << "a new stream starts silent";
    }
    EXPECT_EQ(rig.output->state(next.stream), StreamState::Playing);
}

INSTANTIATE_TEST_SUITE_P(
    States, DeviceSwitch,
    ::testing::Values(SwitchCase{"stopped", false, false, 1, "No sound", false},
                      SwitchCase{"paused", true, true, 1, "No sound", false},
                      SwitchCase{"playing", true, false, 1, "No sound", true},
                      SwitchCase{"playing_to_the_default", true, false, -1, "System default", true},
                      SwitchCase{"playing_to_an_index_past_the_list", true, false, 7, "System default", true}),
    RowName());

TEST(DeviceSwitch, ResumeAfterASwitchWhilePausedGoesOn)
{
    Rig rig;
    rig.player->play();
    for (int i = 0; i < 10; ++i)
        rig.turn(10.0);
    rig.player->pause();
    const int position = rig.player->getCurrentPosition();
    rig.player->setAudioDevice(1);
    rig.player->pause();
    ASSERT_TRUE(rig.player->isPlaying());
    const size_t before = rig.probe->pushes.size();
    rig.turn(10.0);
    ASSERT_GT(rig.probe->pushes.size(), before);
    // A new stream: its first block, read at P, sounds P + 1.
    EXPECT_EQ(rig.probe->pushes[before].positionAfter, position - 1 + chain::hop);
}

// ---------------------------------------------------------------------------
// A change while the recording's end plays out (the loop off): the end is
// playback still heard; the stream fades, and playback goes on from the
// first frame not heard to the recording's last frame.

enum class Change { Device, Buffer };

struct EndCase
{
    const char* name;
    Change change;
    // Playing on: the device's frames before the recording's end at the
    // change. Else the feed has ended and the stream plays out the end: the
    // frames it still holds at the change, and whether the transport was
    // told of the end already (the GUI's tick ran).
    double secondsBeforeTheEnd;
    int queuedAtTheChange;
    bool endTold;
};

std::ostream& operator<<(std::ostream& os, const EndCase& c)
{
    return os << c.name;
}

class ChangeNearTheEnd : public ::testing::TestWithParam<EndCase>
{
};

// What was heard of the recording (a 440 Hz sine), in frames at its
// level, and the largest step between two frames (a cut at that level
// steps by up to 0.5, the sine by 0.03).
struct Heard
{
    double frames = 0.0;
    float largestStep = 0.0f;
};

Heard listen(const std::vector<float>& rendered, double meanSquare)
{
    Heard heard;
    double energy = 0.0;
    for (size_t f = 0; f < rendered.size() / 2; ++f) {
        energy += double(rendered[2 * f]) * double(rendered[2 * f]);
        if (f > 0)
            heard.largestStep = std::max(heard.largestStep, std::fabs(rendered[2 * f] - rendered[2 * f - 2]));
    }
    heard.frames = energy / meanSquare;
    return heard;
}

TEST_P(ChangeNearTheEnd, FadesAndPlaysToTheLastFrame)
{
    const EndCase c = GetParam();
    constexpr int rate = 44100;
    constexpr int frames = 2 * rate;
    constexpr int step = rate / 1000;

    Rig plain(Signal::Sine, frames);
    std::vector<float> reference;
    plain.player->play();
    plain.playFrames(frames + rate, &reference);
    ASSERT_FALSE(plain.player->isPlaying());
    double meanSquare = 0.0;
    for (size_t f = rate / 2; f < size_t(rate); ++f)
        meanSquare += double(reference[2 * f]) * double(reference[2 * f]) / (rate / 2);

    Rig rig(Signal::Sine, frames);
    QSignalSpy latched(rig.player.get(), &AudioPlayer::latchMainPlay);
    QSignalSpy unlatched(rig.player.get(), &AudioPlayer::unlatchMainPlay);
    std::vector<float> rendered;
    rig.player->play();
    if (c.queuedAtTheChange == 0) {
        rig.playFrames(frames - std::int64_t(c.secondsBeforeTheEnd * rate), &rendered);
        ASSERT_TRUE(rig.player->isPlaying());
    } else {
        const auto playOn = [&] {
            if (c.endTold) {
                rig.playFrames(step, &rendered);
            } else {
                rig.clock.advanceFrames(step, &rendered);
                rig.player->feedOnce();
            }
        };
        while (rig.player->isPlaying() && rendered.size() < size_t(4 * frames))
            playOn();
        ASSERT_GT(rig.probe->queuedFramesNow(), c.queuedAtTheChange);
        while (rig.probe->queuedFramesNow() > c.queuedAtTheChange)
            playOn();
        ASSERT_EQ(unlatched.count(), c.endTold ? 1 : 0);
    }
    if (c.change == Change::Device)
        rig.player->setAudioDevice(1);
    else
        rig.player->setDeviceBufferSize(200);
    EXPECT_TRUE(rig.player->isPlaying()) << "the end heard as stopped";
    rig.player->feedOnce();
    rig.playFrames(frames, &rendered);
    EXPECT_FALSE(rig.player->isPlaying()) << "playback ends at the end";

    const Heard plainHeard = listen(reference, meanSquare);
    const Heard heard = listen(rendered, meanSquare);
    // The 3 ms fade out and 1 ms fade in take a few ms of level, no more.
    EXPECT_NEAR(heard.frames, plainHeard.frames, 0.004 * rate) << "frames lost (or played twice)";
    EXPECT_LT(heard.largestStep, 2.0f * plainHeard.largestStep) << "cut, not faded";
    // A transport told of the end has its play button down again, until
    // the end comes.
    EXPECT_EQ(latched.count(), c.endTold ? 1 : 0);
    EXPECT_EQ(unlatched.count(), c.queuedAtTheChange > 0 && c.endTold ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, ChangeNearTheEnd,
    ::testing::Values(EndCase{"device_half_a_second_before", Change::Device, 0.5, 0, false},
                      EndCase{"device_a_fifth_before", Change::Device, 0.2, 0, false},
                      EndCase{"device_as_the_end_plays_out", Change::Device, 0.0, 4000, false},
                      EndCase{"device_as_the_end_plays_out_told", Change::Device, 0.0, 2200, true},
                      EndCase{"device_in_the_last_frames_told", Change::Device, 0.0, 300, true},
                      EndCase{"buffer_half_a_second_before", Change::Buffer, 0.5, 0, false},
                      EndCase{"buffer_a_fifth_before", Change::Buffer, 0.2, 0, false},
                      EndCase{"buffer_as_the_end_plays_out", Change::Buffer, 0.0, 2200, false},
                      EndCase{"buffer_as_the_end_plays_out_told", Change::Buffer, 0.0, 2200, true}),
    RowName());

// ---------------------------------------------------------------------------
// A sound card that breaks under the playing player: the window hears of
// it once, playback stops where it was heard (never plays on as if), a
// change never holds the GUI thread for long, and the next Play plays.

enum class Breaks { StopsCallingBack, RefusesToStart, FailsOnItsWayToStart };

struct LostCase
{
    const char* name;
    Breaks breaks;
    bool thenADeviceChange; // with the card that stopped, the user picks it again
};

std::ostream& operator<<(std::ostream& os, const LostCase& c)
{
    return os << c.name;
}

class LostCard : public ::testing::TestWithParam<LostCase>
{
};

template <class Done>
bool spinUntil(Done done, int ms)
{
    const auto by = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= by)
            return false;
        QTest::qWait(5);
    }
}

TEST_P(LostCard, IsSaidOnceAndTheNextPlayPlays)
{
    const LostCase c = GetParam();
    auto controls = std::make_shared<CardControls>();
    auto output = outputWithTestCard(controls);
    const TestRecording recording = makeRecording(Signal::Dc, 10 * 44100);
    int loopStart = 0;
    int loopEnd = 0;
    AudioPlayer player(*output);
    player.initLoop(&loopStart, &loopEnd);
    QSignalSpy lost(&player, &AudioPlayer::outputLost);
    ASSERT_TRUE(player.setPlaybackVars(const_cast<float*>(recording.left.data()),
                                       const_cast<float*>(recording.right.data()), 2, 10 * 44100, 44100));
    controls->refuseStart.store(c.breaks == Breaks::RefusesToStart);
    controls->failOnStart.store(c.breaks == Breaks::FailsOnItsWayToStart);
    player.play();
    if (c.breaks == Breaks::StopsCallingBack) {
        ASSERT_TRUE(spinUntil([&] { return controls->framesSounded.load() > 0; }, 10000)) << "never sounded";
        controls->callsBack.store(false);
    }
    if (c.thenADeviceChange) {
        QTest::qWait(20);
        const int made = controls->cardsMade.load();
        const std::int64_t sounded = controls->framesSounded.load();
        const auto change = std::chrono::steady_clock::now();
        player.setAudioDevice(0);
        const double heldMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - change).count();
        RecordProperty("held_ms", int(heldMs));
        EXPECT_LT(heldMs, AudioOutput::kMostFadeWaitMs + 250.0) << "the change held the GUI thread";
        controls->callsBack.store(true);
        EXPECT_TRUE(player.isPlaying());
        EXPECT_TRUE(spinUntil(
            [&] { return controls->cardsMade.load() == made + 1 && controls->framesSounded.load() > sounded; },
            10000))
            << "playback did not go on on the card chosen again";
        QTest::qWait(50);
        EXPECT_EQ(lost.count(), 0) << "a card the user left is no loss";
        return;
    }

    ASSERT_TRUE(spinUntil([&] { return lost.count() > 0; }, 10000)) << "the window never heard of it";
    EXPECT_FALSE(player.isPlaying()) << "played on as if heard";
    const int stoppedAt = player.getCurrentPosition();
    QTest::qWait(100);
    EXPECT_EQ(player.getCurrentPosition(), stoppedAt) << "the position went on";
    EXPECT_EQ(lost.count(), 1) << "said more than once";

    controls->refuseStart.store(false);
    controls->failOnStart.store(false);
    controls->callsBack.store(true);
    const std::int64_t sounded = controls->framesSounded.load();
    player.play();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(spinUntil([&] { return controls->framesSounded.load() > sounded + 44100 / 10; }, 10000))
        << "the next Play stayed silent";
    EXPECT_EQ(lost.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, LostCard,
    ::testing::Values(LostCase{"stops_calling_back", Breaks::StopsCallingBack, false},
                      LostCase{"stops_calling_back_then_a_device_change", Breaks::StopsCallingBack, true},
                      LostCase{"refuses_to_start", Breaks::RefusesToStart, false},
                      LostCase{"fails_on_its_way_to_start", Breaks::FailsOnItsWayToStart, false}),
    RowName());

} // namespace
