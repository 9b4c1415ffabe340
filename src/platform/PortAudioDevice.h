// Sound cards through PortAudio: the library's set-up and device list, and
// one output device stream whose callback drains the stream mixer.
//
// PortAudio, ALSA and JACK print their probing chatter to stderr; every
// call that probes devices runs with stderr pointed at /dev/null.
#pragma once

#include "OutputDevice.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

class StreamMixer;

struct PortAudioDeviceInfo
{
    int index = -1; // PortAudio's device index
    QString name;
    int sampleRateHz = 0; // the device's default rate
    int maxChannels = 0;
};

// Pa_Initialize / Pa_Terminate, and the output devices found at start-up
// (PortAudio only enumerates once per initialisation).
class PortAudioSystem
{
public:
    PortAudioSystem();
    ~PortAudioSystem();
    PortAudioSystem(const PortAudioSystem&) = delete;
    PortAudioSystem& operator=(const PortAudioSystem&) = delete;

    bool isInitialised() const { return initialised_; }
    const std::vector<PortAudioDeviceInfo>& outputDevices() const { return devices_; }
    // Position in outputDevices() of the system's default output, -1 if none.
    int defaultDevice() const { return default_; }

private:
    bool initialised_ = false;
    std::vector<PortAudioDeviceInfo> devices_;
    int default_ = -1;
};

// The cards on their way out (AudioOutput's counts, any thread): those
// still playing out what they hold, and those not closed yet; and the
// new cards that cannot open until one of them has closed.
struct RetiringCards
{
    std::atomic<int> sounding{0};
    std::atomic<int> open{0};
    std::atomic<int> waitingToOpen{0};
};

class PortAudioDevice final : public OutputDevice
{
public:
    // `retiring`: the cards on their way out; this one opens only once
    // they hold only silence (their fades are heard first), and once they
    // closed where the card cannot be opened twice.
    PortAudioDevice(StreamMixer& mixer, const PortAudioDeviceInfo& info, int latencyMs,
                    RetiringCards* retiring = nullptr);
    ~PortAudioDevice() override;
    PortAudioDevice(const PortAudioDevice&) = delete;
    PortAudioDevice& operator=(const PortAudioDevice&) = delete;

    int sampleRateHz() const override { return info_.sampleRateHz; }
    // Returns at once; the starter thread opens the card once the cards
    // on their way out hold only silence (or have closed, where it is busy
    // till then; each at most kMostCloseWaitMs), and starts it once a
    // playing stream holds what the card takes as
    // it starts (or after kMostStartWaitMs): the card fills its whole
    // buffer then, and a start before the stream's frames arrive would
    // fill it with silence, heard for the whole buffer before the first
    // frame. A card that cannot open or start fails (hasFailed).
    bool start() override;
    // A card that holds only silence, or has stopped calling back, stops
    // at once (its queue dropped); one that holds sound plays it out first.
    // Only silence is sure once a whole buffer of it has been rendered and
    // heard since the last sound: until then (a buffer's time at most) it
    // waits, unless a new card cannot open before this one has closed.
    void stop() override;
    bool isRunning() const override { return running_; }
    bool hasFailed() const override { return failed_.load(); }
    double sinceCallbackMs() const override;
    // The largest callback seen, and at least the whole buffer: the host
    // layer asks for a period at a time, but as the card starts (or after
    // it ran dry) it asks period after period until its buffer is full.
    double drainPeriodMs() const override;
    double outputLatencyMs() const override;
    bool holdsOnlySilence() const override;

    // The PortAudio callback's body; allocation- and lock-free.
    // secondsToDac: until the period's first frame sounds, 0 if unknown.
    void renderInto(float* out, unsigned long numFrames, double secondsToDac = 0.0);
    // The host ended the stream without being asked (the card or its
    // server went away).
    void noteFinished();
    // The callback's report that the card ran dry before this period.
    void noteUnderflow();

    // The least latency a card is opened with, whatever is asked: below it
    // ALSA's route into a sound server drops out as soon as the machine is
    // busy, with nothing short on our side.
    static constexpr int kMinLatencyMs = 20;
    // The longest a start waits for a stream's frames: a producer that
    // never fills its start still gets the card running.
    static constexpr int kMostStartWaitMs = 1000;
    // The longest a start waits for the cards on their way out to close,
    // and to play out what they hold.
    static constexpr int kMostCloseWaitMs = 3000;

private:
    static constexpr int kChunkFrames = 1024;

    // The starter thread: waits for the streams, then starts the card.
    void startWhenReady();
    // Opens the PortAudio stream; false (openError_ says why) when it cannot.
    bool open(void*& stream);
    double bufferFrames() const;
    // frames of silence rendered since the last sound, and that long since.
    bool silentFor(double frames) const;

    StreamMixer& mixer_;
    PortAudioDeviceInfo info_;
    int latencyMs_;
    int channels_ = 2;
    RetiringCards* retiring_;
    const char* openError_ = ""; // PortAudio's, static (starter thread)
    bool running_ = false;       // started and not stopped (control thread)
    // PaStream; written by the starter before started_, read after it.
    std::atomic<void*> stream_{nullptr};
    float chunk_[2 * kChunkFrames];
    // Written by the callback, read by the control thread.
    std::atomic<unsigned long> largestCallbackFrames_{0};
    // Frames rendered since a stream last gave frames, and when it did, in
    // steady-clock nanoseconds (callback; read by the control thread).
    std::atomic<std::int64_t> silentFrames_{0};
    std::atomic<std::int64_t> lastSoundNs_{0};
    // When the last period that sounded is heard to its end, if the host
    // told (callback; read by the control side), else 0.
    std::atomic<std::int64_t> soundHeardByNs_{0};
    // Opened by the control thread, started by the starter; the control
    // thread joins the starter before it touches the stream again.
    std::thread starter_;
    std::atomic<bool> cancelStart_{false};
    std::atomic<bool> started_{false};
    std::atomic<bool> stopping_{false};
    std::atomic<bool> failed_{false};
    // The last callback, steady-clock ns (callback; any thread reads).
    std::atomic<std::int64_t> lastCallbackNs_{0};
};
