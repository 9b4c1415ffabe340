// Real-time sound cases on a machine that other work may load. A case
// measures in tries and each failed check of a try is judged:
//  - the machine's when the check is one a stall can fail (a gap, a cut,
//    an underrun, a silence that lasted long) and a stall of the machine
//    falls on what it measured: an underrun the server logged, the card
//    found dry by the output layer, or a watched stall of the CPUs the case runs on
//    (StallWatch), at the measure's own time in the capture, within the
//    windows stated at kCaptureLagS. A stall elsewhere in the try excuses
//    nothing;
//  - the player's otherwise, and always for frames skipped, repeated or
//    out of order, a stray sound, a missing fade or a tone that never
//    comes back: the case fails on the try that shows them.
// A try whose every failed check was the machine's is tried again, up to
// kMostTries tries and kMostSeconds in all; a case whose every try the
// machine excused fails, saying why: it was never judged.
#pragma once

#include "CaptureAnalysis.h"
#include "ForwardingOutput.h"
#include "SoundServer.h"
#include "StreamMixer.h"

#include <QString>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace sound_tries {

using Clock = std::chrono::steady_clock;

// With 16 busy processes on 8 cores, a thread that only sleeps wakes up to
// 100 ms late now and then, real-time or not (the host pauses the machine):
// most tries of the 10 ms buffer meet a stall, and three in a row often do;
// a few 4 s cases of a 50 ms buffer met one on eight tries in a row, now
// and then. A fault of the player still fails its first try. The time
// bound keeps a case within its ctest limit on a busy machine.
constexpr int kMostTries = 16;
constexpr int kMostSeconds = 70;

// Where a stall of the machine must lie to explain a measure heard from
// fromS to toS on the server's clock (the capture placed on that clock by
// the listener's own progress, less kCaptureLagS): an underrun the server
// logged starting within kLoggedSlackS of [fromS, toS]; the card found dry,
// at the next push after it ran dry and recovered, from kLoggedSlackS
// before fromS to kDryLagS after toS; a watched stall of the case's CPUs
// overlapping [fromS - kStallLeadS, toS + kPlacedWithinS] (what the card
// and the queue held plays on for a while after the process stops; a
// frame is placed on the server's clock to within the listener's 10 ms
// fragments and the sink's quantum). Measured under load: the server logs
// an underrun within 50 ms of the gap, the card is found dry 130 to 340 ms
// after it begins.
constexpr double kCaptureLagS = 0.12;
constexpr double kLoggedSlackS = 0.1;
constexpr double kDryLagS = 0.4;
constexpr double kStallLeadS = 0.3;
constexpr double kPlacedWithinS = 0.025;
// How long after an underrun the case sees the output layer count it: it
// looks every 5 to 10 ms.
constexpr double kUnderrunSeenS = 0.1;

// Whether the machine stalled what a check measured, and what shows it (or
// why it is not shown).
struct Stall
{
    bool shown = false;
    std::string why;
};

class Try
{
public:
    // Checks made inside f are ones a stalled machine can fail too; stall
    // says whether a stall of the machine falls on what they measure.
    template <class F>
    void stallProne(const Stall& stall, F&& f)
    {
        const int from = results_->size();
        f();
        prone_.push_back({from, results_->size(), stall});
    }
    // A fatal failure so far (set-up that did not work).
    bool failedFatally() const;

private:
    friend void runTries(const std::function<void(Try&)>& attempt);
    struct Prone
    {
        int from;
        int to;
        Stall stall;
    };
    explicit Try(const ::testing::TestPartResultArray& results) : results_(&results) { }
    const Prone* proneAt(int index) const;

    const ::testing::TestPartResultArray* results_;
    std::vector<Prone> prone_;
};

// Runs attempt until a try passes, fails of the player's kind (its
// failures reported with their kind, at once), or the tries or the time
// run out with every try failed of the machine's kind: then the case fails,
// saying so, since it judged nothing. Each try retried in a line of its own.
void runTries(const std::function<void(Try&)>& attempt);

// Forwards to the real layer and watches the player's queue: the least it
// held before each push to a stream the device has started to take from
// (0 when it ran empty), when a push found it empty, and, for each play(),
// when the stream first held what the card takes as it starts (the
// layer's drain period): from then on the card's first fill is sound.
// Lock- and allocation-free on the playback thread.
class WatchedOutput final : public ForwardingOutput
{
public:
    using ForwardingOutput::ForwardingOutput;

    // From the next play() on, the pushes after each one wait that long
    // after it, on the playback thread: a first render that comes late, as
    // on a busy machine. Before the card starts, no frame is there.
    void delayPushesAfterPlay(std::chrono::milliseconds delay) { pushDelay_.store(delay); }

    bool play(StreamHandle stream) override
    {
        pushesFrom_.store(Clock::now() + pushDelay_.load());
        // What is queued now counts as pushed: the device has taken nothing yet.
        const std::int64_t queued = std::max<std::int64_t>(queuedFrames(stream), 0);
        pushedSincePlay_.store(queued, std::memory_order_relaxed);
        const int n = playCount_.load(std::memory_order_relaxed);
        if (n < kMostPlays) {
            Play& p = plays_[size_t(n)];
            p.at = Clock::now();
            p.startFrames = std::int64_t(drainPeriodMs() * deviceSampleRateHz() / 1000.0);
            p.heldAt = queued >= p.startFrames ? p.at : Clock::time_point{};
            p.promised = double(p.startFrames) < kMostStartFrames;
            playCount_.store(n + 1, std::memory_order_release);
        }
        return ForwardingOutput::play(stream);
    }
    bool push(StreamHandle stream, const float* interleaved, std::int64_t numFrames) override
    {
        std::this_thread::sleep_until(pushesFrom_.load());
        const std::int64_t queued = queuedFrames(stream);
        const std::int64_t pushed = pushedSincePlay_.load(std::memory_order_relaxed);
        const std::int64_t lowest = lowest_.load(std::memory_order_relaxed);
        if (queued >= 0 && queued < pushed && (lowest < 0 || queued < lowest))
            lowest_.store(queued, std::memory_order_relaxed);
        // Between two pushes the stream can run dry once; more underruns
        // counted meanwhile, or one while it still held frames, are the
        // card's own: it ran dry (its thread or the server late), and its
        // recovery takes a burst that may empty the queue.
        // A card just opened may report running dry as it starts: that is
        // its start, no stall.
        const std::int64_t count = underrunCount();
        const std::int64_t counted = counted_.load(std::memory_order_relaxed);
        bool cardDry = false;
        if (count > counted) {
            const int plays = playCount_.load(std::memory_order_acquire);
            const bool settled = plays == 0 || Clock::now() - plays_[size_t(plays - 1)].at > kCardSettling;
            cardDry = settled && queued >= 0 && count - counted - (queued == 0 ? 1 : 0) > 0;
            counted_.store(count, std::memory_order_relaxed);
            const int n = cardDryCount_.load(std::memory_order_relaxed);
            if (cardDry && n < kMostEmpties) {
                cardDryAt_[size_t(n)] = Clock::now();
                cardDryCount_.store(n + 1, std::memory_order_release);
            }
        }
        if (queued == 0 && pushed > 0) {
            const int n = emptyCount_.load(std::memory_order_relaxed);
            if (n < kMostEmpties) {
                emptyAt_[size_t(n)] = {Clock::now(), cardDry};
                emptyCount_.store(n + 1, std::memory_order_release);
            }
        }
        const bool ok = ForwardingOutput::push(stream, interleaved, numFrames);
        if (ok) {
            pushedSincePlay_.store(pushed + numFrames, std::memory_order_relaxed);
            const int n = playCount_.load(std::memory_order_acquire);
            if (n > 0 && queued >= 0) {
                Play& p = plays_[size_t(n - 1)];
                if (p.heldAt == Clock::time_point{} && queued + numFrames >= p.startFrames)
                    p.heldAt = Clock::now();
            }
        }
        return ok;
    }

    // Frames; -1 before any such push.
    std::int64_t lowestQueuedFrames() const { return lowest_.load(std::memory_order_relaxed); }
    // When a push found the queue empty (the first kMostEmpties times), and
    // whether the card ran dry just before.
    struct Empty
    {
        Clock::time_point at;
        bool cardDry;
    };
    std::vector<Empty> emptyTimes() const
    {
        return {emptyAt_.begin(), emptyAt_.begin() + emptyCount_.load(std::memory_order_acquire)};
    }
    // When a push found that the card had run dry since the one before.
    std::vector<Clock::time_point> cardDryTimes() const
    {
        return {cardDryAt_.begin(), cardDryAt_.begin() + cardDryCount_.load(std::memory_order_acquire)};
    }
    // When the stream of the latest play() first held the card's start
    // amount; nullopt before it did, or before any play(), or when the
    // card's start is more than the stream can hold ahead: such a card
    // starts at once and fills with silence (AudioOutput.h).
    std::optional<Clock::time_point> lastStartHeldAt() const
    {
        const int n = playCount_.load(std::memory_order_acquire);
        if (n == 0 || !plays_[size_t(n - 1)].promised || plays_[size_t(n - 1)].heldAt == Clock::time_point{})
            return std::nullopt;
        return plays_[size_t(n - 1)].heldAt;
    }
    // Whether the latest play() promised a first fill of sound (above).
    bool lastStartPromised() const
    {
        const int n = playCount_.load(std::memory_order_acquire);
        return n > 0 && plays_[size_t(n - 1)].promised;
    }

private:
    std::int64_t queuedFrames(StreamHandle stream) const
    {
        const std::int64_t bytes = queuedBytes(stream);
        return bytes < 0 ? -1 : bytes / kBytesPerStreamFrame;
    }

    // Written by the control thread at play and the playback thread at a
    // push, which the player never runs at once (its step gate).
    std::atomic<std::chrono::milliseconds> pushDelay_{std::chrono::milliseconds(0)};
    std::atomic<Clock::time_point> pushesFrom_{Clock::time_point{}};
    std::atomic<std::int64_t> pushedSincePlay_{0};
    std::atomic<std::int64_t> lowest_{-1};
    static constexpr int kMostEmpties = 16;
    std::array<Empty, kMostEmpties> emptyAt_{};
    std::atomic<int> emptyCount_{0};
    std::atomic<std::int64_t> counted_{0};
    std::array<Clock::time_point, kMostEmpties> cardDryAt_{};
    std::atomic<int> cardDryCount_{0};
    struct Play
    {
        Clock::time_point at;
        std::int64_t startFrames = 0;
        Clock::time_point heldAt; // zero until then
        bool promised = true;
    };
    // What a stream's queue can hold ahead of a card's start.
    static constexpr double kMostStartFrames = double(StreamMixer::kRingFrames) * 3 / 4;
    static constexpr int kMostPlays = 32;
    static constexpr auto kCardSettling = std::chrono::milliseconds(200);
    std::array<Play, kMostPlays> plays_{};
    std::atomic<int> playCount_{0};
};

// Keeps the thread that makes it, and every thread and process that one
// starts from then on (the player's, the card's, the sound server), to
// kCpus CPUs, and watches each of them: a thread on it that only sleeps, a
// millisecond at a time, notes each wake-up that came late. Under load the
// host holds up one CPU at a time, for up to 100 ms: a watch on some other
// CPU would miss what held up a feed loop or a card, and one on every CPU
// would blame the machine for most of a second. Two CPUs, not one: the
// player renders ahead beside a card that takes seconds at once. Where the
// case's threads are real-time the watches run above them all, so that
// what they meet is the machine's, never the case's own work.
class StallWatch
{
public:
    struct Late
    {
        Clock::time_point woke;
        Clock::duration late;
    };

    StallWatch();
    ~StallWatch();
    StallWatch(const StallWatch&) = delete;
    StallWatch& operator=(const StallWatch&) = delete;

    // The longest a wake-up between from and to came late, in ms.
    double longestStallMs(Clock::time_point from, Clock::time_point to) const;
    // Every late wake-up noted so far.
    std::vector<Late> lates() const;

private:
    static constexpr int kCpus = 2;
    static constexpr int kMostLates = 4096;
    struct Watch
    {
        std::array<Late, kMostLates> lates{};
        std::atomic<int> count{0};
        std::thread thread;
    };
    std::array<Watch, kCpus> watches_;
    std::atomic<bool> running_{true};
};

// What one try heard and met on the way; times on the server's clock
// (seconds since it started).
struct Evidence
{
    // Silent runs inside the sound that the case does not expect (frames of
    // the capture).
    std::vector<capture::Span> gaps;
    ServerLog log;
    // The least the player held queued while the device took from its
    // stream (WatchedOutput); -1: it pushed nothing then (all was queued
    // before).
    std::int64_t lowestQueuedFrames = -1;
    // Each time a push found that queue empty: the longest the whole
    // process stalled (StallWatch) in the moments before, whether it fell on
    // an underrun the server or the output layer logged (a card that ran
    // dry takes a burst as it recovers, more than the queue holds), and when.
    struct Empty
    {
        double stallBeforeMs;
        bool onServerUnderrun;
        double atS = -1.0;
    };
    std::vector<Empty> empties;
    // The CPUs the case runs on held up: from endS - ms / 1000 to endS.
    struct ProcessStall
    {
        double endS;
        double ms;
    };
    std::vector<ProcessStall> stalls;
    // When the output layer found its card ran dry (WatchedOutput): an
    // underrun it logged, the card's thread or the server late.
    std::vector<double> cardDryS;
    // The output layer's count: its streams ran dry, or its device did.
    std::int64_t layerUnderruns = 0;
    // When the case saw that count go up, once for each underrun.
    std::vector<double> underrunsS;

    // How far the capture had come (frames) at times on the server's
    // clock, in order; empty where not noted.
    std::vector<std::pair<double, std::int64_t>> captureClock;

    // Where capture frame `frame` lies on the server's clock: when the
    // listener had it, by captureClock, else by the server's log; -1
    // unknown.
    double captureS(std::int64_t frame) const;
};

// A gap is the machine's when a stall falls on it, by the windows of
// kCaptureLagS: an underrun the server logged (the client's frames came
// late to the server), the card found dry by the output layer, or a
// watched stall of the whole process of at least 10 ms. Every gap must be
// placed so; one that is not is the player's (silence it delivered in
// time, for which the server logs nothing). So is a queue that ran empty
// with neither the process stalled just before nor an underrun logged
// then, wherever it lies: the feed loop was late or lost frames. With no
// gap nothing is shown.
Stall judgeGaps(const Evidence& e);

// The output layer counted underruns (its streams or its card ran dry):
// the machine's when each empty queue was explained (as in judgeGaps) and
// each underrun, where the case saw it counted (underrunsS, within
// kUnderrunSeenS), lies on a stall of the machine, as a gap must.
Stall judgeUnderruns(const Evidence& e);

// Frames lost where the device ran dry: ALSA's recovery drops what the
// device's buffer held, so the sound goes on past them after the gap. The
// machine's only when each jump comes right after a gap the machine made
// (judgeGaps), and goes forward by no more than bufferFrames (what the
// device holds). Any other jump is the player's.
Stall judgeSkips(const Evidence& e, const std::vector<capture::Jump>& jumps, double bufferFrames);

// A cut (a step no fade makes) between fromS and toS on the server's
// clock: the machine's when an underrun the server logged, the card
// running dry or a watched stall of the process falls on it, as for a gap.
Stall judgeCut(const Evidence& e, double fromS, double toS, const std::string& what);

// A silence that lasted overMs past its bound, between fromS and toS on
// the server's clock: the machine's when a watched stall of the process
// of at least overMs, or an underrun the server logged, falls inside that
// time. Within its bound (overMs <= 0) it shows nothing.
Stall judgeLate(double overMs, const Evidence& e, double fromS, double toS, const std::string& what);

// The server had no stream of the client (a check found none): the
// machine's when, with the player's queue never empty, the client dropped a stream
// made at sinceS or later in an underrun and made it again (ALSA's recovery
// from the device running dry).
Stall judgeStreamGone(const Evidence& e, double sinceS = 0.0);

// A query of the server (answer, -1 when it gave none) that found it gone or
// too starved to answer within its time: the machine's, as is every check
// of what the server played meanwhile. A server that answers is judged by
// the other rules.
Stall judgeServerAnswered(int answer);

// Notes in underrunsS each underrun of count (the output layer's) not
// noted yet, as seen at atS.
void noteUnderruns(std::vector<double>& underrunsS, std::int64_t count, double atS);

// Evidence::empties of a try, log read from server; Evidence::cardDryS.
std::vector<Evidence::Empty> empties(const WatchedOutput& output, const StallWatch& watch,
                                     const SoundServer& server, const ServerLog& log);
std::vector<double> cardDryTimes(const WatchedOutput& output, const SoundServer& server);
// Evidence::stalls: the watch's stalls of 10 ms or more, on the server's clock.
std::vector<Evidence::ProcessStall> processStalls(const StallWatch& watch, const SoundServer& server);
// A steady-clock time on the server's clock, and back.
double serverSeconds(const SoundServer& server, Clock::time_point t);
Clock::time_point steadyTime(const SoundServer& server, double serverS);

} // namespace sound_tries
