// fuzz_seeds OUT: writes the first inputs of each fuzz target into
// OUT/<target>/: small files of every form the readers meet, made here
// (tools/fuzz.sh adds encoded audio when ffmpeg is there).
#include "AnalysisCache.h"
#include "AudioFingerprint.h"
#include "AudioFixtures.h"
#include "FlacStream.h"
#include "SimpleCrypt.h"
#include "SyntheticSignals.h"
#include "WavWriter.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace {

// Set once in main from the command line before any seed function runs; put joins it with the
// target folder, so every seed lands under OUT/<target>/.
QString outDir;

// Makes the target folder if needed, then writes the whole array; false if the folder cannot be
// made, the file cannot be opened or the write comes up short. The && chain stops at the first
// failure.
bool put(const char* target, const QString& name, const QByteArray& bytes)
{
    const QString dir = outDir + QLatin1Char('/') + QLatin1String(target);
    QFile file(dir + QLatin1Char('/') + name);
    return QDir().mkpath(dir) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Renders stereo or mono sines through WavWriter into a temporary folder and reads the finished
// file back, so the seed holds exactly what WavWriter writes. Any failed writer step gives an
// empty array.
QByteArray wav(int rateHz, int channels, int frames)
{
    const auto x = synth::interleavedSines(rateHz, channels, frames, 440.0, 1000.0);
    QTemporaryDir dir;
    // The QFile below is declared after the QTemporaryDir, so it closes before the folder is
    // removed when both go out of scope.
    const QString path = dir.filePath(QStringLiteral("s.wav"));
    WavWriter writer;
    if (!writer.open(path, rateHz, channels) || !writer.write(x.data(), frames) || !writer.close())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WavWriter writes one or two channels; the header says any count, and the
// extensible one where each channel sits.
QByteArray wavOfChannels(int channels, int frames, std::int64_t mask = -1)
{
    // The default mask of -1 picks the plain PCM header; any other value picks the extensible
    // header, with the mask cast to 32 bits as the channel layout.
    const auto x = synth::interleavedSines(44100, channels, frames, 440.0, 1000.0);
    return mask < 0 ? fixtures::pcmWav(44100, channels, x)
                    : fixtures::extensibleWav(44100, channels, static_cast<std::uint32_t>(mask), x);
}

// One block of 1024 frames with every channel held at 1000; the frame's own rate is set by the
// caller, so the seeds below can give frames rates that differ from the stream info and from each
// other.
flac::Frame constantFrame(int rateHz, int channels)
{
    flac::Frame f;
    f.rateHz = rateHz;
    f.numFrames = 1024;
    f.constant.assign(static_cast<size_t>(channels), 1000);
    return f;
}

// 2048 frames of sines rounded to integers at 32767 times their float value, written verbatim in
// blocks of 1024, so two frames. totalFrames goes into the stream info whatever the real count is,
// which lets seeds declare 0 or an all-ones length while holding 2048.
QByteArray shortFlac(int channels, std::uint64_t totalFrames)
{
    const auto tones = synth::interleavedSines(44100, channels, 2048, 440.0, 1000.0);
    std::vector<std::int32_t> x(tones.size());
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = static_cast<std::int32_t>(std::lround(tones[i] * 32767.0f));
    flac::StreamInfo info;
    info.channels = channels;
    info.totalFrames = totalFrames;
    info.maxBlockFrames = 1024;
    return flac::file(info, flac::verbatimFrames(x, channels, 1024));
}

// Beats lie 22050 samples apart from 0, and there is one chord fewer than beats, cycling through
// the five names: result(6) gives 6 beats and the chords Am, C, G#m7, Fmaj7, X.
AnalysisResult result(int beats)
{
    AnalysisResult r;
    r.bpm = 120.18466f;
    const char* names[] = {"Am", "C", "G#m7", "Fmaj7", "X"};
    for (int i = 0; i < beats; ++i) {
        r.beats.append(22050.0f * static_cast<float>(i));
        if (i + 1 < beats)
            r.chordVec.append(QString::fromLatin1(names[i % 5]));
    }
    r.chordVecDetected = {QStringLiteral("Am"), QStringLiteral("C"), QString(), QString()};
    return r;
}

// The fuzzer's plainText restores such a line by base64-decoding it and decrypting it with the
// same cacheKey.
QByteArray scrambled(const QByteArray& plain)
{
    SimpleCrypt crypt(SimpleCrypt::cacheKey);
    return crypt.encryptToString(plain).toUtf8();
}

bool decoderSeeds()
{
    flac::StreamInfo mono;
    mono.maxBlockFrames = 1024;
    // A copy of the mono stream info with only the rate raised to 384000.
    flac::StreamInfo high = mono;
    high.rateHz = 384000;
    return put("decoder", "mono-8k.wav", wav(8000, 1, 400)) && put("decoder", "stereo-44k.wav", wav(44100, 2, 600))
        && put("decoder", "stereo.flac", shortFlac(2, 2048))
        && put("decoder", "mono-unknown-length.flac", shortFlac(1, 0))
        && put("decoder", "length-all-ones.flac", shortFlac(1, 0xfffffffffULL))
        && put("decoder", "rate-switch.flac",
               flac::file(mono, {constantFrame(44100, 1), constantFrame(10, 1), constantFrame(44100, 1)}))
        && put("decoder", "384k.flac", flac::file(high, {constantFrame(0, 1), constantFrame(0, 1)}))
        && put("decoder", "11-channels.wav", wavOfChannels(11, 300))
        && put("decoder", "pair-side-mask.wav", wavOfChannels(2, 300, 0x600))
        && put("decoder", "pair-mask-three-bits.wav", wavOfChannels(2, 300, 0x7))
        && put("decoder", "lfe-and-sides.wav", wavOfChannels(3, 300, 0x608))
        && put("decoder", "mono-lfe.wav", wavOfChannels(1, 300, 0x8));
}

bool cacheSeeds()
{
    // The paths and the 6 or 400 beats vary the size of the text; the 400-beat text is the one
    // stored as compressed.tbm.
    const QByteArray plain = AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), result(6));
    const QByteArray longPlain = AnalysisCache::plainText(QStringLiteral("/Music/long take.flac"), result(400));
    const QByteArray sized =
        AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), result(6), {132300, 44100});
    const QByteArray print(AudioFingerprint::bytes, '\x80');
    const QByteArray printed =
        AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), result(6), {132300, 44100, print});
    QByteArray zeros = sized;
    // The same frame count written with a leading zero. This only has an effect if the sized text
    // contains "frames 132300" exactly; otherwise the seed equals sized.
    zeros.replace("frames 132300", "frames 0132300");
    // As builds before the origin wrote it.
    QByteArray unlined = printed;
    // Drops the eight characters of the "\rorigin " label and the 40 bytes that follow it.
    unlined.remove(unlined.indexOf("\rorigin "), 8 + 40);
    // With the record of its work: an id and the ids it continues.
    const AnalysisCache::Work work{
        {},
        QByteArray(AnalysisCache::workIdBytes, '\x11'),
        {QByteArray(AnalysisCache::workIdBytes, '\x22'), QByteArray(AnalysisCache::workIdBytes, '\x33')}};
    const QByteArray worked =
        AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), result(6), {132300, 44100, print}, work);
    // And the record of the file it was written for.
    const QByteArray filed = AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), result(6),
                                                      {132300, 44100, print}, work, 1234567);
    // And the chords the user corrected: runs, a lone one, the last.
    AnalysisResult correctedResult = result(6);
    correctedResult.corrected = {true, true, false, true, false, true};
    const QByteArray corrected = AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), correctedResult,
                                                          {132300, 44100, print}, work, 1234567);
    // nul.tbm puts a NUL at byte 20; crlf.tbm adds a second line, which the fuzzer's plainText
    // cuts off at the first '\n'; scrambled-before-plain.tbm puts a plain text straight after a
    // scrambled one; empty.tbm is zero bytes.
    return put("analysis_cache", "plain.tbm", plain) && put("analysis_cache", "scrambled.tbm", scrambled(plain))
        && put("analysis_cache", "compressed.tbm", scrambled(longPlain))
        && put("analysis_cache", "nul.tbm", QByteArray(plain).insert(20, '\0'))
        && put("analysis_cache", "awaa.tbm", "AwAA" + plain)
        && put("analysis_cache", "crlf.tbm", plain + "\r\nsecond line\n")
        && put("analysis_cache", "sized.tbm", scrambled(sized)) && put("analysis_cache", "sized-plain.tbm", sized)
        && put("analysis_cache", "printed.tbm", scrambled(printed))
        && put("analysis_cache", "printed-plain.tbm", printed)
        && put("analysis_cache", "leading-zeros.tbm", scrambled(zeros))
        && put("analysis_cache", "before-origins.tbm", scrambled(unlined))
        && put("analysis_cache", "worked.tbm", scrambled(worked))
        && put("analysis_cache", "worked-plain.tbm", worked)
        && put("analysis_cache", "filed.tbm", scrambled(filed))
        && put("analysis_cache", "corrected.tbm", scrambled(corrected))
        && put("analysis_cache", "corrected-plain.tbm", corrected)
        && put("analysis_cache", "scrambled-before-plain.tbm", scrambled(printed) + sized)
        && put("analysis_cache", "empty.tbm", {});
}

// The tag target's first byte picks the extension: 1 ".flac", 8 ".wav".
bool tagSeeds()
{
    return put("tags", "flac", QByteArray(1, '\1') + shortFlac(2, 2048))
        && put("tags", "wav", QByteArray(1, '\x08') + wav(44100, 2, 100));
}

} // namespace

int main(int argc, char** argv)
{
    // Exit code 2 means a usage error, 1 means some seed could not be written, 0 means every seed
    // was written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds OUT\n");
        return 2;
    }
    // Taken in the local 8-bit encoding, as a path from the command line.
    outDir = QString::fromLocal8Bit(argv[1]);
    // The || stops at the first group that fails, so later groups are not written after a failure.
    if (!decoderSeeds() || !cacheSeeds() || !tagSeeds()) {
        std::fprintf(stderr, "fuzz_seeds: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
