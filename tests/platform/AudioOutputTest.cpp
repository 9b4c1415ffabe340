// The output layer on the silent device, driven by a manual clock: no sound
// card, no sleeping, every figure exact.
#include "AudioOutput.h"

#include "AudioFixtures.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// A silent-device output at the given rate that advances only when the test advances the
// ManualClock. Each test declares the clock before the output, so the output is destroyed first
// while the pointer to the clock is still valid.
std::unique_ptr<AudioOutput> silentOutput(ManualClock& clock, int deviceRateHz = 44100)
{
    AudioOutputOptions options;
    options.backend = AudioBackend::SilentOnly;
    options.silentRateHz = deviceRateHz;
    options.manualClock = &clock;
    return AudioOutput::create(options);
}

// Frames whose left value counts up from `first` and whose right is its
// negative, so any frame in the output tells where it came from.
std::vector<float> ramp(std::int64_t numFrames, float first = 1.0f)
{
    // Interleaved stereo, two floats per frame: ramp(3) gives 1, -1, 2, -2, 3, -3.
    std::vector<float> x(2 * static_cast<size_t>(numFrames));
    for (std::int64_t f = 0; f < numFrames; ++f) {
        x[2 * static_cast<size_t>(f)] = first + static_cast<float>(f);
        x[2 * static_cast<size_t>(f) + 1] = -(first + static_cast<float>(f));
    }
    return x;
}

struct DrainCase
{
    int deviceHz;
    int streamHz;
    // How far, in frames, the queue may be from the exact real-time figure: 0 when the rates
    // match, 32 when the resampler sits between stream and device.
    std::int64_t toleranceFrames;
    const char* reason;
};

std::ostream& operator<<(std::ostream& os, const DrainCase& c)
{
    // Used when gtest prints the parameter, e.g. "stream_48000_on_44100".
    return os << "stream_" << c.streamHz << "_on_" << c.deviceHz;
}

class OutputDrain : public ::testing::TestWithParam<DrainCase>
{
};

// The queue empties at the stream's real-time rate, counted in the
// stream's own bytes, whatever the device's rate.
TEST_P(OutputDrain, QueueFallsAtTheRealTimeRate)
{
    const DrainCase c = GetParam();
    ManualClock clock;
    auto out = silentOutput(clock, c.deviceHz);
    const StreamHandle s = out->createStream(c.streamHz);
    ASSERT_NE(s, 0u);
    // One second of audio, stereo at the stream's own rate; at 8 bytes per frame (two floats) the
    // queue holds 8 × rate bytes.
    const auto oneSecond = fixtures::sines(c.streamHz, 2, c.streamHz, 1000.0, 3000.0);
    ASSERT_TRUE(out->push(s, oneSecond.data(), c.streamHz));
    EXPECT_EQ(out->queuedBytes(s), std::int64_t{8} * c.streamHz);
    ASSERT_TRUE(out->play(s));
    EXPECT_TRUE(out->isActive(s));

    for (int quarter = 1; quarter <= 3; ++quarter) {
        clock.advanceMs(250);
        // Frames left after quarter q, with integer division: at 44100, 33075 remain after 250 ms
        // and 11025 after 750 ms.
        const std::int64_t left = c.streamHz - quarter * c.streamHz / 4;
        EXPECT_NEAR(out->queuedBytes(s) / 8.0, left, c.toleranceFrames)
            << "after " << quarter * 250 << " ms; " << c.reason;
    }
    // 1050 ms in all, more than the one second pushed, so the queue must be empty.
    clock.advanceMs(300);
    EXPECT_EQ(out->queuedBytes(s), 0);
    EXPECT_TRUE(out->isActive(s)) << "a stream that ran dry keeps playing silence";
}

INSTANTIATE_TEST_SUITE_P(
    Rates, OutputDrain,
    ::testing::Values(DrainCase{44100, 44100, 0, "same rate: frame-exact"},
                      DrainCase{48000, 48000, 0, "same rate: frame-exact"},
                      DrainCase{44100, 48000, 32, "the resampler reads up to its kernel's half-width ahead"},
                      DrainCase{48000, 44100, 32, "the resampler reads up to its kernel's half-width ahead"},
                      DrainCase{48000, 22050, 32, "the resampler reads up to its kernel's half-width ahead"}));

TEST(AudioOutput, PlaysExactlyWhatWasPushedAfterSilence)
{
    ManualClock clock;
    auto out = silentOutput(clock);
    // Played before anything is pushed: 300 frames of output, 600 values, all zero.
    const StreamHandle s = out->createStream(44100);
    ASSERT_TRUE(out->play(s));
    std::vector<float> rendered;
    clock.advanceFrames(300, &rendered);
    ASSERT_EQ(rendered.size(), 600u);
    for (float v : rendered)
        ASSERT_EQ(v, 0.0f) << "silence until data arrives";

    const auto x = ramp(1000);
    ASSERT_TRUE(out->push(s, x.data(), 1000));
    rendered.clear();
    // 1200 frames rendered against 1000 pushed: the first 2000 values must equal the ramp bit for
    // bit, because there is no resampling at one rate, and the last 400 must be zero.
    clock.advanceFrames(1200, &rendered);
    for (size_t i = 0; i < x.size(); ++i)
        ASSERT_EQ(rendered[i], x[i]) << i;
    for (size_t i = x.size(); i < rendered.size(); ++i)
        ASSERT_EQ(rendered[i], 0.0f) << "underrun gives silence, " << i;
}

TEST(AudioOutput, QueueRisesWithPushesAndFallsWithPlaying)
{
    ManualClock clock;
    auto out = silentOutput(clock);
    const StreamHandle s = out->createStream(44100);
    const auto block = ramp(1024);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(out->push(s, block.data(), 1024));
        // 1024 frames × 8 bytes = 8192 bytes per block.
        EXPECT_EQ(out->queuedBytes(s), i * 8192);
    }
    clock.advanceFrames(1024);
    EXPECT_EQ(out->queuedBytes(s), 3 * 8192) << "a stream that is not playing keeps its queue";
    ASSERT_TRUE(out->play(s));
    clock.advanceFrames(1024);
    EXPECT_EQ(out->queuedBytes(s), 2 * 8192);
    ASSERT_TRUE(out->push(s, block.data(), 1024));
    EXPECT_EQ(out->queuedBytes(s), 3 * 8192);
}

TEST(AudioOutput, PauseKeepsTheQueueAndStopDropsIt)
{
    ManualClock clock;
    auto out = silentOutput(clock);
    const StreamHandle s = out->createStream(44100);
    const auto x = ramp(44100);
    ASSERT_TRUE(out->push(s, x.data(), 44100));
    ASSERT_TRUE(out->play(s));
    // 4410 frames is 0.1 s; the 500 ms rendered while paused must be all zero, and the queue keeps
    // 39690 frames.
    clock.advanceFrames(4410);
    ASSERT_TRUE(out->pause(s));
    EXPECT_EQ(out->state(s), StreamState::Paused);
    EXPECT_FALSE(out->isActive(s));
    std::vector<float> rendered;
    clock.advanceMs(500, &rendered);
    EXPECT_EQ(out->queuedBytes(s), 8 * (44100 - 4410));
    for (float v : rendered)
        ASSERT_EQ(v, 0.0f);

    ASSERT_TRUE(out->play(s));
    rendered.clear();
    clock.advanceFrames(10, &rendered);
    // Frame 4410 of the ramp, whose left value is 4411, is the first frame after the pause.
    EXPECT_EQ(rendered[0], x[2 * 4410]) << "playing resumes where the pause left it";

    ASSERT_TRUE(out->stop(s));
    EXPECT_EQ(out->state(s), StreamState::Stopped);
    EXPECT_FALSE(out->isActive(s));
    EXPECT_EQ(out->queuedBytes(s), 0);
    EXPECT_FALSE(out->pause(s)) << "only a playing stream pauses";

    // After a stop only what is pushed afterwards plays.
    const auto fresh = ramp(100, 100000.0f);
    ASSERT_TRUE(out->push(s, fresh.data(), 100));
    ASSERT_TRUE(out->play(s));
    rendered.clear();
    clock.advanceFrames(100, &rendered);
    EXPECT_EQ(rendered, fresh);
}

// Same as above through the resampler: a stop must not leave the old
// signal in the resampler's history.
TEST(AudioOutput, StopClearsAResampledStream)
{
    ManualClock clock;
    auto out = silentOutput(clock, 44100);
    const StreamHandle s = out->createStream(48000);
    // A loud sine at 0.9; after the stop only zeros are pushed, so any nonzero output value can
    // only come from the old signal.
    const auto loud = fixtures::sines(48000, 2, 48000, 1000.0, 1000.0, 0.9f);
    ASSERT_TRUE(out->push(s, loud.data(), 48000));
    ASSERT_TRUE(out->play(s));
    clock.advanceFrames(1000);
    ASSERT_TRUE(out->stop(s));
    const std::vector<float> silence(2 * 4800, 0.0f);
    ASSERT_TRUE(out->push(s, silence.data(), 4800));
    ASSERT_TRUE(out->play(s));
    std::vector<float> rendered;
    // 4800 stream frames at 48 kHz are 0.1 s, or 4410 device frames; 4000 device frames stay
    // inside the pushed silence.
    clock.advanceFrames(4000, &rendered);
    for (size_t i = 0; i < rendered.size(); ++i)
        ASSERT_EQ(rendered[i], 0.0f) << i;
}

// A 48 kHz recording on a 44.1 kHz card: the tones come out at their own
// pitch and level, each on its own side.
TEST(AudioOutput, ResamplesAStreamToTheDeviceRate)
{
    ManualClock clock;
    auto out = silentOutput(clock, 44100);
    EXPECT_EQ(out->deviceSampleRateHz(), 44100);
    const StreamHandle s = out->createStream(48000);
    const auto x = fixtures::sines(48000, 2, 48000, 1000.0, 3000.0, 0.5f);
    ASSERT_TRUE(out->push(s, x.data(), 48000));
    ASSERT_TRUE(out->play(s));
    std::vector<float> rendered;
    clock.advanceMs(900, &rendered);
    // 900 ms at 44100 Hz is 39690 frames, 79380 values.
    ASSERT_EQ(rendered.size(), 2u * 39690);
    // The measurement skips the first 4410 frames (0.1 s) and then takes 30000 frames, which ends
    // before both the 39690 rendered frames and the 0.9 s of pushed audio run out.
    const float* mid = rendered.data() + 2 * 4410;
    const std::int64_t n = 2 * 30000;
    // Level within the resampler's passband ripple.
    EXPECT_NEAR(fixtures::toneLevel(mid, n, 2, 1000.0, 44100), 0.5, 0.005);
    // The left value is offset 0 and the right is offset 1, with a stride of 2; each side must
    // hold its own tone at 0.5 and almost none of the other side's tone.
    EXPECT_NEAR(fixtures::toneLevel(mid + 1, n, 2, 3000.0, 44100), 0.5, 0.005);
    EXPECT_LT(fixtures::toneLevel(mid, n, 2, 3000.0, 44100), 0.001);
    EXPECT_LT(fixtures::toneLevel(mid + 1, n, 2, 1000.0, 44100), 0.001);
}

// ---------------------------------------------------------------------------
// Draining in periods, as a sound card's host layer asks for its buffer: a
// quarter of the buffer length at the start of each period.

struct PeriodCase
{
    const char* name;
    int bufferMs;
    int deviceHz;
    std::int64_t periodFrames;
};

std::ostream& operator<<(std::ostream& os, const PeriodCase& c)
{
    return os << c.name;
}

class DrainPeriods : public ::testing::TestWithParam<PeriodCase>
{
};

TEST_P(DrainPeriods, TakeAQuarterOfTheBufferAtTheStartOfEachPeriod)
{
    const PeriodCase c = GetParam();
    ManualClock clock;
    AudioOutputOptions options;
    options.backend = AudioBackend::SilentOnly;
    options.silentRateHz = c.deviceHz;
    options.manualClock = &clock;
    // The silent device takes a whole period at a time instead of frame by frame.
    options.silentDrainsInPeriods = true;
    auto output = AudioOutput::create(options);
    output->setBufferLengthMs(c.bufferMs);
    // The period may differ from a quarter of the buffer by at most one device frame's duration,
    // 1000 / rate ms.
    EXPECT_NEAR(output->drainPeriodMs(), c.bufferMs / 4.0, 1000.0 / c.deviceHz);

    // Created at the device rate, so there is no resampler and the frame counts below are exact:
    // 40 ms gives 10 ms periods of 441 frames at 44100 Hz.
    const StreamHandle stream = output->createStream(c.deviceHz);
    // Two whole periods plus 100 frames, so both periods are served in full and the queue never
    // runs dry.
    const std::int64_t pushed = 2 * c.periodFrames + 100;
    ASSERT_TRUE(output->push(stream, ramp(pushed).data(), pushed));
    ASSERT_TRUE(output->play(stream));
    // Converts queued bytes into stream frames.
    const auto queued = [&] { return output->queuedBytes(stream) / kBytesPerStreamFrame; };
    clock.advanceFrames(1);
    EXPECT_EQ(queued(), pushed - c.periodFrames) << "a whole period at its start";
    clock.advanceFrames(c.periodFrames - 1);
    EXPECT_EQ(queued(), pushed - c.periodFrames) << "nothing more within the period";
    clock.advanceFrames(1);
    EXPECT_EQ(queued(), pushed - 2 * c.periodFrames);
    EXPECT_EQ(output->underrunCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Buffers, DrainPeriods,
                         ::testing::Values(PeriodCase{"ms40_at_44k1", 40, 44100, 441},
                                           PeriodCase{"ms500_at_48k", 500, 48000, 6000},
                                           PeriodCase{"ms2000_at_96k", 2000, 96000, 48000}),
                         RowName());

// A playing stream that runs dry counts once per run; after markEnd its
// queue plays out without one; before the first push it is the start.
TEST(AudioOutput, CountsEachTimeAPlayingStreamRunsDry)
{
    ManualClock clock;
    auto output = silentOutput(clock);
    const StreamHandle stream = output->createStream(44100);
    ASSERT_TRUE(output->play(stream));
    // 5000 frames of output with nothing ever pushed: silence at the start counts as no underrun.
    clock.advanceFrames(5000);
    EXPECT_EQ(output->underrunCount(), 0) << "silence before the first push";

    ASSERT_TRUE(output->push(stream, ramp(3000).data(), 3000));
    // 3000 frames pushed against 5000 rendered: the queue empties partway through and counts once.
    clock.advanceFrames(5000); // runs dry over several renders
    EXPECT_EQ(output->underrunCount(), 1);
    clock.advanceFrames(5000);
    EXPECT_EQ(output->underrunCount(), 1) << "one run dry counts once";

    ASSERT_TRUE(output->push(stream, ramp(3000).data(), 3000));
    // After 1000 frames, 2000 are left; the second push brings the queue to 5000, and 8000 frames
    // of output then empty it once, so the count rises to 2.
    clock.advanceFrames(1000);
    ASSERT_TRUE(output->push(stream, ramp(3000).data(), 3000));
    clock.advanceFrames(8000);
    EXPECT_EQ(output->underrunCount(), 2);

    ASSERT_TRUE(output->push(stream, ramp(3000).data(), 3000));
    // Marked as ended, the queue of 3000 plays out and then empties without counting.
    ASSERT_TRUE(output->markEnd(stream));
    clock.advanceFrames(8000);
    EXPECT_EQ(output->underrunCount(), 2) << "running dry after the end";

    const StreamHandle paused = output->createStream(44100);
    ASSERT_TRUE(output->play(paused));
    ASSERT_TRUE(output->push(paused, ramp(100).data(), 100));
    ASSERT_TRUE(output->pause(paused));
    clock.advanceFrames(8000);
    EXPECT_EQ(output->underrunCount(), 2) << "a paused stream takes nothing";
}

// ---------------------------------------------------------------------------
// A fade-out before a stop.

struct FadeCase
{
    const char* name;
    int deviceHz;
    int streamHz;
    std::int64_t queuedFrames; // left queued when the fade is asked
    std::int64_t fadeFrames;
};

std::ostream& operator<<(std::ostream& os, const FadeCase& c)
{
    return os << c.name;
}

class FadeOut : public ::testing::TestWithParam<FadeCase>
{
};

// From the device's next frame a steady level falls linearly over the
// fade (over all the stream holds, when that is less) to silence, and the
// stream stops: what was queued behind the fade is dropped, exactly the
// count returned, and its end is no underrun.
TEST_P(FadeOut, FallsToSilenceThenStops)
{
    const FadeCase c = GetParam();
    ManualClock clock;
    auto out = silentOutput(clock, c.deviceHz);
    const StreamHandle s = out->createStream(c.streamHz);
    constexpr std::int64_t played = 2000;
    // A constant 0.5, so any change in level comes only from the fade.
    const std::vector<float> level(2 * size_t(played + c.queuedFrames), 0.5f);
    ASSERT_TRUE(out->push(s, level.data(), played + c.queuedFrames));
    ASSERT_TRUE(out->play(s));
    std::vector<float> before;
    // Device frames for 2000 stream frames, rounded down: 918 for 96 kHz on 44.1 kHz.
    clock.advanceFrames(played * c.deviceHz / c.streamHz, &before);
    // Read back from the output rather than taken from the case, because resampling and rounding
    // can shift it a little from queuedFrames.
    const std::int64_t queued = out->queuedBytes(s) / kBytesPerStreamFrame;
    const std::int64_t fade = std::min(c.fadeFrames, queued);

    // The count returned is what the fade drops: in the case with fewer frames queued than the
    // fade, the fade takes all 50 and 0 are dropped.
    EXPECT_EQ(out->fadeOutAndStop(s, c.fadeFrames), queued - fade);
    EXPECT_EQ(out->state(s), StreamState::Playing) << "until the fade has played";
    EXPECT_EQ(out->queuedBytes(s), fade * kBytesPerStreamFrame) << "what the fade takes";
    // Starts with the last frame rendered before the fade, so the step check below also covers the
    // step into the fade.
    std::vector<float> rendered(before.end() - 2, before.end());
    // Twice the fade's length in device frames, plus 200: room for the fade to finish and for
    // silence after it.
    clock.advanceFrames(2 * fade * c.deviceHz / c.streamHz + 200, &rendered);

    // A device frame falls by the level over the fade's device frames; the
    // resampler's ripple adds a little.
    const double fall = 0.5 / double(fade) * double(c.streamHz) / double(c.deviceHz);
    EXPECT_NEAR(rendered[2], 0.5f, 1.5 * fall + 1e-3) << "the first frame at full level";
    for (size_t i = 2; i < rendered.size(); ++i)
        ASSERT_LE(std::fabs(rendered[i] - rendered[i - 2]), 1.5 * fall + 1e-3) << "value " << i;
    // The last 200 values, which are 100 frames.
    for (size_t i = rendered.size() - 200; i < rendered.size(); ++i)
        ASSERT_EQ(rendered[i], 0.0f) << "silent after the fade, value " << i;
    EXPECT_EQ(out->state(s), StreamState::Stopped);
    EXPECT_EQ(out->queuedBytes(s), 0);
    EXPECT_EQ(out->underrunCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rates, FadeOut,
                         ::testing::Values(FadeCase{"same_rate", 44100, 44100, 44100, 132},
                                           FadeCase{"96k_on_44k1", 44100, 96000, 96000, 288},
                                           FadeCase{"22k05_on_48k", 48000, 22050, 22050, 66},
                                           FadeCase{"fewer_queued_than_the_fade", 44100, 44100, 50, 132}),
                         RowName());

// A stream that does not sound stops at once, all it holds dropped; a
// dead handle fails.
TEST(AudioOutput, AFadeOfAStreamNotPlayingStopsItAtOnce)
{
    ManualClock clock;
    auto out = silentOutput(clock);
    const StreamHandle s = out->createStream(44100);
    ASSERT_TRUE(out->push(s, ramp(1000).data(), 1000));
    // Not yet playing, so all 1000 frames are dropped at once and the stream stops.
    EXPECT_EQ(out->fadeOutAndStop(s, 132), 1000);
    EXPECT_EQ(out->state(s), StreamState::Stopped);
    EXPECT_EQ(out->queuedBytes(s), 0);
    ASSERT_TRUE(out->freeStream(s));
    // After freeStream the handle is dead, and the fade reports -1.
    EXPECT_EQ(out->fadeOutAndStop(s, 132), -1);
}

// A device switch frees the streams but one still fading out: it plays
// its fade on the new device and stops.
TEST(AudioOutput, ASwitchLetsAFadeFinish)
{
    ManualClock clock;
    auto out = silentOutput(clock);
    const StreamHandle fading = out->createStream(44100);
    const StreamHandle other = out->createStream(44100);
    const std::vector<float> level(2 * 4000, 0.5f);
    for (const StreamHandle s : {fading, other}) {
        ASSERT_TRUE(out->push(s, level.data(), 4000));
        ASSERT_TRUE(out->play(s));
    }
    clock.advanceFrames(1000);
    // 4000 pushed, 1000 already played, 132 kept for the fade: 2868 dropped.
    EXPECT_EQ(out->fadeOutAndStop(fading, 132), 4000 - 1000 - 132);
    ASSERT_TRUE(out->selectDevice(1));
    EXPECT_EQ(out->state(other), StreamState::Invalid);
    EXPECT_EQ(out->state(fading), StreamState::Playing);
    std::vector<float> rendered;
    // Output only renders here once a stream plays on the new device, so a fresh stream is
    // started.
    ASSERT_TRUE(out->play(out->createStream(44100))); // the new device starts with a stream
    clock.advanceFrames(300, &rendered);
    EXPECT_NEAR(rendered[0], 0.5f, 0.01f);
    // Frame 132 is the first frame after the fade, and it must be silent.
    EXPECT_EQ(rendered[2 * 132], 0.0f);
    EXPECT_EQ(out->state(fading), StreamState::Stopped);
}

TEST(AudioOutput, StaleHandlesFailHarmlessly)
{
    ManualClock clock;
    auto out = silentOutput(clock);
    const StreamHandle old = out->createStream(44100);
    const auto x = ramp(100);
    ASSERT_TRUE(out->freeStream(old));

    const StreamHandle s = out->createStream(44100);
    // The freed slot is reused, but its handle differs from the old one, so stale calls through
    // the old handle can be told apart.
    ASSERT_NE(s, old) << "a reused slot gets a new generation";
    ASSERT_TRUE(out->push(s, x.data(), 100));
    ASSERT_TRUE(out->play(s));

    EXPECT_FALSE(out->freeStream(old));
    EXPECT_FALSE(out->play(old));
    EXPECT_FALSE(out->pause(old));
    EXPECT_FALSE(out->stop(old));
    EXPECT_FALSE(out->push(old, x.data(), 100));
    EXPECT_EQ(out->queuedBytes(old), -1);
    EXPECT_EQ(out->state(old), StreamState::Invalid);
    EXPECT_FALSE(out->isActive(0));
    // Neither handle 0 nor an all-ones handle refers to any stream.
    EXPECT_FALSE(out->push(0xffffffffu, x.data(), 1));
    // None of that touched the live stream.
    EXPECT_TRUE(out->isActive(s));
    // The 100 frames pushed to the live stream, at 8 bytes each, are untouched.
    EXPECT_EQ(out->queuedBytes(s), 800);

    // Choosing a device frees every stream.
    ASSERT_TRUE(out->selectDevice(-1));
    EXPECT_EQ(out->state(s), StreamState::Invalid);
    EXPECT_FALSE(out->push(s, x.data(), 100));
}

TEST(AudioOutput, RefusesWhatItCannotHold)
{
    ManualClock clock;
    auto out = silentOutput(clock);
    EXPECT_EQ(out->createStream(0), 0u);
    // Rates of 0 and 1000000 are refused with the null handle 0.
    EXPECT_EQ(out->createStream(1000000), 0u);

    const StreamHandle s = out->createStream(44100);
    const std::vector<float> tooMuch(2 * 5 * 44100, 0.25f);
    // A five-second push at 44100 Hz is refused as a whole, and the queue stays empty.
    EXPECT_FALSE(out->push(s, tooMuch.data(), 5 * 44100)) << "all or nothing";
    EXPECT_EQ(out->queuedBytes(s), 0);
    EXPECT_FALSE(out->push(s, nullptr, 10));
    EXPECT_FALSE(out->push(s, tooMuch.data(), -1));

    std::vector<StreamHandle> streams{s};
    // Creates streams until the output refuses one with handle 0, which shows that only a limited
    // number of slots exist.
    for (StreamHandle h; (h = out->createStream(44100)) != 0;)
        streams.push_back(h);
    EXPECT_GE(streams.size(), 2u);
    ASSERT_TRUE(out->freeStream(streams.back()));
    EXPECT_NE(out->createStream(44100), 0u) << "a freed slot is free again";
}

TEST(AudioOutput, DeviceListAlwaysEndsWithNoSound)
{
    ManualClock clock;
    auto out = silentOutput(clock);
    const QStringList names = out->deviceNames();
    ASSERT_GE(names.size(), 2);
    EXPECT_EQ(names.front(), "System default");
    EXPECT_EQ(names.back(), "No sound");
    // Selecting the last index picks "No sound"; an index equal to the list size, or -2, is
    // refused.
    ASSERT_TRUE(out->selectDevice(names.size() - 1));
    EXPECT_EQ(out->currentDeviceName(), "No sound");
    EXPECT_FALSE(out->selectDevice(names.size()));
    EXPECT_FALSE(out->selectDevice(-2));
    EXPECT_EQ(out->currentDeviceName(), "No sound") << "a refused index changes nothing";
    // -1 selects the first entry, the system default.
    ASSERT_TRUE(out->selectDevice(-1));
    EXPECT_EQ(out->currentDeviceIndex(), 0);
}

TEST(AudioOutput, FailedLayerRefusesEverything)
{
    // An output whose creation failed: every call below returns the failure value, whether false,
    // an empty list, handle 0 or -1.
    auto out = AudioOutput::createFailed();
    EXPECT_FALSE(out->isInitialised());
    EXPECT_TRUE(out->deviceNames().isEmpty());
    EXPECT_FALSE(out->selectDevice(-1));
    const StreamHandle s = out->createStream(44100);
    EXPECT_EQ(s, 0u);
    const float frame[2] = {0.5f, 0.5f};
    EXPECT_FALSE(out->push(s, frame, 1));
    EXPECT_EQ(out->queuedBytes(s), -1);
    EXPECT_FALSE(out->play(s));
    EXPECT_FALSE(out->isActive(s));
}

// The same stream on the real-time backends: the silent device's own
// clock, and a sound card where there is one.
class OutputBackends : public ::testing::TestWithParam<AudioBackend>
{
};

TEST_P(OutputBackends, DrainsOnItsOwnClock)
{
    AudioOutputOptions options;
    options.backend = GetParam();
    auto out = AudioOutput::create(options);
    if (GetParam() == AudioBackend::RealDevices) {
        // Two names or fewer are taken to mean there is no sound card, and the test is skipped;
        // otherwise index 1 is the first entry after the system default.
        if (out->deviceNames().size() <= 2)
            GTEST_SKIP() << "no sound card";
        ASSERT_TRUE(out->selectDevice(1));
    }
    ASSERT_TRUE(out->isInitialised());
    const StreamHandle s = out->createStream(44100);
    // 4410 frames, 0.1 s of silence; without a manual clock only the backend's own clock drains
    // them, polled every 5 ms.
    const std::vector<float> silence(2 * 4410, 0.0f);
    ASSERT_TRUE(out->push(s, silence.data(), 4410));
    ASSERT_TRUE(out->play(s));
    // A minute: only a device that never drains takes that long.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (out->queuedBytes(s) > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(out->queuedBytes(s), 0) << "0.1 s of audio still queued after a minute";
}

INSTANTIATE_TEST_SUITE_P(Backends, OutputBackends,
                         ::testing::Values(AudioBackend::SilentOnly, AudioBackend::RealDevices),
                         [](const ::testing::TestParamInfo<AudioBackend>& row) {
                             // Test names for the two rows: "silent" and "portaudio".
                             return row.param == AudioBackend::SilentOnly ? "silent" : "portaudio";
                         });

} // namespace
