// What Save Audio writes, through the exporter over the real player and
// views: the whole recording holds every frame from its first to its last,
// its length the recording's over the tempo, at every tempo, pitch and
// isolation setting, and the same export twice writes the same file; a riff
// or the song exported twice, with the tempo and pitch changed and a
// playback, a session load or another export between, writes the same file.
#include "AudioExporter.h"
#include "CaptureAnalysis.h"
#include "HeardSignals.h"
#include "RowName.h"
#include "SessionDocument.h"
#include "SessionLoader.h"
#include "SessionTestSupport.h"
#include "SessionWriter.h"
#include "ToolRows.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

using namespace sessiontest;
using tool_rows::ToolRow;

namespace {

// The exporter over a session rig playing `recording` at `rateHz`; each
// processed export's blocks are kept.
struct ExportFrames
{
    ExportFrames(player_test::TestRecording recording, int rateHz) : rate(rateHz)
    {
        r.rig.recording = std::move(recording);
        r.openRecording(QStringLiteral("/music/Song.wav"), rateHz);
    }

    ExportTargets targets() { return {r.player(), r.waveBg, r.jam, r.tools, &r.pitchSync}; }

    AudioExporter exporter()
    {
        AudioExporter e(targets(), rate, r.rig.frames(), QStringLiteral("/music/Song.wav"));
        e.setBlockObserver([this](const float* interleaved, int n) {
            for (int f = 0; f < n; ++f) {
                left.push_back(interleaved[2 * f]);
                right.push_back(interleaved[2 * f + 1]);
            }
        });
        return e;
    }

    // The whole recording saved as WAV under `name`: the file's bytes.
    QByteArray saveWhole(const QString& name)
    {
        left.clear();
        right.clear();
        const QString path = dir.filePath(name);
        const AudioExporter::Result result = exporter().exportProcessed({path, AudioExporter::Format::Wav}, false);
        EXPECT_TRUE(result.ok()) << result.message.toStdString();
        return fileBytes(path);
    }

    SessionRig r{44100};
    int rate;
    QTemporaryDir dir;
    std::vector<float> left;
    std::vector<float> right;
};

// Where two renders part: the first and last value apart, and the largest
// difference.
std::string difference(const std::vector<float>& a, const std::vector<float>& b)
{
    int first = -1;
    int last = -1;
    float largest = 0.0f;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        const float d = std::fabs(a[i] - b[i]);
        if (d > 0.0f) {
            first = first < 0 ? int(i) : first;
            last = int(i);
        }
        largest = std::max(largest, d);
    }
    return std::to_string(a.size()) + " against " + std::to_string(b.size()) + " values, apart from "
        + std::to_string(first) + " to " + std::to_string(last) + ", largest difference "
        + std::to_string(largest);
}

class WholeExport : public ::testing::TestWithParam<ToolRow>
{
};

// Six seconds of a position signal: the file is the recording's length
// over the tempo, starts with frame 0 and ends with the last (read where
// the vocoder is off: it treats the two channels apart, so the ratio does
// not survive it; the bursts below time its ends), and a second export at
// once writes the same file.
TEST_P(WholeExport, HoldsEveryFrameEveryTime)
{
    const ToolRow& c = GetParam();
    const int frames = 6 * c.rateHz;
    const synth::Stereo ramp = capture::positionSignal(frames);
    ExportFrames x({ramp.left, ramp.right}, c.rateHz);
    tool_rows::apply(*x.r.player(), c);
    const double step = tool_rows::chainStep();

    const QByteArray file = x.saveWhole("first.wav");
    const std::vector<float> left = x.left;
    const std::vector<float> right = x.right;
    EXPECT_NEAR(double(left.size()), frames / step, 3.0) << "frames written";
    if (!c.vocoder()) {
        EXPECT_NEAR(heard::rampFrameFrom(left, right, 0, frames, step), 0.0, 0.5) << "the first frame";
        int sounding = int(left.size()) - 1;
        while (sounding > 0 && right[size_t(sounding)] == 0.0f)
            --sounding;
        EXPECT_NEAR(heard::rampFrame(left, right, int(left.size()) - 1, frames), frames - 1, 0.5)
            << "the last frame; the last one sounding is " << heard::rampFrame(left, right, sounding, frames);
    }

    const QByteArray again = x.saveWhole("again.wav");
    EXPECT_TRUE(x.left == left && x.right == right) << difference(left, x.left);
    EXPECT_EQ(again, file);
}

INSTANTIATE_TEST_SUITE_P(Tools, WholeExport, ::testing::ValuesIn(tool_rows::rows), RowName());

class WholeExportEnds : public ::testing::TestWithParam<ToolRow>
{
};

// Two 50 ms bursts of one tone in two seconds, from 0.5 s and ending at
// the last frame: each where the tempo puts it (the vocoder smears an
// attack by a millisecond or two, by where its frames fall), the last as
// loud to the file's end as the first is over the same stretch.
TEST_P(WholeExportEnds, KeepTheLastBurstWhole)
{
    const ToolRow& c = GetParam();
    const int frames = 2 * c.rateHz;
    const int burstFrames = c.rateHz / 20;
    constexpr double toneHz = 1000.0;
    std::vector<float> x(size_t(frames), 0.0f);
    const int burstAt = c.rateHz / 2;
    synth::addToneBurst(x, c.rateHz, burstAt, toneHz, 0.5f, 400.0, 50.0);
    synth::addToneBurst(x, c.rateHz, frames - burstFrames, toneHz, 0.5f, 400.0, 50.0);
    ExportFrames e({x, x}, c.rateHz);
    tool_rows::apply(*e.r.player(), c);
    const double stretch = 1.0 / tool_rows::chainStep();

    e.saveWhole("bursts.wav");
    const std::vector<float>& out = e.left;
    EXPECT_NEAR(double(out.size()), frames * stretch, 3.0) << "frames written";
    const int first = heard::onsetIn(out, 0, int(out.size()) / 2, 0.5f);
    // Half way up its millisecond's rise.
    const double halfUp = (burstAt + c.rateHz / 2000.0) * stretch;
    EXPECT_NEAR(first, halfUp, c.vocoder() ? c.rateHz / 400 : c.rateHz / 4000) << "the first burst";
    // Both bursts from where the first starts, in 10 ms windows up to the
    // file's end.
    const int lead = first - int(std::lround(burstAt * stretch));
    const int last = int(std::lround((frames - burstFrames) * stretch)) + lead;
    const int window = c.rateHz / 100;
    const double hz = toneHz * c.pitch();
    for (int w = 0; last + (w + 1) * window <= int(out.size()); ++w) {
        const double early = heard::levelAt(out, first + w * window, window, c.rateHz, hz);
        ASSERT_GT(early, 0.05) << "ms " << 10 * w;
        const double late = heard::levelAt(out, last + w * window, window, c.rateHz, hz);
        EXPECT_NEAR(heard::decibels(late / early), 0.0, 1.0) << "ms " << 10 * w << " to " << 10 * (w + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, WholeExportEnds, ::testing::ValuesIn(tool_rows::rows), RowName());

// ---------------------------------------------------------------------------
// Riff and song exported twice.

enum class Between { Playback, SessionLoad, OtherExport };

struct BetweenKind
{
    const char* name;
    Between between;
};

const BetweenKind betweenKinds[] = {
    {"a_playback", Between::Playback},
    {"a_session_load", Between::SessionLoad},
    {"another_export", Between::OtherExport},
};

struct JamKind
{
    const char* name;
    bool song;
};

const JamKind jamKinds[] = {{"riff", false}, {"song", true}};

using TwiceRow = std::tuple<JamKind, BetweenKind>;

std::string twiceRowName(const ::testing::TestParamInfo<TwiceRow>& info)
{
    return std::string(std::get<0>(info.param).name) + "_after_" + std::get<1>(info.param).name;
}

// The tools tab's pitch in semitones, on, and the tempo tool at `tempo`.
void setTools(SessionRig& r, float tempo, int semitones)
{
    r.tools->setToolsFromSession({"0", "99", "0", "0"}, {"99", QString::number(semitones), "50", "1"},
                                 {"0", "0", "0", "0", "1", "1", "0"});
    r.player()->setHop(tempo);
    r.player()->activateTempo(false);
}

class JamExportTwice : public ::testing::TestWithParam<TwiceRow>
{
};

// Riff A's four steps jump twice and change pitch; exported at tempo 0.8
// and +3 semitones, then the tools change, something else uses the chain
// (or a session saved before the export is loaded), the tools come back,
// and the second file is the first.
TEST_P(JamExportTwice, WritesTheSameFile)
{
    const bool song = std::get<0>(GetParam()).song;
    const Between between = std::get<1>(GetParam()).between;
    ExportFrames x(player_test::makeRecording(player_test::Signal::Sine, 44100 * 20), 44100);
    SessionRig& r = x.r;
    const int beats[] = {4, 5, 9, 12};
    for (int s = 0; s < 4; ++s)
        placeStep(r, 0, s, RiffModel::InLoop, beats[s]);
    r.plotter()->beatSelections[0]->setMaxLoopLength(3);
    r.plotter()->beatSelections[0]->setLoopLength(3);
    // Two semitones up: a session stores its ratio to six digits only.
    setStepPitch(r, 0, 2, 2.0f);
    const QString lengths[6] = {"3", "0", "0", "0", "0", "0"};
    QString noSong[16];
    r.jam->setRiffsFromSession("1", "0", "49", lengths, lengths, "1", "1", noSong);
    r.jam->songStep->initFromSession(
        {"0", "0", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1"});
    setTools(r, 0.8f, 3);
    const QByteArray stored = session::toXml(SessionWriter(r.views(), r.shell).capture());
    const auto save = [&](const QString& name) {
        const QString path = x.dir.filePath(name);
        AudioExporter e = x.exporter();
        EXPECT_TRUE((song ? e.exportSong(path) : e.exportRiff(path)).ok());
        return fileBytes(path);
    };
    const QByteArray first = save("first.wav");
    ASSERT_GT(first.size(), 44);

    setTools(r, 1.25f, -2);
    switch (between) {
    case Between::Playback:
        r.player()->playRiff();
        for (int i = 0; i < 30; ++i)
            r.rig.turnAndTick(20.0);
        r.player()->play();
        for (int i = 0; i < 30; ++i)
            r.rig.turnAndTick(20.0);
        r.player()->stop();
        break;
    case Between::SessionLoad:
        ASSERT_EQ(SessionLoader(r.views(), r.shell).load(stored), SessionLoader::Status::Completed);
        break;
    case Between::OtherExport:
        x.saveWhole("other.wav");
        break;
    }
    setTools(r, 0.8f, 3);

    const QByteArray second = save("second.wav");
    ASSERT_EQ(second.size(), first.size());
    std::vector<float> a;
    std::vector<float> b;
    for (int i = 44; i + 1 < first.size(); i += 2) {
        a.push_back(float(std::int16_t(quint8(first[i]) | (quint8(first[i + 1]) << 8))) / 32768.0f);
        b.push_back(float(std::int16_t(quint8(second[i]) | (quint8(second[i + 1]) << 8))) / 32768.0f);
    }
    EXPECT_TRUE(second == first) << difference(a, b);
}

INSTANTIATE_TEST_SUITE_P(Jam, JamExportTwice,
                         ::testing::Combine(::testing::ValuesIn(jamKinds), ::testing::ValuesIn(betweenKinds)),
                         twiceRowName);

} // namespace
