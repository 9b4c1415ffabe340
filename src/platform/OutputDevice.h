// A sink that drains the stream mixer at its own rate on its own thread:
// the silent device, a PortAudio device, or a card a test makes.
// Control-thread calls only, unless said otherwise.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

class OutputDevice
{
public:
    virtual ~OutputDevice() = default;
    virtual int sampleRateHz() const = 0;
    // Begins draining; false when the device cannot run. A card may also
    // fail later, on its way to its first callback (hasFailed).
    virtual bool start() = 0;
    // Returns once no render is in progress and none will start.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // The most the device takes from the mixer at once, in ms.
    virtual double drainPeriodMs() const = 0;
    // From a render to its sound, in ms: what stopping the device at once
    // may drop.
    virtual double outputLatencyMs() const { return 0.0; }
    // All the device still holds of what it rendered is silence: stopping
    // it now drops nothing anyone would hear.
    virtual bool holdsOnlySilence() const { return true; }
    // Any thread: the card failed after start() returned (it could not
    // open or start, or its stream broke off).
    virtual bool hasFailed() const { return false; }
    // Any thread: ms since the device last called back while started, 0
    // before it has started (a device that never calls back on its own
    // clock, as the silent one, always 0).
    virtual double sinceCallbackMs() const { return 0.0; }

    // The mixer renders for this device only while it is the one handed
    // the mixer (StreamMixer::handOver); set before start().
    void setRenderId(std::uint32_t id) { renderId_.store(id, std::memory_order_relaxed); }
    std::uint32_t renderId() const { return renderId_.load(std::memory_order_relaxed); }

protected:
    static std::int64_t nowNs()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

private:
    std::atomic<std::uint32_t> renderId_{0};
};
