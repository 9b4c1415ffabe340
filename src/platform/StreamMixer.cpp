/*
 * Holds up to kMaxStreams stereo streams, each in a slot with its own ring, for whichever output
 * device holds the render id. Control-thread calls reach a slot only between enter(), which counts
 * the caller in users and checks the handle's generation, and leave(); create() reuses a slot only
 * when its handle and users are both 0. Producers push frames that advance written, the consumer
 * advances read, and stops mark frames dropped through discardMark. Calls that change what is
 * heard then waitForRender(), so a render begun before them has finished when they return.
 */
#include "StreamMixer.h"

#include "StreamFade.h"
#include "StreamMixerSlot.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

using namespace stream_mixer;
using namespace stream_fade;

// Every slot exists from the start, so enter() can dereference any index in range; a slot's ring
// is allocated on its first create().
StreamMixer::StreamMixer()
{
    for (auto& slot : slots_)
        slot = std::make_unique<Slot>();
}

StreamMixer::~StreamMixer() = default;

StreamMixer::Slot* StreamMixer::enter(StreamHandle handle) const
{
    // A handle holds the 1-based slot index in its low kSlotBits bits and a generation above them;
    // a stale handle from a slot freed and reused fails the comparison below.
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
        // The generation wraps within the bits above the index and skips 0, so a reused slot gets
        // a new handle; since the index part is at least 1, no handle equals the failure value 0.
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
    // An odd sequence means a render is in progress; the wait lasts until the sequence changes,
    // and at most kMaxRenderWait, so a stalled device cannot hold the control thread.
    const std::uint64_t sequence = renderSequence_.load();
    if ((sequence & 1) == 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + kMaxRenderWait;
    while (renderSequence_.load() == sequence && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
}

void StreamMixer::handOver(std::uint32_t device)
{
    renderer_.store(device);
    waitForRender();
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
    // Clears handles directly, without enter() or a wait for a render, so any caller still holding
    // an old handle gets false from then on.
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
    // Lifts a bar that fadeOutAndStop set on a stream that had not started yet; a stream that is
    // not barred keeps its start state.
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
    // Only a playing stream pauses; the result says whether it did, and a paused or stopped one is
    // left as it is.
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
    // What was already consumed or discarded is not counted again: written 5000, read 4000 and an
    // earlier mark of 4500 give 500 dropped.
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
    // Otherwise a stream with no fade that is not playing, such as a paused one, stops at once
    // with nothing to fade.
    if ((fadeKind(word) == kFadeNone && !playing) || silent) {
        // Nothing sounds: stopped at once.
        const std::int64_t dropped = stopSlot(*slot);
        leave(slot);
        waitForRender();
        return dropped;
    }
    // A new fade is asked when none is under way, or when a finished one belongs to a stream
    // played again since; an asked or fixed fade stays, and numFrames is then unused.
    if (fadeKind(word) == kFadeNone || (fadeKind(word) == kFadeDone && playing)) {
        word = packFade(kFadeAsked, std::clamp<std::int64_t>(numFrames, 1, kMostFadeFrames), 0);
        slot->fade.store(word);
        // A render that began before the ask takes its frames at full level.
        waitForRender();
    }
    if (fadeKind(word) == kFadeAsked) {
        // From the frame the device takes next, unless a render fixed it.
        const std::int64_t read = slot->read.load(std::memory_order_acquire);
        // The length shrinks to what is queued: with read 1000, written 1500 and a 2000-frame
        // fade, it covers 500 frames and ends at 1500; with nothing queued it is clamped to 1
        // frame.
        const std::uint64_t fixed =
            fixFade(fadeLength(word), read, slot->written.load(std::memory_order_acquire) - read);
        // The compare fails when a render fixed the fade first, and word then holds that fixed
        // fade instead.
        if (slot->fade.compare_exchange_strong(word, fixed))
            word = fixed;
    }
    const std::int64_t written = slot->written.load(std::memory_order_acquire);
    leave(slot);
    // Returns the frames queued past the fade's end, which will not be heard: read 1000, written
    // 5000 and a 2000-frame fade leave 2000.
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
    // False only when nothing was fading at the call; true otherwise, even when waitMs ran out
    // with a fade still going.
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
    // Null data is refused only when there are frames to copy; pushing 0 frames just checks the
    // handle.
    if (numFrames < 0 || (numFrames > 0 && !interleaved))
        return false;
    Slot* slot = enter(handle);
    if (!slot)
        return false;
    const std::int64_t written = slot->written.load(std::memory_order_relaxed);
    const std::int64_t read = slot->read.load(std::memory_order_acquire);
    // Free room counts from read, so frames a stop discarded keep their room until the consumer
    // moves read past them; a push that does not fit copies nothing.
    const bool fits = numFrames <= kRingFrames - (written - read);
    if (fits && numFrames > 0) {
        // The mask relies on kRingFrames being a power of two. A push that wraps is split: with an
        // 8-frame ring, written at 6 and 4 frames pushed, 2 go to the end and 2 to the start.
        const std::int64_t pos = written & (kRingFrames - 1);
        const std::int64_t firstPart = std::min(numFrames, kRingFrames - pos);
        float* ring = slot->ring.get();
        std::memcpy(ring + 2 * pos, interleaved, sizeof(float) * 2 * static_cast<size_t>(firstPart));
        std::memcpy(ring, interleaved + 2 * firstPart,
                    sizeof(float) * 2 * static_cast<size_t>(numFrames - firstPart));
        // Stored with release after the copy, so a reader that loads written with acquire sees the
        // samples.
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
