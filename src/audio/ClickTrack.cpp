/*
 * Places the metronome click in each output block. place finds the beats heard in the block's
 * pieces, skipping the one clicked last, and records the block frame where the last of them
 * starts; at reads the click sample for a block frame; endBlock turns that start into a carry
 * offset for the next block. Each block needs place, then at, then endBlock, because startAt_ and
 * carry_ pass between them.
 */
#include "ClickTrack.h"

#include "BeatLead.h"

#include <algorithm>
#include <cmath>

namespace {

// Beat tracking needs a beat before and after the one it clicks.
constexpr int minimumBeats = 4;

} // namespace

void ClickTrack::setClick(const float* samples, int frames)
{
    if (samples == nullptr || frames <= 0)
        click_.clear();
    else
        click_.assign(samples, samples + frames);
    reset();
}

void ClickTrack::reset()
{
    carry_ = -1;
    startAt_ = -1;
}

int ClickTrack::place(const float* beats, int n, int offset, const StepSplicer::Block& block, int& lastClicked,
                      Begin begin)
{
    // Cleared first, so a block with no beat clicked leaves only the carried click sounding.
    startAt_ = -1;
    if (begin == Begin::Starts)
        lastClicked = clickedAfterLoad;
    else if (begin == Begin::Continues && block.jumped)
        lastClicked = -1;
    if (beats == nullptr || n < minimumBeats)
        return -1;
    const auto heard = [beats, offset](int k) { return double(base::heardFrame(beats[k])) - offset; };
    int clicked = -1;
    for (int p = 0; p < block.pieceCount; ++p) {
        const StepSplicer::Piece& piece = block.pieces[size_t(p)];
        const double end = piece.timing.sourceAt(piece.frames);
        // The first beat heard at or after the piece's first frame.
        int k = 0;
        // A lower bound over beats 0 … n − 2: k ends at the first heard at or after the piece's
        // first frame, or at n − 1 when none is.
        int count = n - 1;
        while (count > 0) {
            const int half = count / 2;
            if (heard(k + half) < piece.timing.first) {
                k += half + 1;
                count -= half + 1;
            } else {
                count = half;
            }
        }
        for (; k <= n - 2 && heard(k) < end; ++k) {
            const bool landedOn = begin != Begin::Continues && p == 0 && heard(k) == piece.timing.first;
            if (k == lastClicked && !landedOn)
                continue;
            // The epsilon keeps a beat heard exactly on a frame from being rounded up past it.
            const double frame = std::ceil(piece.timing.frameOf(heard(k)) - 1e-9);
            // A later beat overwrites startAt_, so only the last click placed in a block starts.
            startAt_ = piece.at + std::clamp(int(frame), 0, piece.frames - 1);
            lastClicked = k;
            clicked = k;
        }
    }
    return clicked;
}

void ClickTrack::endBlock(int frames)
{
    if (startAt_ >= 0)
        carry_ = frames - startAt_;
    else if (carry_ >= 0)
        carry_ += frames;
    if (carry_ >= int(click_.size()))
        carry_ = -1;
    startAt_ = -1;
}
