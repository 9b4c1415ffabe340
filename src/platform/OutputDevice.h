// A sink that drains the stream mixer at its own rate on its own thread:
// the silent device or a PortAudio device. Control-thread calls only.
#pragma once

class OutputDevice
{
public:
    virtual ~OutputDevice() = default;
    virtual int sampleRateHz() const = 0;
    // Begins draining; false when the device cannot run.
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
};
