#include "AudioOutput.h"

#include "PlatformLog.h"
#include "PortAudioDevice.h"
#include "SilentDevice.h"
#include "StreamMixer.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace {

const char* const kDefaultDeviceName = QT_TRANSLATE_NOOP("AudioOutput", "System default");
const char* const kNoSoundName = QT_TRANSLATE_NOOP("AudioOutput", "No sound");
const char* const kTestCardName = "Test card";
constexpr int kMinBufferLengthMs = 10;
constexpr int kMaxBufferLengthMs = 2000;
// Beyond a device period (and its latency), what a fade under way may take
// to be heard on a card on its way out, which closes meanwhile on its own
// thread: a machine busy past its cores holds a card's callbacks back now
// and then for a second or more, and the next card opens only after it.
constexpr int kHeardWaitMs = 2000;
// A card that has not called back for this many of its periods (and at
// least kStallFloorMs) has stopped: nothing waits for it any more.
constexpr double kStallPeriods = 3.0;
constexpr double kStallFloorMs = 30.0;
// A running card silent that long is lost; a busy machine holds callbacks
// back for less.
constexpr double kLostPeriods = 6.0;
constexpr double kLostFloorMs = 600.0;
// Beyond its period, the most a change waits for a card to render the
// fades under way.
constexpr double kFadeMarginMs = 100.0;

using Clock = std::chrono::steady_clock;

bool hasStalled(const OutputDevice& device, double periods, double floorMs)
{
    return device.sinceCallbackMs() > std::max(periods * device.drainPeriodMs(), floorMs);
}

// Closes the cards on their way out, one after the other, on its own
// thread: each first plays out what it holds (the fades it rendered) until
// it holds only silence, stops calling back, or kHeardWaitMs beyond its
// period and latency have passed. The next card opens and starts once
// they hold only silence (PortAudioDevice waits for `cards`).
class CardRetirer
{
public:
    CardRetirer() = default;
    ~CardRetirer()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }
    CardRetirer(const CardRetirer&) = delete;
    CardRetirer& operator=(const CardRetirer&) = delete;

    // Control thread. `heard`: let it play out first.
    void retire(std::unique_ptr<OutputDevice> card, bool heard)
    {
        if (!card)
            return;
        cards_.open.fetch_add(1);
        cards_.sounding.fetch_add(1);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            retired_.push_back({std::move(card), heard});
            if (!thread_.joinable())
                thread_ = std::thread([this] { run(); });
        }
        wake_.notify_all();
    }

    RetiringCards* cards() { return &cards_; }

private:
    struct Retired
    {
        std::unique_ptr<OutputDevice> card;
        bool heard;
    };

    void run()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return done_ || !retired_.empty(); });
            if (retired_.empty())
                return;
            Retired next = std::move(retired_.front());
            retired_.pop_front();
            lock.unlock();
            playOut(next);
            cards_.sounding.fetch_sub(1);
            next.card->stop();
            next.card.reset();
            cards_.open.fetch_sub(1);
            lock.lock();
        }
    }

    static void playOut(Retired& retired)
    {
        OutputDevice& card = *retired.card;
        if (retired.heard && card.isRunning()) {
            const auto heardBy = Clock::now()
                + std::chrono::duration<double, std::milli>(card.outputLatencyMs() + card.drainPeriodMs()
                                                            + kHeardWaitMs);
            while (!card.holdsOnlySilence() && !card.hasFailed() && !hasStalled(card, kStallPeriods, kStallFloorMs)
                   && Clock::now() < heardBy)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Retired> retired_;
    bool done_ = false;
    RetiringCards cards_;
    std::thread thread_;
};

bool wantRealDevices(AudioBackend backend)
{
    switch (backend) {
    case AudioBackend::RealDevices:
        return true;
    case AudioBackend::SilentOnly:
        return false;
    case AudioBackend::Environment:
        break;
    }
    return qEnvironmentVariable("TONBROOK_AUDIO") != QLatin1String("none");
}

// The layer: one stream mixer drained by the selected device.
class DeviceAudioOutput final : public AudioOutput
{
public:
    explicit DeviceAudioOutput(const AudioOutputOptions& options)
        : silentRateHz_(options.silentRateHz > 0 ? options.silentRateHz : 44100),
          silentInPeriods_(options.silentDrainsInPeriods), manualClock_(options.manualClock != nullptr),
          makeTestCard_(options.card), silent_(mixer_, silentRateHz_, options.manualClock)
    {
        if (wantRealDevices(options.backend) && !options.manualClock && !makeTestCard_) {
            portAudio_ = std::make_unique<PortAudioSystem>();
            if (!portAudio_->isInitialised())
                portAudio_.reset();
        }
        names_ << QString::fromLatin1(kDefaultDeviceName);
        if (portAudio_) {
            for (const PortAudioDeviceInfo& info : portAudio_->outputDevices())
                names_ << info.name;
        }
        if (makeTestCard_)
            names_ << QString::fromLatin1(kTestCardName);
        names_ << QString::fromLatin1(kNoSoundName);
        useSelected();
    }

    ~DeviceAudioOutput() override
    {
        // Quitting while playing: the fades under way are rendered, and the
        // card plays them out before it closes (the retirer waits for it as
        // it goes); a card stopped at once drops what its host still holds.
        awaitFades();
        retireDevice(true);
        mixer_.freeAll();
    }

    bool isInitialised() const override { return true; }
    QStringList deviceNames() const override { return names_; }
    QString currentDeviceName() const override { return names_.value(selected_); }
    int currentDeviceIndex() const override { return selected_; }
    int deviceSampleRateHz() const override { return device_->sampleRateHz(); }
    int bufferLengthMs() const override { return bufferMs_; }

    bool selectDevice(int index) override
    {
        if (index < -1 || index >= names_.size())
            return false;
        awaitFades();
        retireDevice(true);
        mixer_.freeAll();
        selected_ = std::max(index, 0);
        useSelected();
        return true;
    }

    void setBufferLengthMs(int ms) override
    {
        ms = std::clamp(ms, kMinBufferLengthMs, kMaxBufferLengthMs);
        if (ms == bufferMs_)
            return;
        bufferMs_ = ms;
        updateSilentPeriod();
        if (!real_)
            return;
        // The latency is fixed when the card opens: another one opens, and
        // the streams go on where they were.
        const bool wasRunning = device_->isRunning();
        awaitFades();
        retireDevice(true);
        useCard();
        if (wasRunning)
            ensureRunning();
    }

    StreamHandle createStream(int sampleRateHz) override
    {
        return mixer_.create(sampleRateHz, device_->sampleRateHz());
    }

    bool freeStream(StreamHandle stream) override { return mixer_.free(stream); }

    bool play(StreamHandle stream) override
    {
        if (mixer_.state(stream) == StreamState::Invalid)
            return false;
        // The card failed and the silent device stands in: try it again.
        if (fellBack_) {
            retireDevice(false);
            useSelected();
        }
        ensureRunning();
        return mixer_.play(stream);
    }

    bool pause(StreamHandle stream) override { return mixer_.pause(stream); }
    bool stop(StreamHandle stream) override { return mixer_.stop(stream); }
    std::int64_t fadeOutAndStop(StreamHandle stream, std::int64_t numFrames) override
    {
        return mixer_.fadeOutAndStop(stream, numFrames);
    }
    StreamState state(StreamHandle stream) const override { return mixer_.state(stream); }

    bool push(StreamHandle stream, const float* interleaved, std::int64_t numFrames) override
    {
        return mixer_.push(stream, interleaved, numFrames);
    }

    std::int64_t queuedBytes(StreamHandle stream) const override
    {
        const std::int64_t frames = mixer_.queuedFrames(stream);
        return frames < 0 ? -1 : frames * kBytesPerStreamFrame;
    }

    bool markEnd(StreamHandle stream) override { return mixer_.markEnd(stream); }
    double drainPeriodMs() const override { return device_->drainPeriodMs(); }
    std::int64_t underrunCount() const override { return mixer_.underrunCount(); }

    bool takeDeviceFailure() override
    {
        if (real_ && device_ == real_.get() && device_->isRunning()
            && (device_->hasFailed() || hasStalled(*device_, kLostPeriods, kLostFloorMs))) {
            qCWarning(lcOutput) << "The sound card" << currentDeviceName() << "stopped";
            fallBack();
        }
        return std::exchange(failed_, false);
    }

private:
    // Points device_ at the selected entry, without starting it.
    void useSelected()
    {
        real_.reset();
        makeCard_ = nullptr;
        fellBack_ = false;
        silent_.setSampleRateHz(silentRateHz_);
        updateSilentPeriod();
        useDevice(&silent_);
        mixer_.setStartFrames(0);
        if (selected_ == names_.size() - 1)
            return;
        if (makeTestCard_) {
            makeCard_ = [this] { return makeTestCard_(mixer_, bufferMs_); };
        } else if (portAudio_) {
            const auto& devices = portAudio_->outputDevices();
            const int position = selected_ == 0 ? portAudio_->defaultDevice() : selected_ - 1;
            if (position < 0 || position >= static_cast<int>(devices.size()))
                return;
            const PortAudioDeviceInfo info = devices[static_cast<size_t>(position)];
            makeCard_ = [this, info] {
                return std::make_unique<PortAudioDevice>(mixer_, info, bufferMs_, retirer_.cards());
            };
        } else {
            return;
        }
        useCard();
    }

    // A new card object for the selected entry (nothing opens yet).
    void useCard()
    {
        real_ = makeCard_();
        useDevice(real_.get());
        updateStartFrames();
    }

    void useDevice(OutputDevice* device)
    {
        device_ = device;
        device_->setRenderId(++renderIds_);
        mixer_.handOver(device_->renderId());
    }

    // The device in use goes: a card to the retirer (which lets it play
    // out what it holds when `heard`), the silent device stops at once.
    // From here on it renders nothing of the streams.
    void retireDevice(bool heard)
    {
        mixer_.handOver(0);
        if (device_ == &silent_) {
            silent_.stop();
            return;
        }
        retirer_.retire(std::move(real_), heard);
        device_ = &silent_;
    }

    // A card fills its whole buffer as it starts: a stream waits until it
    // has that much, so the first pushes are not followed by a hole.
    void updateStartFrames()
    {
        mixer_.setStartFrames(std::int64_t(device_->drainPeriodMs() * device_->sampleRateHz() / 1000.0));
    }

    void ensureRunning()
    {
        if (device_->isRunning() || device_->start())
            return;
        qCWarning(lcOutput) << "Cannot start" << currentDeviceName();
        fallBack();
    }

    // The card is gone or busy: time goes on on the silent device at the
    // same rate, so the streams made for the card stay valid; the player
    // hears of it (takeDeviceFailure) and the next play tries the card
    // again.
    void fallBack()
    {
        const int rate = device_->sampleRateHz();
        retireDevice(false);
        real_.reset();
        silent_.setSampleRateHz(rate);
        updateSilentPeriod();
        useDevice(&silent_);
        mixer_.setStartFrames(0);
        fellBack_ = true;
        failed_ = true;
        silent_.start();
    }

    // Before the device goes: the fades under way are rendered by it, not
    // cut (its host plays them out as it closes). Bounded whatever the
    // card does: a card that stopped calling back is not waited for.
    void awaitFades()
    {
        if (!device_->isRunning() || (device_ == &silent_ && manualClock_))
            return;
        const auto by = Clock::now()
            + std::chrono::duration<double, std::milli>(std::min<double>(device_->drainPeriodMs() + kFadeMarginMs,
                                                                         AudioOutput::kMostFadeWaitMs));
        while (mixer_.awaitFades(1) && !device_->hasFailed() && !hasStalled(*device_, kStallPeriods, kStallFloorMs)
               && Clock::now() < by) { }
    }

    // While stopped: a quarter of the buffer length, or smooth draining.
    void updateSilentPeriod()
    {
        const std::int64_t quarter = std::int64_t(silent_.sampleRateHz()) * bufferMs_ / 4000;
        silent_.setPeriodFrames(silentInPeriods_ ? std::max<std::int64_t>(quarter, 1) : 0);
    }

    StreamMixer mixer_; // outlives the devices that drain it
    int silentRateHz_;
    bool silentInPeriods_;
    bool manualClock_;
    AudioOutputOptions::CardMaker makeTestCard_;
    SilentDevice silent_;
    std::unique_ptr<PortAudioSystem> portAudio_;
    CardRetirer retirer_; // before the system goes, after the cards
    std::function<std::unique_ptr<OutputDevice>()> makeCard_;
    std::unique_ptr<OutputDevice> real_;
    OutputDevice* device_ = nullptr;
    std::uint32_t renderIds_ = 0;
    QStringList names_;
    int selected_ = 0;
    int bufferMs_ = AudioOutput::kDefaultBufferLengthMs;
    bool fellBack_ = false; // the silent device stands in for the failed card
    bool failed_ = false;   // not told yet
};

// Stands in for a sound layer that could not start: everything fails.
class FailedAudioOutput final : public AudioOutput
{
public:
    bool isInitialised() const override { return false; }
    QStringList deviceNames() const override { return {}; }
    QString currentDeviceName() const override { return {}; }
    int currentDeviceIndex() const override { return -1; }
    bool selectDevice(int) override { return false; }
    int deviceSampleRateHz() const override { return 0; }
    int bufferLengthMs() const override { return AudioOutput::kDefaultBufferLengthMs; }
    void setBufferLengthMs(int) override { }
    StreamHandle createStream(int) override { return 0; }
    bool freeStream(StreamHandle) override { return false; }
    bool play(StreamHandle) override { return false; }
    bool pause(StreamHandle) override { return false; }
    bool stop(StreamHandle) override { return false; }
    std::int64_t fadeOutAndStop(StreamHandle, std::int64_t) override { return -1; }
    StreamState state(StreamHandle) const override { return StreamState::Invalid; }
    bool push(StreamHandle, const float*, std::int64_t) override { return false; }
    std::int64_t queuedBytes(StreamHandle) const override { return -1; }
    bool markEnd(StreamHandle) override { return false; }
    double drainPeriodMs() const override { return 0.0; }
    std::int64_t underrunCount() const override { return 0; }
    bool takeDeviceFailure() override { return false; }
};

} // namespace

QString AudioOutput::displayName(const QString& deviceName)
{
    for (const char* fixed : {kDefaultDeviceName, kNoSoundName}) {
        if (deviceName == QLatin1String(fixed))
            return QCoreApplication::translate("AudioOutput", fixed);
    }
    return deviceName;
}

std::unique_ptr<AudioOutput> AudioOutput::create(const AudioOutputOptions& options)
{
    return std::make_unique<DeviceAudioOutput>(options);
}

std::unique_ptr<AudioOutput> AudioOutput::createFailed()
{
    return std::make_unique<FailedAudioOutput>();
}
