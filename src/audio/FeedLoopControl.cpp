// The feed loop's GUI side (inside the gate unless said otherwise): the
// recording, the click and the beats, stream starts and rewinds, the queue
// threshold, the position rule, the loop points, and the export block.
#include "FeedLoop.h"

#include "ChainControls.h"
#include "JamPlayback.h"
#include "MetaData.h"
#include "ProcessingChain.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Queued beyond the device's period: covers a turn of the feed loop that
// comes late (46 ms at 44.1 kHz, 21 ms at 96 kHz).
constexpr int periodMarginFrames = 2048;

std::uint64_t packLoop(int start, int end)
{
    return (std::uint64_t(std::uint32_t(end)) << 32) | std::uint64_t(std::uint32_t(start));
}

// The GUI thread's hold on the chain for a pre-roll (playback held).
class HeldChainPort final : public ChainJamPort
{
public:
    void placeReadPosition(int, bool) override { }
    float setStepInterp(float) override { return 0.0f; }
    void notify(const StepNotice&) override { }
};

} // namespace

void FeedLoop::setRecordingInfo(int frames, int rateHz, int channelCount)
{
    length_ = std::max(frames, 0);
    rateHz_ = rateHz;
    channels_ = channelCount;
    lastClickBeat.store(ClickTrack::clickedAfterLoad);
    startPending_ = false;
    pushCount_ = 0;
    resumePending_ = false;
    tailBlocks_ = tailBlocksAfterEnd;
    splicer_.setRateHz(rateHz);
    dropCarriedSound();
}

void FeedLoop::setClick(const float* samples, int frames)
{
    clicks_.setClick(samples, frames);
}

void FeedLoop::moveBeats(int shift)
{
    if (model_ == nullptr || shift == 0)
        return;
    model_->changeBeats([this, shift](QVector<float>& beats) {
        for (float& b : beats) {
            const float moved = std::trunc(b + float(shift));
            if (moved >= 0.0f)
                b = moved;
        }
        beatOffsetSamples.fetch_add(shift);
    });
}

void FeedLoop::prepareStreamStart()
{
    zeroFirstSample_ = true;
    snapGains_ = true;
    pushCount_ = 0;
    framesPushed_.store(0, std::memory_order_relaxed);
    tailBlocks_ = tailBlocksAfterEnd;
    dropCarriedSound();
    jumpPending_ = PendingJump::Start;
}

void FeedLoop::jumpToReadPosition()
{
    if (jumpPending_ == PendingJump::None)
        jumpPending_ = PendingJump::Jump;
}

void FeedLoop::prerollJamStart(int source)
{
    HeldChainPort port;
    splicer_.reset();
    splicer_.jumpTo(double(source), port);
    jumpPending_ = PendingJump::None;
}

void FeedLoop::dropCarriedSound()
{
    splicer_.reset();
    clicks_.reset();
    exporting_ = false;
    jumpPending_ = PendingJump::None;
}

std::int64_t FeedLoop::playedFrames() const
{
    // Pushed first: a push in between makes the count late, never early.
    const std::int64_t pushed = framesPushed_.load(std::memory_order_relaxed);
    const std::int64_t queued = output_.queuedBytes(stream.load());
    return queued < 0 ? pushed : pushed - queued / kBytesPerStreamFrame;
}

FeedLoop::HeardFrame FeedLoop::heardAt(std::int64_t frame) const
{
    // A frame of no piece (a fade-out before a jump) goes on at the next
    // piece; past the last, after the last.
    HeardFrame after{double(chain::currentposition.load()), JamPlace{}};
    const std::int64_t oldest = std::max<std::int64_t>(0, pushCount_ - pushRecordLength);
    for (std::int64_t b = std::max(oldest, std::min(frame / blockFrames, pushCount_ - 1)); b < pushCount_; ++b) {
        const PushedBlock& record = pushed_[size_t(b % pushRecordLength)];
        const std::int64_t within = frame - b * blockFrames;
        for (int p = 0; p < record.pieceCount; ++p) {
            const StepSplicer::Piece& piece = record.pieces[size_t(p)];
            if (within < piece.at + piece.frames)
                return {piece.timing.sourceAt(double(std::max<std::int64_t>(within - piece.at, 0))), piece.place};
            after = {piece.timing.sourceAt(double(piece.frames)), piece.place};
        }
    }
    return after;
}

int FeedLoop::rewindUnplayed(std::int64_t unplayedFrames)
{
    const std::int64_t pushedFrames = pushCount_ * blockFrames;
    const std::int64_t firstUnheard = pushedFrames - std::clamp<std::int64_t>(unplayedFrames, 0, pushedFrames);
    const HeardFrame heard = heardAt(firstUnheard);
    const double source = std::clamp(heard.source, 0.0, double(length_));

    // A click started before the first frame not heard does not sound
    // again; one at or after it does, also in the same block.
    const std::int64_t oldest = std::max<std::int64_t>(0, pushCount_ - pushRecordLength);
    int lastHeardClick = -1;
    for (std::int64_t b = std::min(firstUnheard / blockFrames, pushCount_ - 1); b >= oldest; --b) {
        const PushedBlock& record = pushed_[size_t(b % pushRecordLength)];
        if (record.clickBeat >= 0 && std::int64_t(b) * blockFrames + record.clickFrame < firstUnheard) {
            lastHeardClick = record.clickBeat;
            break;
        }
    }
    lastClickBeat.store(lastHeardClick);

    // The steps made for the frames not heard are made again.
    const bool song = songMode.load();
    if (heard.place.valid() && (song || riffMode.load())) {
        jam.moveTo(heard.place, song);
        applyPlayingPitch();
    }

    const int position = int(std::floor(source));
    chain::currentposition.store(position);
    flushBuffers();
    tailBlocks_ = tailBlocksAfterEnd;
    resumeSource_ = source;
    resumeWord_ = chain::currentposition.loadWord();
    resumePending_ = true;
    pushCount_ = 0;
    return position;
}

void FeedLoop::setDrainPeriodFrames(std::int64_t frames)
{
    const std::int64_t wanted = std::max<std::int64_t>(frames, 0) + periodMarginFrames;
    // Bounded well inside the output's queue (about 3 s at 44.1 kHz).
    threshold_.store(int(std::clamp<std::int64_t>(wanted, minimumQueueFrames, 100000)), std::memory_order_relaxed);
}

void FeedLoop::startExport(int start, int end)
{
    dropCarriedSound();
    start = std::clamp(start, 0, length_);
    end = std::clamp(end, start, length_);
    placeReadPosition(start);
    // An empty selection renders nothing: its first block ends it.
    if (start < end) {
        HeldChainPort port;
        splicer_.jumpTo(double(start), port);
    }
    exportLoop_ = StepSplicer::Loop{start, end, true, end < length_};
    exporting_ = true;
    // It clicks as a playback started here does.
    exportStarts_ = true;
    if (model_ != nullptr)
        model_->currentBeat.store(0, std::memory_order_relaxed);
}

bool FeedLoop::exportBlock(float* left, float* right, int& frames)
{
    frames = blockFrames;
    if (!exporting_)
        startExport(0, length_);
    HeldChainPort port;
    const StepSplicer::Block block = splicer_.make(left, right, nullptr, port, &exportLoop_);
    if (block.end == StepSplicer::Block::End::ChainBusy) {
        // Cannot happen with playback held; a silent block, not an end.
        std::fill(left, left + blockFrames, 0.0f);
        std::fill(right, right + blockFrames, 0.0f);
        clicks_.reset();
        return false;
    }
    frames = block.frames;

    // The GUI thread is the only writer of the beats: no read access needed.
    const bool valid = model_ != nullptr && model_->metaDataValid.load(std::memory_order_acquire);
    const bool starts = std::exchange(exportStarts_, false);
    hearBeats(block, valid ? model_ : nullptr, true,
              starts ? ClickTrack::Begin::Starts : ClickTrack::Begin::Continues, false);
    const float gain = metroVolume.load();
    for (int f = 0; f < frames; ++f) {
        const float click = clicks_.at(f) * gain;
        left[f] += click;
        right[f] += click;
    }
    clicks_.endBlock(frames);
    if (block.end == StepSplicer::Block::End::Wrapped) {
        exporting_ = false;
        if (exportLoop_.start == 0 && exportLoop_.end == length_)
            placeReadPosition(0);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Any thread

void FeedLoop::placeReadPosition(std::int64_t s, bool setPlayStart)
{
    const int kept = int(std::clamp<std::int64_t>(s, 0, std::max(length_, 0)));
    chain::currentposition.store(kept);
    if (setPlayStart)
        playStart.store(kept);
}

void FeedLoop::publishLoop(int start, int end)
{
    loopWord_.store(packLoop(std::min(start, end), std::max(start, end)));
}

LoopPoints FeedLoop::loadLoop() const
{
    const std::uint64_t word = loopWord_.load();
    LoopPoints points;
    points.start = std::int32_t(std::uint32_t(word & 0xffffffffu));
    points.end = std::int32_t(std::uint32_t(word >> 32));
    return points;
}
