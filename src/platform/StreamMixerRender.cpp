#include "StreamMixer.h"

#include "StreamFade.h"
#include "StreamMixerSlot.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace stream_mixer;
using namespace stream_fade;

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

bool StreamMixer::render(float* out, int numFrames, std::uint32_t device)
{
    // Sequentially consistent with handOver(): either it sees this render
    // under way and waits, or this render sees the new owner.
    renderSequence_.fetch_add(1);
    std::fill(out, out + 2 * static_cast<size_t>(numFrames), 0.0f);
    if (renderer_.load() != device) {
        renderSequence_.fetch_add(1);
        return false;
    }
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
