// A sound card for tests (AudioOutputOptions::card): it calls back on a
// thread of its own every period (a quarter of its buffer) and renders the
// mixer as a card's host does, until the test breaks it: it stops calling
// back (an interface unplugged while playing), refuses to start, or fails
// on its way to its first callback (as a starter thread finds). Every card
// the layer makes shares one CardControls with the test.
#pragma once

#include "AudioOutput.h"
#include "OutputDevice.h"
#include "StreamMixer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

struct CardControls
{
    std::atomic<bool> refuseStart{false}; // start() fails
    std::atomic<bool> failOnStart{false}; // start() succeeds, then the card fails
    std::atomic<bool> callsBack{true};    // false: no callback any more
    std::atomic<int> cardsMade{0};
    std::atomic<int> starts{0};
    std::atomic<std::int64_t> framesSounded{0}; // rendered with a stream sounding
};

class TestCard final : public OutputDevice
{
public:
    static constexpr int kRateHz = 44100;

    TestCard(StreamMixer& mixer, int bufferMs, std::shared_ptr<CardControls> controls)
        : mixer_(mixer), periodMs_(std::max(bufferMs / 4, 2)), controls_(std::move(controls))
    {
        controls_->cardsMade.fetch_add(1);
    }
    ~TestCard() override { stop(); }

    int sampleRateHz() const override { return kRateHz; }
    bool start() override
    {
        if (thread_.joinable())
            return true;
        if (controls_->refuseStart.load())
            return false;
        controls_->starts.fetch_add(1);
        failed_.store(controls_->failOnStart.load());
        started_.store(!failed_.load());
        lastCallbackNs_.store(nowNs());
        done_.store(false);
        thread_ = std::thread([this] { run(); });
        return true;
    }
    void stop() override
    {
        done_.store(true);
        if (thread_.joinable())
            thread_.join();
        started_.store(false);
    }
    bool isRunning() const override { return thread_.joinable(); }
    double drainPeriodMs() const override { return double(periodMs_); }
    bool hasFailed() const override { return failed_.load(); }
    double sinceCallbackMs() const override
    {
        return started_.load() ? double(nowNs() - lastCallbackNs_.load()) / 1e6 : 0.0;
    }

private:
    void run()
    {
        const int frames = kRateHz * periodMs_ / 1000;
        std::vector<float> out(2 * size_t(frames));
        while (!done_.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(periodMs_));
            if (!started_.load() || !controls_->callsBack.load())
                continue;
            lastCallbackNs_.store(nowNs());
            if (mixer_.render(out.data(), frames, renderId()))
                controls_->framesSounded.fetch_add(frames);
        }
    }

    StreamMixer& mixer_;
    const int periodMs_;
    std::shared_ptr<CardControls> controls_;
    std::atomic<bool> done_{false};
    std::atomic<bool> started_{false};
    std::atomic<bool> failed_{false};
    std::atomic<std::int64_t> lastCallbackNs_{0};
    std::thread thread_;
};

// The layer with the test card as its system default.
inline std::unique_ptr<AudioOutput> outputWithTestCard(const std::shared_ptr<CardControls>& controls)
{
    AudioOutputOptions options;
    options.card = [controls](StreamMixer& mixer, int bufferMs) -> std::unique_ptr<OutputDevice> {
        return std::make_unique<TestCard>(mixer, bufferMs, controls);
    };
    return AudioOutput::create(options);
}
