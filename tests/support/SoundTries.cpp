#include "SoundTries.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <pthread.h>
#include <sched.h>
#include <sstream>

namespace sound_tries {

namespace {

// Where an underrun the server logged lies, against where a gap starts or
// an empty queue was found: the log's clock runs from the recording
// stream's creation, a little before its first frame (8 to 55 ms seen),
// and a busy server logs late.
constexpr double kEarliestS = -0.1;
constexpr double kLatestS = 0.4;

// A process stall that can have emptied the player's queue: with the
// queue thin as a stream starts, tens of ms do it; more than the wake-up
// noise of a loaded machine.
constexpr double kProcessStallMs = 10.0;
// How long before the empty queue was found the stall may have ended: the
// feed loop wakes every 10 ms, then renders its blocks.
constexpr auto kStallBeforeEmpty = std::chrono::milliseconds(300);
// An underrun that ends with its stream freed this soon is the stream's
// end (a pause, a stop, a card closed), not a stall.
constexpr double kStreamEndS = 0.3;
// Wake-ups later than this are noted.
constexpr auto kNotedLateness = std::chrono::milliseconds(2);

const char* const kQueueRanEmpty = "the player's queue ran empty: the feed loop was late or lost frames";

// The first two lines of a failure's message: what was checked, and how.
std::string summary(const char* text)
{
    std::string s = text ? text : "";
    const std::size_t first = s.find('\n');
    s = s.substr(0, first == std::string::npos ? first : s.find('\n', first + 1));
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
}

std::string ms(double seconds)
{
    std::ostringstream out;
    out << std::int64_t(seconds * 1000.0 + (seconds < 0 ? -0.5 : 0.5)) << " ms";
    return out.str();
}

} // namespace

bool Try::failedFatally() const
{
    for (int i = 0; i < results_->size(); ++i) {
        if (results_->GetTestPartResult(i).fatally_failed())
            return true;
    }
    return false;
}

const Try::Prone* Try::proneAt(int index) const
{
    for (const Prone& p : prone_) {
        if (index >= p.from && index < p.to)
            return &p;
    }
    return nullptr;
}

void runTries(const std::function<void(Try&)>& attempt)
{
    const Clock::time_point began = Clock::now();
    std::string lastMachineWhy;
    int n = 1;
    for (;; ++n) {
        ::testing::TestPartResultArray results;
        Try t(results);
        {
            ::testing::ScopedFakeTestPartResultReporter intercept(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            attempt(t);
        }
        // The try is the machine's when every failure is explained by a
        // stall that fell on what it measured; the first that is not says
        // why not.
        std::vector<int> failed;
        std::string machineWhy;
        std::string playerWhy;
        for (int i = 0; i < results.size(); ++i) {
            if (!results.GetTestPartResult(i).failed())
                continue;
            failed.push_back(i);
            const Try::Prone* p = t.proneAt(i);
            if (!playerWhy.empty())
                continue;
            if (!p)
                playerWhy = "a check no stall of the machine can fail";
            else if (!p->stall.shown)
                playerWhy = p->stall.why;
            else if (machineWhy.find(p->stall.why) == std::string::npos)
                machineWhy += (machineWhy.empty() ? "" : "; ") + p->stall.why;
        }
        if (failed.empty()) {
            if (n > 1)
                std::cout << "[ tries    ] passed on try " << n << " of " << kMostTries << "\n";
            return;
        }
        if (!playerWhy.empty()) {
            const std::string kind = "player's kind, not retried: " + playerWhy;
            for (int i : failed) {
                const ::testing::TestPartResult& r = results.GetTestPartResult(i);
                ADD_FAILURE_AT(r.file_name() ? r.file_name() : "(unknown)", r.line_number())
                    << r.message() << "\n[try " << n << " of " << kMostTries << ": " << kind << "]";
            }
            return;
        }
        lastMachineWhy = machineWhy;
        const bool timeLeft = Clock::now() - began < std::chrono::seconds(kMostSeconds);
        if (n < kMostTries && timeLeft) {
            std::cout << "[ retry    ] try " << n << " of " << kMostTries
                      << " failed of the machine's kind: " << machineWhy << "; failed:";
            for (int i : failed)
                std::cout << " [" << summary(results.GetTestPartResult(i).message()) << "]";
            std::cout << "\n";
            continue;
        }
        break;
    }
    // Not one try judged the player: the case cannot pass.
    std::cout << "[ untested ] the machine stalled the sound on all " << n
              << " tries, the last: " << lastMachineWhy << "\n";
    ADD_FAILURE() << "never judged: the machine stalled the sound on all " << n << " tries (at most " << kMostTries
                  << " in " << kMostSeconds << " s), the last: " << lastMachineWhy;
}

double Evidence::captureS(std::int64_t frame) const
{
    for (const auto& [atS, frames] : captureClock) {
        if (frames >= frame)
            return atS - kCaptureLagS - double(frames - frame) / SoundServer::kRateHz;
    }
    if (!captureClock.empty())
        return captureClock.back().first - kCaptureLagS
            + double(frame - captureClock.back().second) / SoundServer::kRateHz;
    return log.captureStartS < 0 ? -1.0 : log.captureStartS + double(frame) / SoundServer::kRateHz;
}

namespace {

// An empty queue found at empty: explained by a stall of the process
// just before it, or by the card's recovery from an underrun the server
// logged; the why of the first that is not, else empty.
std::string unexplainedEmpty(const Evidence& e)
{
    for (const Evidence::Empty& empty : e.empties) {
        if (empty.stallBeforeMs < kProcessStallMs && !empty.onServerUnderrun)
            return std::string(kQueueRanEmpty) + " (the process stalled no more than "
                + ms(empty.stallBeforeMs / 1000.0) + " before, and the server logged no underrun then)";
    }
    return {};
}

// A stream the client closed runs dry in the server as it goes: no stall.
bool streamEnded(const ServerLog::Underrun& u)
{
    return !u.resumed && u.endS >= 0 && u.endS - u.startS < kStreamEndS;
}

// What stall of the machine falls on [fromS, toS] of the server's clock
// (the windows of kStallLeadS): a logged underrun, the card found dry, or a
// watched stall of the process of at least leastMs. Empty when none.
std::string stallOn(const Evidence& e, double fromS, double toS, double leastMs)
{
    for (const ServerLog::Underrun& u : e.log.underruns) {
        if (streamEnded(u))
            continue;
        if (u.startS >= fromS - kLoggedSlackS && u.startS <= toS + kLoggedSlackS)
            return "an underrun the server logged " + ms(u.startS - fromS) + " after it began";
    }
    // Found at the next push: up to a feed period or two after it ran dry.
    for (const double dryS : e.cardDryS) {
        if (dryS >= fromS - kLoggedSlackS && dryS <= toS + kDryLagS)
            return "the card found dry " + ms(dryS - fromS) + " after it began";
    }
    for (const Evidence::ProcessStall& st : e.stalls) {
        const double startS = st.endS - st.ms / 1000.0;
        if (st.ms >= leastMs && st.endS >= fromS - kStallLeadS && startS <= toS + kPlacedWithinS)
            return "the process stalled for " + ms(st.ms / 1000.0) + ", " + ms(fromS - startS)
                + " before it began";
    }
    return {};
}

// The stalls nearest to atS, for a failure's message.
std::string nearest(const Evidence& e, double atS)
{
    double underrun = 1e9;
    for (const ServerLog::Underrun& u : e.log.underruns)
        if (!streamEnded(u) && std::fabs(u.startS - atS) < std::fabs(underrun))
            underrun = u.startS - atS;
    double dry = 1e9;
    for (const double d : e.cardDryS)
        if (std::fabs(d - atS) < std::fabs(dry))
            dry = d - atS;
    double stallAt = 1e9;
    double stallMs = 0.0;
    for (const Evidence::ProcessStall& st : e.stalls)
        if (std::fabs(st.endS - atS) < std::fabs(stallAt)) {
            stallAt = st.endS - atS;
            stallMs = st.ms;
        }
    std::string s = " (nearest:";
    if (underrun < 1e8)
        s += " an underrun logged " + ms(underrun) + " after it began;";
    if (dry < 1e8)
        s += " the card found dry " + ms(dry) + " after;";
    if (stallAt < 1e8)
        s += " a stall of " + ms(stallMs / 1000.0) + " ending " + ms(stallAt) + " after;";
    return s + " " + std::to_string(e.empties.size()) + " empty queues)";
}

} // namespace

Stall judgeGaps(const Evidence& e)
{
    Stall s;
    if (const std::string why = unexplainedEmpty(e); !why.empty()) {
        s.why = why;
        return s;
    }
    if (e.gaps.empty()) {
        s.why = "no gap to show a stall";
        return s;
    }
    if (e.captureS(0) < 0) {
        s.why = "neither the listener nor the server's log tells when the recording began";
        return s;
    }
    const double rate = SoundServer::kRateHz;
    std::string placed;
    for (const capture::Span& gap : e.gaps) {
        const double fromS = e.captureS(gap.first);
        const double toS = e.captureS(gap.last);
        const std::string stall = stallOn(e, fromS, toS, kProcessStallMs);
        const std::string gapText = ms(double(gap.frames()) / rate) + " at " + ms(double(gap.first) / rate);
        if (stall.empty()) {
            s.why = "a gap of " + gapText + " into the recording lies on no underrun the server logged and no "
                + "stall of the process" + nearest(e, fromS);
            return s;
        }
        placed += (placed.empty() ? "" : ", ") + gapText + " (" + stall + ")";
    }
    s.shown = true;
    s.why = "every gap lies on a stall of the machine: " + placed;
    return s;
}

Stall judgeUnderruns(const Evidence& e)
{
    Stall s;
    if (const std::string why = unexplainedEmpty(e); !why.empty()) {
        s.why = why;
        return s;
    }
    if (e.layerUnderruns == 0) {
        s.why = "no underrun counted";
        return s;
    }
    if (std::int64_t(e.underrunsS.size()) < e.layerUnderruns) {
        s.why = "the output layer counted " + std::to_string(e.layerUnderruns) + " underruns, only "
            + std::to_string(e.underrunsS.size()) + " seen when";
        return s;
    }
    std::string placed;
    for (const double atS : e.underrunsS) {
        const std::string stall = stallOn(e, atS - kUnderrunSeenS, atS, kProcessStallMs);
        if (stall.empty()) {
            s.why = "an underrun the output layer counted, seen " + ms(atS)
                + " after the server started, lies on no stall of the machine" + nearest(e, atS - kUnderrunSeenS);
            return s;
        }
        placed += (placed.empty() ? "" : ", ") + ms(atS) + " (" + stall + ")";
    }
    s.shown = true;
    s.why = "every underrun the output layer counted lies on a stall of the machine: " + placed;
    return s;
}

Stall judgeSkips(const Evidence& e, const std::vector<capture::Jump>& jumps, double bufferFrames)
{
    Stall s;
    if (jumps.empty()) {
        s.why = "no jump";
        return s;
    }
    // The gap right before each jump, which the machine must have made.
    Evidence before = e;
    before.gaps.clear();
    for (const capture::Jump& jump : jumps) {
        const auto gap = std::find_if(e.gaps.begin(), e.gaps.end(),
                                      [&](const capture::Span& g) { return g.last + 1 == jump.frame; });
        const double skipped = jump.to - jump.from - 1.0;
        if (gap == e.gaps.end() || skipped < 0.0 || skipped > bufferFrames) {
            s.why = "a jump from frame " + std::to_string(jump.from) + " to " + std::to_string(jump.to)
                + " is no loss of what the device held when it ran dry ("
                + std::to_string(std::int64_t(bufferFrames)) + " frames forward at most, right after a gap)";
            return s;
        }
        before.gaps.push_back(*gap);
    }
    const Stall gaps = judgeGaps(before);
    if (!gaps.shown)
        return gaps;
    s.shown = true;
    s.why = "after a gap the machine made, the device's recovery dropped what it held ("
        + std::to_string(jumps.size()) + " jumps forward; " + gaps.why + ")";
    return s;
}

Stall judgeCut(const Evidence& e, double fromS, double toS, const std::string& what)
{
    Stall s;
    const std::string stall = fromS < 0 ? std::string() : stallOn(e, fromS, toS, kProcessStallMs);
    s.shown = !stall.empty();
    s.why =
        what + "; " + (s.shown ? stall : std::string("no logged underrun and no stall of the process fell on it"));
    return s;
}

Stall judgeLate(double overMs, const Evidence& e, double fromS, double toS, const std::string& what)
{
    Stall s;
    if (overMs <= 0.0) {
        s.why = what + ": within its bound";
        return s;
    }
    const std::string stall = fromS < 0 ? std::string() : stallOn(e, fromS, toS, overMs);
    s.shown = !stall.empty();
    s.why = what + " by " + ms(overMs / 1000.0) + "; "
        + (s.shown ? stall : std::string("no logged underrun and no stall of the process that long fell on it"));
    return s;
}

Stall judgeStreamGone(const Evidence& e, double sinceS)
{
    Stall s;
    if (const std::string why = unexplainedEmpty(e); !why.empty()) {
        s.why = why;
        return s;
    }
    for (const ServerLog::Underrun& u : e.log.underruns) {
        if (u.resumed || u.endS < 0 || u.startS < sinceS)
            continue;
        for (double made : e.log.streamsMadeS) {
            if (made >= u.endS) {
                s.shown = true;
                s.why = "the client dropped its stream in an underrun " + ms(u.startS)
                    + " after the server started and made it again " + ms(made - u.endS) + " later";
                return s;
            }
        }
    }
    s.why = "the server logged no stream dropped in an underrun and made again";
    return s;
}

Stall judgeServerAnswered(int answer)
{
    Stall s;
    s.shown = answer < 0;
    s.why = s.shown ? "the sound server gave no answer to a query: it stopped or was starved"
                    : "the sound server answered";
    return s;
}

StallWatch::StallWatch()
{
    // The CPU this thread is on and the next of those it may use.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    const int here = std::max(sched_getcpu(), 0);
    std::array<int, kCpus> cpus{};
    cpus.fill(here);
    for (int i = 1, cpu = (here + 1) % CPU_SETSIZE; i < kCpus && cpu != here; cpu = (cpu + 1) % CPU_SETSIZE) {
        if (CPU_ISSET(cpu, &allowed))
            cpus[size_t(i++)] = cpu;
    }
    cpu_set_t kept;
    CPU_ZERO(&kept);
    for (const int cpu : cpus)
        CPU_SET(cpu, &kept);
    sched_setaffinity(0, sizeof kept, &kept);
    // Above the case's real-time threads, a watch waits only on the
    // machine; beside threads that take turns with other work, it waits
    // its turn as they do.
    int policy = SCHED_OTHER;
    sched_param own{};
    const bool realTime = pthread_getschedparam(pthread_self(), &policy, &own) == 0 && policy != SCHED_OTHER;
    for (int i = 0; i < kCpus; ++i) {
        Watch& w = watches_[size_t(i)];
        w.thread = std::thread([this, &w] {
            while (running_.load(std::memory_order_relaxed)) {
                const Clock::time_point asleep = Clock::now();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                const Clock::time_point woke = Clock::now();
                const Clock::duration late = woke - asleep - std::chrono::milliseconds(1);
                const int n = w.count.load(std::memory_order_relaxed);
                if (late >= kNotedLateness && n < kMostLates) {
                    w.lates[size_t(n)] = {woke, late};
                    w.count.store(n + 1, std::memory_order_release);
                }
            }
        });
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpus[size_t(i)], &one);
        pthread_setaffinity_np(w.thread.native_handle(), sizeof one, &one);
        if (realTime) {
            const sched_param top{sched_get_priority_max(SCHED_FIFO)};
            pthread_setschedparam(w.thread.native_handle(), SCHED_FIFO, &top);
        }
    }
}

StallWatch::~StallWatch()
{
    running_.store(false, std::memory_order_relaxed);
    for (Watch& w : watches_)
        w.thread.join();
}

double StallWatch::longestStallMs(Clock::time_point from, Clock::time_point to) const
{
    Clock::duration longest{0};
    for (const Late& late : lates()) {
        if (late.woke >= from && late.woke <= to)
            longest = std::max(longest, late.late);
    }
    return std::chrono::duration<double, std::milli>(longest).count();
}

std::vector<StallWatch::Late> StallWatch::lates() const
{
    std::vector<Late> all;
    for (const Watch& w : watches_)
        all.insert(all.end(), w.lates.begin(), w.lates.begin() + w.count.load(std::memory_order_acquire));
    return all;
}

double serverSeconds(const SoundServer& server, Clock::time_point t)
{
    return std::chrono::duration<double>(t - server.startedAt()).count();
}

Clock::time_point steadyTime(const SoundServer& server, double serverS)
{
    return server.startedAt()
        + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(serverS));
}

void noteUnderruns(std::vector<double>& underrunsS, std::int64_t count, double atS)
{
    while (std::int64_t(underrunsS.size()) < count)
        underrunsS.push_back(atS);
}

std::vector<Evidence::Empty> empties(const WatchedOutput& output, const StallWatch& watch,
                                     const SoundServer& server, const ServerLog& log)
{
    std::vector<Evidence::Empty> found;
    for (const WatchedOutput::Empty& empty : output.emptyTimes()) {
        const double atS = serverSeconds(server, empty.at);
        const bool onUnderrun =
            empty.cardDry
            || std::any_of(log.underruns.begin(), log.underruns.end(), [&](const ServerLog::Underrun& u) {
                   return atS >= u.startS + kEarliestS && atS <= std::max(u.startS, u.endS) + kLatestS;
               });
        found.push_back({watch.longestStallMs(empty.at - kStallBeforeEmpty, empty.at), onUnderrun, atS});
    }
    return found;
}

std::vector<double> cardDryTimes(const WatchedOutput& output, const SoundServer& server)
{
    std::vector<double> found;
    for (const Clock::time_point t : output.cardDryTimes())
        found.push_back(serverSeconds(server, t));
    return found;
}

std::vector<Evidence::ProcessStall> processStalls(const StallWatch& watch, const SoundServer& server)
{
    std::vector<Evidence::ProcessStall> found;
    for (const StallWatch::Late& late : watch.lates()) {
        const double lateMs = std::chrono::duration<double, std::milli>(late.late).count();
        if (lateMs >= kProcessStallMs)
            found.push_back({serverSeconds(server, late.woke), lateMs});
    }
    return found;
}

} // namespace sound_tries
