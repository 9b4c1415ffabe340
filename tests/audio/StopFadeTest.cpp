// Pause, the resume and Stop as the device plays them, through the feed
// loop on the silent device: none leaves a step in the output larger than
// the audio's own steps and a few ms fade's, on a steady level (the
// position ramp), a steady tone and tone bursts, at every tool setting;
// nor does a riff's stop, the song's pause, a riff started while playing,
// a device or buffer change, the recording's end, quitting, a session
// load while a riff plays, or the song emptied while it plays.
#include "BurstGrid.h"
#include "CaptureAnalysis.h"
#include "JamFakes.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace player_test;
using namespace burst_grid;

namespace {

enum class Source {
    Ramp,   // the position ramp: a steady 0.225 on the right
    Tone,   // a steady 440 Hz tone
    Bursts, // a tone burst of its own frequency on every beat
};

struct FadeCase
{
    std::string name;
    int rateHz;
    float tempo; // 1: the tempo tool off
    int semitones;
    bool isolation;
    Source source;
};

std::ostream& operator<<(std::ostream& os, const FadeCase& c)
{
    return os << c.name;
}

std::vector<FadeCase> fadeCases()
{
    struct Tools
    {
        const char* name;
        float tempo;
        int semitones;
    };
    const Tools tools[] = {{"tempo_1", 1.0f, 0},
                           {"tempo_0_8", 0.8f, 0},
                           {"tempo_1_25", 1.25f, 0},
                           {"pitch_3", 1.0f, 3},
                           {"tempo_0_8_pitch_3", 0.8f, 3}};
    std::vector<FadeCase> rows;
    for (const Source source : {Source::Ramp, Source::Tone, Source::Bursts}) {
        for (const int rate : {44100, 96000}) {
            for (const Tools& t : tools) {
                for (const bool isolation : {false, true}) {
                    std::string name = source == Source::Ramp ? "ramp_"
                        : source == Source::Tone              ? "tone_"
                                                              : "bursts_";
                    name += rate == 44100 ? "44k1_" : "96k_";
                    name += t.name;
                    if (isolation)
                        name += "_isolation";
                    rows.push_back({name, rate, t.tempo, t.semitones, isolation, source});
                }
            }
        }
    }
    return rows;
}

int spacingOf(const FadeCase& c)
{
    return c.rateHz / 4;
}

TestRecording recordingOf(const FadeCase& c)
{
    if (c.source == Source::Bursts)
        return burstRecording(c.rateHz, spacingOf(c));
    if (c.source == Source::Tone)
        return makeRecording(Signal::Sine, 8 * c.rateHz, c.rateHz);
    synth::Stereo ramp = capture::positionSignal(8 * c.rateHz, 0.225f);
    return TestRecording{std::move(ramp.left), std::move(ramp.right)};
}

// The largest step from one frame to the next in either channel of the
// interleaved x, over frames [from, to).
float largestStep(const std::vector<float>& x, std::int64_t from, std::int64_t to)
{
    float largest = 0.0f;
    const std::int64_t end = std::min<std::int64_t>(to, std::int64_t(x.size() / 2));
    for (std::int64_t f = std::max<std::int64_t>(from, 1); f < end; ++f) {
        for (int ch = 0; ch < 2; ++ch)
            largest = std::max(largest, std::fabs(x[size_t(2 * f + ch)] - x[size_t(2 * (f - 1) + ch)]));
    }
    return largest;
}

// A player on the row's recording with its tools on, playing from a beat
// (the ramp: from 2 s), on a device at the recording's rate; `heard` is
// what the device played, from the stream's first frame on.
struct Listener
{
    explicit Listener(const FadeCase& c) : Listener(c, recordingOf(c)) { }
    Listener(const FadeCase& c, TestRecording recording)
        : rate(c.rateHz), rig(std::move(recording), c.rateHz, 2, Drain::Smooth, c.rateHz)
    {
        if (c.source == Source::Bursts)
            rig.model.handOver(evenBeats(beatCount, float(firstBeatAt(c.rateHz)), float(spacingOf(c))));
        if (c.tempo != 1.0f) {
            rig.player->setHop(c.tempo);
            rig.player->activateTempo(false);
        }
        if (c.semitones != 0) {
            rig.player->setInterp(float(std::pow(2.0, c.semitones / 12.0)));
            rig.player->activatePitch(false);
        }
        if (c.isolation) {
            rig.player->activateSSS(false);
            rig.player->setAzimuth(10);
        }
        const int start =
            c.source == Source::Bursts ? firstBeatAt(c.rateHz) + loopFirstBeat * spacingOf(c) : 2 * c.rateHz;
        rig.setSelection(start, start);
    }

    // Starts (Play unless said otherwise), queued before the device's
    // first frame.
    void start(const std::function<void(AudioPlayer&)>& how = &AudioPlayer::play)
    {
        how(*rig.player);
        rig.player->feedOnce();
    }

    // The device plays `frames` more, the player feeding it every 10 ms.
    void play(std::int64_t frames) { rig.playFrames(frames, &heard); }

    // Plays on to 3 ms into the next sound (at once on a steady one).
    void playIntoSound()
    {
        const auto sounds = [this]() {
            for (std::int64_t f = std::max<std::int64_t>(now() - ms(1.0), 0); f < now(); ++f) {
                if (std::fabs(heard[size_t(2 * f)]) >= 0.1f || std::fabs(heard[size_t(2 * f + 1)]) >= 0.1f)
                    return true;
            }
            return false;
        };
        for (int i = 0; i < 1000 && !sounds(); ++i)
            play(ms(1.0));
        play(ms(3.0));
    }

    std::int64_t now() const { return std::int64_t(heard.size() / 2); }
    std::int64_t ms(double m) const { return std::int64_t(std::lround(m * rate / 1000.0)); }

    int rate;
    Rig rig;
    std::vector<float> heard;
};

class PauseResumeStop : public ::testing::TestWithParam<FadeCase>
{
};

// Played 300 ms and on 3 ms into a burst, paused for 100 ms, resumed for
// 100 ms and on 3 ms into the next burst, stopped: at the pause, the
// resume and the stop no step is larger than the same audio's own, played
// on unstopped, by more than a fade of its level leaves.
TEST_P(PauseResumeStop, LeaveNoStepBeyondTheFades)
{
    const FadeCase& c = GetParam();
    Listener t(c);
    t.start();
    const std::int64_t rest = t.ms(100.0);

    t.play(t.ms(300.0));
    t.playIntoSound();
    const std::int64_t pauseAt = t.now();
    t.rig.player->pause();
    ASSERT_FALSE(t.rig.player->isPlaying());
    t.play(rest);
    const std::int64_t resumedAt = t.now();
    t.rig.player->pause();
    ASSERT_TRUE(t.rig.player->isPlaying());
    t.play(rest);
    t.playIntoSound();
    const std::int64_t stoppedAt = t.now();
    t.rig.player->stop();
    t.play(rest);

    Listener unstopped(c);
    unstopped.start();
    unstopped.play(t.now());
    const float own = largestStep(unstopped.heard, unstopped.ms(10.0), unstopped.now());
    ASSERT_GT(own, 0.0f);

    // A fade of 1 ms over a level of 0.5 at 44.1 kHz steps by 0.011.
    const float allowed = own + 0.015f;
    EXPECT_LE(largestStep(t.heard, pauseAt - 1, resumedAt), allowed) << "pause; the audio's own: " << own;
    EXPECT_LE(largestStep(t.heard, resumedAt - 1, resumedAt + t.ms(50.0)), allowed)
        << "resume; the audio's own: " << own;
    EXPECT_LE(largestStep(t.heard, stoppedAt - 1, t.now()), allowed) << "stop; the audio's own: " << own;
}

INSTANTIATE_TEST_SUITE_P(Settings, PauseResumeStop, ::testing::ValuesIn(fadeCases()), RowName());

// ---------------------------------------------------------------------------
// Every other way playback stops, starts anew or moves to another device,
// on the steady tone.

enum class Event {
    RiffStop,         // a riff of four beats plays, Stop
    SongPause,        // the song plays, Pause, 100 ms later the Play button
    RiffWhilePlaying, // normal playback, the riff's play button
    DeviceSwitch,     // playing, another device
    BufferChange,     // playing, another buffer length
    End,              // the recording (its last 10 ms fading) ends, the loop off
    Quit,             // playing, the player goes (the window closes)
    SessionLoad,      // a riff plays, a session hands its recording over again
    SongEmptied,      // the song plays, its last slot is emptied
};

struct EventKind
{
    const char* name;
    Event event;
};

const EventKind eventKinds[] = {
    {"riff_stop", Event::RiffStop},
    {"song_pause", Event::SongPause},
    {"riff_while_playing", Event::RiffWhilePlaying},
    {"device_switch", Event::DeviceSwitch},
    {"buffer_change", Event::BufferChange},
    {"end", Event::End},
    {"quit", Event::Quit},
    {"session_load", Event::SessionLoad},
    {"song_emptied", Event::SongEmptied},
};

using EventRow = std::tuple<EventKind, FadeCase>;

// A tone whose last 10 ms fade out: a recording that ends by itself.
TestRecording endingTone(int rateHz)
{
    TestRecording x = makeRecording(Signal::Sine, 6 * rateHz, rateHz);
    const int fade = rateHz / 100;
    for (int i = 0; i < fade; ++i) {
        const float gain = float(i) / float(fade);
        x.left[x.left.size() - 1 - size_t(i)] *= gain;
        x.right[x.right.size() - 1 - size_t(i)] *= gain;
    }
    return x;
}

// A player with riff "A" on beats 4 … 7 and the song playing it.
struct JamListener : Listener
{
    JamListener(const FadeCase& c, TestRecording recording) : Listener(c, std::move(recording))
    {
        rig.model.handOver(evenBeats(16, 0.0f, float(c.rateHz) / 2.0f));
        for (int r = 0; r < jamplay::riffCount; ++r) {
            riffs.riff[r].setBeatCount(16);
            rig.player->addRiff(&riffs.riff[r]);
        }
        riffs.riff[0].setBeats({4, 5, 6, 7});
        rig.player->setSong(&song);
    }

    jamplay_test::RiffSet riffs;
    jamplay_test::FakeSong song{0};
};

class Interruption : public ::testing::TestWithParam<EventRow>
{
};

// Around the event, no step is larger than the same audio's own, played on
// unstopped, by more than a fade of its level leaves.
TEST_P(Interruption, LeavesNoStepBeyondTheFades)
{
    const Event event = std::get<0>(GetParam()).event;
    const FadeCase& c = std::get<1>(GetParam());
    const auto own = [&]() {
        Listener unstopped(c);
        unstopped.start();
        unstopped.play(unstopped.ms(400.0));
        return largestStep(unstopped.heard, unstopped.ms(10.0), unstopped.now());
    }();
    ASSERT_GT(own, 0.0f);

    JamListener t(c, endingTone(c.rateHz));
    if (event == Event::End)
        t.rig.setSelection(t.rig.frames() - c.rateHz / 2, t.rig.frames() - c.rateHz / 2);
    const bool riff = event == Event::RiffStop || event == Event::SessionLoad;
    const bool song = event == Event::SongPause || event == Event::SongEmptied;
    t.start(riff ? &AudioPlayer::playRiff : song ? &AudioPlayer::playSong : &AudioPlayer::play);
    ASSERT_TRUE(t.rig.player->isPlaying());
    // A quarter of the tone's period past a whole number of them: the
    // event comes near its peak.
    t.play(t.ms(300.57));
    // Where the event is heard, or at the end all that was heard.
    std::vector<std::int64_t> at{t.now()};
    std::int64_t window = t.ms(100.0);
    switch (event) {
    case Event::RiffStop:
        t.rig.player->stop();
        break;
    case Event::SongPause:
        t.rig.player->pause();
        t.play(t.ms(100.0));
        at.push_back(t.now());
        t.rig.player->pause();
        break;
    case Event::RiffWhilePlaying:
        t.rig.player->playRiff();
        break;
    case Event::DeviceSwitch:
        t.rig.player->setAudioDevice(1);
        break;
    case Event::BufferChange:
        t.rig.player->setDeviceBufferSize(200);
        break;
    case Event::End:
        t.rig.playOut(10.0, 100, &t.heard);
        EXPECT_FALSE(t.rig.player->isPlaying()) << "the end";
        at = {1};
        window = t.now();
        break;
    case Event::Quit:
        t.rig.player.reset();
        t.rig.clock.advanceFrames(t.ms(100.0), &t.heard);
        break;
    case Event::SessionLoad:
        // The open road of a session load, with the recording playing.
        EXPECT_TRUE(t.rig.player->setPlaybackVars(t.rig.recording.left.data(), t.rig.recording.right.data(), 2,
                                                  t.rig.frames(), c.rateHz));
        EXPECT_FALSE(t.rig.player->isPlaying());
        break;
    case Event::SongEmptied:
        // The stepping finds it within a block, then the song row says so.
        t.song.setSlot(0, SongSource::emptySlot);
        t.play(1024);
        t.rig.player->stopSongPlayback();
        EXPECT_FALSE(t.rig.player->isPlaying());
        break;
    }
    if (event != Event::Quit)
        t.play(t.ms(100.0));
    for (const std::int64_t from : at)
        EXPECT_LE(largestStep(t.heard, from - 1, from + window), own + 0.015f)
            << "at " << from << "; the audio's own: " << own;
}

FadeCase toneRow(const char* name, int rateHz, float tempo, int semitones)
{
    return FadeCase{name, rateHz, tempo, semitones, false, Source::Tone};
}

INSTANTIATE_TEST_SUITE_P(Events, Interruption,
                         ::testing::Combine(::testing::ValuesIn(eventKinds),
                                            ::testing::Values(toneRow("tempo_1", 44100, 1.0f, 0),
                                                              toneRow("tempo_0_8_pitch_3", 44100, 0.8f, 3),
                                                              toneRow("at_96_khz", 96000, 1.0f, 0),
                                                              toneRow("at_96_khz_tempo_1_25", 96000, 1.25f, 0))),
                         CombinedRowName());

} // namespace
