// Exports over the real player and views: the processed recording and the
// selection as the render step makes them (files read back equal what was
// rendered), MP3, failures that leave no file, the riff and song exports,
// and the pitch the tools tab shows still playing afterwards.
#include "AudioExporter.h"
#include "AudioDecoder.h"
#include "ChainControls.h"
#include "Mp3Encoder.h"
#include "PlotSelection.h"
#include "ProgressBar.h"
#include "RiffIdWidget.h"
#include "RowName.h"
#include "SessionTestSupport.h"
#include "WavWriter.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <vector>

using namespace sessiontest;

namespace {

// Frames per block that the exporter hands to its observer. Every block but the last must be
// exactly this long, and the fade test measures loudness over blocks of this size.
constexpr int hop = 1024;

// The frames of a 16-bit stereo WAV file, interleaved; empty when it is
// not one.
std::vector<std::int16_t> wavSamples(const QString& path, int* rate = nullptr)
{
    // A file shorter than the writer's header, or one not starting with "RIFF", gives an empty
    // vector. That compares unequal to any non-empty expected render, so a missing or foreign file
    // fails the comparison rather than being copied from.
    const QByteArray bytes = fileBytes(path);
    if (bytes.size() < WavWriter::kHeaderBytes || !bytes.startsWith("RIFF"))
        return {};
    std::uint16_t channels = 0;
    // Offsets 22 and 24 are the channel count (two bytes) and the sample rate (four bytes) in the
    // standard RIFF WAVE header.
    std::memcpy(&channels, bytes.constData() + 22, 2);
    EXPECT_EQ(channels, 2);
    if (rate != nullptr)
        std::memcpy(rate, bytes.constData() + 24, 4);
    // Every byte after the header is taken as 16-bit samples, interleaved left and right. For
    // example, 4000 data bytes give 2000 samples, which is 1000 stereo frames; an odd last byte is
    // dropped by the division.
    std::vector<std::int16_t> samples(size_t(bytes.size() - WavWriter::kHeaderBytes) / 2);
    std::memcpy(samples.data(), bytes.constData() + WavWriter::kHeaderBytes, samples.size() * 2);
    return samples;
}

// Expected samples go through the writer's own toPcm16, so they are quantised exactly as the
// file's samples are, and the tests can compare with == rather than a tolerance.
std::vector<std::int16_t> pcm(const std::vector<float>& interleaved)
{
    std::vector<std::int16_t> samples;
    samples.reserve(interleaved.size());
    for (float x : interleaved)
        samples.push_back(WavWriter::toPcm16(x));
    return samples;
}

// Interleaves two channel lists as L0 R0 L1 R1 …, the order the file stores. right must hold at
// least as many values as left, since it is read at every index of left.
std::vector<std::int16_t> pcm(const QList<float>& left, const QList<float>& right)
{
    std::vector<float> interleaved;
    for (int i = 0; i < left.size(); ++i) {
        interleaved.push_back(left.at(i));
        interleaved.push_back(right.at(i));
    }
    return pcm(interleaved);
}

// Hidden is included so that dot files count too. Only files are listed, so a folder left behind
// would not show here.
QStringList filesIn(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The rig with the exporter over it; every written block and the position
// and progress after it are kept.
struct ExportRig
{
    // The default is 20 s at 44100 Hz, 882000 frames. The observer runs once per block: it appends
    // the block's n stereo frames (2·n floats) to written, then notes n, the player's position and
    // the bar's percentage as they are at that block.
    explicit ExportRig(int frames = 44100 * 20) : r(frames)
    {
        exporter.setBlockObserver([this](const float* interleaved, int n) {
            written.insert(written.end(), interleaved, interleaved + 2 * n);
            blockFrames.push_back(n);
            positions.push_back(r.player()->getCurrentPosition());
            progress.push_back(r.waveBg->progressBar->percentage());
        });
    }

    // This is called from exporter's initialiser. It works because r is declared above exporter,
    // and members are built in declaration order, so the rig exists when its pointers are taken.
    ExportTargets targets() { return {r.player(), r.waveBg, r.jam, r.tools, &r.pitchSync}; }

    SessionRig r;
    // Built with a 44100 Hz rate, the rig's frame count and a recording path. The constructor body
    // then installs the observer on this already-built exporter.
    AudioExporter exporter{targets(), 44100, r.rig.frames(), QStringLiteral("/music/Song.wav")};
    QTemporaryDir dir;
    std::vector<float> written;
    std::vector<int> blockFrames;
    std::vector<int> positions;
    std::vector<float> progress;
};

// ---- The processed recording -----------------------------------------------------------

TEST(AudioExport, WholeRecordingIsExactlyItsFrames)
{
    ExportRig x;
    const QString path = x.dir.filePath("take.wav");
    const AudioExporter::Result result = x.exporter.exportProcessed({path, AudioExporter::Format::Wav}, false);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();

    // The file holds exactly the blocks written, in order.
    int rate = 0;
    // The file must hold exactly the floats the observer saw, quantised, and its rate field must
    // read 44100.
    EXPECT_EQ(wavSamples(path, &rate), pcm(x.written));
    EXPECT_EQ(rate, 44100);

    // Whole blocks up to the last, which ends at the recording's last
    // frame (tools off: one output frame per frame); the position is back
    // at the start.
    const int frames = x.r.rig.frames();
    // Two floats per frame. With the default 882000 frames, that is 861 full blocks of 1024
    // (881664 frames) and a last block of 336.
    EXPECT_EQ(x.written.size(), size_t(2 * frames));
    ASSERT_GE(x.blockFrames.size(), 2u);
    // Stops one short of the end, since the last block holds whatever is left and may be shorter
    // than a hop.
    for (size_t i = 0; i + 1 < x.blockFrames.size(); ++i)
        EXPECT_EQ(x.blockFrames[i], hop) << "block " << i;
    EXPECT_EQ(x.positions.back(), 0);
    // The playback stays stopped, the display comes back.
    EXPECT_FALSE(x.r.player()->isPlaying());
    EXPECT_TRUE(x.r.plotter()->isVisible());
    EXPECT_FALSE(x.r.waveBg->progressBar->isVisible());
}

TEST(AudioExport, ProgressMovesOnePercentPerHopOneBehind)
{
    ExportRig x;
    ASSERT_TRUE(x.exporter.exportProcessed({x.dir.filePath("take.wav"), AudioExporter::Format::Wav}, false).ok());
    const int frames = x.r.rig.frames();
    float previous = 0.0f;
    // The last entry is left out. Each shown value may rise by at most one percent per block and
    // never runs ahead of the share the position has reached: at position 441000 of 882000 it may
    // show at most 50.
    for (size_t i = 0; i + 1 < x.progress.size(); ++i) {
        const float shown = x.progress[i];
        EXPECT_LE(shown - previous, 1.0f) << "block " << i;
        EXPECT_GE(shown, previous);
        EXPECT_LE(shown, float(x.positions[i]) / float(frames) * 100.0f) << "block " << i;
        previous = shown;
    }
    // previous now holds the next-to-last block's value; 97 leaves room for the one-block lag.
    EXPECT_GE(previous, 97.0f);
}

TEST(AudioExport, SelectionIsExactlyItsFrames)
{
    ExportRig x;
    PlotSelection* selection = x.r.plotter()->plotSelection;
    // 50000 frames, from 100000 up to 150000: 48 full blocks (49152 frames) and a last block of
    // 848.
    selection->loopStart = 100000;
    selection->loopEnd = 150000;
    const QString path = x.dir.filePath("selection.wav");
    ASSERT_TRUE(x.exporter.exportProcessed({path, AudioExporter::Format::Wav}, true).ok());

    EXPECT_EQ(wavSamples(path), pcm(x.written));
    // Whole blocks up to the last, which ends at the selection's end.
    EXPECT_EQ(x.written.size(), size_t(2 * 50000));
    ASSERT_GE(x.blockFrames.size(), 2u);
    for (size_t i = 0; i + 1 < x.blockFrames.size(); ++i)
        EXPECT_EQ(x.blockFrames[i], hop) << "block " << i;
    // The position is left just past the selection.
    EXPECT_GE(x.positions.back(), 150000);
    EXPECT_LT(x.positions.back(), 150000 + hop);
}

// Riff 0 gets four in-loop steps, s = 0 … 3 placed with 4 + s. Its overlay's maximum loop length
// and then its loop length are set to 3, in that order.
void buildRiffA(SessionRig& r)
{
    for (int s = 0; s < 4; ++s)
        placeStep(r, 0, s, RiffModel::InLoop, 4 + s);
    r.plotter()->beatSelections[0]->setMaxLoopLength(3);
    r.plotter()->beatSelections[0]->setLoopLength(3);
}

struct FadeCase
{
    const char* name;
    float tempo; // 0: the tempo tool off
    float pitch; // 0: the pitch tool off
    // What the chain did last: nothing, a playback paused, a riff render.
    enum class Before { Nothing, Pause, RiffRender } before;
};

std::ostream& operator<<(std::ostream& os, const FadeCase& c)
{
    return os << c.name;
}

class AudioExportSelectionStart : public ::testing::TestWithParam<FadeCase>
{
};

// A selection in the middle of a sine starts at full level after a fade
// of a millisecond, whatever the tools do and whatever played before: the
// chain is pre-rolled at its start.
TEST_P(AudioExportSelectionStart, IsFullInEveryMode)
{
    // Each case sets the tools and what ran before, then exports the same 50000-frame selection
    // and checks its first four blocks.
    const FadeCase c = GetParam();
    ExportRig x;
    AudioPlayer* player = x.r.player();
    // A non-zero tempo or pitch is set as the factor, then the tool's activate call is made with
    // false, as every "on" case here does.
    if (c.tempo != 0.0f) {
        player->setHop(c.tempo);
        player->activateTempo(false);
    }
    if (c.pitch != 0.0f) {
        player->setInterp(c.pitch);
        player->activatePitch(false);
    }
    if (c.before == FadeCase::Before::Pause) {
        // Plays for twenty turns of the rig and pauses, so the export follows a playback rather
        // than a fresh start.
        player->play();
        for (int i = 0; i < 20; ++i)
            x.r.rig.turn(10.0);
        player->pause();
    } else if (c.before == FadeCase::Before::RiffRender) {
        // Renders riff A through the player first, so the export follows a riff render.
        buildRiffA(x.r);
        player->calculateRiffWavData();
        if (c.pitch != 0.0f)
            player->activatePitch(false); // the render leaves it bypassed
    }
    PlotSelection* selection = x.r.plotter()->plotSelection;
    selection->loopStart = 100000;
    selection->loopEnd = 150000;
    ASSERT_TRUE(x.exporter.exportProcessed({x.dir.filePath("s.wav"), AudioExporter::Format::Wav}, true).ok());

    // Blocks 0 to 3 are measured below, so at least four full blocks must have been written.
    ASSERT_GE(x.written.size(), size_t(2 * 4 * hop));
    float loudest = 0.0f;
    // Loudest left sample of the fourth block (frames 3072 to 4095). The first exported sample
    // must be under 5 % of it, so the output starts near silence.
    for (int f = 3 * hop; f < 4 * hop; ++f)
        loudest = std::max(loudest, std::fabs(x.written[size_t(2 * f)]));
    EXPECT_LT(std::fabs(x.written[0]), 0.05f * loudest) << "the first sample";
    // Loudness per block (left), against the fourth.
    const auto level = [&x](int block) {
        double sum = 0.0;
        for (int f = 0; f < hop; ++f)
            sum += double(x.written[size_t(2 * (block * hop + f))])
                * double(x.written[size_t(2 * (block * hop + f))]);
        return std::sqrt(sum / hop);
    };
    const double full = level(3);
    ASSERT_GT(full, 0.1);
    // Block 0 is allowed 5 % while blocks 1 and 2 get only 3 %. Block 0 holds the millisecond
    // fade, about 44 of its 1024 frames at 44100 Hz, which lowers its level slightly.
    EXPECT_NEAR(level(0) / full, 1.0, 0.05);
    EXPECT_NEAR(level(1) / full, 1.0, 0.03);
    EXPECT_NEAR(level(2) / full, 1.0, 0.03);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, AudioExportSelectionStart,
    ::testing::Values(FadeCase{"tools_off", 0.0f, 0.0f, FadeCase::Before::Nothing},
                      FadeCase{"tempo_on", 0.8f, 0.0f, FadeCase::Before::Nothing},
                      FadeCase{"pitch_on", 0.0f, 1.5f, FadeCase::Before::Nothing},
                      FadeCase{"tempo_and_pitch_on", 0.8f, 1.5f, FadeCase::Before::Nothing},
                      FadeCase{"tools_off_after_a_pause", 0.0f, 0.0f, FadeCase::Before::Pause},
                      FadeCase{"tempo_on_after_a_pause", 0.8f, 0.0f, FadeCase::Before::Pause},
                      FadeCase{"tools_off_after_a_riff_render", 0.0f, 0.0f, FadeCase::Before::RiffRender},
                      FadeCase{"tempo_on_after_a_riff_render", 0.8f, 0.0f, FadeCase::Before::RiffRender}),
    RowName());

// With 882000 frames, the selection runs from 529200 to 617400.
TEST(AudioExport, SelectionStartingAtSixtyPercentStartsTheBarAtOne)
{
    ExportRig x;
    const int frames = x.r.rig.frames();
    PlotSelection* selection = x.r.plotter()->plotSelection;
    selection->loopStart = frames * 6 / 10;
    selection->loopEnd = frames * 7 / 10;
    ASSERT_TRUE(x.exporter.exportProcessed({x.dir.filePath("s.wav"), AudioExporter::Format::Wav}, true).ok());
    // Each block sees the bar as the hops before it left it: 0 before the
    // first, then one percent more per hop while it catches up.
    ASSERT_GE(x.progress.size(), 61u);
    for (size_t i = 0; i <= 60; ++i)
        EXPECT_EQ(x.progress[i], float(i)) << "block " << i;
}

TEST(AudioExport, Mp3DecodesToTheRenderedLength)
{
    if (!Mp3Encoder::isAvailable())
        GTEST_SKIP() << "no MP3 encoder installed";
    ExportRig x(44100 * 6);
    const QString path = x.dir.filePath("take.mp3");
    const AudioExporter::Result result = x.exporter.exportProcessed({path, AudioExporter::Format::Mp3}, false);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    AudioDecoder decoder;
    ASSERT_TRUE(decoder.open(path));
    DecodedAudio audio;
    ASSERT_TRUE(decoder.decodeAll(audio));
    // Rendered length comes from the observer: floats / 2 channels / 44100. The 0.1 s tolerance is
    // 4410 frames.
    const double renderedSec = double(x.written.size()) / 2.0 / 44100.0;
    const double decodedSec = double(audio.numFrames) / double(audio.sampleRateHz);
    // MP3 frames pad both ends by up to a few thousand samples.
    EXPECT_NEAR(decodedSec, renderedSec, 0.1);
}

struct FailureCase
{
    const char* name;
    AudioExporter::Format format;
    const char* script; // the encoder program; empty: the default one
    bool missingFolder;
};

class AudioExportFailures : public ::testing::TestWithParam<FailureCase>
{
};

TEST_P(AudioExportFailures, ReportedWithTheWritersMessageAndNoFile)
{
    const FailureCase c = GetParam();
    ExportRig x(44100 * 3);
    QTemporaryDir encoderDir;
    // A non-empty script is written as an owner-executable file and set as the exporter's encoder.
    // Only MP3 cases using the default encoder skip when none is installed; the WAV case never
    // skips.
    if (*c.script) {
        const QString program = encoderDir.filePath("encoder");
        ASSERT_TRUE(writeBytes(program, c.script));
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        x.exporter.setEncoderProgram(program);
    } else if (c.format == AudioExporter::Format::Mp3 && !Mp3Encoder::isAvailable()) {
        GTEST_SKIP() << "no MP3 encoder installed";
    }
    // "gone" is never created, so the export's target folder does not exist.
    const QString folder = c.missingFolder ? x.dir.filePath("gone") : x.dir.path();
    const QString path = folder + (c.format == AudioExporter::Format::Mp3 ? "/take.mp3" : "/take.wav");
    const AudioExporter::Result result = x.exporter.exportProcessed({path, c.format}, false);
    EXPECT_EQ(result.status, AudioExporter::Status::Failed);
    EXPECT_FALSE(result.message.isEmpty());
    // No file of any name may remain in the temporary folder, whichever stage failed.
    EXPECT_TRUE(filesIn(x.dir).isEmpty()) << filesIn(x.dir).join(' ').toStdString();
    EXPECT_TRUE(x.r.plotter()->isVisible());
}

// Of the scripts, one reads all its input and then exits 3, one exits 1 without reading, and one
// names an interpreter that does not exist, so the program cannot start.
INSTANTIATE_TEST_SUITE_P(
    Table, AudioExportFailures,
    ::testing::Values(
        FailureCase{"wav_into_a_missing_folder", AudioExporter::Format::Wav, "", true},
        FailureCase{"mp3_into_a_missing_folder", AudioExporter::Format::Mp3, "", true},
        FailureCase{"encoder_that_fails_at_the_end", AudioExporter::Format::Mp3,
                    "#!/bin/sh\ncat > /dev/null\nexit 3\n", false},
        FailureCase{"encoder_that_reads_nothing", AudioExporter::Format::Mp3, "#!/bin/sh\nexit 1\n", false},
        FailureCase{"encoder_program_missing", AudioExporter::Format::Mp3, "#!/nonexistent/shell\n", false}),
    RowName());

// ---- Riff and song ---------------------------------------------------------------------

// Riff A: four steps on beats 4 … 7, in the loop.
// The tools tab's pitch: semitones, with its switch on or off.
void setToolsPitch(SessionRig& r, int semitones, bool on)
{
    // The second list carries the semitones at index 1 and the switch, "1" or "0", at index 3. All
    // other values are fixed.
    r.tools->setToolsFromSession({"0", "99", "0", "0"},
                                 {"99", QString::number(semitones), "50", on ? QStringLiteral("1") : "0"},
                                 {"0", "0", "0", "0", "1", "1", "0"});
}

TEST(AudioExport, RiffFileEqualsTheRiffRender)
{
    ExportRig x;
    buildRiffA(x.r);
    const QString path = x.dir.filePath("riff");
    // target gets the path without an extension plus the "wav (*.wav)" filter. The file is read
    // back at path + ".wav", so the path it returns ends in that extension.
    const AudioExporter::Target t = AudioExporter::target(AudioExporter::Kind::Riff, path, "wav (*.wav)");
    ASSERT_TRUE(x.exporter.exportRiff(t.path).ok());
    ASSERT_FALSE(x.r.player()->riffWavLeft.isEmpty());
    // The file must equal the player's riff render, its two channels interleaved and quantised.
    EXPECT_EQ(wavSamples(path + ".wav"), pcm(x.r.player()->riffWavLeft, x.r.player()->riffWavRight));
}

TEST(AudioExport, EmptyActiveRiffRendersNothing)
{
    ExportRig x;
    buildRiffA(x.r); // riff A has steps, the active riff B none
    // Emitting setRiffId(1) makes riff B, which has no steps, the active riff.
    emit x.r.jam->riffIdLabel->setRiffId(1);
    ASSERT_EQ(x.r.jam->currentRiff(), 1);
    const int before = x.r.player()->getCurrentPosition();
    EXPECT_EQ(x.exporter.exportRiff(x.dir.filePath("riff.wav")).status, AudioExporter::Status::EmptyRiff);
    EXPECT_TRUE(filesIn(x.dir).isEmpty());
    // Nothing is rendered for an empty riff, so the play position must not move either.
    EXPECT_EQ(x.r.player()->getCurrentPosition(), before);
}

struct SongCase
{
    const char* name;
    QStringList slotTexts;
    AudioExporter::Status status;
};

class AudioExportSongs : public ::testing::TestWithParam<SongCase>
{
};

TEST_P(AudioExportSongs, RenderedFromTheFirstUsedSlot)
{
    const SongCase c = GetParam();
    ExportRig x;
    buildRiffA(x.r);
    QStringList slotTexts = c.slotTexts;
    // Pads to sixteen slots with "-1". "no_used_slot" is all "-1" and must give EmptySong, while
    // "slot_zero_empty" has its first used slot at index 2.
    while (slotTexts.size() < 16)
        slotTexts << "-1";
    x.r.jam->songStep->initFromSession(slotTexts);
    const QString path = x.dir.filePath("song.wav");
    EXPECT_EQ(x.exporter.exportSong(path).status, c.status);
    if (c.status == AudioExporter::Status::Written) {
        ASSERT_FALSE(x.r.player()->songWavLeft.isEmpty());
        EXPECT_EQ(wavSamples(path), pcm(x.r.player()->songWavLeft, x.r.player()->songWavRight));
    } else {
        EXPECT_TRUE(filesIn(x.dir).isEmpty());
    }
    EXPECT_TRUE(x.r.plotter()->isVisible());
    EXPECT_FALSE(x.r.waveBg->progressBar->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Table, AudioExportSongs,
    ::testing::Values(SongCase{"slot_zero_used", {"0", "0"}, AudioExporter::Status::Written},
                      SongCase{"slot_zero_empty", {"-1", "-1", "0"}, AudioExporter::Status::Written},
                      SongCase{"no_used_slot", {}, AudioExporter::Status::EmptySong}),
    RowName());

struct PitchCase
{
    const char* name;
    bool song;
    bool pitchOn;
};

class AudioExportPitch : public ::testing::TestWithParam<PitchCase>
{
};

TEST_P(AudioExportPitch, ToolsTabsPitchPlaysAgainAfterTheRender)
{
    const PitchCase c = GetParam();
    ExportRig x;
    buildRiffA(x.r);
    x.r.jam->songStep->initFromSession({"0"});
    setToolsPitch(x.r, 3, c.pitchOn);
    // Three semitones give a factor of 2^(3/12) ≈ 1.1892.
    const float ratio = float(std::pow(2.0, 3.0 / 12.0));
    ASSERT_FLOAT_EQ(x.r.pitchSync.interpFactor(), ratio);

    const QString path = x.dir.filePath("r.wav");
    ASSERT_TRUE((c.song ? x.exporter.exportSong(path) : x.exporter.exportRiff(path)).ok());

    const ToolSwitches& tools = x.r.player()->toolSwitches();
    // After either render, the pitch tool's bypass again follows the user's switch. When on, the
    // chain's factor is the ratio; when off, the switches hold the ratio as the pitch tool's kept
    // factor.
    EXPECT_EQ(tools.isBypassedByUser(ToolSwitches::Tool::Pitch), !c.pitchOn);
    EXPECT_EQ(tools.isBypassed(ToolSwitches::Tool::Pitch), !c.pitchOn);
    if (c.pitchOn)
        EXPECT_FLOAT_EQ(chain::interpfactor.load(), ratio);
    else
        EXPECT_FLOAT_EQ(tools.keptFactor(ToolSwitches::Tool::Pitch), ratio);
    EXPECT_EQ(x.r.tools->pitchPowerButton()->isOn(), c.pitchOn);
}

INSTANTIATE_TEST_SUITE_P(Table, AudioExportPitch,
                         ::testing::Values(PitchCase{"riff_pitch_on", false, true},
                                           PitchCase{"riff_pitch_off", false, false},
                                           PitchCase{"song_pitch_on", true, true},
                                           PitchCase{"song_pitch_off", true, false}),
                         RowName());

} // namespace
