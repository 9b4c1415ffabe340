// A device or buffer change while a riff or the song plays, as the device
// hears it, through the feed loop on the silent device: playback goes on
// on the new stream from exactly the first frame not heard on the old one,
// in the step (and song slot) that played there, at that step's pitch,
// faded in, whatever the queue behind it held (a step's jump, a new pitch,
// the riff's wrap, the next slot); nothing is skipped or played twice,
// and the jam tab hears every step once, in order. Where the last step
// (or a loop's pass) ends at the recording's end, the next starts as it
// does a beat before the end, with a change just before or without.
#include "HeardSignals.h"
#include "JamFakes.h"
#include "RowName.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

using namespace player_test;
using namespace jamplay_test;

namespace {

constexpr int rate = 44100;
constexpr int spacing = rate / 2; // frames per beat
constexpr int beatCount = 20;     // beat b at spacing · (b + 1)
// Riff "A": steps on beats 4, 5, 9, 10 and 11, the fourth three semitones
// up; riff "B": beats 14 and 15. Each step lasts a beat.
const float pitchUp = float(std::pow(2.0, 3.0 / 12.0));

// The change: the ways a playing stream is replaced and playback goes on.
enum class Road {
    Device,          // another device
    Buffer,          // another buffer length
    DeviceAndBuffer, // both in one visit of the dialog: the second replaces a stream that just started
};

// Makes the change while playing.
void change(AudioPlayer& player, Road road)
{
    switch (road) {
    case Road::Device:
        player.setAudioDevice(1);
        break;
    case Road::Buffer:
        player.setDeviceBufferSize(200);
        break;
    case Road::DeviceAndBuffer:
        player.setAudioDevice(1);
        player.setDeviceBufferSize(200);
        break;
    }
}

struct ChangeCase
{
    const char* name;
    Road road;
    bool song; // the song (slot 0: riff "A", slot 1: riff "B"), else riff "A"
    // The first frame not heard on the old stream, in output frames from
    // the start: a step (of the riff, or of the song's pass) and ms into it.
    int step;
    double msIntoStep;
};

std::ostream& operator<<(std::ostream& os, const ChangeCase& c)
{
    return os << c.name;
}

// What the device heard, and what the jam tab was told.
struct Heard
{
    std::vector<float> left;
    std::vector<float> right;
    std::vector<int> steps;     // setCurrentBeatStep, from the start
    std::vector<int> songSlots; // setCurrentSongStep
};

constexpr int recordingFrames = spacing * (beatCount + 1);

std::vector<float> listenersLeft()
{
    return synth::whiteNoise(recordingFrames, 0.5f, 1);
}

struct JamListener
{
    JamListener() : rig(TestRecording{listenersLeft(), synth::whiteNoise(recordingFrames, 0.5f, 2)}, rate)
    {
        rig.model.handOver(evenBeats(beatCount, float(spacing), float(spacing)));
        for (int r = 0; r < jamplay::riffCount; ++r) {
            riffs.riff[r].setBeatCount(beatCount);
            rig.player->addRiff(&riffs.riff[r]);
        }
        riffs.riff[0].setBeats({4, 5, 9, 10, 11});
        riffs.riff[0].setPitch(3, pitchUp);
        riffs.riff[1].setBeats({14, 15});
        rig.player->setSong(&song);
        QObject::connect(rig.player.get(), &AudioPlayer::setCurrentBeatStep,
                         [this](int step) { told.steps.push_back(step); });
        QObject::connect(rig.player.get(), &AudioPlayer::setCurrentSongStep,
                         [this](int slot) { told.songSlots.push_back(slot); });
    }

    // The song's second slot plays riff "C" on `beats` instead, over beats
    // that go on past the recording (as the analysis extrapolates them):
    // beat 19's step ends on the recording's last frame, and beat 20 lies
    // at its end, so a step on it holds no frame.
    void endSongWith(std::initializer_list<int> beats)
    {
        rig.model.handOver(evenBeats(beatCount + 2, float(spacing), float(spacing)));
        for (int r = 0; r < jamplay::riffCount; ++r)
            riffs.riff[r].setBeatCount(beatCount + 2);
        riffs.riff[2].setBeats(beats);
        song.setSlot(1, 2);
    }

    void start(bool playSong)
    {
        if (playSong)
            rig.player->playSong();
        else
            rig.player->playRiff();
        rig.player->feedOnce();
    }

    // Everything pushed to `stream`, both channels.
    void takePushed(StreamHandle stream)
    {
        for (const ProbeOutput::Push& push : rig.probe->pushes) {
            if (push.stream != stream)
                continue;
            for (size_t f = 0; f < push.frames.size() / 2; ++f) {
                told.left.push_back(push.frames[2 * f]);
                told.right.push_back(push.frames[2 * f + 1]);
            }
        }
    }

    Rig rig;
    RiffSet riffs;
    FakeSong song{0, 1};
    Heard told;
};

// The frames skipped (positive) or played again (negative) after the
// change: the shift of the reference that the new stream's frames
// [from, from + 1024) follow; -1e9 when they follow none.
int shiftOf(const Heard& after, const Heard& reference, int firstUnheard, int from)
{
    constexpr int n = 1024;
    constexpr double bound = 1e-4 * n;
    const auto follows = [&](int shift) {
        double sum = 0.0;
        for (int k = from; k < from + n && sum < bound; ++k)
            sum += std::fabs(after.left[size_t(k)] - reference.left[size_t(firstUnheard + shift + k)]);
        return sum < bound;
    };
    if (int(after.left.size()) < from + n)
        return -1000000000;
    const int earliest = -(firstUnheard + from);
    const int latest = int(reference.left.size()) - n - from - firstUnheard;
    for (int shift = 0; shift <= std::max(-earliest, latest); ++shift) {
        for (const int s : {shift, -shift}) {
            if (s >= earliest && s <= latest && follows(s))
                return s;
        }
    }
    return -1000000000;
}

// Played on and changed at the case's frame, compared.
void changeAndCompare(const ChangeCase& c, bool songEndsAtTheRecordingsEnd)
{
    const int fadeOut = int(std::lround(0.003 * rate)); // the stream's fade before it stops
    const int fadeIn = int(std::lround(0.001 * rate));  // the splice's, after the zeroed first frame
    const int firstUnheard = c.step * spacing + int(std::lround(c.msIntoStep * rate / 1000.0));
    const int listened = 3 * rate;

    // Played on without a change.
    JamListener plain;
    if (songEndsAtTheRecordingsEnd)
        plain.endSongWith({19, 20});
    plain.start(c.song);
    plain.rig.playFrames(listened + firstUnheard);
    plain.takePushed(plain.rig.probe->lastStream);

    JamListener t;
    if (songEndsAtTheRecordingsEnd)
        t.endSongWith({19, 20});
    t.start(c.song);
    t.rig.playFrames(firstUnheard - fadeOut);
    const StreamHandle before = t.rig.probe->lastStream;
    ASSERT_EQ(heard::pushedFrames(*t.rig.probe, before) - t.rig.probe->queuedFramesNow() + fadeOut, firstUnheard);
    change(*t.rig.player, c.road);
    ASSERT_TRUE(t.rig.player->isPlaying());
    const bool pitchedAtTheChange = c.step == 3;
    EXPECT_FLOAT_EQ(chain::interpfactor.load(), pitchedAtTheChange ? pitchUp : 1.0f)
        << "the pitch of the step heard";
    t.rig.player->feedOnce();
    t.rig.playFrames(listened);
    // What the device plays from the first frame not heard on: a new
    // stream's, or the old one's that went on.
    const bool replaced = t.rig.probe->lastStream != before;
    EXPECT_TRUE(replaced) << "the stream went on unfaded";
    t.takePushed(t.rig.probe->lastStream);
    if (!replaced) {
        t.told.left.erase(t.told.left.begin(), t.told.left.begin() + firstUnheard);
        t.told.right.erase(t.told.right.begin(), t.told.right.begin() + firstUnheard);
    }
    const Heard& after = t.told;

    // A step that plays at another pitch than the one the device heard
    // restarts the vocoder's phases at the change: compare from its end.
    const int from = pitchedAtTheChange ? (c.step + 1) * spacing - firstUnheard + fadeIn : fadeIn + 1;
    // Measured past the next step's start, where both play the same sound
    // whatever went before.
    const int nextStep = (c.step + 1) * spacing - firstUnheard + fadeIn;
    EXPECT_EQ(shiftOf(after, plain.told, firstUnheard, nextStep), 0)
        << "frames skipped (> 0) or played again (< 0)";

    // Faded in: the first frame silent, none of the first ms louder than
    // the fade lets through; from then on (or the next step) what plays on.
    ASSERT_GT(after.left.size(), size_t(rate));
    EXPECT_EQ(after.left[0], 0.0f);
    EXPECT_EQ(after.right[0], 0.0f);
    for (int k = 1; k < fadeIn; ++k) {
        const float allowed = float(k + 1) / float(fadeIn) * 1.5f + 1e-4f;
        ASSERT_LE(std::fabs(after.left[size_t(k)]), allowed) << "frame " << k << " of the fade-in";
    }
    float largest = 0.0f;
    for (int k = from; k < rate; ++k) {
        largest = std::max(largest, std::fabs(after.left[size_t(k)] - plain.told.left[size_t(firstUnheard + k)]));
        largest =
            std::max(largest, std::fabs(after.right[size_t(k)] - plain.told.right[size_t(firstUnheard + k)]));
    }
    EXPECT_LT(largest, 1e-4f) << "a second from the change on, against the same riff played on";

    // Every step told once, in order, as without the change.
    const size_t told = std::min(after.steps.size(), plain.told.steps.size());
    ASSERT_GE(told, size_t(c.step + 2)) << "steps told";
    EXPECT_EQ(std::vector<int>(after.steps.begin(), after.steps.begin() + std::ptrdiff_t(told)),
              std::vector<int>(plain.told.steps.begin(), plain.told.steps.begin() + std::ptrdiff_t(told)))
        << "the steps the jam tab heard";
    if (c.song) {
        const size_t slotsTold = std::min(after.songSlots.size(), plain.told.songSlots.size());
        EXPECT_EQ(std::vector<int>(after.songSlots.begin(), after.songSlots.begin() + std::ptrdiff_t(slotsTold)),
                  std::vector<int>(plain.told.songSlots.begin(),
                                   plain.told.songSlots.begin() + std::ptrdiff_t(slotsTold)))
            << "the song slots the jam tab heard";
    }
}

class JamDeviceChange : public ::testing::TestWithParam<ChangeCase>
{
};

TEST_P(JamDeviceChange, GoesOnFromTheFirstFrameNotHeardFadedIn)
{
    changeAndCompare(GetParam(), false);
}

// Steps, in output frames from the start: riff "A" plays step s from
// s · spacing; the song plays riff "A" (steps 0 … 4), then riff "B" (5, 6),
// then "A" again.
INSTANTIATE_TEST_SUITE_P(
    Jam, JamDeviceChange,
    ::testing::Values(
        ChangeCase{"device_riff_mid_step", Road::Device, false, 1, 150.0},
        ChangeCase{"device_riff_before_a_jump", Road::Device, false, 1, 480.0},
        ChangeCase{"device_riff_before_a_pitched_step", Road::Device, false, 2, 480.0},
        ChangeCase{"device_riff_in_a_pitched_step", Road::Device, false, 3, 150.0},
        ChangeCase{"device_riff_before_the_wrap", Road::Device, false, 4, 480.0},
        ChangeCase{"device_riff_just_after_a_jump", Road::Device, false, 2, 2.0},
        ChangeCase{"device_riff_on_a_steps_first_frame", Road::Device, false, 2, 0.0},
        ChangeCase{"device_song_mid_step", Road::Device, true, 1, 150.0},
        ChangeCase{"device_song_in_a_pitched_step", Road::Device, true, 3, 150.0},
        ChangeCase{"device_song_before_the_next_slot", Road::Device, true, 4, 480.0},
        ChangeCase{"device_song_before_it_starts_over", Road::Device, true, 6, 480.0},
        ChangeCase{"device_song_just_into_the_next_slot", Road::Device, true, 5, 2.0},
        ChangeCase{"buffer_riff_mid_step", Road::Buffer, false, 1, 150.0},
        ChangeCase{"buffer_riff_before_a_jump", Road::Buffer, false, 1, 480.0},
        ChangeCase{"buffer_riff_before_a_pitched_step", Road::Buffer, false, 2, 480.0},
        ChangeCase{"buffer_riff_in_a_pitched_step", Road::Buffer, false, 3, 150.0},
        ChangeCase{"buffer_riff_before_the_wrap", Road::Buffer, false, 4, 480.0},
        ChangeCase{"buffer_riff_just_after_a_jump", Road::Buffer, false, 2, 2.0},
        ChangeCase{"buffer_song_on_a_slots_first_frame", Road::Buffer, true, 5, 0.0},
        ChangeCase{"buffer_song_mid_step", Road::Buffer, true, 1, 150.0},
        ChangeCase{"buffer_song_in_a_pitched_step", Road::Buffer, true, 3, 150.0},
        ChangeCase{"buffer_song_before_the_next_slot", Road::Buffer, true, 4, 480.0},
        ChangeCase{"buffer_song_before_it_starts_over", Road::Buffer, true, 6, 480.0},
        ChangeCase{"buffer_song_just_into_the_next_slot", Road::Buffer, true, 5, 2.0},
        ChangeCase{"device_and_buffer_riff_before_a_jump", Road::DeviceAndBuffer, false, 1, 480.0},
        ChangeCase{"device_and_buffer_riff_in_a_pitched_step", Road::DeviceAndBuffer, false, 3, 150.0},
        ChangeCase{"device_and_buffer_song_before_the_next_slot", Road::DeviceAndBuffer, true, 4, 480.0}),
    RowName());

// The song's last slot ends at the recording's end: a change in its last
// step's last frames goes on from the first frame not heard to the
// recording's end, and the song starts over from there as it does played
// on. Riff "C" plays step 5 (beat 19) from 5 · spacing up to the
// recording's last frame; its step on beat 20 holds no frame and is
// passed over, so the song starts over at 6 · spacing.
class JamDeviceChangeAtTheEnd : public ::testing::TestWithParam<ChangeCase>
{
};

TEST_P(JamDeviceChangeAtTheEnd, GoesOnToTheRecordingsEndAndStartsOver)
{
    changeAndCompare(GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(Jam, JamDeviceChangeAtTheEnd,
                         ::testing::Values(ChangeCase{"device_in_the_last_frames", Road::Device, true, 5, 480.0},
                                           ChangeCase{"buffer_in_the_last_frames", Road::Buffer, true, 5, 480.0},
                                           ChangeCase{"device_5_ms_before_the_end", Road::Device, true, 5, 495.0},
                                           ChangeCase{"device_and_buffer_in_the_last_frames",
                                                      Road::DeviceAndBuffer, true, 5, 470.0}),
                         RowName());

// --- The splice at the recording's end -------------------------------------

// What plays up to the recording's end: the song (its second slot riff
// "C"), riff "C" alone, or the transport's loop over the same frames.
enum class Subject { Song, Riff, Loop };

// Where the last step with frames (the loop's pass) ends.
enum class Ending {
    BeforeTheEnd,   // riff "C" on beats 17, 18; a loop over the same frames
    AtTheEnd,       // riff "C" on beats 18, 19: on the recording's last frame; a loop from beat 18 to the end
    StepPastTheEnd, // riff "C" on beats 19, 20: beat 19's step ends on the last frame, beat 20's holds none
    WholeRecording, // the loop without a selection, played from beat 18
};

struct EndCase
{
    const char* name;
    Subject subject;
    Ending ending;
    bool changes; // a change in the last 20 ms before the splice
    Road road;
};

std::ostream& operator<<(std::ostream& os, const EndCase& c)
{
    return os << c.name;
}

// Beat b is heard from spacing · (b + 1) on.
constexpr int heardBeat(int b)
{
    return spacing * (b + 1);
}

// Where the last step (or pass) ends and the next begins: at output frame
// `at`, after recording frame lastEnd − 1, with recording frame nextStart.
struct Splice
{
    int at;
    int lastEnd;
    int nextStart;
};

Splice spliceOf(Subject subject, Ending ending)
{
    const int firstBeatOfC = ending == Ending::BeforeTheEnd ? 17 : ending == Ending::AtTheEnd ? 18 : 19;
    const int stepsWithFrames = ending == Ending::StepPastTheEnd ? 1 : 2;
    const int lastEnd = ending == Ending::BeforeTheEnd ? heardBeat(19) : recordingFrames;
    switch (subject) {
    case Subject::Song:
        // Riff "A" first: five steps of a beat each, then riff "A" again.
        return Splice{(5 + stepsWithFrames) * spacing, lastEnd, heardBeat(4)};
    case Subject::Riff:
        return Splice{stepsWithFrames * spacing, lastEnd, heardBeat(firstBeatOfC)};
    case Subject::Loop:
        break;
    }
    return Splice{2 * spacing, lastEnd, ending == Ending::WholeRecording ? 0 : heardBeat(firstBeatOfC)};
}

// The left channel as heard from the start: the stream's pushes, and after
// a change from the first frame not heard on, the new stream's.
std::vector<float> playThrough(const EndCase& c, int frames)
{
    const int fadeOut = int(std::lround(0.003 * rate));
    const Splice splice = spliceOf(c.subject, c.ending);
    JamListener t;
    switch (c.ending) {
    case Ending::BeforeTheEnd:
        t.endSongWith({17, 18});
        break;
    case Ending::AtTheEnd:
    case Ending::WholeRecording:
        t.endSongWith({18, 19});
        break;
    case Ending::StepPastTheEnd:
        t.endSongWith({19, 20});
        break;
    }
    switch (c.subject) {
    case Subject::Song:
        t.rig.player->playSong();
        break;
    case Subject::Riff:
        t.rig.player->setRiff(2);
        t.rig.player->playRiff();
        break;
    case Subject::Loop:
        t.rig.player->loop(true);
        if (c.ending == Ending::WholeRecording) {
            t.rig.player->setCurrentPositionFromSession(heardBeat(18));
            t.rig.player->pause(); // plays from there
        } else {
            t.rig.setSelection(splice.nextStart, splice.lastEnd);
            t.rig.player->play();
        }
        break;
    }
    t.rig.player->feedOnce();
    if (!c.changes) {
        t.rig.playFrames(frames);
        t.takePushed(t.rig.probe->lastStream);
        return t.told.left;
    }

    const int firstUnheard = splice.at - int(std::lround(0.020 * rate));
    t.rig.playFrames(firstUnheard - fadeOut);
    const StreamHandle before = t.rig.probe->lastStream;
    EXPECT_EQ(heard::pushedFrames(*t.rig.probe, before) - t.rig.probe->queuedFramesNow() + fadeOut, firstUnheard);
    change(*t.rig.player, c.road);
    t.rig.player->feedOnce();
    t.rig.playFrames(frames - firstUnheard);
    EXPECT_NE(t.rig.probe->lastStream, before) << "the stream went on unfaded";
    t.takePushed(before);
    t.told.left.resize(size_t(firstUnheard));
    std::vector<float> heardLeft = t.told.left;
    t.told.left.clear();
    t.takePushed(t.rig.probe->lastStream);
    heardLeft.insert(heardLeft.end(), t.told.left.begin(), t.told.left.end());
    return heardLeft;
}

class RecordingsEnd : public ::testing::TestWithParam<EndCase>
{
};

// The last step (or pass) before the recording's end fades out to its
// last frame and the next starts faded in at once, exactly as where the
// last step ends a beat before the end, with or without a change just
// before: no silence past the end, no cut at full level.
TEST_P(RecordingsEnd, SplicesAsABeatBeforeIt)
{
    const EndCase& c = GetParam();
    const Splice splice = spliceOf(c.subject, c.ending);
    const EndCase reference{"reference", c.subject, Ending::BeforeTheEnd, false, Road::Device};
    const Splice referenceSplice = spliceOf(c.subject, Ending::BeforeTheEnd);
    const int after = 2048;
    const std::vector<float> heardLeft = playThrough(c, splice.at + after + rate / 10);
    const std::vector<float> referenceLeft = playThrough(reference, referenceSplice.at + after + rate / 10);
    ASSERT_GE(heardLeft.size(), size_t(splice.at + after));
    ASSERT_GE(referenceLeft.size(), size_t(referenceSplice.at + after));

    // Faded out and in around the splice; sounding on both sides of it.
    const std::vector<float>& x = heardLeft;
    float edge = 0.0f;
    for (int k = splice.at - 2; k < splice.at + 2; ++k)
        edge = std::max(edge, std::fabs(x[size_t(k)]));
    EXPECT_LT(edge, 0.05f) << "a cut at full level";
    EXPECT_GT(heard::rmsAt(x, splice.at - 400, 200), 0.1) << "the last step's end";
    EXPECT_GT(heard::rmsAt(x, splice.at + 200, 200), 0.1) << "the next step's start";

    // Frame for frame the reference's gains over the last step's frames up
    // to its end and the next step's from its start: x[at + k] / rec[s + k]
    // is the same gain on both sides, so their cross products agree.
    const std::vector<float> recording = listenersLeft();
    const auto rec = [&](int frame) {
        return frame >= 0 && frame < recordingFrames ? recording[size_t(frame)] : 0.0f;
    };
    const auto agrees = [&](int k, int source, int referenceSource) {
        const float a = x[size_t(splice.at + k)] * rec(referenceSource);
        const float b = referenceLeft[size_t(referenceSplice.at + k)] * rec(source);
        return std::fabs(a - b) < 1e-4f;
    };
    int differing = 0;
    int firstDiffering = 0;
    for (int k = -600; k < after; ++k) {
        const bool before = k < 0;
        const int source = before ? splice.lastEnd + k : splice.nextStart + k;
        const int referenceSource = before ? referenceSplice.lastEnd + k : referenceSplice.nextStart + k;
        if (!agrees(k, source, referenceSource) && differing++ == 0)
            firstDiffering = k;
    }
    EXPECT_EQ(differing, 0) << "frames spliced otherwise than a beat before the end, the first at "
                            << firstDiffering << " from the splice";
}

INSTANTIATE_TEST_SUITE_P(
    Jam, RecordingsEnd,
    ::testing::Values(
        EndCase{"song_ends_before_the_end_device", Subject::Song, Ending::BeforeTheEnd, true, Road::Device},
        EndCase{"song_ends_at_the_end", Subject::Song, Ending::AtTheEnd, false, Road::Device},
        EndCase{"song_ends_at_the_end_device", Subject::Song, Ending::AtTheEnd, true, Road::Device},
        EndCase{"song_ends_at_the_end_buffer", Subject::Song, Ending::AtTheEnd, true, Road::Buffer},
        EndCase{"song_step_past_the_end", Subject::Song, Ending::StepPastTheEnd, false, Road::Device},
        EndCase{"song_step_past_the_end_device", Subject::Song, Ending::StepPastTheEnd, true, Road::Device},
        EndCase{"song_step_past_the_end_buffer", Subject::Song, Ending::StepPastTheEnd, true, Road::Buffer},
        EndCase{"song_step_past_the_end_device_and_buffer", Subject::Song, Ending::StepPastTheEnd, true,
                Road::DeviceAndBuffer},
        EndCase{"riff_ends_before_the_end_buffer", Subject::Riff, Ending::BeforeTheEnd, true, Road::Buffer},
        EndCase{"riff_ends_at_the_end", Subject::Riff, Ending::AtTheEnd, false, Road::Device},
        EndCase{"riff_ends_at_the_end_device", Subject::Riff, Ending::AtTheEnd, true, Road::Device},
        EndCase{"riff_step_past_the_end", Subject::Riff, Ending::StepPastTheEnd, false, Road::Device},
        EndCase{"riff_step_past_the_end_device", Subject::Riff, Ending::StepPastTheEnd, true, Road::Device},
        EndCase{"riff_step_past_the_end_buffer", Subject::Riff, Ending::StepPastTheEnd, true, Road::Buffer},
        EndCase{"loop_ends_before_the_end_device", Subject::Loop, Ending::BeforeTheEnd, true, Road::Device},
        EndCase{"loop_ends_at_the_end", Subject::Loop, Ending::AtTheEnd, false, Road::Device},
        EndCase{"loop_ends_at_the_end_device", Subject::Loop, Ending::AtTheEnd, true, Road::Device},
        EndCase{"loop_ends_at_the_end_buffer", Subject::Loop, Ending::AtTheEnd, true, Road::Buffer},
        EndCase{"loop_whole_recording", Subject::Loop, Ending::WholeRecording, false, Road::Device},
        EndCase{"loop_whole_recording_device", Subject::Loop, Ending::WholeRecording, true, Road::Device},
        EndCase{"loop_whole_recording_buffer", Subject::Loop, Ending::WholeRecording, true, Road::Buffer}),
    RowName());

// A riff picked just before the change stays picked: the frames made
// again after the change play it (the rewind goes back to the step heard,
// not to the riff heard), and so does everything after.
class PickedRiff : public ::testing::TestWithParam<ChangeCase>
{
};

TEST_P(PickedRiff, StaysPickedThroughTheChange)
{
    const ChangeCase& c = GetParam();
    const int firstUnheard = c.step * spacing + int(std::lround(c.msIntoStep * rate / 1000.0));
    JamListener t;
    t.start(c.song);
    t.rig.playFrames(firstUnheard);
    t.rig.player->setRiff(1);
    change(*t.rig.player, c.road);
    const size_t changedAt = t.rig.probe->pushes.size();
    t.rig.playFrames(3 * rate);
    // Past the step playing at the change, every block is riff "B"'s
    // (beats 14 and 15, from 2048 frames before beat 14 to as much before
    // beat 16, read a hop ahead).
    int blocks = 0;
    int outside = 0;
    for (size_t p = changedAt; p < t.rig.probe->pushes.size(); ++p) {
        const ProbeOutput::Push& push = t.rig.probe->pushes[p];
        if (push.stream != t.rig.probe->lastStream || ++blocks <= 2 * spacing / 1024)
            continue;
        const int at = push.positionAfter;
        if (at < 15 * spacing - 2048 || at > 17 * spacing - 2048 + 2 * 1024)
            ++outside;
    }
    ASSERT_GT(blocks, 2 * spacing / 1024);
    EXPECT_EQ(outside, 0) << "blocks of another riff than the one picked";
}

INSTANTIATE_TEST_SUITE_P(Jam, PickedRiff,
                         ::testing::Values(ChangeCase{"device", Road::Device, false, 1, 150.0},
                                           ChangeCase{"buffer", Road::Buffer, false, 4, 480.0},
                                           ChangeCase{"device_and_buffer", Road::DeviceAndBuffer, false, 2, 2.0}),
                         RowName());

// The song emptied while it plays ends as a stop, whichever side finds it
// first, the song row (stopSongPlayback) or the stepping: what sounds fades
// out at once, never plays the queue out to a cut, and a device or buffer
// change after it has nothing to take back and starts nothing.
enum class Finds {
    SongRow,         // the song row's signal, while the song plays
    SteppingSongRow, // the stepping, then the song row's signal
    SteppingTick,    // the stepping, then the GUI's tick
};

struct EmptiedCase
{
    const char* name;
    Finds finds;
    Road road;
};

std::ostream& operator<<(std::ostream& os, const EmptiedCase& c)
{
    return os << c.name;
}

class SongEmptied : public ::testing::TestWithParam<EmptiedCase>
{
};

TEST_P(SongEmptied, FadesAtOnceAndAChangeStartsNothing)
{
    const EmptiedCase& c = GetParam();
    const int fadeOut = int(std::lround(0.003 * rate));
    JamListener t;
    QSignalSpy riffSong(t.rig.player.get(), &AudioPlayer::playRiffSong);
    t.start(true);
    t.rig.playFrames(spacing + 5000);
    ASSERT_GT(t.rig.probe->queuedFramesNow(), 2048);
    for (int slot = 0; slot < SongSource::slotCount; ++slot)
        t.song.setSlot(slot, SongSource::emptySlot);
    if (c.finds != Finds::SongRow) {
        // The device takes a block, the stepping makes the next one.
        t.rig.clock.advanceFrames(1024);
        t.rig.player->feedOnce();
        ASSERT_FALSE(t.rig.player->isPlaying()) << "the stepping did not find the song empty";
    }
    if (c.finds == Finds::SteppingTick)
        t.rig.tick();
    else
        t.rig.player->stopSongPlayback();
    ASSERT_FALSE(t.rig.player->isPlaying());

    std::vector<float> rendered;
    t.rig.playFrames(rate / 4, &rendered);
    int sounding = 0;
    for (size_t f = 0; f < rendered.size() / 2; ++f) {
        if (rendered[2 * f] != 0.0f)
            sounding = int(f) + 1;
    }
    EXPECT_LE(sounding, fadeOut + 1) << "the queue played on after the song was emptied";

    const size_t pushes = t.rig.probe->pushes.size();
    if (c.road == Road::Device)
        t.rig.player->setAudioDevice(1);
    else
        t.rig.player->setDeviceBufferSize(200);
    t.rig.player->feedOnce();
    t.rig.playFrames(rate / 2);
    EXPECT_FALSE(t.rig.player->isPlaying()) << "the change started playback";
    EXPECT_EQ(t.rig.probe->pushes.size(), pushes) << "the change played something";
    const int ends = int(std::count_if(riffSong.begin(), riffSong.end(),
                                       [](const QList<QVariant>& args) { return !args.at(0).toBool(); }));
    EXPECT_EQ(ends, 1) << "the jam tab told of the end";
}

INSTANTIATE_TEST_SUITE_P(
    Jam, SongEmptied,
    ::testing::Values(EmptiedCase{"song_row_then_device", Finds::SongRow, Road::Device},
                      EmptiedCase{"song_row_then_buffer", Finds::SongRow, Road::Buffer},
                      EmptiedCase{"stepping_song_row_then_device", Finds::SteppingSongRow, Road::Device},
                      EmptiedCase{"stepping_song_row_then_buffer", Finds::SteppingSongRow, Road::Buffer},
                      EmptiedCase{"stepping_tick_then_device", Finds::SteppingTick, Road::Device},
                      EmptiedCase{"stepping_tick_then_buffer", Finds::SteppingTick, Road::Buffer}),
    RowName());

} // namespace
