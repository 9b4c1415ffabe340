// The stream mixer's slot and the values both of its sides share: the
// control thread's (StreamMixer.cpp) and the device thread's
// (StreamMixerRender.cpp). Private to the mixer.
#pragma once

#include "StreamMixer.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

namespace stream_mixer {

constexpr int kSlotBits = 4; // handle = generation << 4 | (slot index + 1)
constexpr std::uint32_t kSlotMask = (1u << kSlotBits) - 1;
static_assert(StreamMixer::kMaxStreams < (1 << kSlotBits), "slot index must fit its bits");
static_assert((StreamMixer::kRingFrames & (StreamMixer::kRingFrames - 1)) == 0, "ring size is a power of two");

// A start never waits for more than most of the ring: a player keeps less
// queued than the ring holds (the feed loop stops at 100 000 frames), and a
// start amount beyond that would wait for ever.
constexpr double kMostStartFrames = double(StreamMixer::kRingFrames) * 3 / 4;

static_assert(std::atomic<std::int64_t>::is_always_lock_free, "queue counters must be lock-free");
static_assert(std::atomic<std::uint32_t>::is_always_lock_free, "handles must be lock-free");
static_assert(std::atomic<int>::is_always_lock_free, "state and user counts must be lock-free");
static_assert(std::atomic<std::uint64_t>::is_always_lock_free, "the render sequence must be lock-free");

// A render that takes longer than this is stuck; the control thread stops
// waiting for it.
constexpr auto kMaxRenderWait = std::chrono::milliseconds(200);

enum : int { kStopped = 0, kPlaying = 1, kPaused = 2 };
// Whether a stream has started to sound: set by the render that starts it,
// or barred by a fade-out asked first, which then stops it at once.
enum : int { kStartWaiting = 0, kStartDone = 1, kStartBarred = 2 };

} // namespace stream_mixer

struct StreamMixer::Slot
{
    // Queue counters are monotonic frame counts; positions in the ring are
    // count & mask. `written` belongs to the producer, `read` to the
    // consumer (release after their data, acquire before reading the
    // other's); `discardMark` is written by stop() and moves `read` forward
    // at the consumer's next render.
    alignas(64) std::atomic<std::int64_t> written{0};
    alignas(64) std::atomic<std::int64_t> read{0};
    alignas(64) std::atomic<std::int64_t> discardMark{0};
    alignas(64) std::atomic<std::uint32_t> handle{0}; // 0: free
    std::atomic<int> users{0};
    std::atomic<int> state{stream_mixer::kStopped};
    std::atomic<bool> ended{false};     // set by the producer's markEnd
    std::atomic<std::uint64_t> fade{0}; // packFade
    std::atomic<int> start{stream_mixer::kStartWaiting};

    // Control-thread fields.
    std::uint32_t generation = 0;
    std::unique_ptr<float[]> ring;

    // Consumer fields, set up by create() before the handle is published.
    std::int64_t lastDiscardMark = 0;
    bool started = false; // has sounded since its creation or last stop
    bool dry = false;     // ran dry in the last render; counted once per episode
    int fadeTail = 0;     // silent frames fed to the resampler after a fade's last
    Resampler resampler;
};
