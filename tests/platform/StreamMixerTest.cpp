// The stream mixer as a sound card drives it: a card that pulls its whole
// buffer as it starts, and a card that reports running dry itself.
#include "StreamMixer.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<float> frames(int numFrames, float value)
{
    return std::vector<float>(2 * size_t(numFrames), value);
}

// A card whose start amount is 1000 frames, and a played stream holding
// 600 of them.
class StreamShortOfItsStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mixer.setStartFrames(1000);
        s = mixer.create(44100, 44100);
        ASSERT_TRUE(mixer.play(s));
        ASSERT_TRUE(mixer.push(s, some.data(), 600));
    }

    StreamMixer mixer;
    StreamHandle s = 0;
    const std::vector<float> some = frames(600, 0.5f);
};

// Until the card's start amount is queued a played stream stays silent and
// loses nothing; then it plays through the card's back-to-back pulls
// without a hole. Without a start amount it sounds from its first frame.
TEST_F(StreamShortOfItsStart, WaitsForTheCardsStartAmount)
{
    std::vector<float> out(2 * 500);
    mixer.render(out.data(), 500);
    EXPECT_EQ(out.front(), 0.0f) << "sounded before the start amount";
    EXPECT_EQ(mixer.queuedFrames(s), 600);
    EXPECT_EQ(mixer.underrunCount(), 0);

    ASSERT_TRUE(mixer.push(s, some.data(), 600));
    mixer.render(out.data(), 500);
    mixer.render(out.data(), 500);
    EXPECT_EQ(out.back(), 0.5f);
    EXPECT_EQ(mixer.queuedFrames(s), 200);
    EXPECT_EQ(mixer.underrunCount(), 0);

    mixer.setStartFrames(0);
    const StreamHandle t = mixer.create(44100, 44100);
    ASSERT_TRUE(mixer.play(t));
    ASSERT_TRUE(mixer.push(t, some.data(), 10));
    mixer.stop(s);
    mixer.render(out.data(), 5);
    EXPECT_EQ(out.front(), 0.5f) << "no start amount: the first frame sounds";
}

// A card's start amount in a stream of a higher rate can be more than the
// ring holds (2 s of a 44.1 kHz card is 192 000 frames of a 96 kHz stream):
// the stream starts once most of the ring is queued instead of never.
TEST(StreamMixer, AStartAmountBeyondTheRingWaitsOnlyForMostOfIt)
{
    StreamMixer mixer;
    mixer.setStartFrames(88200);
    const StreamHandle s = mixer.create(96000, 44100);
    ASSERT_TRUE(mixer.play(s));
    const std::vector<float> block = frames(1024, 0.5f);
    std::vector<float> out(2 * 64);
    for (int pushed = 0; pushed < 100000; pushed += 1024)
        ASSERT_TRUE(mixer.push(s, block.data(), 1024));
    mixer.render(out.data(), 64);
    EXPECT_GT(out.back(), 0.0f) << "a queue as full as a player keeps it never started";
}

// A stream marked ended starts whatever it holds: a recording shorter than
// the card's buffer still plays.
TEST(StreamMixer, EndedStreamStartsWithLessThanTheStartAmount)
{
    StreamMixer mixer;
    mixer.setStartFrames(4096);
    const StreamHandle s = mixer.create(44100, 44100);
    const std::vector<float> some = frames(100, 0.25f);
    ASSERT_TRUE(mixer.push(s, some.data(), 100));
    ASSERT_TRUE(mixer.markEnd(s));
    ASSERT_TRUE(mixer.play(s));
    std::vector<float> out(2 * 200);
    mixer.render(out.data(), 200);
    EXPECT_EQ(out.front(), 0.25f);
    EXPECT_EQ(mixer.queuedFrames(s), 0);
    EXPECT_EQ(mixer.underrunCount(), 0);
}

// The card's own report of running dry counts while a stream sounded, not
// while only silence played.
TEST(StreamMixer, CardUnderflowCountsOnlyUnderSound)
{
    StreamMixer mixer;
    std::vector<float> out(2 * 64);
    mixer.render(out.data(), 64);
    mixer.noteDeviceUnderflow();
    EXPECT_EQ(mixer.underrunCount(), 0) << "nothing was playing";

    const StreamHandle s = mixer.create(44100, 44100);
    const std::vector<float> some = frames(1000, 0.5f);
    ASSERT_TRUE(mixer.push(s, some.data(), 1000));
    ASSERT_TRUE(mixer.play(s));
    mixer.render(out.data(), 64);
    mixer.noteDeviceUnderflow();
    EXPECT_EQ(mixer.underrunCount(), 1);
}

// A stream asked to fade out before it started to sound (its start amount
// not yet queued) has sounded nothing: it stops at once, everything it holds
// reported unplayed, and no render sounds any of it, even with the start
// amount queued meanwhile. Played again, it starts as a new one does.
TEST_F(StreamShortOfItsStart, AFadeStopsItAtOnceUnheard)
{
    std::vector<float> out(2 * 256);
    EXPECT_FALSE(mixer.render(out.data(), 256));
    EXPECT_EQ(mixer.fadeOutAndStop(s, 128), 600);
    EXPECT_EQ(mixer.state(s), StreamState::Stopped);
    ASSERT_TRUE(mixer.push(s, some.data(), 600));
    EXPECT_FALSE(mixer.render(out.data(), 256)) << "a fragment of the stream sounded";
    EXPECT_EQ(out[0], 0.0f);

    ASSERT_TRUE(mixer.play(s));
    ASSERT_TRUE(mixer.push(s, some.data(), 600));
    EXPECT_TRUE(mixer.render(out.data(), 256)) << "no start after the next play";
    EXPECT_EQ(out[0], 0.5f);
}

// A card opened for a change starts only once a stream would sound at
// its first render: it fills its whole buffer then, and what it finds
// silent there is heard before any frame; or at once when it takes more
// than a stream can hold ahead. Whether it starts, and whether the next
// render takes a stream's frames.
struct ReadyCase
{
    const char* name;
    int queued;      // frames pushed
    int startFrames; // the card's start amount
    bool play;       // played, else left stopped
    bool pause;      // paused after play
    bool ended;      // marked ended
    bool fading;     // a fade-out asked
    bool ready;
    bool renders; // the next render takes its frames
};

class StartReady : public ::testing::TestWithParam<ReadyCase>
{
};

TEST_P(StartReady, WhenTheNextRenderSounds)
{
    const ReadyCase c = GetParam();
    StreamMixer mixer;
    mixer.setStartFrames(c.startFrames);
    EXPECT_FALSE(mixer.startReady()) << "no stream";
    const StreamHandle s = mixer.create(44100, 44100);
    const std::vector<float> queued = frames(c.queued, 0.5f);
    ASSERT_TRUE(mixer.push(s, queued.data(), c.queued));
    if (c.play) {
        ASSERT_TRUE(mixer.play(s));
    }
    if (c.pause) {
        ASSERT_TRUE(mixer.pause(s));
    }
    if (c.ended) {
        ASSERT_TRUE(mixer.markEnd(s));
    }
    if (c.fading) {
        ASSERT_GE(mixer.fadeOutAndStop(s, 64), 0);
    }
    EXPECT_EQ(mixer.startReady(), c.ready);
    std::vector<float> out(2 * 256);
    EXPECT_EQ(mixer.render(out.data(), 256), c.renders) << "the render took frames";
}

INSTANTIATE_TEST_SUITE_P(
    Streams, StartReady,
    ::testing::Values(ReadyCase{"stopped", 2000, 1000, false, false, false, false, false, false},
                      ReadyCase{"short_of_the_start", 999, 1000, true, false, false, false, false, false},
                      ReadyCase{"start_queued", 1000, 1000, true, false, false, false, true, true},
                      ReadyCase{"paused", 2000, 1000, true, true, false, false, false, false},
                      ReadyCase{"ended_short", 10, 1000, true, false, true, false, true, true},
                      ReadyCase{"faded_before_its_start", 10, 1000, true, false, false, true, false, false},
                      ReadyCase{"start_beyond_the_ring", 10, 200000, true, false, false, false, true, false}),
    RowName());

} // namespace
