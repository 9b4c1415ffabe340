/*
 * Holds where riff and song playback stands, in fixed atomic slots for the riff pointers plus
 * atomics for the song, the active riff, step, slot and flash toggles. The start and step methods
 * pass a snapshot from riffs() and the current state to the jamplay rule functions, then store
 * what the check chose; peek makes the same check and stores nothing. moveTo puts back a place
 * taken earlier by place(). publish records the latest song flag and pitch before pushing a notice
 * into the ring, and it raises a loss flag when the ring is full. discardNotices empties both the
 * ring and the waiting list.
 */
#include "JamStepper.h"

namespace {

constexpr auto relaxed = std::memory_order_relaxed;

} // namespace

JamStepper::JamStepper()
{
    // Slots start null so that addRiff finds them free and riffs() reports null for every riff not
    // added.
    for (auto& source : riffSources_)
        source.store(nullptr, relaxed);
    // The first noticeCapacity notices that drain moves into waiting_ need no reallocation.
    waiting_.reserve(noticeCapacity);
}

bool JamStepper::addRiff(RiffSource* source)
{
    if (source == nullptr)
        return false;
    // The first null slot takes the riff, so riffs land in call order; once every slot is filled
    // the call returns false.
    for (auto& slot : riffSources_) {
        if (slot.load(std::memory_order_acquire) == nullptr) {
            slot.store(source, std::memory_order_release);
            return true;
        }
    }
    return false;
}

void JamStepper::setSong(const SongSource* source)
{
    songSource_.store(source, std::memory_order_release);
}

jamplay::Riffs JamStepper::riffs() const
{
    jamplay::Riffs all{};
    for (int r = 0; r < riffCount; ++r)
        all[size_t(r)] = riffSources_[r].load(std::memory_order_acquire);
    return all;
}

RiffSource* JamStepper::riff(int index) const
{
    return index >= 0 && index < riffCount ? riffSources_[index].load(std::memory_order_acquire) : nullptr;
}

void JamStepper::setActiveRiff(int index)
{
    // An index out of range falls back to riff 0, e.g. setActiveRiff(7) stores 0.
    currentRiff_.store(index >= 0 && index < riffCount ? index : 0, relaxed);
}

std::optional<jamplay::StepStart> JamStepper::startRiff(const jamplay::BeatGrid& grid)
{
    const int active = activeRiff();
    std::optional<jamplay::StepStart> start = jamplay::riffStart(riffs()[size_t(active)], grid);
    if (!start)
        return start;
    // riffStart leaves riff at -1, so the active index is filled in here.
    start->riff = active;
    currentStep_.store(0, relaxed);
    return start;
}

std::optional<jamplay::StepStart> JamStepper::startSong(const jamplay::BeatGrid& grid, int fromSlot)
{
    const std::optional<jamplay::StepStart> start = jamplay::songStart(riffs(), song(), grid, fromSlot);
    if (!start)
        return start;
    currentSlot_.store(start->slot, relaxed);
    currentRiff_.store(start->riff, relaxed);
    currentStep_.store(0, relaxed);
    return start;
}

jamplay::StepCheck JamStepper::stepRiff(const jamplay::BeatGrid& grid, int position)
{
    const int active = activeRiff();
    jamplay::StepCheck check = jamplay::checkRiffStep(riffs()[size_t(active)], grid, riffStep(), position);
    check.riff = active;
    // Only a Step moves the step; a position still inside the playing step leaves it.
    if (check.kind == jamplay::StepCheck::Kind::Step)
        currentStep_.store(check.step, relaxed);
    return check;
}

jamplay::StepCheck JamStepper::stepSong(const jamplay::BeatGrid& grid, int position)
{
    const jamplay::StepCheck check =
        jamplay::checkSongStep(riffs(), song(), grid, songSlot(), riffStep(), position);
    // On Stop nothing is stored; otherwise slot, riff and step follow the check, also when the
    // playing slot was emptied and the highest used slot took over.
    if (check.kind == jamplay::StepCheck::Kind::Stop)
        return check;
    currentSlot_.store(check.slot, relaxed);
    currentRiff_.store(check.riff, relaxed);
    currentStep_.store(check.step, relaxed);
    return check;
}

jamplay::StepCheck JamStepper::peek(const jamplay::BeatGrid& grid, bool song, int position) const
{
    if (song)
        return jamplay::checkSongStep(riffs(), this->song(), grid, songSlot(), riffStep(), position);
    return jamplay::checkRiffStep(riffs()[size_t(activeRiff())], grid, riffStep(), position);
}

jamplay::StepWindow JamStepper::playingWindow(const jamplay::BeatGrid& grid) const
{
    // The active riff follows the song while it plays.
    const RiffSource* riff = riffs()[size_t(activeRiff())];
    if (riff == nullptr || !grid.playable())
        return jamplay::StepWindow{};
    return jamplay::stepWindow(grid, riff->beatIndex(riffStep()));
}

float JamStepper::playingPitch() const
{
    const RiffSource* riff = riffs()[size_t(activeRiff())];
    return riff != nullptr ? riff->stepPitch(riffStep()) : 1.0f;
}

JamPlace JamStepper::place() const
{
    return JamPlace{activeRiff(), riffStep(), songSlot(), riffFlash_.load(relaxed), songFlash_.load(relaxed)};
}

void JamStepper::moveTo(const JamPlace& place, bool song)
{
    if (!place.valid())
        return;
    if (song) {
        currentRiff_.store(place.riff, relaxed);
        currentSlot_.store(place.slot, relaxed);
    }
    currentStep_.store(place.step, relaxed);
    riffFlash_.store(place.riffFlash, relaxed);
    songFlash_.store(place.songFlash, relaxed);
}

bool JamStepper::flipFlash(bool forSong)
{
    std::atomic<bool>& flash = forSong ? songFlash_ : riffFlash_;
    // Returns the new value of the toggle.
    const bool flipped = !flash.load(relaxed);
    flash.store(flipped, relaxed);
    return flipped;
}

void JamStepper::clearFlashes()
{
    riffFlash_.store(false, relaxed);
    songFlash_.store(false, relaxed);
}

void JamStepper::publish(const StepNotice& notice)
{
    lastSong_.store(notice.song, relaxed);
    // The pitch is kept only when the notice shows it, so a notice rebuilt after a loss carries
    // the last semitones shown.
    if (notice.pitchShown)
        lastSemitones_.store(notice.semitones, relaxed);
    // A full ring drops this notice; the release pairs with the acquire in drain, which then emits
    // one notice of the latest state.
    if (!notices_.push(notice))
        noticesLost_.store(true, std::memory_order_release);
}

void JamStepper::discardNotices()
{
    // Drops everything pushed so far and clears the loss flag, so drain emits no rebuilt notice
    // for a stopped playback.
    notices_.discardUpTo(notices_.writeCount());
    noticesLost_.store(false, relaxed);
    waiting_.clear();
}
