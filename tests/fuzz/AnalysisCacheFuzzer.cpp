// The analysis cache reader over any first line, with the model load it
// feeds, the glance at its recording, the hand-over to another path (moved
// as it stands, or copied for a recording of known size and print) and
// the start-up conversion: a file reads the same before and after it (a
// hand-over keeps its work record and origin too; one written before work
// records gains an id of its own), a cache read as usable loads into the
// model, one read for a recording holds no more than it can, and the
// glance reads no more than the longest head takes. The record of the
// chords the user corrected goes with the model: one that reads names
// only chords the cache holds.
#include "AnalysisCache.h"
#include "AudioFingerprint.h"
#include "FuzzSupport.h"
#include "MetaData.h"
#include "SimpleCrypt.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv); // the model is a QObject of this thread
    fuzz::quietLogs();
    return 0;
}

namespace {

// The text the reader parses: the first line, restored when it is
// scrambled (a line holding a colon is plain).
QByteArray plainText(const std::uint8_t* data, size_t size)
{
    QByteArray line(reinterpret_cast<const char*>(data), int(size));
    const int feed = line.indexOf('\n');
    if (feed >= 0)
        line.truncate(feed + 1);
    if (line.contains(':'))
        return line;
    SimpleCrypt crypt(SimpleCrypt::cacheKey);
    const QByteArray cypher = QByteArray::fromBase64(line);
    const QByteArray restored = crypt.decryptToByteArray(cypher);
    return cypher.size() >= 3 && crypt.lastError() == SimpleCrypt::ErrorNoError ? restored : line;
}

// A recording a cache is copied for: its length, rate and a print.
AnalysisCache::Recording copiedFor()
{
    QByteArray print(AudioFingerprint::bytes, Qt::Uninitialized);
    for (int i = 0; i < print.size(); ++i)
        print[i] = char(i * 37);
    return {132300, 44100, print};
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether a cache handed over keeps the work it had: the same record, or
// for one written before records a fresh id that continues nothing.
bool keepsWork(const AnalysisCache::Work& after, const AnalysisCache::Work& before)
{
    if (after.origin != before.origin)
        return false;
    if (before.id.isEmpty())
        return after.id.size() == AnalysisCache::workIdBytes && after.ancestors.isEmpty();
    return after.id == before.id && after.ancestors == before.ancestors;
}

bool sameWork(const AnalysisCache::Work& a, const AnalysisCache::Work& b)
{
    return a.origin == b.origin && a.id == b.id && a.ancestors == b.ancestors;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QString path = fuzz::writeInput("song.tbm", data, size);

    AnalysisCache::Lists before;
    AnalysisCache::Head headBefore;
    const AnalysisCache::ReadStatus status = AnalysisCache::read(path, before, &headBefore);
    if (status == AnalysisCache::ReadStatus::Ok) {
        QString why;
        const bool fits = AnalysisCache::fits(before, headBefore, {132300, 44100}, &why);
        fuzz::require(fits == why.isEmpty(), "a cache that does not fit says why");
        MetaData model;
        const QVector<bool> corrected = AnalysisCache::correctedOf(before);
        fuzz::require(corrected.isEmpty() == before[4].isEmpty() && corrected.size() <= before[1].size(),
                      "the corrected chords are among the chords");
        fuzz::require(model.setMetaDataFromFile(before.data(), corrected), "a cache read as usable loads");
        fuzz::require(model.metaDataValid, "a loaded model is valid");
        fuzz::require(model.corrections() <= corrected.count(true), "each correction is a corrected chord");
    }

    // On a usable cache that names its beats label once, the glance at its
    // recording finds what the whole read finds. (Where the label's text
    // comes earlier too, it may read short: it is only a first filter.)
    const QByteArray plain = plainText(data, size);
    AnalysisCache::Head glance;
    if (status == AnalysisCache::ReadStatus::Ok && plain.count("beats:") == 1 && plain.contains("\rbeats: ")) {
        fuzz::require(AnalysisCache::glance(path, glance), "the glance reads a usable cache");
        fuzz::require(glance.audioPath == headBefore.audioPath, "the glance finds the stored path");
        const AnalysisCache::Recording& stored = headBefore.recording;
        fuzz::require(glance.recording.frames == stored.frames
                          && glance.recording.sampleRateHz == stored.sampleRateHz,
                      "the glance finds the stored size");
        fuzz::require(glance.recording.print == stored.print, "the glance finds the stored print");
        fuzz::require(sameWork(glance.work, headBefore.work), "the glance finds the stored work and origin");
    } else {
        AnalysisCache::glance(path, glance);
    }

    // Read for a recording of three seconds, it holds no more than such a
    // recording can; the glance looks at no more than the longest head.
    AnalysisCache::Lists bounded;
    if (AnalysisCache::read(path, bounded, nullptr, 132300) == AnalysisCache::ReadStatus::Ok) {
        const qint64 most = AnalysisCache::maxBeats(132300);
        fuzz::require(bounded[0].size() <= most && bounded[1].size() <= most && bounded[2].size() <= most,
                      "a cache read for a recording holds no more than it can");
    }
    {
        QBuffer file;
        file.setData(reinterpret_cast<const char*>(data), int(size));
        file.open(QIODevice::ReadOnly);
        qint64 restored = 0;
        AnalysisCache::Head head;
        AnalysisCache::glance(file, head, &restored);
        fuzz::require(file.pos() <= 3 * AnalysisCache::maxHeadBytes + 1
                          && restored <= AnalysisCache::maxHeadBytes + 8 + 2048,
                      "the glance reads no more than the longest head takes");
    }

    // A cache handed over to another path reads the same but for the path;
    // it keeps its line.
    if (status == AnalysisCache::ReadStatus::Ok) {
        const QString moved = fuzz::folder().filePath(QStringLiteral("moved.tbm"));
        fuzz::require(AnalysisCache::moveTo(path, moved, QStringLiteral("/Music/b/take.mp3"))
                          == AnalysisCache::WriteStatus::Written,
                      "a usable cache can be handed over");
        AnalysisCache::Lists after;
        AnalysisCache::Head headAfter;
        fuzz::require(AnalysisCache::read(moved, after, &headAfter) == status,
                      "a handed-over cache reads as before");
        fuzz::require(headAfter.audioPath == QStringLiteral("/Music/b/take.mp3"), "under its new path");
        fuzz::require(after == before && headAfter.recording.frames == headBefore.recording.frames
                          && headAfter.recording.sampleRateHz == headBefore.recording.sampleRateHz
                          && headAfter.recording.print == headBefore.recording.print
                          && keepsWork(headAfter.work, headBefore.work),
                      "with the same lists, records and work");
        QFile::remove(moved);
        fuzz::writeInput("song.tbm", data, size);

        // Copied for a recording: under its path, size and print, with the
        // same model, and the source as it was.
        const QString copied = fuzz::folder().filePath(QStringLiteral("copied.tbm"));
        const AnalysisCache::Recording recording = copiedFor();
        fuzz::require(AnalysisCache::copyTo(path, copied, QStringLiteral("/Music/c/copy.mp3"), recording)
                          == AnalysisCache::WriteStatus::Written,
                      "a usable cache can be copied");
        fuzz::require(readAll(path) == QByteArray(reinterpret_cast<const char*>(data), int(size)),
                      "the copy's source stays as it was");
        AnalysisCache::Lists copy;
        AnalysisCache::Head copyHead;
        fuzz::require(AnalysisCache::read(copied, copy, &copyHead) == status, "a copied cache reads as before");
        const AnalysisCache::Recording& copyRecording = copyHead.recording;
        fuzz::require(
            copyHead.audioPath == QStringLiteral("/Music/c/copy.mp3") && copyRecording.frames == recording.frames
                && copyRecording.sampleRateHz == recording.sampleRateHz && copyRecording.print == recording.print,
            "under the recording's path, size and print");
        fuzz::require(copy == before && keepsWork(copyHead.work, headBefore.work), "with the same model and work");
        AnalysisCache::Head copyGlance;
        fuzz::require(AnalysisCache::glance(copied, copyGlance) && copyGlance.audioPath == copyHead.audioPath
                          && copyGlance.recording.print == recording.print,
                      "the glance at a copy finds its recording");
        QFile::remove(copied);
    }

    AnalysisCache::encryptPlainFiles(fuzz::folder().path());
    AnalysisCache::Lists after;
    AnalysisCache::Head headAfter;
    fuzz::require(AnalysisCache::read(path, after, &headAfter) == status, "the same status after conversion");
    fuzz::require(after == before && headAfter.audioPath == headBefore.audioPath
                      && headAfter.recording.frames == headBefore.recording.frames
                      && headAfter.recording.sampleRateHz == headBefore.recording.sampleRateHz
                      && headAfter.recording.print == headBefore.recording.print
                      && sameWork(headAfter.work, headBefore.work),
                  "the same lists and head after conversion");
    return 0;
}
