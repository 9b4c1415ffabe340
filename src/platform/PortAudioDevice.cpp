#include "PortAudioDevice.h"

#include "PlatformLog.h"
#include "StreamMixer.h"

#include <portaudio.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <unistd.h>

namespace {

// Points stderr at /dev/null for its lifetime. Process-wide, so it is kept
// to the few control-thread calls that probe the sound system.
class QuietStderr
{
public:
    QuietStderr()
    {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
    }
    ~QuietStderr()
    {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

// PortAudio's stream calls are not safe side by side (its list of open
// streams, the host's own state): a card opening or starting while another
// closes on its way out takes turns with it. Never the callback.
std::mutex& streamCalls()
{
    static std::mutex calls;
    return calls;
}

int paCallback(const void*, void* output, unsigned long numFrames, const PaStreamCallbackTimeInfo* time,
               PaStreamCallbackFlags flags, void* user)
{
    auto* device = static_cast<PortAudioDevice*>(user);
    if (flags & paOutputUnderflow)
        device->noteUnderflow();
    // How long until this period's first frame sounds, where the host
    // knows: 0 where it does not.
    const double toDac = time != nullptr ? time->outputBufferDacTime - time->currentTime : 0.0;
    device->renderInto(static_cast<float*>(output), numFrames, toDac > 0.0 && toDac < 5.0 ? toDac : 0.0);
    return paContinue;
}

void paFinished(void* user)
{
    static_cast<PortAudioDevice*>(user)->noteFinished();
}

} // namespace

PortAudioSystem::PortAudioSystem()
{
    QuietStderr quiet;
    const PaError err = Pa_Initialize();
    if (err != paNoError) {
        qCWarning(lcOutput) << "PortAudio did not initialise:" << Pa_GetErrorText(err);
        return;
    }
    initialised_ = true;
    const PaDeviceIndex defaultIndex = Pa_GetDefaultOutputDevice();
    const int count = Pa_GetDeviceCount();
    for (int i = 0; i < count; ++i) {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
        if (!info || info->maxOutputChannels < 1 || info->defaultSampleRate < kMinStreamRateHz)
            continue;
        if (i == defaultIndex)
            default_ = static_cast<int>(devices_.size());
        devices_.push_back({i, QString::fromUtf8(info->name), static_cast<int>(info->defaultSampleRate),
                            info->maxOutputChannels});
    }
}

PortAudioSystem::~PortAudioSystem()
{
    if (initialised_) {
        QuietStderr quiet;
        Pa_Terminate();
    }
}

PortAudioDevice::PortAudioDevice(StreamMixer& mixer, const PortAudioDeviceInfo& info, int latencyMs,
                                 RetiringCards* retiring)
    : mixer_(mixer), info_(info), latencyMs_(std::max(latencyMs, kMinLatencyMs)),
      channels_(info.maxChannels >= 2 ? 2 : 1), retiring_(retiring)
{
}

PortAudioDevice::~PortAudioDevice()
{
    stop();
}

bool PortAudioDevice::start()
{
    if (running_)
        return true;
    running_ = true;
    cancelStart_.store(false);
    started_.store(false);
    stopping_.store(false);
    failed_.store(false);
    silentFrames_.store(std::numeric_limits<std::int64_t>::max() / 2, std::memory_order_relaxed);
    starter_ = std::thread([this] { startWhenReady(); });
    return true;
}

bool PortAudioDevice::open(void*& opened)
{
    PaStreamParameters params{};
    params.device = info_.index;
    params.channelCount = channels_;
    params.sampleFormat = paFloat32;
    params.suggestedLatency = latencyMs_ / 1000.0;
    PaStream* stream = nullptr;
    std::lock_guard<std::mutex> turn(streamCalls());
    QuietStderr quiet;
    const PaError err = Pa_OpenStream(&stream, nullptr, &params, info_.sampleRateHz, paFramesPerBufferUnspecified,
                                      paNoFlag, &paCallback, this);
    if (err != paNoError) {
        opened = nullptr;
        openError_ = Pa_GetErrorText(err);
        return false;
    }
    Pa_SetStreamFinishedCallback(stream, &paFinished);
    opened = stream;
    return true;
}

void PortAudioDevice::startWhenReady()
{
    using Clock = std::chrono::steady_clock;
    // Waits while busy(), at most mostMs, unless the start is called off.
    const auto waitWhile = [this](auto busy, int mostMs) {
        const auto by = Clock::now() + std::chrono::milliseconds(mostMs);
        while (!cancelStart_.load() && busy() && Clock::now() < by)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    const auto waitFor = [&](const std::atomic<int>* count) {
        waitWhile([count] { return count != nullptr && count->load() > 0; }, kMostCloseWaitMs);
    };
    // The fades the cards on their way out hold are heard first. Opened
    // then, beside them as they close; a card still held by one of them
    // (a device opened once at a time) opens once they closed.
    waitFor(retiring_ != nullptr ? &retiring_->sounding : nullptr);
    if (cancelStart_.load())
        return;
    void* opened = nullptr;
    if (!open(opened) && retiring_ != nullptr && retiring_->open.load() > 0) {
        retiring_->waitingToOpen.fetch_add(1);
        waitFor(&retiring_->open);
        retiring_->waitingToOpen.fetch_sub(1);
        if (cancelStart_.load())
            return;
        open(opened);
    }
    if (opened == nullptr) {
        qCWarning(lcOutput) << "Cannot open" << info_.name << ":" << openError_;
        failed_.store(true);
        return;
    }
    auto* stream = static_cast<PaStream*>(opened);
    stream_.store(stream);
    waitWhile([this] { return !mixer_.startReady(); }, kMostStartWaitMs);
    if (cancelStart_.load())
        return;
    lastCallbackNs_.store(nowNs());
    PaError err = paNoError;
    {
        std::lock_guard<std::mutex> turn(streamCalls());
        err = Pa_StartStream(stream);
    }
    if (err != paNoError) {
        qCWarning(lcOutput) << "Cannot start" << info_.name << ":" << Pa_GetErrorText(err);
        failed_.store(true);
        return;
    }
    started_.store(true);
}

void PortAudioDevice::stop()
{
    if (!running_)
        return;
    cancelStart_.store(true);
    if (starter_.joinable())
        starter_.join();
    running_ = false;
    auto* stream = static_cast<PaStream*>(stream_.exchange(nullptr));
    if (stream == nullptr)
        return;
    stopping_.store(true);
    const auto lost = [this] { return failed_.load() || sinceCallbackMs() > 4.0 * drainPeriodMs() + 100.0; };
    const auto nextWaits = [this] { return retiring_ != nullptr && retiring_->waitingToOpen.load() > 0; };
    // When the host says the last sound is heard is an estimate (through a
    // sound server, from its latency as last reported), and can run short:
    // dropped then, the end of a fade is cut. A whole buffer of silence
    // rendered and heard since is sure; a card that plays beside the next
    // one costs nothing while it waits. Outside the turn: the next card
    // opens and starts meanwhile.
    if (started_.load()) {
        const auto by =
            std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(drainPeriodMs() + 100.0);
        while (!silentFor(bufferFrames()) && !lost() && !nextWaits() && std::chrono::steady_clock::now() < by)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::lock_guard<std::mutex> turn(streamCalls());
    QuietStderr quiet;
    if (started_.load()) {
        // Both return after the last callback has finished. Stopping plays
        // out what the card holds, through a sound server as long as the
        // server takes; silence, or a card that no longer calls back, need
        // not wait. A card held until this one closes trusts the host's
        // estimate: its own hardware's, not a server's.
        if (silentFor(bufferFrames()) || lost() || (nextWaits() && holdsOnlySilence()))
            Pa_AbortStream(stream);
        else
            Pa_StopStream(stream);
    }
    Pa_CloseStream(stream);
    started_.store(false);
}

double PortAudioDevice::sinceCallbackMs() const
{
    if (!started_.load())
        return 0.0;
    return double(nowNs() - lastCallbackNs_.load(std::memory_order_relaxed)) / 1e6;
}

void PortAudioDevice::noteFinished()
{
    if (!stopping_.load())
        failed_.store(true);
}

// What the card holds once full: PortAudio's ALSA host splits the latency
// into periods of a quarter and fills one period beyond it.
double PortAudioDevice::bufferFrames() const
{
    const double latencyFrames = double(latencyMs_) * double(info_.sampleRateHz) / 1000.0;
    return std::max(double(largestCallbackFrames_.load(std::memory_order_relaxed)), 1.25 * latencyFrames);
}

double PortAudioDevice::drainPeriodMs() const
{
    return 1000.0 * bufferFrames() / double(std::max(info_.sampleRateHz, 1));
}

// A buffer of silence rendered after the last sound, and a buffer's time
// since: a card that ran dry takes a whole buffer at once as it recovers,
// the last sound at its head, still to be played. The buffer is what the
// card reports it holds (and a few ms), where that is less than what it
// may take at once: waiting for the larger one would add its difference
// to the silence at a change.
bool PortAudioDevice::holdsOnlySilence() const
{
    if (!started_.load())
        return true;
    // The host said when the last sound is heard, and a margin: through a
    // sound server the estimate runs some ms short now and then, and the
    // next card would sound over the fade's end.
    constexpr double marginMs = 30.0;
    const std::int64_t heardBy = soundHeardByNs_.load(std::memory_order_relaxed);
    if (heardBy > 0 && silentFrames_.load(std::memory_order_relaxed) > 0)
        return nowNs() >= heardBy + std::int64_t(marginMs * 1e6);
    const double reportedMs = outputLatencyMs();
    const double reported = (reportedMs + marginMs) * double(info_.sampleRateHz) / 1000.0;
    return silentFor(reportedMs > 0.0 ? std::min(bufferFrames(), reported) : bufferFrames());
}

bool PortAudioDevice::silentFor(double frames) const
{
    if (!started_.load())
        return true;
    const auto sinceSound = std::chrono::steady_clock::now().time_since_epoch()
        - std::chrono::nanoseconds(lastSoundNs_.load(std::memory_order_relaxed));
    return double(silentFrames_.load(std::memory_order_relaxed)) >= frames
        && std::chrono::duration<double>(sinceSound).count() * double(info_.sampleRateHz) >= frames;
}

double PortAudioDevice::outputLatencyMs() const
{
    void* stream = started_.load() ? stream_.load() : nullptr;
    const PaStreamInfo* info = stream != nullptr ? Pa_GetStreamInfo(static_cast<PaStream*>(stream)) : nullptr;
    return info != nullptr ? 1000.0 * info->outputLatency : double(latencyMs_);
}

void PortAudioDevice::noteUnderflow()
{
    mixer_.noteDeviceUnderflow();
}

void PortAudioDevice::renderInto(float* out, unsigned long numFrames, double secondsToDac)
{
    lastCallbackNs_.store(nowNs(), std::memory_order_relaxed);
    if (numFrames > largestCallbackFrames_.load(std::memory_order_relaxed))
        largestCallbackFrames_.store(numFrames, std::memory_order_relaxed);
    bool sounded = false;
    const unsigned long total = numFrames;
    float* const first = out;
    if (channels_ == 2) {
        sounded = mixer_.render(out, static_cast<int>(numFrames), renderId());
    } else {
        // A one-channel device gets the mean of left and right.
        while (numFrames > 0) {
            const int n = static_cast<int>(std::min<unsigned long>(numFrames, kChunkFrames));
            sounded = mixer_.render(chunk_, n, renderId()) || sounded;
            for (int i = 0; i < n; ++i)
                out[i] = 0.5f * (chunk_[2 * i] + chunk_[2 * i + 1]);
            out += n;
            numFrames -= static_cast<unsigned long>(n);
        }
    }
    // One writer: this callback.
    const std::int64_t silent = silentFrames_.load(std::memory_order_relaxed);
    silentFrames_.store(sounded ? 0 : silent + std::int64_t(total), std::memory_order_relaxed);
    if (sounded) {
        const std::int64_t now = nowNs();
        lastSoundNs_.store(now, std::memory_order_relaxed);
        // Heard to its last sound by then, or unknown (0): a period may be
        // long (a quarter of the buffer) and the fade at its head.
        const long samples = long(total) * channels_;
        long lastSound = samples - 1;
        while (lastSound > 0 && first[lastSound] == 0.0f)
            --lastSound;
        const double soundFrames = double(lastSound / channels_ + 1);
        const double heard = secondsToDac > 0.0 ? secondsToDac + soundFrames / double(info_.sampleRateHz) : 0.0;
        soundHeardByNs_.store(heard > 0.0 ? now + std::int64_t(heard * 1e9) : 0, std::memory_order_relaxed);
    }
}
