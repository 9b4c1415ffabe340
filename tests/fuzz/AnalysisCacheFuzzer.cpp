// The analysis cache reader over any first line, with the model load it
// feeds, the glance at its recording, the hand-over to another path (moved
// as it stands, or copied for a recording of known size and print) and
// the start-up conversion: a file reads the same before and after it, and
// a cache read as usable loads into the model.
#include "AnalysisCache.h"
#include "AudioFingerprint.h"
#include "FuzzSupport.h"
#include "MetaData.h"
#include "SimpleCrypt.h"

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

// A recording a cache is copied for: its size and a print.
AnalysisCache::RecordingSize copiedFor()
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QString path = fuzz::writeInput("song.tbm", data, size);

    AnalysisCache::Lists before;
    const AnalysisCache::ReadStatus status = AnalysisCache::read(path, before);
    if (status == AnalysisCache::ReadStatus::Ok) {
        QString why;
        const bool fits = AnalysisCache::fits(before, {132300, 44100}, &why);
        fuzz::require(fits == why.isEmpty(), "a cache that does not fit says why");
        MetaData model;
        fuzz::require(model.setMetaDataFromFile(before.data()), "a cache read as usable loads");
        fuzz::require(model.metaDataValid, "a loaded model is valid");
    }

    // On a usable cache that names its beats label once, the glance at its
    // recording finds what the whole read finds. (Where the label's text
    // comes earlier too, it may read short: it is only a first filter.)
    const QByteArray plain = plainText(data, size);
    AnalysisCache::Owner glance;
    if (status == AnalysisCache::ReadStatus::Ok && plain.count("beats:") == 1 && plain.contains("\rbeats: ")) {
        fuzz::require(AnalysisCache::readOwner(path, glance), "the glance reads a usable cache");
        fuzz::require(glance.audioPath == before[4].value(0), "the glance finds the stored path");
        const AnalysisCache::RecordingSize stored = AnalysisCache::storedSize(before);
        fuzz::require(glance.size.frames == stored.frames && glance.size.sampleRateHz == stored.sampleRateHz,
                      "the glance finds the stored size");
        fuzz::require(glance.size.fingerprint == stored.fingerprint, "the glance finds the stored print");
    } else {
        AnalysisCache::readOwner(path, glance);
    }

    // A cache handed over to another path reads the same but for the path.
    if (status == AnalysisCache::ReadStatus::Ok) {
        const QString moved = fuzz::folder().filePath(QStringLiteral("moved.tbm"));
        fuzz::require(AnalysisCache::moveTo(path, moved, QStringLiteral("/Music/b/take.mp3"))
                          == AnalysisCache::WriteStatus::Written,
                      "a usable cache can be handed over");
        AnalysisCache::Lists after;
        fuzz::require(AnalysisCache::read(moved, after) == status, "a handed-over cache reads as before");
        fuzz::require(after[4] == QVector<QString>{QStringLiteral("/Music/b/take.mp3")}, "under its new path");
        after[4] = before[4];
        fuzz::require(after == before, "with the same lists");
        QFile::remove(moved);
        fuzz::writeInput("song.tbm", data, size);

        // Copied for a recording: under its path, size and print, with the
        // same model, and the source as it was.
        const QString copied = fuzz::folder().filePath(QStringLiteral("copied.tbm"));
        const AnalysisCache::RecordingSize recording = copiedFor();
        fuzz::require(AnalysisCache::copyTo(path, copied, QStringLiteral("/Music/c/copy.mp3"), recording)
                          == AnalysisCache::WriteStatus::Written,
                      "a usable cache can be copied");
        fuzz::require(readAll(path) == QByteArray(reinterpret_cast<const char*>(data), int(size)),
                      "the copy's source stays as it was");
        AnalysisCache::Lists copy;
        fuzz::require(AnalysisCache::read(copied, copy) == status, "a copied cache reads as before");
        const AnalysisCache::RecordingSize copySize = AnalysisCache::storedSize(copy);
        fuzz::require(copy[4] == QVector<QString>{QStringLiteral("/Music/c/copy.mp3")}
                          && copySize.frames == recording.frames && copySize.sampleRateHz == recording.sampleRateHz
                          && copySize.fingerprint == recording.fingerprint,
                      "under the recording's path, size and print");
        for (int i = 0; i < 4; ++i)
            fuzz::require(copy[size_t(i)] == before[size_t(i)], "with the same model");
        AnalysisCache::Owner copyGlance;
        fuzz::require(AnalysisCache::readOwner(copied, copyGlance) && copyGlance.audioPath == copy[4].value(0)
                          && copyGlance.size.fingerprint == recording.fingerprint,
                      "the glance at a copy finds its recording");
        QFile::remove(copied);
    }

    AnalysisCache::encryptPlainFiles(fuzz::folder().path());
    AnalysisCache::Lists after;
    fuzz::require(AnalysisCache::read(path, after) == status, "the same status after conversion");
    fuzz::require(after == before, "the same lists after conversion");
    return 0;
}
