#include "StreamMixer.h"

#include "StreamFade.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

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

using namespace stream_fade;

} // namespace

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
    std::atomic<int> state{kStopped};
    std::atomic<bool> ended{false};     // set by the producer's markEnd
    std::atomic<std::uint64_t> fade{0}; // packFade
    std::atomic<int> start{kStartWaiting};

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

namespace {

// Reads a slot's queue for the resampler, on the consumer thread. During a
// fade-out the frames before its end fall linearly to 1/fadeLength, those
// after it are not read, and silence follows for `tail` frames, so the
// resampler plays the fade out to its end.
struct RingSource
{
    const float* ring;
    std::int64_t read;
    std::int64_t available;
    std::int64_t fadeEnd = 0;
    std::int64_t fadeLength = 0; // 0: no fade
    int tail = 0;

    int pull(float* dst, int maxFrames)
    {
        int n = static_cast<int>(std::min<std::int64_t>(maxFrames, available));
        const std::int64_t mask = StreamMixer::kRingFrames - 1;
        const std::int64_t pos = read & mask;
        const std::int64_t firstPart = std::min<std::int64_t>(n, StreamMixer::kRingFrames - pos);
        std::memcpy(dst, ring + 2 * pos, sizeof(float) * 2 * static_cast<size_t>(firstPart));
        std::memcpy(dst + 2 * firstPart, ring, sizeof(float) * 2 * static_cast<size_t>(n - firstPart));
        if (fadeLength > 0) {
            for (int i = std::max<int>(0, int(fadeEnd - fadeLength - read)); i < n; ++i) {
                const float gain = float(fadeEnd - (read + i)) / float(fadeLength);
                dst[2 * i] *= gain;
                dst[2 * i + 1] *= gain;
            }
        }
        read += n;
        available -= n;
        if (fadeLength > 0 && available == 0 && n < maxFrames) {
            const int silent = std::min(maxFrames - n, tail);
            std::fill(dst + 2 * n, dst + 2 * (n + silent), 0.0f);
            tail -= silent;
            n += silent;
        }
        return n;
    }
};

} // namespace

StreamMixer::StreamMixer()
{
    for (auto& slot : slots_)
        slot = std::make_unique<Slot>();
}

StreamMixer::~StreamMixer() = default;

StreamMixer::Slot* StreamMixer::enter(StreamHandle handle) const
{
    const std::uint32_t index = (handle & kSlotMask);
    if (index == 0 || index > static_cast<std::uint32_t>(kMaxStreams))
        return nullptr;
    Slot* slot = slots_[index - 1].get();
    // Sequentially consistent on purpose: pairs with create()'s check of
    // `users` after free() cleared the handle.
    slot->users.fetch_add(1);
    if (slot->handle.load() != handle) {
        slot->users.fetch_sub(1);
        return nullptr;
    }
    return slot;
}

void StreamMixer::leave(Slot* slot)
{
    slot->users.fetch_sub(1);
}

StreamHandle StreamMixer::create(int streamRateHz, int deviceRateHz)
{
    if (streamRateHz < kMinStreamRateHz || streamRateHz > kMaxStreamRateHz || deviceRateHz <= 0)
        return 0;
    for (int i = 0; i < kMaxStreams; ++i) {
        Slot& slot = *slots_[i];
        if (slot.handle.load() != 0 || slot.users.load() != 0)
            continue;
        // Nobody holds the slot and nobody can get in: whoever enters now
        // finds handle 0 and leaves without touching anything.
        if (!slot.ring)
            slot.ring = std::make_unique<float[]>(2 * static_cast<size_t>(kRingFrames));
        slot.written.store(0, std::memory_order_relaxed);
        slot.read.store(0, std::memory_order_relaxed);
        slot.discardMark.store(0, std::memory_order_relaxed);
        slot.state.store(kStopped, std::memory_order_relaxed);
        slot.ended.store(false, std::memory_order_relaxed);
        slot.fade.store(kFadeNone, std::memory_order_relaxed);
        slot.start.store(kStartWaiting, std::memory_order_relaxed);
        slot.lastDiscardMark = 0;
        slot.fadeTail = 0;
        slot.started = false;
        slot.dry = false;
        slot.resampler.configure(streamRateHz, deviceRateHz);
        slot.generation = (slot.generation + 1) & (0xffffffffu >> kSlotBits);
        if (slot.generation == 0)
            slot.generation = 1;
        const StreamHandle handle = (slot.generation << kSlotBits) | static_cast<std::uint32_t>(i + 1);
        slot.handle.store(handle); // publishes everything above
        return handle;
    }
    return 0;
}

void StreamMixer::waitForRender() const
{
    const std::uint64_t sequence = renderSequence_.load();
    if ((sequence & 1) == 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + kMaxRenderWait;
    while (renderSequence_.load() == sequence && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
}

bool StreamMixer::free(StreamHandle handle)
{
    Slot* slot = enter(handle);
    if (!slot)
        return false;
    slot->state.store(kStopped);
    slot->handle.store(0);
    leave(slot);
    waitForRender();
    return true;
}

void StreamMixer::freeAll()
{
    for (auto& slot : slots_) {
        // One still fading out finishes on the next device; its owner frees it.
        const std::uint64_t kind = fadeKind(slot->fade.load());
        if (slot->state.load() == kPlaying && (kind == kFadeAsked || kind == kFadeFixed))
            continue;
        slot->state.store(kStopped);
        slot->handle.store(0);
    }
}

bool StreamMixer::play(StreamHandle handle)
{
    Slot* slot = enter(handle);
    if (!slot)
        return false;
    int barred = kStartBarred;
    slot->start.compare_exchange_strong(barred, kStartWaiting);
    slot->state.store(kPlaying, std::memory_order_release);
    leave(slot);
    return true;
}

bool StreamMixer::pause(StreamHandle handle)
{
    Slot* slot = enter(handle);
    if (!slot)
        return false;
    int expected = kPlaying;
    const bool paused = slot->state.compare_exchange_strong(expected, kPaused);
    leave(slot);
    waitForRender();
    return paused;
}

bool StreamMixer::stop(StreamHandle handle)
{
    Slot* slot = enter(handle);
    if (!slot)
        return false;
    stopSlot(*slot);
    leave(slot);
    waitForRender();
    return true;
}

// Returns the frames dropped.
std::int64_t StreamMixer::stopSlot(Slot& slot)
{
    slot.state.store(kStopped);
    slot.fade.store(kFadeNone);
    // Everything pushed so far is dropped; the consumer skips it at its next
    // render (only it may move `read`).
    const std::int64_t written = slot.written.load(std::memory_order_acquire);
    const std::int64_t consumed =
        std::max(slot.read.load(std::memory_order_acquire), slot.discardMark.load(std::memory_order_acquire));
    slot.discardMark.store(written, std::memory_order_release);
    return std::max<std::int64_t>(0, written - consumed);
}

std::int64_t StreamMixer::fadeOutAndStop(StreamHandle handle, std::int64_t numFrames)
{
    Slot* slot = enter(handle);
    if (!slot)
        return -1;
    std::uint64_t word = slot->fade.load();
    const bool playing = slot->state.load() == kPlaying;
    int waiting = kStartWaiting;
    // A stream still waiting for its start amount has sounded nothing:
    // barred from starting, it has nothing to fade.
    const bool silent = playing && fadeKind(word) != kFadeAsked && fadeKind(word) != kFadeFixed
        && slot->start.compare_exchange_strong(waiting, kStartBarred);
    if ((fadeKind(word) == kFadeNone && !playing) || silent) {
        // Nothing sounds: stopped at once.
        const std::int64_t dropped = stopSlot(*slot);
        leave(slot);
        waitForRender();
        return dropped;
    }
    if (fadeKind(word) == kFadeNone || (fadeKind(word) == kFadeDone && playing)) {
        word = packFade(kFadeAsked, std::clamp<std::int64_t>(numFrames, 1, kMostFadeFrames), 0);
        slot->fade.store(word);
        // A render that began before the ask takes its frames at full level.
        waitForRender();
    }
    if (fadeKind(word) == kFadeAsked) {
        // From the frame the device takes next, unless a render fixed it.
        const std::int64_t read = slot->read.load(std::memory_order_acquire);
        const std::uint64_t fixed =
            fixFade(fadeLength(word), read, slot->written.load(std::memory_order_acquire) - read);
        if (slot->fade.compare_exchange_strong(word, fixed))
            word = fixed;
    }
    const std::int64_t written = slot->written.load(std::memory_order_acquire);
    leave(slot);
    return std::max<std::int64_t>(0, written - fadeEnd(word));
}

bool StreamMixer::awaitFades(int waitMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    const auto fading = [this]() {
        for (const auto& slot : slots_) {
            const std::uint64_t kind = fadeKind(slot->fade.load());
            if (slot->handle.load() != 0 && slot->state.load() == kPlaying
                && (kind == kFadeAsked || kind == kFadeFixed))
                return true;
        }
        return false;
    };
    if (!fading())
        return false;
    while (fading() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

StreamState StreamMixer::state(StreamHandle handle) const
{
    Slot* slot = enter(handle);
    if (!slot)
        return StreamState::Invalid;
    const int s = slot->state.load(std::memory_order_acquire);
    leave(slot);
    switch (s) {
    case kPlaying:
        return StreamState::Playing;
    case kPaused:
        return StreamState::Paused;
    default:
        return StreamState::Stopped;
    }
}

bool StreamMixer::push(StreamHandle handle, const float* interleaved, std::int64_t numFrames)
{
    if (numFrames < 0 || (numFrames > 0 && !interleaved))
        return false;
    Slot* slot = enter(handle);
    if (!slot)
        return false;
    const std::int64_t written = slot->written.load(std::memory_order_relaxed);
    const std::int64_t read = slot->read.load(std::memory_order_acquire);
    const bool fits = numFrames <= kRingFrames - (written - read);
    if (fits && numFrames > 0) {
        const std::int64_t pos = written & (kRingFrames - 1);
        const std::int64_t firstPart = std::min(numFrames, kRingFrames - pos);
        float* ring = slot->ring.get();
        std::memcpy(ring + 2 * pos, interleaved, sizeof(float) * 2 * static_cast<size_t>(firstPart));
        std::memcpy(ring, interleaved + 2 * firstPart,
                    sizeof(float) * 2 * static_cast<size_t>(numFrames - firstPart));
        slot->written.store(written + numFrames, std::memory_order_release);
    }
    leave(slot);
    return fits;
}

bool StreamMixer::markEnd(StreamHandle handle)
{
    Slot* slot = enter(handle);
    if (!slot)
        return false;
    slot->ended.store(true, std::memory_order_release);
    leave(slot);
    return true;
}

std::int64_t StreamMixer::queuedFrames(StreamHandle handle) const
{
    Slot* slot = enter(handle);
    if (!slot)
        return -1;
    std::int64_t written = slot->written.load(std::memory_order_acquire);
    const std::int64_t consumed =
        std::max(slot->read.load(std::memory_order_acquire), slot->discardMark.load(std::memory_order_acquire));
    // A fading stream holds only what its fade still takes.
    const std::uint64_t fade = slot->fade.load(std::memory_order_acquire);
    if (fadeKind(fade) == kFadeFixed)
        written = std::min(written, fadeEnd(fade));
    leave(slot);
    return std::max<std::int64_t>(0, written - consumed);
}

void StreamMixer::setStartFrames(std::int64_t deviceFrames)
{
    startFrames_.store(std::max<std::int64_t>(deviceFrames, 0), std::memory_order_relaxed);
}

void StreamMixer::noteDeviceUnderflow()
{
    if (sounded_.load(std::memory_order_relaxed))
        underruns_.fetch_add(1, std::memory_order_relaxed);
}

bool StreamMixer::startReady() const
{
    const double startFrames = double(startFrames_.load(std::memory_order_relaxed));
    for (int i = 0; i < kMaxStreams; ++i) {
        Slot* slot = enter(slots_[size_t(i)]->handle.load());
        if (!slot)
            continue;
        const std::int64_t queued =
            slot->written.load(std::memory_order_acquire) - slot->read.load(std::memory_order_acquire);
        // A card's start beyond most of the ring cannot be queued ahead:
        // such a card starts at once, filling with silence, and the stream
        // sounds once it holds most of the ring, as before any card start.
        const double needed = startNeeded(*slot, startFrames);
        const bool ready = slot->state.load() == kPlaying
            && (needed >= kMostStartFrames || double(queued) >= needed
                || slot->ended.load(std::memory_order_acquire) || fadeKind(slot->fade.load()) != kFadeNone);
        leave(slot);
        if (ready)
            return true;
    }
    return false;
}

bool StreamMixer::render(float* out, int numFrames)
{
    renderSequence_.fetch_add(1);
    std::fill(out, out + 2 * static_cast<size_t>(numFrames), 0.0f);
    bool sounded = false;
    for (auto& slotPtr : slots_) {
        Slot& slot = *slotPtr;
        slot.users.fetch_add(1);
        if (slot.handle.load() != 0)
            sounded = renderSlot(slot, out, numFrames) || sounded;
        slot.users.fetch_sub(1);
    }
    sounded_.store(sounded, std::memory_order_relaxed);
    renderSequence_.fetch_add(1);
    return sounded;
}

// The stream frames a slot holds before it starts to sound.
double StreamMixer::startNeeded(const Slot& slot, double startFrames)
{
    if (startFrames <= 0.0)
        return 1.0;
    return std::min(startFrames * slot.resampler.step() + 2.0 * slot.resampler.halfWidthFrames(),
                    kMostStartFrames);
}

bool StreamMixer::renderSlot(Slot& slot, float* out, int numFrames)
{
    std::int64_t read = slot.read.load(std::memory_order_relaxed);
    const std::int64_t mark = slot.discardMark.load(std::memory_order_acquire);
    if (mark != slot.lastDiscardMark) {
        // A stop: skip what was queued before it and forget the resampler's
        // history, so nothing of it sounds after the next play.
        slot.lastDiscardMark = mark;
        if (read < mark) {
            read = mark;
            slot.read.store(read, std::memory_order_release);
        }
        slot.resampler.reset();
        slot.started = false;
        slot.start.store(kStartWaiting);
    }
    // Sequentially consistent: a pause or stop made before this render
    // began (by the render sequence) is seen here.
    if (slot.state.load() != kPlaying)
        return false;

    const std::int64_t written = slot.written.load(std::memory_order_acquire);
    std::uint64_t fade = slot.fade.load(std::memory_order_acquire);
    if (fadeKind(fade) == kFadeAsked) {
        // From here, unless the control thread fixed it meanwhile.
        const std::uint64_t fixed = fixFade(fadeLength(fade), read, written - read);
        if (slot.fade.compare_exchange_strong(fade, fixed))
            fade = fixed;
    }
    const bool fading = fadeKind(fade) == kFadeFixed;
    if (!fading)
        slot.fadeTail = 0;
    // A stream fading out sounds what it holds at once.
    if (!slot.started && !fading) {
        // Silence before the first push (or before startFrames are queued)
        // is the stream's start, not a shortage.
        const double needed = startNeeded(slot, double(startFrames_.load(std::memory_order_relaxed)));
        if (double(written - read) < needed && !slot.ended.load(std::memory_order_acquire))
            return false;
    }
    if (!slot.started) {
        // Unless a fade-out asked before this render barred it.
        int waiting = kStartWaiting;
        if (!slot.start.compare_exchange_strong(waiting, kStartDone) && waiting != kStartDone)
            return false;
        slot.started = true;
    }
    RingSource source{slot.ring.get(), read, written - read};
    const int tail = slot.resampler.isBypass() ? 0 : int(std::ceil(2.0 * slot.resampler.halfWidthFrames())) + 1;
    if (fading) {
        source.fadeEnd = fadeEnd(fade);
        source.fadeLength = fadeLength(fade);
        source.available = std::max<std::int64_t>(0, std::min(written, source.fadeEnd) - read);
        source.tail = tail - slot.fadeTail;
    }
    const int produced = slot.resampler.process(source, out, numFrames);
    if (source.read != read)
        slot.read.store(source.read, std::memory_order_release);
    if (fading) {
        slot.fadeTail = tail - source.tail;
        if (source.available == 0 && source.tail == 0) {
            // Played to its end: the stream stops, and what it held behind
            // the fade goes.
            slot.fade.store(packFade(kFadeDone, fadeLength(fade), fadeEnd(fade) - fadeLength(fade)));
            int playing = kPlaying;
            slot.state.compare_exchange_strong(playing, kStopped);
            slot.read.store(std::max(source.read, written), std::memory_order_release);
            slot.resampler.reset();
            slot.started = false;
            slot.start.store(kStartWaiting);
            slot.fadeTail = 0;
        }
    }
    // One run dry counts once, however many renders it lasts; a fade's end
    // is none.
    const bool dry = produced < numFrames && !slot.ended.load(std::memory_order_relaxed) && !fading;
    if (dry && !slot.dry)
        underruns_.fetch_add(1, std::memory_order_relaxed);
    slot.dry = dry;
    return produced > 0;
}
