// The player on a real device, in real time, on its own playback thread:
// PortAudio's ALSA host plays into a private sound server, and the server
// sink's monitor is the listener. The recordings tell their own position
// (capture::positionSignal), so every heard frame says where it came from.
// Each case measures in tries (SoundTries.h): a gap, an underrun or a long
// silence on which a stall of the machine fell is tried again; anything
// else fails the try that shows it.
#include "AudioOutput.h"
#include "AudioPlayer.h"

#include "CaptureAnalysis.h"
#include "JamFakes.h"
#include "MetaData.h"
#include "PlayerTestSupport.h"
#include "RowName.h"
#include "SoundServer.h"
#include "SoundTries.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

namespace {

using sound_tries::runTries;
using sound_tries::Stall;
using sound_tries::Try;

constexpr int kRate = SoundServer::kRateHz;
// The position signal at the player's full volume stays near 0.37 after
// the overlap-add; its fades below this carry too little to read back.
constexpr float kSounding = 0.02f;
// Nothing the server adds or the device leaves over reaches this; a tone
// at 0.3 passes below it for no whole frame at its zero crossings.
constexpr float kSilence = 1e-4f;
// Half a frame: a heard frame reads back to one source frame or none.
constexpr double kFrameTolerance = 0.5;
// The signal's right channel is heard at 0.37: a cut steps by that much,
// a 3 ms fade-out by 0.003 and a 1 ms fade-in by 0.009 per frame.
constexpr float kFadedStep = 0.03f;
// Frames of a fade too quiet to read back (below kSounding): the last 8 of
// the 3 ms fade-out, the first 3 of the 1 ms fade-in and the start's
// silent frame.
constexpr double kQuietFadeFrames = 12.0;
// From the moment a stream first holds what the card takes as it starts to
// its first frame heard: the card's start, the server's and the capture's
// latency (20-48 ms measured; the moment is placed in the capture to
// within the listener's 10 ms fragments and the sink's render quantum, up
// to 25 ms). A first fill of silence adds the card's whole buffer (62 ms
// at the usual 50, 125 at 100).
constexpr double kStartSilenceMs = 60.0;

// The largest step from one frame to the next in either channel of x
// (interleaved) over frames [from, to).
float largestStep(const std::vector<float>& x, std::int64_t from, std::int64_t to)
{
    float largest = 0.0f;
    for (std::int64_t f = std::max<std::int64_t>(from, 1); f < std::min(to, capture::frameCount(x)); ++f) {
        for (int ch = 0; ch < 2; ++ch)
            largest = std::max(largest, std::fabs(x[size_t(2 * f + ch)] - x[size_t(2 * (f - 1) + ch)]));
    }
    return largest;
}

// Runs the event loop (the player's 10 ms tick) until done(); gives up only
// once progress() has kept its value for a minute, as a hang guard: a busy
// machine slows playback down, it does not stop it. tick() runs each 5 ms.
bool waitUntil(const std::function<bool()>& done, const std::function<std::int64_t()>& progress,
               const std::function<void()>& tick = {})
{
    QElapsedTimer still;
    still.start();
    std::int64_t last = progress();
    while (!done()) {
        if (const std::int64_t now = progress(); now != last) {
            last = now;
            still.restart();
        } else if (still.elapsed() > 60000) {
            return false;
        }
        QTest::qWait(5);
        if (tick)
            tick();
    }
    return true;
}

std::string describe(const capture::PositionTrack& t)
{
    std::string s = "mapped " + std::to_string(t.mapped) + ", unmapped " + std::to_string(t.unmapped) + ", first "
        + std::to_string(t.first) + ", last " + std::to_string(t.last) + ", jumps:";
    for (const capture::Jump& j : t.jumps)
        s += " [frame " + std::to_string(j.frame) + ": " + std::to_string(j.from) + " -> " + std::to_string(j.to)
            + "]";
    return s;
}

std::string describe(const std::vector<capture::Span>& runs)
{
    std::string s;
    for (const capture::Span& r : runs)
        s += " [" + std::to_string(r.first) + ", " + std::to_string(r.frames()) + " frames]";
    return s;
}

// The one silence a case expects is the longest; the other silent runs
// are gaps. Empty span for no run.
capture::Span longest(const std::vector<capture::Span>& runs)
{
    capture::Span best;
    for (const capture::Span& run : runs)
        if (run.frames() > best.frames())
            best = run;
    return best;
}

std::vector<capture::Span> allBut(std::vector<capture::Span> runs, const capture::Span& expected)
{
    runs.erase(std::remove_if(runs.begin(), runs.end(),
                              [&](const capture::Span& r) { return r.first == expected.first; }),
               runs.end());
    return runs;
}

// Where a fade is looked for: the 100 ms before a silence that begins at
// `first`, or after one that ends at `last`, cut short at the nearest other
// silent run of `runs`, whose edges are a gap's, judged as one.
std::int64_t fadeOutFrom(const std::vector<capture::Span>& runs, std::int64_t first)
{
    std::int64_t from = first - kRate / 10;
    for (const capture::Span& run : runs)
        if (run.last < first)
            from = std::max(from, run.last + 1);
    return from;
}

std::int64_t fadeInTo(const std::vector<capture::Span>& runs, std::int64_t last)
{
    std::int64_t to = last + kRate / 10;
    for (const capture::Span& run : runs)
        if (run.first > last)
            to = std::min(to, run.first);
    return to;
}

// The jump a case expects is the first after its silence; the others are
// frames lost or a fault. Null for none.
const capture::Jump* firstJumpAfter(const std::vector<capture::Jump>& jumps, std::int64_t frame)
{
    for (const capture::Jump& jump : jumps)
        if (jump.frame > frame)
            return &jump;
    return nullptr;
}

std::vector<capture::Jump> allBut(const std::vector<capture::Jump>& jumps, const capture::Jump* expected)
{
    std::vector<capture::Jump> rest;
    for (const capture::Jump& jump : jumps)
        if (&jump != expected)
            rest.push_back(jump);
    return rest;
}

// A player on the server's own device, and a capture of the server's sink:
// made afresh for each try.
class ServerRig
{
public:
    void start()
    {
        ASSERT_TRUE(server.start()) << server.error().toStdString();
        AudioOutputOptions options;
        options.backend = AudioBackend::RealDevices; // whatever TONBROOK_AUDIO says
        watch = new sound_tries::WatchedOutput(AudioOutput::create(options));
        output.reset(watch);
        player = std::make_unique<AudioPlayer>(*output);
        serverDevice = player->deviceStringToIndex(SoundServer::alsaDeviceName());
        ASSERT_GE(serverDevice, 0) << player->getDeviceList().join(", ").toStdString();
        player->setAudioDevice(serverDevice);
        ASSERT_EQ(player->getAudioDevice(), SoundServer::alsaDeviceName());
        listener = std::make_unique<MonitorCapture>(server);
    }

    void load(synth::Stereo s)
    {
        recording = std::move(s);
        ASSERT_TRUE(
            player->setPlaybackVars(recording.left.data(), recording.right.data(), 2, recording.frames(), kRate));
    }

    void startListening()
    {
        ASSERT_TRUE(listener->start()) << listener->error().toStdString();
        listening = true;
        noteCapture();
    }

    // Notes how far the capture has come (the listener's clock against
    // the steady one), and the output layer's underruns as they are counted.
    void noteCapture()
    {
        const sound_tries::Clock::time_point now = sound_tries::Clock::now();
        if (listening)
            captureNotes.push_back({now, listener->framesSoFar()});
        sound_tries::noteUnderruns(underrunsS, output->underrunCount(), sound_tries::serverSeconds(server, now));
    }
    // Waits ms, the event loop running, the capture noted as it goes.
    void wait(int ms)
    {
        const auto until = sound_tries::Clock::now() + std::chrono::milliseconds(ms);
        while (sound_tries::Clock::now() < until) {
            QTest::qWait(5);
            noteCapture();
        }
    }
    // The capture frame being recorded at t, from the notes of the next
    // quarter second. A note lags the capture by however much the listener
    // had not read yet, so each one, taken back to t, is at most the frame
    // recorded then: the latest of them is the closest. The capture lags the
    // sink a little, so sound that reached the sink at t is heard a few ms
    // after this frame. -1 without a note.
    std::int64_t captureFrameAt(sound_tries::Clock::time_point t) const
    {
        std::int64_t frame = -1;
        for (const auto& [at, frames] : captureNotes) {
            if (at < t)
                continue;
            if (frame >= 0 && at - t > std::chrono::milliseconds(250))
                break;
            frame = std::max(frame, frames - std::int64_t(std::chrono::duration<double>(at - t).count() * kRate));
        }
        return frame;
    }

    // Until the player has ended by itself and its last frames have
    // gone through the device's buffer and the server.
    void playToTheEnd()
    {
        ASSERT_TRUE(waitUntil([&] { return !player->isPlaying(); }, [&] { return player->getCurrentPosition(); },
                              [&] { noteCapture(); }))
            << "still playing, its position still for a minute";
        // A hang guard too: sound that goes on for a minute never ends.
        ASSERT_TRUE(listener->waitForSoundToEnd(300, 60000, kSilence, [&] { noteCapture(); }))
            << "no sound, or it never ends";
    }

    // What the try met on the way; gaps: the silent runs the case does not
    // expect.
    sound_tries::Evidence evidence(std::vector<capture::Span> gaps) const
    {
        sound_tries::Evidence e;
        e.gaps = std::move(gaps);
        e.log = server.logSoFar();
        e.lowestQueuedFrames = watch->lowestQueuedFrames();
        e.empties = sound_tries::empties(*watch, stalls, server, e.log);
        e.stalls = sound_tries::processStalls(stalls, server);
        e.cardDryS = sound_tries::cardDryTimes(*watch, server);
        for (const auto& [at, frames] : captureNotes)
            e.captureClock.emplace_back(sound_tries::serverSeconds(server, at), frames);
        e.layerUnderruns = output->underrunCount();
        e.underrunsS = underrunsS;
        sound_tries::noteUnderruns(e.underrunsS, e.layerUnderruns,
                                   sound_tries::serverSeconds(server, sound_tries::Clock::now()));
        return e;
    }

    // A change asked now: how far the capture had come (it lags the sink a
    // little: the change is heard after this), when, and how many streams
    // the server had made (the next is the new card's).
    struct Asked
    {
        std::int64_t frame;
        sound_tries::Clock::time_point at;
        std::size_t streamsMade;
    };
    Asked ask() const
    {
        const std::size_t made = server.logSoFar().streamsMadeS.size();
        return {listener->framesSoFar(), sound_tries::Clock::now(), made};
    }
    // Where the new card's stream was made, in capture frames: it sounds
    // only after that, so the change's silence lasts until then. Counted,
    // not found by its time: the server's clock is placed on the steady
    // one only to within its start-up, which a busy machine makes 100 ms.
    // -1 for none, or none placed.
    std::int64_t madeFrameAfter(const Asked& asked) const
    {
        const std::vector<double> made = server.logSoFar().streamsMadeS;
        return made.size() > asked.streamsMade
            ? captureFrameAt(sound_tries::steadyTime(server, made[asked.streamsMade]))
            : -1;
    }

    // Where a change was asked and where the new card's stream was made,
    // in capture frames: what decides which run is the change's.
    std::string describeAsk(const Asked& asked) const
    {
        std::ostringstream out;
        out << " (asked at frame " << asked.frame << "; the next stream made at frame " << madeFrameAfter(asked)
            << ")";
        return out.str();
    }

    // What the device's buffer holds, at most: the frames a device that
    // ran dry can drop.
    double deviceBufferFrames() const { return output->drainPeriodMs() * kRate / 1000.0; }

    // The silence before the first sound at or after `from` (capture
    // frames), counted from when the card could first take sound: once the
    // latest stream played held what the card takes as it starts, the
    // card was open (the server made its stream), and at a change the old
    // card's fades had been heard (`fadesHeard`, capture frames: the new
    // card sounds only after them). Its first fill then carries sound,
    // heard as soon as the server and the capture pass it on. ms; nullopt
    // when either is unknown.
    std::optional<double> startSilenceMs(const std::vector<float>& heard, std::int64_t from, float threshold,
                                         std::int64_t fadesHeard = 0) const
    {
        const std::optional<sound_tries::Clock::time_point> held = watch->lastStartHeldAt();
        const capture::Span sound = capture::soundSpan(heard, threshold, from);
        if (!held || sound.empty())
            return std::nullopt;
        // The card's stream made last before that sound reached the
        // capture (a stream made again after an underrun comes later).
        sound_tries::Clock::time_point ready = *held;
        sound_tries::Clock::time_point heardAt = sound_tries::Clock::time_point::max();
        for (const auto& [at, frames] : captureNotes) {
            if (frames >= sound.first) {
                heardAt = at;
                break;
            }
        }
        for (const double madeS : server.logSoFar().streamsMadeS) {
            const auto made = sound_tries::steadyTime(server, madeS);
            if (made < heardAt)
                ready = std::max(ready, made);
        }
        std::int64_t heldFrame = captureFrameAt(ready);
        if (heldFrame < 0)
            return std::nullopt;
        heldFrame = std::max(heldFrame, fadesHeard);
        return 1000.0 * double(sound.first - heldFrame) / kRate;
    }

    sound_tries::StallWatch stalls;
    bool listening = false;
    std::vector<std::pair<sound_tries::Clock::time_point, std::int64_t>> captureNotes;
    std::vector<double> underrunsS;
    SoundServer server;
    sound_tries::WatchedOutput* watch = nullptr; // output's
    std::unique_ptr<AudioOutput> output;
    synth::Stereo recording;
    std::unique_ptr<AudioPlayer> player;
    std::unique_ptr<MonitorCapture> listener;
    int serverDevice = -1;
};

// A change's silence among `runs` (in order): of those that begin after
// the ask and before `by`, the one nearest to where the new card's stream
// was made (ServerRig::madeFrameAfter; the first without it), since a
// frame is placed in the capture only so closely, and a busy machine's
// more loosely; and the runs on either side of it with less than kStrayMs
// of sound between: a fragment heard inside the silence, or a gap the
// machine made as the change began. Empty for none.
constexpr int kStrayMs = 100;

std::vector<capture::Span> changeRuns(const ServerRig& rig, const std::vector<capture::Span>& runs,
                                      const ServerRig::Asked& asked,
                                      std::int64_t by = std::numeric_limits<std::int64_t>::max())
{
    const std::int64_t made = rig.madeFrameAfter(asked);
    const auto distance = [made](const capture::Span& run) {
        return made < run.first ? run.first - made : std::max<std::int64_t>(made - run.last, 0);
    };
    std::size_t core = runs.size();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].first < asked.frame || runs[i].first >= by)
            continue;
        if (core == runs.size() || (made >= 0 && distance(runs[i]) < distance(runs[core])))
            core = i;
    }
    if (core == runs.size())
        return {};
    const std::int64_t stray = kStrayMs * kRate / 1000;
    std::size_t first = core;
    while (first > 0 && runs[first - 1].first >= asked.frame && runs[first].first - runs[first - 1].last < stray)
        --first;
    std::size_t last = core;
    while (last + 1 < runs.size() && runs[last + 1].first - runs[last].last < stray)
        ++last;
    return {runs.begin() + std::ptrdiff_t(first), runs.begin() + std::ptrdiff_t(last) + 1};
}

// Sound inside a change's silence came from neither fade, unless the
// machine made the runs around it: then they are its gaps, and the
// silence is the longest run. Else the silence is the whole change.
capture::Span judgeInChange(Try& t, const ServerRig& rig, const std::vector<capture::Span>& inChange)
{
    const capture::Span longestRun = longest(inChange);
    const std::vector<capture::Span> strays = allBut(inChange, longestRun);
    const Stall strayStall = sound_tries::judgeGaps(rig.evidence(strays));
    t.stallProne(strayStall, [&] {
        EXPECT_TRUE(strays.empty()) << "sound inside the change's silence:" << describe(inChange);
    });
    return strayStall.shown ? longestRun : capture::Span{inChange.front().first, inChange.back().last};
}

// The runs the case does not expect: all but the change's, and those in
// it besides its silence.
std::vector<capture::Span> gapsBesides(const std::vector<capture::Span>& runs, const capture::Span& silence)
{
    std::vector<capture::Span> gaps;
    for (const capture::Span& run : runs)
        if (run.first < silence.first || run.last > silence.last)
            gaps.push_back(run);
    return gaps;
}

// A case with one silence, the change's (inChange, among runs): any other
// run is a gap the machine must have made. Returns the change's silence.
capture::Span judgeOneChange(Try& t, const ServerRig& rig, const std::vector<capture::Span>& runs,
                             const std::vector<capture::Span>& inChange)
{
    const capture::Span silence = judgeInChange(t, rig, inChange);
    const std::vector<capture::Span> others = gapsBesides(runs, {inChange.front().first, inChange.back().last});
    t.stallProne(sound_tries::judgeGaps(rig.evidence(others)),
                 [&] { EXPECT_EQ(others.size(), 0u) << "one silence, the change:" << describe(runs); });
    return silence;
}

// Played 1.5 s, paused 1 s, resumed to the end: every heard frame is a
// frame of the recording, in order; the resume goes on from the frame after
// the last one heard, the pause fades out and the resume fades in, and the
// last frame is heard. On a card of 200 ms, which rides out the 100 ms a
// busy host holds a CPU now and then: what is judged here is the frames.
TEST(ServerPlayer, PauseAndResumeLoseNothing)
{
    runTries([](Try& t) {
        ServerRig rig;
        rig.start();
        if (t.failedFatally())
            return;
        rig.player->setDeviceBufferSize(200);
        const int frames = 3 * kRate;
        rig.load(capture::positionSignal(frames));
        rig.startListening();
        rig.player->play();
        rig.wait(1500);
        ASSERT_TRUE(rig.player->isPlaying());
        rig.player->pause();
        ASSERT_FALSE(rig.player->isPlaying());
        rig.wait(1000);
        rig.player->pause(); // resume
        ASSERT_TRUE(rig.player->isPlaying());
        rig.playToTheEnd();
        const std::vector<float> heard = rig.listener->stop();

        // One silence inside the sound: the pause.
        const capture::Span sound = capture::soundSpan(heard, kSounding);
        const std::vector<capture::Span> runs = capture::silentRuns(heard, sound, kSounding);
        ASSERT_FALSE(runs.empty()) << "no pause heard";
        const capture::Span pause = longest(runs);
        const sound_tries::Evidence evidence = rig.evidence(allBut(runs, pause));
        t.stallProne(sound_tries::judgeGaps(evidence),
                     [&] { EXPECT_TRUE(evidence.gaps.empty()) << "one silence, the pause:" << describe(runs); });
        EXPECT_NEAR(double(pause.frames()) / kRate, 1.0, 0.25) << "heard pause, s";

        // At most one jump, at the resume, over the fades' quietest frames:
        // nothing played again, nothing skipped.
        const capture::PositionTrack track = capture::trackPositions(heard, frames, kSounding, kFrameTolerance);
        EXPECT_EQ(track.unmapped, 0) << describe(track);
        const capture::Jump* resume = firstJumpAfter(track.jumps, pause.last);
        if (resume != nullptr && resume->frame > pause.last + rig.deviceBufferFrames())
            resume = nullptr; // a later jump is no resume's
        const std::vector<capture::Jump> others = allBut(track.jumps, resume);
        t.stallProne(sound_tries::judgeSkips(evidence, others, rig.deviceBufferFrames()),
                     [&] { EXPECT_TRUE(others.empty()) << "jumps besides the resume's: " << describe(track); });
        const double over = resume != nullptr ? resume->to - resume->from - 1.0 : 0.0;
        EXPECT_GT(over, -kFrameTolerance) << "frames played again: " << describe(track);
        EXPECT_LT(over, kQuietFadeFrames + kFrameTolerance) << "frames skipped: " << describe(track);
        EXPECT_NEAR(track.last, frames - 1, kFrameTolerance) << "the end is not heard: " << describe(track);
        EXPECT_NEAR(track.highest, frames - 1, kFrameTolerance);
        // Faded, not cut; a cut at a gap the machine made right there is
        // the machine's.
        const std::int64_t pauseFrom = fadeOutFrom(runs, pause.first);
        const std::int64_t resumeTo = fadeInTo(runs, pause.last);
        const float pauseStep = largestStep(heard, pauseFrom, pause.first + 1);
        const float resumeStep = largestStep(heard, pause.last, resumeTo);
        t.stallProne(sound_tries::judgeCut(evidence, evidence.captureS(pauseFrom), evidence.captureS(pause.first),
                                           "the pause cuts"),
                     [&] { EXPECT_LT(pauseStep, kFadedStep) << "the pause cuts"; });
        t.stallProne(sound_tries::judgeCut(evidence, evidence.captureS(pause.last), evidence.captureS(resumeTo),
                                           "the resume cuts in"),
                     [&] { EXPECT_LT(resumeStep, kFadedStep) << "the resume cuts in"; });
        std::cout << "[ measured ] pause heard " << pause.frames() << " frames; resumed " << over
                  << " frames on; largest step at the pause " << pauseStep << ", at the resume " << resumeStep
                  << "\n";
    });
}

// Whatever the device's buffer length, 3 s play without a gap: one run of
// sound, every frame of the recording once, and no underrun counted; the
// card's first fill carries sound, also where the first render comes late.
struct BufferCase
{
    const char* name;
    int bufferMs;
    int firstPushLateMs = 0;
};

class ServerBuffer : public ::testing::TestWithParam<BufferCase>
{
};

TEST_P(ServerBuffer, ThreeSecondsWithoutAGap)
{
    const BufferCase c = GetParam();
    runTries([&](Try& t) {
        ServerRig rig;
        rig.start();
        if (t.failedFatally())
            return;
        const int frames = 3 * kRate;
        rig.player->setDeviceBufferSize(c.bufferMs);
        ASSERT_EQ(rig.output->bufferLengthMs(), c.bufferMs);
        rig.watch->delayPushesAfterPlay(std::chrono::milliseconds(c.firstPushLateMs));
        rig.load(capture::positionSignal(frames));
        rig.startListening();
        rig.player->play();
        rig.playToTheEnd();
        const std::vector<float> heard = rig.listener->stop();

        const capture::Span sound = capture::soundSpan(heard, kSounding);
        const sound_tries::Evidence evidence = rig.evidence(capture::silentRuns(heard, sound, kSounding));
        t.stallProne(sound_tries::judgeUnderruns(evidence), [&] { EXPECT_EQ(rig.output->underrunCount(), 0); });
        t.stallProne(sound_tries::judgeGaps(evidence),
                     [&] { EXPECT_TRUE(evidence.gaps.empty()) << describe(evidence.gaps); });
        // The card's first fill carries sound: it is heard as soon as the
        // stream held what the card takes, not a buffer of silence later
        // (a start longer than the stream holds ahead is none).
        const std::optional<double> startMs = rig.startSilenceMs(heard, 0, kSounding);
        if (rig.watch->lastStartPromised()) {
            ASSERT_TRUE(startMs.has_value()) << "the stream never held the card's start, or no sound";
            const double heldS = evidence.captureS(sound.first) - *startMs / 1000.0;
            t.stallProne(sound_tries::judgeLate(*startMs - kStartSilenceMs, evidence, heldS,
                                                evidence.captureS(sound.first), "the start's silence was long"),
                         [&] { EXPECT_LE(*startMs, kStartSilenceMs) << "silence after the card's start, ms"; });
        }
        const capture::PositionTrack track = capture::trackPositions(heard, frames, kSounding, kFrameTolerance);
        EXPECT_EQ(track.unmapped, 0) << describe(track);
        t.stallProne(sound_tries::judgeSkips(evidence, track.jumps, rig.deviceBufferFrames()),
                     [&] { EXPECT_TRUE(track.jumps.empty()) << describe(track); });
        EXPECT_NEAR(track.last, frames - 1, kFrameTolerance) << describe(track);
        std::cout << "[ measured ] " << c.bufferMs << " ms: heard " << sound.frames() << " frames from "
                  << track.first << " to " << track.last << ", drain period " << rig.output->drainPeriodMs()
                  << " ms, least queued " << rig.watch->lowestQueuedFrames()
                  << " frames, silence after the card's start "
                  << (startMs ? std::to_string(*startMs) + " ms" : std::string("not promised")) << "\n";
    });
}

INSTANTIATE_TEST_SUITE_P(Lengths, ServerBuffer,
                         ::testing::Values(BufferCase{"ms10", 10}, BufferCase{"ms50", 50},
                                           BufferCase{"ms500", 500}, BufferCase{"ms2000", 2000},
                                           BufferCase{"ms500_first_render_late", 500, 300}),
                         RowName());

// Server → "No sound" → server while playing: playback goes on throughout
// (on the silent device in between), the server's stream goes away and
// comes back, and what is heard on either side is the recording in order.
TEST(ServerPlayer, DeviceSwitchWhilePlayingKeepsPlaying)
{
    runTries([](Try& t) {
        ServerRig rig;
        rig.start();
        if (t.failedFatally())
            return;
        const int frames = 8 * kRate;
        rig.load(capture::positionSignal(frames));
        const int noSound = rig.player->getDeviceList().size() - 1;
        ASSERT_EQ(rig.player->getDeviceList().at(noSound), "No sound");
        rig.startListening();
        rig.player->play();
        rig.wait(1000);
        t.stallProne(sound_tries::judgeStreamGone(rig.evidence({})),
                     [&] { EXPECT_EQ(rig.server.sinkInputCount(), 1) << "no stream 1 s after play()"; });

        // The old card plays out what it holds on a thread of its own, then
        // closes: within its buffer and a second of the server's time.
        const std::int64_t closeBy = rig.listener->framesSoFar() + std::int64_t(rig.deviceBufferFrames()) + kRate;
        rig.player->setAudioDevice(noSound);
        ASSERT_TRUE(rig.player->isPlaying());
        int leftOpen = -1;
        ASSERT_TRUE(waitUntil(
            [&] {
                leftOpen = rig.server.sinkInputCount();
                return leftOpen <= 0 || rig.listener->framesSoFar() >= closeBy;
            },
            [&] { return rig.listener->framesSoFar(); }, [&] { rig.noteCapture(); }))
            << "the capture stood still";
        t.stallProne(sound_tries::judgeServerAnswered(leftOpen),
                     [&] { EXPECT_EQ(leftOpen, 0) << "the server's stream is left open"; });
        const std::size_t streamsBefore = rig.server.logSoFar().streamsMadeS.size();
        const int silentFrom = rig.player->getCurrentPosition();
        rig.wait(1000);
        EXPECT_GT(rig.player->getCurrentPosition() - silentFrom, kRate / 2) << "no progress on the silent device";

        rig.player->setAudioDevice(rig.serverDevice);
        ASSERT_TRUE(rig.player->isPlaying());
        // Long enough for the sound to come back; not the second after.
        rig.wait(200);
        rig.wait(800);
        const int streamsBack = rig.server.sinkInputCount();
        const sound_tries::Evidence back = rig.evidence({});
        // The stream made for the switch back, where the server made one.
        const double backS =
            back.log.streamsMadeS.size() > streamsBefore ? back.log.streamsMadeS[streamsBefore] : 1e9;
        // A server that stopped answering heard nothing the player did.
        const sound_tries::Stall serverLost = sound_tries::judgeServerAnswered(std::min(leftOpen, streamsBack));
        t.stallProne(serverLost.shown ? serverLost : sound_tries::judgeStreamGone(back, backS),
                     [&] { EXPECT_EQ(streamsBack, 1) << "no stream 1 s after the switch back"; });
        EXPECT_TRUE(rig.player->isPlaying());
        rig.player->stop();
        rig.wait(300);
        const std::vector<float> heard = rig.listener->stop();

        const capture::Span sound = capture::soundSpan(heard, kSounding);
        // A busy machine can leave a few ms of gap as a stream starts (the
        // buffer tests look for those); here only the switch's silence counts.
        const std::vector<capture::Span> allRuns = capture::silentRuns(heard, sound, kSounding);
        std::vector<capture::Span> runs;
        for (const capture::Span& run : allRuns)
            if (run.frames() > kRate / 20)
                runs.push_back(run);
        t.stallProne(serverLost, [&] { EXPECT_FALSE(runs.empty()) << "no silence on \"No sound\""; });
        if (runs.empty())
            return;
        const capture::Span switchSilence = longest(runs);
        const sound_tries::Evidence evidence = rig.evidence(allBut(runs, switchSilence));
        t.stallProne(sound_tries::judgeGaps(evidence), [&] {
            EXPECT_TRUE(evidence.gaps.empty()) << "one silence, on \"No sound\":" << describe(runs);
        });
        // Faded out and in, not cut, on either side of it.
        const std::int64_t awayFrom = switchSilence.first - kRate / 10;
        const std::int64_t backTo = switchSilence.last + kRate / 10;
        t.stallProne(sound_tries::judgeCut(evidence, evidence.captureS(awayFrom),
                                           evidence.captureS(switchSilence.first), "the switch away cuts"),
                     [&] {
                         EXPECT_LT(largestStep(heard, awayFrom, switchSilence.first + 1), kFadedStep)
                             << "the switch away cuts";
                     });
        t.stallProne(sound_tries::judgeCut(evidence, evidence.captureS(switchSilence.last),
                                           evidence.captureS(backTo), "the switch back cuts in"),
                     [&] {
                         EXPECT_LT(largestStep(heard, switchSilence.last, backTo), kFadedStep)
                             << "the switch back cuts in";
                     });
        // A second on the silent device, plus the time the switches take.
        const double silence = double(switchSilence.frames()) / kRate;
        EXPECT_GT(silence, 0.75) << "silence heard, s";
        t.stallProne(
            sound_tries::judgeLate(1000.0 * (silence - 1.5), evidence, evidence.captureS(switchSilence.first),
                                   evidence.captureS(switchSilence.last), "the switch's silence was long"),
            [&] { EXPECT_LT(silence, 1.5) << "silence heard, s"; });
        const capture::PositionTrack track = capture::trackPositions(heard, frames, kSounding, kFrameTolerance);
        EXPECT_EQ(track.unmapped, 0) << describe(track);
        const capture::Jump* onwards = firstJumpAfter(track.jumps, switchSilence.last);
        const std::vector<capture::Jump> others = allBut(track.jumps, onwards);
        // Frames lost where the device ran dry follow a gap of any length.
        t.stallProne(sound_tries::judgeSkips(rig.evidence(allBut(allRuns, switchSilence)), others,
                                             rig.deviceBufferFrames()),
                     [&] { EXPECT_TRUE(others.empty()) << "jumps besides the switch's: " << describe(track); });
        ASSERT_NE(onwards, nullptr) << "no jump at the switch back: " << describe(track);
        // On, past what the silent device played.
        EXPECT_GT(onwards->to - onwards->from, 0.75 * kRate) << describe(track);
        const double heardAfter =
            double(capture::soundSpan(heard, kSounding, switchSilence.last).frames()) / kRate;
        t.stallProne(
            sound_tries::judgeLate(1000.0 * (0.5 - heardAfter), evidence, evidence.captureS(switchSilence.last),
                                   evidence.captureS(switchSilence.last + kRate), "the switch back was slow"),
            [&] { EXPECT_GT(heardAfter, 0.5) << "little heard after the switch back, s"; });
        std::cout << "[ measured ] switch silence " << silence << " s, heard after it " << heardAfter << " s\n";
    });
}

// A buffer or device change while a steady tone plays: the tone fades out,
// the device reopens and the tone fades in again, with at most the new
// buffer's length and 100 ms of silence between, nothing heard in that
// silence, and no cut on either side; the new card's first fill carries
// the tone; the stop at the end fades out.
struct ChangeCase
{
    const char* name;
    int fromMs;  // the buffer length played before
    int toMs;    // after; the same for a device change
    bool device; // System default → the server's own entry
};

class ServerChange : public ::testing::TestWithParam<ChangeCase>
{
};

TEST_P(ServerChange, SilenceBetweenTheFadesOnly)
{
    const ChangeCase c = GetParam();
    constexpr int kChangeWindowMs = 1200; // the old device's fade to the new one's, and room
    runTries([&](Try& t) {
        ServerRig rig;
        rig.start();
        if (t.failedFatally())
            return;
        if (c.device)
            rig.player->setAudioDevice(0); // System default
        rig.player->setDeviceBufferSize(c.fromMs);
        const int frames = 5 * kRate;
        rig.load(synth::tones({{220.0, 0.4f, 1.0f, 1.0f}}, frames, kRate));
        rig.startListening();
        rig.player->play();
        rig.wait(1500);
        const ServerRig::Asked asked = rig.ask();
        const std::int64_t askedAt = asked.frame;
        // Both in one visit, as the devices page's Apply sends them.
        if (c.device)
            rig.player->setAudioDevice(rig.serverDevice);
        if (c.toMs != c.fromMs)
            rig.player->setDeviceBufferSize(c.toMs);
        ASSERT_TRUE(rig.player->isPlaying());
        rig.wait(kChangeWindowMs + 800);
        rig.player->stop();
        // The stop's fade, heard whole before the capture ends.
        ASSERT_TRUE(rig.listener->waitForSoundToEnd(300, 10000, kSilence, [&] { rig.noteCapture(); }))
            << "no sound, or it never ends";
        const std::vector<float> heard = rig.listener->stop();

        // Silent runs inside the sound; the tone never makes one.
        const capture::Span sound = capture::soundSpan(heard, kSilence);
        ASSERT_FALSE(sound.empty()) << "nothing heard";
        const std::vector<capture::Span> allRuns = capture::silentRuns(heard, sound, kSilence);
        // The change's silence (changeRuns), in the change window. Runs in
        // the second after it are gaps of the restart (a card that took
        // more than the stream held); earlier and later ones are for the
        // buffer tables.
        std::vector<capture::Span> runs;
        for (const capture::Span& run : allRuns)
            if (run.frames() >= kRate / 1000)
                runs.push_back(run);
        const std::vector<capture::Span> inChange =
            changeRuns(rig, runs, asked, askedAt + std::int64_t(kChangeWindowMs) * kRate / 1000);
        ASSERT_FALSE(inChange.empty()) << "no silence at the change:" << describe(runs) << rig.describeAsk(asked);
        const capture::Span change{inChange.front().first, inChange.back().last};
        std::vector<capture::Span> afterIt;
        for (const capture::Span& run : runs)
            if (run.first > change.last && run.first - change.last < kRate)
                afterIt.push_back(run);
        const sound_tries::Evidence evidence = rig.evidence(afterIt);
        t.stallProne(sound_tries::judgeGaps(evidence),
                     [&] { EXPECT_TRUE(afterIt.empty()) << "gaps after the change:" << describe(afterIt); });
        const capture::Span silence = judgeInChange(t, rig, inChange);
        const double silenceMs = 1000.0 * double(silence.frames()) / kRate;
        const double mostMs = c.toMs + 100.0;
        t.stallProne(sound_tries::judgeLate(silenceMs - mostMs, evidence, evidence.captureS(silence.first),
                                            evidence.captureS(silence.last), "the change's silence was long"),
                     [&] { EXPECT_LE(silenceMs, mostMs) << "silence between the fades, ms"; });
        // The new card's first fill carries the tone.
        const std::optional<double> startMs = rig.startSilenceMs(heard, silence.last, kSilence, silence.first);
        ASSERT_TRUE(startMs.has_value()) << "the new stream never held the card's start, or no sound after it";
        t.stallProne(sound_tries::judgeLate(*startMs - kStartSilenceMs, evidence,
                                            evidence.captureS(silence.last) - *startMs / 1000.0,
                                            evidence.captureS(silence.last), "the new card's start was late"),
                     [&] { EXPECT_LE(*startMs, kStartSilenceMs) << "silence after the new card's start, ms"; });
        // Faded out and in, not cut, on either side; a cut at a gap the
        // machine made right there is the machine's.
        const auto faded = [&](std::int64_t from, std::int64_t to, const char* what) {
            const float step = largestStep(heard, from, to);
            t.stallProne(sound_tries::judgeCut(evidence, evidence.captureS(from), evidence.captureS(to), what),
                         [&] { EXPECT_LT(step, kFadedStep) << what; });
            return step;
        };
        const float outStep =
            faded(fadeOutFrom(allRuns, silence.first), silence.first + 1, "a cut as the change began");
        const float inStep = faded(silence.last, fadeInTo(allRuns, silence.last), "a cut as the sound came back");
        const float strayStep =
            inChange.size() == 1 ? 0.0f : faded(change.first, change.last, "a cut inside the change");
        // The tone goes on after it, to the stop, which fades out.
        EXPECT_GT(sound.last - std::max(change.last, askedAt), kRate) << "the tone did not come back";
        // The stop: where the tone last sounds at its level (below, only
        // what the server and the card leave over fades away).
        const std::int64_t stopAt = capture::soundSpan(heard, kSounding).last;
        const float stopStep = faded(stopAt - kRate / 10, stopAt + kRate / 10, "the stop cuts");
        std::cout << "[ measured ] " << c.name << ": silence " << silenceMs << " ms (at most " << mostMs
                  << "), the new card's first frame " << *startMs << " ms after it could sound; largest"
                  << " step out " << outStep << ", in " << inStep << ", inside " << strayStep << ", at the stop "
                  << stopStep << "; runs in it " << inChange.size() << "\n";
    });
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ServerChange,
    ::testing::Values(ChangeCase{"buffer_10", 50, 10, false}, ChangeCase{"buffer_50", 100, 50, false},
                      ChangeCase{"buffer_100", 50, 100, false}, ChangeCase{"buffer_200", 50, 200, false},
                      ChangeCase{"buffer_300", 50, 300, false}, ChangeCase{"buffer_400", 50, 400, false},
                      ChangeCase{"buffer_500", 50, 500, false}, ChangeCase{"buffer_500_to_10", 500, 10, false},
                      ChangeCase{"buffer_500_to_50", 500, 50, false},
                      ChangeCase{"buffer_500_to_100", 500, 100, false}, ChangeCase{"device", 50, 50, true},
                      ChangeCase{"device_and_buffer_100", 50, 100, true}),
    RowName());

// A change in the recording's last moments, the loop off: the sound fades
// out and in as anywhere else and the recording is heard to its last
// frame, every frame once and in order.
struct EndChangeCase
{
    const char* name;
    double beforeEndS; // heard position (the play markers') at the change
    bool device;       // else a new buffer length, 50 ms to 100
};

class ServerEndChange : public ::testing::TestWithParam<EndChangeCase>
{
};

TEST_P(ServerEndChange, HeardToTheLastFrame)
{
    const EndChangeCase c = GetParam();
    runTries([&](Try& t) {
        ServerRig rig;
        rig.start();
        if (t.failedFatally())
            return;
        if (c.device)
            rig.player->setAudioDevice(0); // System default
        rig.player->setDeviceBufferSize(50);
        const int frames = 3 * kRate;
        rig.load(capture::positionSignal(frames));
        rig.startListening();
        rig.player->play();
        const float changeAt = float(frames - c.beforeEndS * kRate);
        ASSERT_TRUE(waitUntil([&] { return rig.player->getSampleIndexPtr()->load() >= changeAt; },
                              [&] { return std::int64_t(rig.player->getSampleIndexPtr()->load()); },
                              [&] { rig.noteCapture(); }))
            << "the play position stood still";
        const ServerRig::Asked asked = rig.ask();
        if (c.device)
            rig.player->setAudioDevice(rig.serverDevice);
        else
            rig.player->setDeviceBufferSize(100);
        rig.playToTheEnd();
        const std::vector<float> heard = rig.listener->stop();

        // One silence inside the sound: the change.
        const capture::Span sound = capture::soundSpan(heard, kSounding);
        std::vector<capture::Span> runs;
        for (const capture::Span& run : capture::silentRuns(heard, sound, kSounding))
            if (run.frames() > kQuietFadeFrames)
                runs.push_back(run);
        const capture::PositionTrack track = capture::trackPositions(heard, frames, kSounding, kFrameTolerance);
        EXPECT_EQ(track.unmapped, 0) << describe(track);
        EXPECT_NEAR(track.last, frames - 1, kFrameTolerance) << "the end is not heard: " << describe(track);
        EXPECT_NEAR(track.highest, frames - 1, kFrameTolerance) << describe(track);
        // The change's silence (changeRuns); a gap the machine made
        // elsewhere may be longer.
        const std::vector<capture::Span> inChange = changeRuns(rig, runs, asked);
        ASSERT_FALSE(inChange.empty()) << "no silence at the change: " << describe(track)
                                       << rig.describeAsk(asked);
        const capture::Span silence = judgeOneChange(t, rig, runs, inChange);
        const sound_tries::Evidence evidence = rig.evidence(gapsBesides(runs, silence));
        // Goes on from the first frame not heard, over the fades' quietest frames.
        const capture::Jump* resume = firstJumpAfter(track.jumps, silence.last);
        if (resume != nullptr && resume->frame > silence.last + rig.deviceBufferFrames())
            resume = nullptr; // a later jump is no resume's
        const std::vector<capture::Jump> others = allBut(track.jumps, resume);
        t.stallProne(sound_tries::judgeSkips(evidence, others, rig.deviceBufferFrames()),
                     [&] { EXPECT_TRUE(others.empty()) << "jumps besides the change's: " << describe(track); });
        const double over = resume != nullptr ? resume->to - resume->from - 1.0 : 0.0;
        const double fadeOutFrames = 0.003 * kRate;
        EXPECT_GT(over, -kFrameTolerance) << "frames played again: " << describe(track);
        EXPECT_LT(over, fadeOutFrames + kQuietFadeFrames + kFrameTolerance)
            << "frames skipped: " << describe(track);
        const std::int64_t changeFrom = fadeOutFrom(runs, silence.first);
        const float outStep = largestStep(heard, changeFrom, silence.first + 1);
        // Up to the recording's last frame: the recording ends as it is,
        // unfaded, and a late change leaves less than the window after it.
        const std::int64_t cameBackTo = std::min(fadeInTo(runs, silence.last), sound.last + 1);
        const float inStep = largestStep(heard, silence.last, cameBackTo);
        t.stallProne(sound_tries::judgeCut(evidence, evidence.captureS(changeFrom),
                                           evidence.captureS(silence.first), "a cut as the change began"),
                     [&] { EXPECT_LT(outStep, kFadedStep) << "a cut as the change began"; });
        t.stallProne(sound_tries::judgeCut(evidence, evidence.captureS(silence.last),
                                           evidence.captureS(cameBackTo), "a cut as the sound came back"),
                     [&] { EXPECT_LT(inStep, kFadedStep) << "a cut as the sound came back"; });
        const double silenceMs = 1000.0 * double(silence.frames()) / kRate;
        t.stallProne(sound_tries::judgeLate(silenceMs - 200.0, evidence, evidence.captureS(silence.first),
                                            evidence.captureS(silence.last), "the change's silence was long"),
                     [&] { EXPECT_LE(silenceMs, 200.0) << "silence between the fades, ms"; });
        std::cout << "[ measured ] " << c.name << ": silence " << silenceMs << " ms, went on " << over
                  << " frames on; largest step out " << outStep << ", in " << inStep << "; last frame heard "
                  << track.last << " of " << frames << "\n";
    });
}

INSTANTIATE_TEST_SUITE_P(
    NearTheEnd, ServerEndChange,
    ::testing::Values(EndChangeCase{"buffer_0_5_s", 0.5, false}, EndChangeCase{"buffer_0_2_s", 0.2, false},
                      EndChangeCase{"buffer_0_05_s", 0.05, false}, EndChangeCase{"device_0_5_s", 0.5, true},
                      EndChangeCase{"device_0_2_s", 0.2, true}, EndChangeCase{"device_0_05_s", 0.05, true}),
    RowName());

// Quitting while playing, as the window does (Stop as it closes, or
// nothing), the player and then the output going: the tone fades out on
// the card, heard whole, not cut where the card was closed.
struct QuitCase
{
    const char* name;
    bool stopFirst;
};

class ServerQuit : public ::testing::TestWithParam<QuitCase>
{
};

TEST_P(ServerQuit, FadesOut)
{
    const QuitCase c = GetParam();
    runTries([&](Try& t) {
        ServerRig rig;
        rig.start();
        if (t.failedFatally())
            return;
        rig.load(synth::tones({{220.0, 0.4f, 1.0f, 1.0f}}, 5 * kRate, kRate));
        rig.startListening();
        rig.player->play();
        rig.wait(1500);
        ASSERT_TRUE(rig.player->isPlaying());
        if (c.stopFirst) {
            rig.player->stop();
            rig.player->stopThread();
        }
        rig.player->close();
        rig.player.reset();
        rig.watch->closeInner();
        ASSERT_TRUE(rig.listener->waitForSoundToEnd(300, 10000, kSilence, [&] { rig.noteCapture(); }))
            << "no sound, or it never ends";
        const std::vector<float> heard = rig.listener->stop();

        const capture::Span sound = capture::soundSpan(heard, kSilence);
        ASSERT_FALSE(sound.empty()) << "nothing heard";
        const std::int64_t stopAt = capture::soundSpan(heard, kSounding).last;
        const float step = largestStep(heard, stopAt - kRate / 10, sound.last + 2);
        const sound_tries::Evidence evidence = rig.evidence({});
        t.stallProne(sound_tries::judgeCut(evidence, evidence.captureS(stopAt - kRate / 10),
                                           evidence.captureS(sound.last + 2), "quitting cuts"),
                     [&] { EXPECT_LT(step, kFadedStep) << "quitting cuts"; });
        std::cout << "[ measured ] " << c.name << ": largest step at the end " << step << "\n";
    });
}

INSTANTIATE_TEST_SUITE_P(Quitting, ServerQuit,
                         ::testing::Values(QuitCase{"stopped_as_the_window_closes", true},
                                           QuitCase{"while_playing", false}),
                         RowName());

// Two beats looped: every pass is the selection's frames and nothing
// else, its last frame just before the wrap and its first just after, and
// each pass as long as the selection. Frames faded at the cuts read back
// too (both channels fade together); the few quietest do not sound.
TEST(ServerPlayer, LoopedSelectionPlaysExactlyItsFrames)
{
    constexpr int loopStart = 60000;
    constexpr int loopEnd = loopStart + 44096; // two beats, not whole blocks
    constexpr int fadeFrames = 32;             // read as silence at a cut
    runTries([&](Try& t) {
        ServerRig rig;
        rig.start();
        if (t.failedFatally())
            return;
        const int frames = 4 * kRate;
        rig.load(capture::positionSignal(frames));
        int start = loopStart;
        int end = loopEnd;
        rig.player->initLoop(&start, &end);
        rig.player->loopPointsChanged();
        rig.player->loop(true);
        rig.startListening();
        rig.player->play();
        rig.wait(4600);
        rig.player->stop();
        const std::vector<float> heard = rig.listener->stop();

        const capture::PositionTrack track = capture::trackPositions(heard, frames, kSounding, kFrameTolerance);
        EXPECT_EQ(track.unmapped, 0) << describe(track);
        EXPECT_LT(track.highest, loopEnd) << "a frame past the loop heard: " << describe(track);
        std::vector<capture::Jump> wraps;
        std::vector<capture::Jump> others;
        for (const capture::Jump& jump : track.jumps) {
            const bool wrap = jump.from >= loopEnd - 1 - fadeFrames && jump.to <= loopStart + fadeFrames;
            (wrap ? wraps : others).push_back(jump);
        }
        const capture::Span sound = capture::soundSpan(heard, kSounding);
        std::vector<capture::Span> gaps;
        for (const capture::Span& run : capture::silentRuns(heard, sound, kSounding)) {
            const bool atWrap = std::any_of(wraps.begin(), wraps.end(), [&](const capture::Jump& w) {
                return std::abs(w.frame - run.last - 1) <= 1 && run.frames() <= fadeFrames;
            });
            if (!atWrap)
                gaps.push_back(run);
        }
        const sound_tries::Evidence evidence = rig.evidence(gaps);
        const sound_tries::Stall gapStall = sound_tries::judgeGaps(evidence);
        const sound_tries::Stall skipStall = sound_tries::judgeSkips(evidence, others, rig.deviceBufferFrames());
        t.stallProne(gapStall, [&] { EXPECT_TRUE(gaps.empty()) << describe(gaps); });
        t.stallProne(skipStall,
                     [&] { EXPECT_TRUE(others.empty()) << "jumps besides the wraps: " << describe(track); });
        ASSERT_GE(wraps.size(), 3u) << describe(track);
        for (size_t w = 1; w < wraps.size(); ++w) {
            // The frames from one wrap's first frame to the next's.
            const double pass = double(wraps[w].frame - wraps[w - 1].frame) + (wraps[w].to - wraps[w - 1].to);
            const auto inPass = [&](std::int64_t frame) {
                return frame >= wraps[w - 1].frame && frame < wraps[w].frame;
            };
            const auto checkPass = [&] {
                EXPECT_NEAR(pass, loopEnd - loopStart, 2.0) << "pass " << w << ": " << describe(track);
            };
            // A gap or a skip inside a pass changes its heard length: the
            // pass is then the machine's when that gap or skip was.
            const bool gapInside =
                std::any_of(gaps.begin(), gaps.end(), [&](const capture::Span& g) { return inPass(g.first); });
            const bool skipInside =
                std::any_of(others.begin(), others.end(), [&](const capture::Jump& j) { return inPass(j.frame); });
            if (gapInside || skipInside) {
                sound_tries::Stall stall;
                stall.shown = (!gapInside || gapStall.shown) && (!skipInside || skipStall.shown);
                stall.why = gapInside ? gapStall.why : skipStall.why;
                t.stallProne(stall, checkPass);
            } else {
                checkPass();
            }
        }
        std::cout << "[ measured ] " << wraps.size() << " wraps, each from " << wraps.front().from << " to "
                  << wraps.front().to << ", passes of " << wraps[1].frame - wraps[0].frame
                  << " frames; highest frame heard " << track.highest << " (loop end " << loopEnd << ")\n";
    });
}

// A looped two-beat selection played, stopped, then played again with the
// Play button: the first frame heard is the selection's first, and the
// first 30 ms sound at the level of the rest (the constant right channel
// of the position signal), not fading in.
TEST(ServerPlayer, StopThenPlayStartsWithTheWholeFirstBeat)
{
    constexpr int loopStart = 60000;
    constexpr int loopEnd = loopStart + 44096;
    runTries([&](Try& t) {
        ServerRig rig;
        rig.start();
        if (t.failedFatally())
            return;
        const int frames = 4 * kRate;
        rig.load(capture::positionSignal(frames));
        int start = loopStart;
        int end = loopEnd;
        rig.player->initLoop(&start, &end);
        rig.player->loopPointsChanged();
        rig.player->loop(true);
        rig.player->play();
        rig.wait(700);
        rig.player->stop();
        ASSERT_FALSE(rig.player->isPlaying());
        // What the server still held of it goes by unheard.
        rig.wait(800);
        rig.startListening();
        rig.wait(200);
        rig.player->pause(); // the Play button
        ASSERT_TRUE(rig.player->isPlaying());
        rig.wait(600);
        rig.player->stop();
        const std::vector<float> heard = rig.listener->stop();

        const capture::Span sound = capture::soundSpan(heard, kSounding);
        ASSERT_FALSE(sound.empty()) << "nothing heard";
        const capture::PositionTrack track = capture::trackPositions(heard, frames, kSounding, kFrameTolerance);
        EXPECT_NEAR(track.first, loopStart, 64.0) << "the first frame heard: " << describe(track);
        // The right channel's mean level over 10 ms from `from`.
        const auto level = [&heard](std::int64_t from) {
            double sum = 0.0;
            const int n = kRate / 100;
            for (int i = 0; i < n; ++i)
                sum += std::fabs(heard[size_t(2 * (from + i) + 1)]);
            return sum / n;
        };
        const double steady = level(sound.first + kRate / 5);
        ASSERT_GT(steady, 0.1);
        std::vector<capture::Span> gaps;
        for (const capture::Span& run : capture::silentRuns(heard, sound, kSounding))
            if (run.first < sound.first + kRate / 4)
                gaps.push_back(run);
        // A gap in the first quarter second is the machine's only with its evidence.
        t.stallProne(sound_tries::judgeGaps(rig.evidence(gaps)), [&] {
            EXPECT_TRUE(gaps.empty()) << describe(gaps);
            for (int w = 0; w < 3; ++w) {
                const double db = 20.0 * std::log10(level(sound.first + w * kRate / 100) / steady);
                EXPECT_NEAR(db, 0.0, 1.0) << "ms " << 10 * w << " to " << 10 * (w + 1);
            }
        });
        std::cout << "[ measured ] first frame heard " << track.first << " (loop start " << loopStart
                  << "); first 10, 20, 30 ms against the rest: " << 20.0 * std::log10(level(sound.first) / steady)
                  << ", " << 20.0 * std::log10(level(sound.first + kRate / 100) / steady) << ", "
                  << 20.0 * std::log10(level(sound.first + kRate / 50) / steady) << " dB\n";
    });
}

// A recording whose first frame is a hit, the same hit again a second
// later, played from the start with the Play button: the first hit is
// heard whole, as loud in each 10 ms of its first 30 as the second, and a
// second before it.
TEST(ServerPlayer, PlayFromTheStartHearsTheFirstHitWhole)
{
    constexpr double hitHz = 1500.0;
    runTries([&](Try& t) {
        ServerRig rig;
        rig.start();
        if (t.failedFatally())
            return;
        std::vector<float> x(size_t(2 * kRate), 0.0f);
        synth::addToneBurst(x, kRate, 0, hitHz, 0.5f, 15.0, 100.0);
        synth::addToneBurst(x, kRate, kRate, hitHz, 0.5f, 15.0, 100.0);
        rig.load({x, x});
        rig.startListening();
        rig.player->pause(); // the Play button, at the start after opening
        ASSERT_TRUE(rig.player->isPlaying());
        rig.playToTheEnd();
        const std::vector<float> heard = rig.listener->stop();

        const capture::Span first = capture::soundSpan(heard, kSounding);
        ASSERT_FALSE(first.empty()) << "nothing heard";
        const capture::Span second = capture::soundSpan(heard, kSounding, first.first + kRate / 2);
        ASSERT_FALSE(second.empty()) << "no second hit";
        // The left channel's root mean square over 10 ms from `from`.
        const auto level = [&heard](std::int64_t from) {
            double sum = 0.0;
            const int n = kRate / 100;
            for (int i = 0; i < n; ++i) {
                const double v = heard[size_t(2 * (from + i))];
                sum += v * v;
            }
            return std::sqrt(sum / n);
        };
        // The hit's tone passes below the threshold for a frame or two at
        // each zero crossing: only longer runs in either hit's first 30 ms are gaps.
        std::vector<capture::Span> gaps;
        for (const capture::Span& hit : {first, second})
            for (const capture::Span& run : capture::silentRuns(heard, hit, kSounding))
                if (run.first < hit.first + 3 * kRate / 100 && run.frames() > kRate / 500)
                    gaps.push_back(run);
        std::array<double, 3> db{};
        for (int w = 0; w < 3; ++w)
            db[size_t(w)] =
                20.0 * std::log10(level(first.first + w * kRate / 100) / level(second.first + w * kRate / 100));
        // A gap in the first hit is the machine's only with its evidence;
        // so is a silence between the hits longer than the recording's.
        const sound_tries::Evidence evidence = rig.evidence(gaps);
        t.stallProne(sound_tries::judgeGaps(evidence), [&] {
            EXPECT_TRUE(gaps.empty()) << describe(gaps);
            for (int w = 0; w < 3; ++w)
                EXPECT_NEAR(db[size_t(w)], 0.0, 1.0) << "ms " << 10 * w << " to " << 10 * (w + 1);
        });
        t.stallProne(sound_tries::judgeCut(evidence, evidence.captureS(first.first),
                                           evidence.captureS(second.first), "the hits too far apart"),
                     [&] {
                         EXPECT_NEAR(double(second.first - first.first), kRate, kRate / 1000.0)
                             << "frames between the hits";
                     });
        std::cout << "[ measured ] the hits " << second.first - first.first << " frames apart; the first against "
                  << "the second in 0-10, 10-20, 20-30 ms: " << db[0] << ", " << db[1] << ", " << db[2] << " dB\n";
    });
}

// Tempo and pitch on a sine: the heard tone has the pitch asked for and
// lasts the recording's length over the tempo.
struct ToolCase
{
    const char* name;
    float tempo;
    int semitones;
};

class ServerTools : public ::testing::TestWithParam<ToolCase>
{
};

TEST_P(ServerTools, HeardFrequencyAndLength)
{
    const ToolCase c = GetParam();
    runTries([&](Try& t) {
        ServerRig rig;
        rig.start();
        if (t.failedFatally())
            return;
        const int frames = 3 * kRate;
        // Room for the vocoder's blocks on a busy machine: a hole would bend
        // the measured pitch.
        rig.player->setDeviceBufferSize(500);
        const double toneHz = 440.0;
        rig.load(synth::tones({{toneHz, 0.5f, 1.0f, 1.0f}}, frames, kRate));
        if (c.tempo != 1.0f) {
            rig.player->setHop(c.tempo);
            rig.player->activateTempo(false);
        }
        const double pitchRatio = std::pow(2.0, c.semitones / 12.0);
        if (c.semitones != 0) {
            rig.player->setInterp(float(pitchRatio));
            rig.player->activatePitch(false);
        }
        rig.startListening();
        rig.player->play();
        rig.playToTheEnd();
        const std::vector<float> heard = rig.listener->stop();

        const capture::Span sound = capture::soundSpan(heard, kSounding);
        ASSERT_FALSE(sound.empty());
        // A gap bends the pitch and stretches the length. The tone passes
        // below the threshold for a frame or two at each zero crossing:
        // only longer runs are gaps.
        std::vector<capture::Span> gaps;
        for (const capture::Span& run : capture::silentRuns(heard, sound, kSounding))
            if (run.frames() > kRate / 500)
                gaps.push_back(run);
        const Stall stall = sound_tries::judgeGaps(rig.evidence(gaps));
        // The middle, clear of the fades at either end.
        const capture::Span middle{sound.first + kRate / 4, sound.last - kRate / 4};
        const double hz = capture::toneFrequencyHz(heard, 0, middle, kRate);
        const double expectedHz = toneHz * pitchRatio;
        // From the recording's first frame to its last.
        const double expectedFrames = frames / double(c.tempo);
        t.stallProne(stall, [&] {
            EXPECT_NEAR(capture::centsBetween(hz, expectedHz), 0.0, 2.0)
                << hz << " Hz heard, " << expectedHz << " asked";
            EXPECT_NEAR(capture::centsBetween(capture::toneFrequencyHz(heard, 1, middle, kRate), expectedHz), 0.0,
                        2.0);
            // The overlap-add fades in over the first blocks and out over
            // the last: less than a hop each.
            EXPECT_NEAR(double(sound.frames()), expectedFrames, 2048.0);
        });
        std::cout << "[ measured ] " << c.name << ": " << hz << " Hz (" << capture::centsBetween(hz, expectedHz)
                  << " cents), " << sound.frames() << " frames heard for " << expectedFrames << "\n";
    });
}

INSTANTIATE_TEST_SUITE_P(Tools, ServerTools,
                         ::testing::Values(ToolCase{"tempo_0_8", 0.8f, 0}, ToolCase{"pitch_up_3", 1.0f, 3},
                                           ToolCase{"tempo_0_8_pitch_up_3", 0.8f, 3}),
                         RowName());

// A riff of eight beats plays on the server's device, its pass wrapping
// back every 4 s, and the buffer length changes under it, 3 s after its
// start (the card's start may take a while): the riff goes on from the
// frame after the last one heard, faded in; every other jump is the riff's
// own wrap.
TEST(ServerJam, BufferChangeWhileARiffPlaysGoesOnFromTheFirstFrameNotHeard)
{
    runTries([](Try& t) {
        const int frames = 10 * kRate;
        const int spacing = kRate / 2;
        // Alive as long as the player that reads them.
        MetaData model;
        jamplay_test::FakeRiff riff{4, 5, 6, 7, 8, 9, 10, 11};
        riff.setBeatCount(20);
        ServerRig rig;
        rig.start();
        if (t.failedFatally())
            return;
        rig.load(capture::positionSignal(frames));
        rig.player->initMetaData(&model);
        model.handOver(player_test::evenBeats(20, float(spacing), float(spacing)));
        rig.player->addRiff(&riff);
        rig.startListening();
        rig.player->playRiff();
        ASSERT_TRUE(rig.player->isPlaying());
        rig.wait(3000);
        const std::int64_t dryBefore = rig.output->underrunCount();
        const ServerRig::Asked asked = rig.ask();
        rig.player->setDeviceBufferSize(100);
        const std::int64_t dryAtChange = rig.output->underrunCount() - dryBefore;
        ASSERT_TRUE(rig.player->isPlaying());
        // The card reopens, then the riff plays on for a while.
        rig.wait(6000);
        rig.player->stop();
        ASSERT_TRUE(rig.listener->waitForSoundToEnd(300, 60000, kSilence, [&] { rig.noteCapture(); }))
            << "no sound, or it never ends";
        const std::vector<float> heard = rig.listener->stop();

        // One silence inside the sound: the change's (changeRuns; a gap the
        // machine made elsewhere may be longer). The riff's wraps fade
        // through their quietest frames.
        const capture::Span sound = capture::soundSpan(heard, kSounding);
        std::vector<capture::Span> runs;
        for (const capture::Span& run : capture::silentRuns(heard, sound, kSounding))
            if (run.frames() > kQuietFadeFrames)
                runs.push_back(run);
        const std::vector<capture::Span> inChange = changeRuns(rig, runs, asked);
        ASSERT_FALSE(inChange.empty()) << "no silence at the change:" << describe(runs) << rig.describeAsk(asked);
        const capture::Span silence = judgeOneChange(t, rig, runs, inChange);
        const sound_tries::Evidence evidence = rig.evidence(gapsBesides(runs, silence));

        // The riff's pass: beat 4's first frame up to beat 12's.
        const capture::PositionTrack track = capture::trackPositions(heard, frames, kSounding, kFrameTolerance);
        EXPECT_EQ(track.unmapped, 0) << describe(track);
        const auto wraps = [&](const capture::Jump& j) {
            return std::fabs(j.to - 5.0 * spacing) <= kQuietFadeFrames
                && std::fabs(j.from - (13.0 * spacing - 1.0)) <= kQuietFadeFrames;
        };
        const capture::Jump* resume = firstJumpAfter(track.jumps, silence.last);
        if (resume != nullptr && (resume->frame > silence.last + rig.deviceBufferFrames() || wraps(*resume)))
            resume = nullptr; // a later jump is no resume's
        std::vector<capture::Jump> others;
        for (const capture::Jump& jump : allBut(track.jumps, resume))
            if (!wraps(jump))
                others.push_back(jump);
        t.stallProne(sound_tries::judgeSkips(evidence, others, rig.deviceBufferFrames()), [&] {
            EXPECT_TRUE(others.empty()) << "jumps besides the change's and the wraps: " << describe(track);
        });
        ASSERT_NE(resume, nullptr) << "the change left no jump: " << describe(track);
        const double over = resume->to - resume->from - 1.0;
        EXPECT_GT(over, -kFrameTolerance) << "frames played again: " << describe(track);
        // The old stream's 3 ms fade-out is the output layer's to play out
        // before the card reopens: one cut short loses its frames, no more.
        const double fadeOutFrames = 0.003 * kRate;
        EXPECT_LT(over, fadeOutFrames + kQuietFadeFrames + kFrameTolerance)
            << "frames skipped: " << describe(track);
        const float outStep = largestStep(heard, fadeOutFrom(runs, silence.first), silence.first + 1);
        const std::int64_t riffBackTo = fadeInTo(runs, silence.last);
        const float inStep = largestStep(heard, silence.last, riffBackTo);
        // The old stream's fade-out before the card reopens is the output
        // layer's to keep (its own sound tests); the riff's fade-in is ours.
        t.stallProne(sound_tries::judgeCut(evidence, evidence.captureS(silence.last),
                                           evidence.captureS(riffBackTo), "the riff cuts in"),
                     [&] { EXPECT_LT(inStep, kFadedStep) << "the riff cuts in"; });
        std::cout << "[ measured ] buffer change in a riff: silence " << silence.frames() << " frames; went on "
                  << over << " frames on; largest step out " << outStep << ", in " << inStep
                  << "; the card ran dry " << dryAtChange << " times at the change\n";
    });
}

} // namespace
