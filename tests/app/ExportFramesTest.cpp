// What Save Audio writes, through the exporter over the real player and
// views: a riff or the song exported twice, with the tempo and pitch
// changed and a playback, a session load or another export between,
// writes the same file.
#include "AudioExporter.h"
#include "RowName.h"
#include "SessionDocument.h"
#include "SessionLoader.h"
#include "SessionTestSupport.h"
#include "SessionWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

using namespace sessiontest;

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
    // An octave down: its ratio, 0.5, is stored exactly in a session.
    setStepPitch(r, 0, 2, -12.0f);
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
