// A device or buffer change while a riff or the song plays, as the device
// hears it, through the feed loop on the silent device: playback goes on
// on the new stream from exactly the first frame not heard on the old one,
// in the step (and song slot) that played there, at that step's pitch,
// faded in, whatever the queue behind it held (a step's jump, a new pitch,
// the riff's wrap, the next slot); nothing is skipped or played twice,
// and the jam tab hears every step once, in order.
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

struct JamListener
{
    JamListener()
        : rig(TestRecording{synth::whiteNoise(spacing * (beatCount + 1), 0.5f, 1),
                            synth::whiteNoise(spacing * (beatCount + 1), 0.5f, 2)},
              rate)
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

    // The song's second slot plays riff "C" on beats 19 and 20 instead,
    // over beats that go on past the recording (as the analysis
    // extrapolates them): its last step ends where the recording does.
    void endSongAtTheRecordingsEnd()
    {
        rig.model.handOver(evenBeats(beatCount + 2, float(spacing), float(spacing)));
        for (int r = 0; r < jamplay::riffCount; ++r)
            riffs.riff[r].setBeatCount(beatCount + 2);
        riffs.riff[2].setBeats({19, 20});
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
        plain.endSongAtTheRecordingsEnd();
    plain.start(c.song);
    plain.rig.playFrames(listened + firstUnheard);
    plain.takePushed(plain.rig.probe->lastStream);

    JamListener t;
    if (songEndsAtTheRecordingsEnd)
        t.endSongAtTheRecordingsEnd();
    t.start(c.song);
    t.rig.playFrames(firstUnheard - fadeOut);
    const StreamHandle before = t.rig.probe->lastStream;
    ASSERT_EQ(heard::pushedFrames(*t.rig.probe, before) - t.rig.probe->queuedFramesNow() + fadeOut, firstUnheard);
    switch (c.road) {
    case Road::Device:
        t.rig.player->setAudioDevice(1);
        break;
    case Road::Buffer:
        t.rig.player->setDeviceBufferSize(200);
        break;
    case Road::DeviceAndBuffer:
        t.rig.player->setAudioDevice(1);
        t.rig.player->setDeviceBufferSize(200);
        break;
    }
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

// The song's last slot ends at the recording's end: a change in that
// step's last frames goes on from the first frame not heard to the
// recording's end, and the song starts over from there as it does played
// on. Riff "C" plays step 5 (beat 19) from 5 · spacing and step 6 (beat
// 20, its window cut at the recording's end) for 2048 frames from
// 6 · spacing.
class JamDeviceChangeAtTheEnd : public ::testing::TestWithParam<ChangeCase>
{
};

TEST_P(JamDeviceChangeAtTheEnd, GoesOnToTheRecordingsEndAndStartsOver)
{
    changeAndCompare(GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(Jam, JamDeviceChangeAtTheEnd,
                         ::testing::Values(ChangeCase{"device_in_the_last_frames", Road::Device, true, 6, 20.0},
                                           ChangeCase{"buffer_in_the_last_frames", Road::Buffer, true, 6, 20.0},
                                           ChangeCase{"device_and_buffer_in_the_last_frames",
                                                      Road::DeviceAndBuffer, true, 6, 40.0}),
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
    switch (c.road) {
    case Road::Device:
        t.rig.player->setAudioDevice(1);
        break;
    case Road::Buffer:
        t.rig.player->setDeviceBufferSize(200);
        break;
    case Road::DeviceAndBuffer:
        t.rig.player->setAudioDevice(1);
        t.rig.player->setDeviceBufferSize(200);
        break;
    }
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
