// The output layer's threads at once, as the application runs them: a
// producer pushing like the player's playback thread, the device draining,
// and the GUI thread pausing, stopping, freeing and re-creating the stream
// underneath them. Also run under ThreadSanitizer.
#include "AudioOutput.h"
#include "RowName.h"
#include "TestCard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

namespace {

struct RaceCase
{
    const char* name;
    bool manualClock; // else the silent device's real-time clock
    int streamRateHz;
};

std::ostream& operator<<(std::ostream& os, const RaceCase& c)
{
    return os << c.name;
}

class OutputRace : public ::testing::TestWithParam<RaceCase>
{
};

TEST_P(OutputRace, ProducerDeviceAndControlThreadsStayConsistent)
{
    const RaceCase c = GetParam();
    constexpr int kDeviceRateHz = 44100;
    constexpr int kBlockFrames = 256;
    constexpr std::int64_t kQueueLimitBytes = 32767; // the player's threshold
    constexpr int kControlSteps = 400;

    ManualClock clock;
    AudioOutputOptions options;
    options.backend = AudioBackend::SilentOnly;
    options.silentRateHz = kDeviceRateHz;
    options.manualClock = c.manualClock ? &clock : nullptr;
    auto out = AudioOutput::create(options);

    std::atomic<StreamHandle> current{out->createStream(c.streamRateHz)};
    ASSERT_TRUE(out->play(current.load()));
    std::atomic<bool> done{false};

    // Producer: left counts up across every stream, right is its negative.
    std::atomic<std::int64_t> pushedFrames{0};
    std::thread producer([&] {
        float block[2 * kBlockFrames];
        float next = 1.0f;
        while (!done.load()) {
            const StreamHandle h = current.load();
            const std::int64_t queued = out->queuedBytes(h);
            if (queued < 0 || queued > kQueueLimitBytes) {
                std::this_thread::yield();
                continue;
            }
            for (int f = 0; f < kBlockFrames; ++f) {
                block[2 * f] = next + static_cast<float>(f);
                block[2 * f + 1] = -block[2 * f];
            }
            if (out->push(h, block, kBlockFrames)) {
                next += kBlockFrames;
                pushedFrames.fetch_add(kBlockFrames);
            }
        }
    });

    // Device (manual clock only): drains and keeps what it rendered.
    std::vector<float> rendered;
    rendered.reserve(1 << 22);
    std::atomic<std::int64_t> heardFrames{0};
    std::thread device;
    if (c.manualClock) {
        device = std::thread([&] {
            while (!done.load() && rendered.size() < (1u << 22) - 1024) {
                const size_t from = rendered.size();
                clock.advanceFrames(128, &rendered);
                for (size_t i = from; i < rendered.size(); i += 2)
                    heardFrames.fetch_add(rendered[i] != 0.0f ? 1 : 0, std::memory_order_relaxed);
            }
        });
    }

    // Control thread: a fixed sequence of transport calls.
    std::mt19937 rng(20240611);
    bool created = true;
    for (int step = 0; step < kControlSteps && created; ++step) {
        const StreamHandle h = current.load();
        switch (rng() % 5) {
        case 0:
            out->pause(h);
            out->play(h);
            break;
        case 1:
            out->stop(h);
            out->play(h);
            break;
        case 2: {
            // The player's restart: free the old stream, make and start a new one.
            out->freeStream(h);
            const StreamHandle fresh = out->createStream(c.streamRateHz);
            created = fresh != 0;
            current.store(fresh);
            out->play(fresh);
            break;
        }
        default:
            (void)out->isActive(h);
            (void)out->queuedBytes(h);
            break;
        }
        // A pause of varied length, spent on the processor: on a busy
        // machine each yield may wait out a whole time slice.
        for (unsigned spin = rng() % 2000; spin > 0; --spin)
            (void)pushedFrames.load(std::memory_order_relaxed);
    }
    // However slowly a busy machine ran the threads, frames went through
    // before they stop: a minute without one is a hang. Relaxed: the
    // counts order nothing the sanitizer is to judge.
    auto pushed = [&] { return pushedFrames.load(std::memory_order_relaxed); };
    auto heard = [&] { return heardFrames.load(std::memory_order_relaxed); };
    auto lastMoved = std::chrono::steady_clock::now();
    for (std::int64_t moved = -1; created && (pushed() == 0 || (c.manualClock && heard() == 0));) {
        const std::int64_t now = pushed() + heard();
        if (now != moved) {
            moved = now;
            lastMoved = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - lastMoved > std::chrono::minutes(1)) {
            break;
        }
        std::this_thread::yield();
    }
    done.store(true);
    producer.join();
    if (device.joinable())
        device.join();

    EXPECT_TRUE(created) << "a freed slot must be reusable while the others run";
    EXPECT_GT(pushedFrames.load(), 0);
    if (!c.manualClock)
        return;
    // Every frame the device played is whole (no torn frames); at the
    // stream's own rate no frame is out of order or played twice.
    std::int64_t audible = 0;
    float last = 0.0f;
    for (size_t i = 0; i + 1 < rendered.size(); i += 2) {
        ASSERT_EQ(rendered[i + 1], -rendered[i]) << "frame " << i / 2;
        if (rendered[i] == 0.0f)
            continue;
        ++audible;
        if (c.streamRateHz == kDeviceRateHz) {
            ASSERT_GT(rendered[i], last) << "frame " << i / 2;
            last = rendered[i];
        }
    }
    EXPECT_GT(audible, 0);
}

INSTANTIATE_TEST_SUITE_P(Clocks, OutputRace,
                         ::testing::Values(RaceCase{"manual_same_rate", true, 44100},
                                           RaceCase{"manual_resampled", true, 48000},
                                           RaceCase{"real_time", false, 48000}),
                         RowName());

// A fade asked while the device renders, at a different moment each
// round: whichever of the two fixes its first frame, what is heard never
// rises, falls by no more than the fade allows, ends in silence with the
// stream stopped, and holds exactly the frames the call did not drop.
TEST(OutputFade, AskedWhileTheDeviceRenders)
{
    constexpr std::int64_t kFrames = 100000;
    constexpr std::int64_t kFadeFrames = 132;
    constexpr std::int64_t kFloorFrames = 8192;
    ManualClock clock;
    AudioOutputOptions options;
    options.backend = AudioBackend::SilentOnly;
    options.manualClock = &clock;
    auto out = AudioOutput::create(options);
    const std::vector<float> level(2 * size_t(kFrames), 1.0f);
    std::mt19937 rng(20240612);

    for (int round = 0; round < 50; ++round) {
        const StreamHandle s = out->createStream(44100);
        ASSERT_TRUE(out->push(s, level.data(), kFrames));
        ASSERT_TRUE(out->play(s));
        std::vector<float> rendered;
        std::atomic<bool> done{false};
        std::atomic<bool> asked{false};
        // Long renders back to back: the fade is mostly asked while one is
        // under way. Never to the stream's end before it is asked, however
        // late this thread comes.
        rendered.reserve(2 * size_t(kFrames) + 4096);
        std::thread device([&] {
            while (!done.load()) {
                if (asked.load() || out->queuedBytes(s) > kFloorFrames * kBytesPerStreamFrame)
                    clock.advanceFrames(1024, &rendered);
                else
                    std::this_thread::yield();
            }
        });
        // Once the device renders (hang guard: a minute or more).
        for (int i = 0; i < 60000000 && out->queuedBytes(s) > (kFrames - 4096) * kBytesPerStreamFrame; ++i)
            std::this_thread::yield();
        for (unsigned spin = rng() % 50; spin > 0; --spin)
            std::this_thread::yield();
        asked.store(true);
        const std::int64_t dropped = out->fadeOutAndStop(s, kFadeFrames);
        // Hang guard: the device renders without pause.
        for (int i = 0; i < 60000000 && out->state(s) == StreamState::Playing; ++i)
            std::this_thread::yield();
        done.store(true);
        device.join();
        ASSERT_EQ(out->state(s), StreamState::Stopped) << "round " << round;

        std::int64_t sounding = 0;
        float last = 1.0f;
        for (size_t i = 0; i < rendered.size(); i += 2) {
            const float v = rendered[i];
            ASSERT_LE(v, last) << "round " << round << ", frame " << i / 2;
            ASSERT_LE(last - v, 1.0f / kFadeFrames + 1e-6f) << "round " << round << ", frame " << i / 2;
            last = v;
            sounding += v > 0.0f ? 1 : 0;
        }
        EXPECT_EQ(last, 0.0f) << "round " << round;
        EXPECT_EQ(sounding, kFrames - dropped) << "round " << round;
        ASSERT_TRUE(out->freeStream(s));
    }
}

// A sound card that breaks: it stops calling back (an interface unplugged
// while playing), refuses to start, or fails on its way to its first
// callback. The layer never waits on it for long, says so once, keeps
// time on the silent device meanwhile, and the next play or change tries
// the card again.
enum class CardFault { StopsCallingBack, RefusesToStart, FailsAfterStart };
enum class CardRoad { Plays, DeviceChange, BufferChange };

struct CardCase
{
    const char* name;
    CardFault fault;
    CardRoad road;
};

std::ostream& operator<<(std::ostream& os, const CardCase& c)
{
    return os << c.name;
}

class BrokenCard : public ::testing::TestWithParam<CardCase>
{
};

using SteadyClock = std::chrono::steady_clock;

double msSince(SteadyClock::time_point t)
{
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - t).count();
}

template <class Done>
bool waitFor(Done done, int ms)
{
    const auto by = SteadyClock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (done())
            return true;
        if (SteadyClock::now() >= by)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST_P(BrokenCard, NeverHoldsTheCallerAndIsToldOnceAndTriedAgain)
{
    const CardCase c = GetParam();
    auto controls = std::make_shared<CardControls>();
    auto out = outputWithTestCard(controls);
    ASSERT_TRUE(out->deviceNames().contains(QStringLiteral("Test card")));
    const StreamHandle s = out->createStream(44100);
    const std::vector<float> level(2 * 88200, 0.25f);
    ASSERT_TRUE(out->push(s, level.data(), 88200));
    controls->refuseStart.store(c.fault == CardFault::RefusesToStart);
    controls->failOnStart.store(c.fault == CardFault::FailsAfterStart);
    ASSERT_TRUE(out->play(s));

    if (c.fault == CardFault::StopsCallingBack) {
        ASSERT_TRUE(waitFor([&] { return controls->framesSounded.load() > 0; }, 10000))
            << "the card never sounded";
        controls->callsBack.store(false);
    }
    const auto broken = SteadyClock::now();
    if (c.road != CardRoad::Plays) {
        // A fade under way that the card will never render: the change
        // does not wait it out (it used to, for a period and 2 s).
        ASSERT_GE(out->fadeOutAndStop(s, 2000), 0);
        const auto change = SteadyClock::now();
        if (c.road == CardRoad::DeviceChange)
            ASSERT_TRUE(out->selectDevice(0));
        else
            out->setBufferLengthMs(200);
        const double heldMs = msSince(change);
        RecordProperty("held_ms", int(heldMs));
        EXPECT_LT(heldMs, AudioOutput::kMostFadeWaitMs + 250.0) << "the change held its caller";
        EXPECT_FALSE(out->takeDeviceFailure()) << "a card the user left is no failure";
        controls->callsBack.store(true);
    } else {
        ASSERT_TRUE(waitFor([&] { return out->takeDeviceFailure(); }, 10000)) << "the failure was never told";
        const double noticedMs = msSince(broken);
        RecordProperty("noticed_ms", int(noticedMs));
        EXPECT_LT(noticedMs, 3000.0) << "a lost card noticed late";
        EXPECT_FALSE(out->takeDeviceFailure()) << "told twice";
        // Time goes on on the silent device: the stream still drains.
        const std::int64_t queued = out->queuedBytes(s);
        EXPECT_TRUE(waitFor([&] { return out->queuedBytes(s) < queued; }, 5000)) << "time stood still";
        controls->refuseStart.store(false);
        controls->failOnStart.store(false);
        controls->callsBack.store(true);
    }

    // The next play tries the card again, and it sounds.
    const int made = controls->cardsMade.load();
    const std::int64_t sounded = controls->framesSounded.load();
    const StreamHandle next = out->createStream(44100);
    ASSERT_TRUE(out->push(next, level.data(), 88200));
    ASSERT_TRUE(out->play(next));
    if (c.road == CardRoad::Plays) {
        EXPECT_EQ(controls->cardsMade.load(), made + 1) << "the card was not tried again";
    }
    EXPECT_TRUE(waitFor([&] { return controls->framesSounded.load() > sounded; }, 10000))
        << "the card stayed silent";
    EXPECT_FALSE(out->takeDeviceFailure());
}

INSTANTIATE_TEST_SUITE_P(
    Cards, BrokenCard,
    ::testing::Values(
        CardCase{"stops_calling_back", CardFault::StopsCallingBack, CardRoad::Plays},
        CardCase{"stops_calling_back_then_a_device_change", CardFault::StopsCallingBack, CardRoad::DeviceChange},
        CardCase{"stops_calling_back_then_a_buffer_change", CardFault::StopsCallingBack, CardRoad::BufferChange},
        CardCase{"refuses_to_start", CardFault::RefusesToStart, CardRoad::Plays},
        CardCase{"fails_on_its_way_to_start", CardFault::FailsAfterStart, CardRoad::Plays}),
    RowName());

} // namespace
