/*
 * Drains the stream mixer with no sound card: on a thread paced by the steady clock or, when a
 * ManualClock is given, only as that clock is advanced. Both paths count elapsed frames, round
 * them up to whole periods through takenBy, and render only the difference from what was already
 * taken, in chunks through a stereo scratch buffer. running_ gates rendering, and stop() and the
 * destructor wait on the rendering_ and advancing_ counters so that no render or advance still
 * uses the device once they return.
 */
#include "SilentDevice.h"

#include "AudioOutput.h"
#include "StreamMixer.h"

#include <algorithm>
#include <chrono>

namespace {
// A sound card's period: short enough that the player, which tops up every
// 10 ms, sees the queue fall smoothly.
constexpr auto kRealTimePeriod = std::chrono::milliseconds(5);
} // namespace

SilentDevice::SilentDevice(StreamMixer& mixer, int sampleRateHz, ManualClock* clock)
    : mixer_(mixer), clock_(clock), rateHz_(sampleRateHz)
{
    // Registers with the clock so its advances reach this device; with a clock, start() runs no
    // thread.
    if (clock_)
        clock_->device_.store(this);
}

SilentDevice::~SilentDevice()
{
    stop();
    if (clock_) {
        clock_->device_.store(nullptr);
        // An advance() that already picked up this device finishes first.
        while (clock_->advancing_.load() != 0)
            std::this_thread::yield();
    }
}

void SilentDevice::setSampleRateHz(int sampleRateHz)
{
    rateHz_.store(sampleRateHz);
}

int SilentDevice::sampleRateHz() const
{
    return rateHz_.load();
}

bool SilentDevice::isRunning() const
{
    return running_.load();
}

void SilentDevice::setPeriodFrames(std::int64_t frames)
{
    periodFrames_.store(std::max<std::int64_t>(frames, 0));
}

double SilentDevice::drainPeriodMs() const
{
    // A period of 0 means frames are taken as they elapse, and the real-time pace is reported;
    // otherwise 480 frames at 48000 Hz give 10 ms.
    const std::int64_t period = periodFrames_.load();
    if (period == 0)
        return double(kRealTimePeriod.count());
    return 1000.0 * double(period) / double(rateHz_.load());
}

std::int64_t SilentDevice::takenBy(std::int64_t elapsed) const
{
    const std::int64_t period = periodFrames_.load();
    if (period == 0 || elapsed <= 0)
        return std::max<std::int64_t>(elapsed, 0);
    // Rounds up to whole periods, as a card takes a full period at once: with a period of 256, 300
    // elapsed frames mean 512 taken.
    return (elapsed + period - 1) / period * period;
}

bool SilentDevice::start()
{
    if (running_.load())
        return true;
    manualElapsed_ = 0;
    manualTaken_ = 0;
    running_.store(true);
    if (!clock_)
        thread_ = std::thread(&SilentDevice::runRealTime, this);
    return true;
}

void SilentDevice::stop()
{
    running_.store(false);
    if (thread_.joinable())
        thread_.join();
    // Sequentially consistent with advance(): once running_ is false here,
    // an advance that has not counted itself in yet will see it false.
    while (rendering_.load() != 0)
        std::this_thread::yield();
}

void SilentDevice::advance(std::int64_t numFrames, std::vector<float>* rendered)
{
    rendering_.fetch_add(1);
    if (running_.load()) {
        manualElapsed_ += numFrames;
        // Only the frames past what earlier advances took are rendered, so each period is taken
        // once, as soon as its first frame has elapsed.
        const std::int64_t due = takenBy(manualElapsed_);
        render(due - manualTaken_, rendered);
        manualTaken_ = due;
    }
    rendering_.fetch_sub(1);
}

void SilentDevice::runRealTime()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point origin = Clock::now();
    // The rate is read once per start; setSampleRateHz reaches the real-time path only at the next
    // start.
    const std::int64_t rate = rateHz_.load();
    std::int64_t renderedFrames = 0;
    while (running_.load(std::memory_order_acquire)) {
        std::this_thread::sleep_for(kRealTimePeriod);
        const auto elapsedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - origin).count();
        // Due frames come from the total time since origin, not from summed sleeps, so
        // oversleeping does not make the count drift.
        const std::int64_t due = takenBy(elapsedNs * rate / 1000000000);
        render(due - renderedFrames, nullptr);
        renderedFrames = due;
    }
}

void SilentDevice::render(std::int64_t numFrames, std::vector<float>* rendered)
{
    while (numFrames > 0) {
        const int n = static_cast<int>(std::min<std::int64_t>(numFrames, kChunkFrames));
        mixer_.render(chunk_, n, renderId());
        if (rendered)
            rendered->insert(rendered->end(), chunk_, chunk_ + 2 * n);
        numFrames -= n;
    }
}

void ManualClock::advanceFrames(std::int64_t numFrames, std::vector<float>* rendered)
{
    advancing_.fetch_add(1);
    if (SilentDevice* device = device_.load())
        device->advance(numFrames, rendered);
    advancing_.fetch_sub(1);
}

void ManualClock::advanceMs(double ms, std::vector<float>* rendered)
{
    advancing_.fetch_add(1);
    if (SilentDevice* device = device_.load()) {
        // Fractions of a frame carry over between calls: at 44100 Hz, 1 ms is 44.1 frames, so 44
        // are rendered and 0.1 is kept for the next call.
        pendingFrames_ += ms * device->sampleRateHz() / 1000.0;
        const auto whole = static_cast<std::int64_t>(pendingFrames_);
        pendingFrames_ -= static_cast<double>(whole);
        device->advance(whole, rendered);
    }
    advancing_.fetch_sub(1);
}
