/*
 * Checks that AudioFingerprint::sameMusic tells whether two ten-second mono recordings hold the
 * same music. Each row pairs two buffer builders, and the test prints both buffers and expects the
 * row's verdict with the arguments in either order. Rows that should match differ only by one-step
 * float rounding, at full level or 60 dB down, or by noise of a millionth. The other rows differ
 * in key, in one bar's chord, in having only the drums, in being silent, or in being two
 * independent takes of noise.
 */
#include "AudioFingerprint.h"
#include "CacheFixtures.h"
#include "RowName.h"
#include "SyntheticSignals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Ten seconds of a backing track, decoded again or not, against another
// recording of the same length and rate.
struct PrintCase
{
    // Shown in gtest's row and failure output through the operator<< below.
    const char* name;
    // Builders are called inside the test body, so each row's buffers are made only when that row
    // runs.
    std::function<std::vector<float>()> first;
    std::function<std::vector<float>()> second;
    bool sameMusic;
};

std::ostream& operator<<(std::ostream& os, const PrintCase& c)
{
    return os << c.name;
}

class RecordingPrint : public ::testing::TestWithParam<PrintCase>
{
};

TEST_P(RecordingPrint, TellsTheSameMusicFromAnother)
{
    const std::vector<float> first = GetParam().first();
    const std::vector<float> second = GetParam().second();
    // Prints are only compared between recordings of equal length, so a row that breaks this stops
    // here.
    ASSERT_EQ(first.size(), second.size());
    const QByteArray a = AudioFingerprint::of(first.data(), nullptr, qint64(first.size()), false);
    const QByteArray b = AudioFingerprint::of(second.data(), nullptr, qint64(second.size()), false);
    // Both orders are checked, so a verdict that depends on which print comes first fails.
    EXPECT_EQ(AudioFingerprint::sameMusic(a, b), GetParam().sameMusic);
    EXPECT_EQ(AudioFingerprint::sameMusic(b, a), GetParam().sameMusic);
}

// 10 × 44100 = 441,000 frames.
constexpr int tenSeconds = 10 * cache_test::rateHz;

std::vector<float> inKey(int semitones)
{
    return cache_test::backingTrack(semitones, tenSeconds);
}

// The samples one float step apart, up and down in turn: a decoder built
// with other rounding.
std::vector<float> nudged(std::vector<float> x)
{
    // Even indices step toward 1.0 and odd ones toward -1.0. For example, 0.5 at index 0 becomes
    // the next float above it, and at index 1 the next float below it.
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = std::nextafter(x[i], i % 2 == 0 ? 1.0f : -1.0f);
    return x;
}

std::vector<float> scaled(std::vector<float> x, float gain)
{
    for (float& v : x)
        v *= gain;
    return x;
}

std::vector<float> withNoise(std::vector<float> x, float amplitude)
{
    // The fixed seed gives the same noise on every run.
    const std::vector<float> noise = synth::whiteNoise(int(x.size()), amplitude, 5);
    for (size_t i = 0; i < x.size(); ++i)
        x[i] += noise[i];
    return x;
}

// The track in A with bar 3 (4 to 6 s) under C7 instead of E7.
std::vector<float> oneBarChanged()
{
    std::vector<float> x = inKey(0);
    // Bars last two seconds, so bar 3 spans frames 176,400 to 264,600 (4 s to 6 s).
    const size_t start = 2 * 2 * cache_test::rateHz;
    const size_t end = start + 2 * cache_test::rateHz;
    // The E7 and C7 chords are built alone into silent buffers over the same span. Adding their
    // difference swaps one chord for the other while the clicks in that bar stay as they were.
    std::vector<float> e7(x.size()), c7(x.size());
    synth::addChord(e7, cache_test::rateHz, 4, "7", 0.0, start, end);
    synth::addChord(c7, cache_test::rateHz, 0, "7", 0.0, start, end);
    for (size_t i = start; i < end; ++i)
        x[i] += c7[i] - e7[i];
    return x;
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, RecordingPrint,
    ::testing::Values(PrintCase{"decoded_again", [] { return inKey(0); }, [] { return inKey(0); }, true},
                      PrintCase{"float_rounding", [] { return inKey(0); }, [] { return nudged(inKey(0)); }, true},
                      PrintCase{"float_rounding_60_db_down", [] { return scaled(inKey(0), 0.001f); },
                                [] { return nudged(scaled(inKey(0), 0.001f)); }, true},
                      PrintCase{"noise_of_a_millionth", [] { return inKey(0); },
                                [] { return withNoise(inKey(0), 1e-6f); }, true},
                      PrintCase{"another_key", [] { return inKey(0); }, [] { return inKey(7); }, false},
                      PrintCase{"a_semitone_up", [] { return inKey(0); }, [] { return inKey(1); }, false},
                      PrintCase{"one_bar_of_another_chord", [] { return inKey(0); }, oneBarChanged, false},
                      PrintCase{"the_drums_alone", [] { return inKey(0); },
                                [] {
                                    // The same 120 BPM clicks the backing track has, without its
                                    // chords.
                                    return synth::clickTrack(
                                        synth::clickPositions(120.0f, cache_test::rateHz, tenSeconds, 0),
                                        cache_test::rateHz, tenSeconds);
                                },
                                false},
                      PrintCase{"silence", [] { return inKey(0); },
                                [] { return std::vector<float>(tenSeconds, 0.0f); }, false},
                      PrintCase{"two_takes_of_noise", [] { return synth::whiteNoise(tenSeconds, 0.3f, 1); },
                                [] { return synth::whiteNoise(tenSeconds, 0.3f, 2); }, false}),
    RowName());

} // namespace
