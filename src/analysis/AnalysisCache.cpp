#include "AnalysisCache.h"

#include "AnalysisLog.h"
#include "AudioFingerprint.h"
#include "SimpleCrypt.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AnalysisCache {

namespace {

const QByteArray beatsLabel = QByteArrayLiteral("beats");
const QByteArray fileNameLabel = QByteArrayLiteral("fileName: ");
const QByteArray framesLabel = QByteArrayLiteral("frames");
const QByteArray rateLabel = QByteArrayLiteral("rate");
const QByteArray sizeStartText = '\r' + framesLabel + ' ';
const QByteArray printStartText = QByteArrayLiteral("\rfingerprint ");
// The print record, "\r" first: its label and the print in hex.
const int printRecordBytes = printStartText.size() + 2 * AudioFingerprint::bytes;
constexpr int labelCount = 4;
// How far decoders may disagree on a recording's length: an MP3's encoder
// delay and padding, two MP3 frames at most.
constexpr qint64 lengthSlackFrames = 2 * 1152;
// The longest beat a tempo has (30 BPM).
constexpr double longestBeatSeconds = 2.0;
// The longest first line looked at: the scrambled form of the longest text
// the cipher restores (version, flags, random byte, a digest, the text; as
// base64), and a line feed. A longer line is no cache, and is not read
// whole into memory.
constexpr qint64 maxLineBytes = 4 * ((qint64(SimpleCrypt::maxPlainBytes) + 23 + 2) / 3) + 1;

// How much of a cache readOwner looks at first: base64 of a head with a
// path of a few hundred bytes, compressed or not, and what it restores to.
constexpr int glanceBytes = 2048;
// Where the head ends in the first bytes of a text, unless the path itself
// holds it.
const QByteArray glanceEnd = QByteArrayLiteral("\rbeats: ");
// The most of a line readOwner reads: the base64 of the longest head even
// where its compression made it longer than the text. A line with no
// colon before that is taken as scrambled, as read() takes it: a colon
// further on would start a head longer than any.
constexpr qint64 glanceLineBytes = 3 * maxHeadBytes;

// The analysis thread (end of a run) and the GUI thread (chord edit, start-up
// conversion) both write caches; neither is the playback thread.
QMutex writeMutex;

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// A new file in the folder, on disk (as QSaveFile has it), then renamed
// over the name: rename(2) replaces what the name is, a link itself
// included, where QSaveFile would write into the file a link points to,
// outside the folder. Readers see the old cache or the new one, whole.
bool replaceFile(const QString& path, const QByteArray& bytes)
{
    QMutexLocker lock(&writeMutex);
    auto fail = [&path](const QString& why) {
        qCWarning(lcAnalysis).noquote() << QStringLiteral("Cannot write the analysis cache %1: %2").arg(path, why);
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file name"));
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("the folder %1 cannot be made").arg(folder));
    QByteArray temporary;
    int fd = -1;
    // O_EXCL: a name someone else holds, a link included, is never opened.
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        temporary = QFile::encodeName(folder) + "/.cache-"
            + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".part";
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    int error = 0;
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        error = errno;
    if (error == 0)
        return true;
    ::unlink(temporary.constData());
    return fail(QString::fromLocal8Bit(std::strerror(error)));
}

enum class Opening { Opened, Missing, CannotOpen, NotAFile };

// Opens a cache for reading without ever waiting: never through a link at
// its name, never a FIFO (whose open and reads wait for a writer, for
// good), socket, device or folder. The kind is checked on the name, so
// that such a file is not even opened, then on what was opened.
Opening openCache(const QString& path, QFile& file)
{
    const QByteArray local = QFile::encodeName(path);
    struct stat info
    {
    };
    if (::lstat(local.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Opening::Missing : Opening::CannotOpen;
    if (!S_ISREG(info.st_mode))
        return Opening::NotAFile;
    const int fd = ::open(local.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return Opening::Missing;
        return errno == ELOOP ? Opening::NotAFile : Opening::CannotOpen;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Opening::NotAFile;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Opening::CannotOpen;
    }
    return Opening::Opened;
}

bool complete(const AnalysisResult& result)
{
    return result.beats.size() >= 2 && result.beats.size() == result.chordVec.size() + 1;
}

void reportInvalid(const QString& path, const char* reason)
{
    qCWarning(lcAnalysis).noquote() << QStringLiteral("Analysis cache %1 is not usable (%2); analysing again.")
                                           .arg(path, QLatin1String(reason));
}

// The bytes up to and including the first line feed, or the whole file when
// it has none. False when that is longer than maxBytes: line then holds
// its first bytes, a few more than maxBytes.
bool readFirstLine(QFile& file, QByteArray& line, qint64 maxBytes = maxLineBytes)
{
    // In large pieces: QIODevice::readLine goes byte by byte, and its
    // readLine(max) allocates the whole maximum up front.
    line.clear();
    while (line.size() <= maxBytes) {
        const QByteArray piece = file.read(std::min<qint64>(1 << 16, maxBytes + 1 - line.size()));
        if (piece.isEmpty())
            return true;
        const int feed = piece.indexOf('\n');
        if (feed >= 0) {
            line += piece.left(feed + 1);
            return true;
        }
        line += piece;
    }
    return false;
}

// What a first line holds. The reader and the start-up conversion both
// decide by this, on the line's bytes (a NUL or a byte that is no UTF-8
// included), so that a converted file reads exactly as it did before.
struct LineContent
{
    QByteArray plain; // the restored text, or the line itself
    bool scrambled = false;
    int cipherError = SimpleCrypt::ErrorNoError;
};

LineContent lineContent(const QByteArray& line)
{
    // Every label holds a colon, base64 none: a line holding one is plain
    // text, whatever the cipher might make of its letters. So a glance at
    // its start knows what the whole line is, and a scrambled head before
    // a plain text cannot name another recording to it than to the read.
    if (line.contains(':'))
        return {line, false, SimpleCrypt::ErrorNoError};
    SimpleCrypt crypt(SimpleCrypt::cacheKey);
    const QByteArray cypher = QByteArray::fromBase64(line);
    const QByteArray restored = crypt.decryptToByteArray(cypher);
    // Fewer than three bytes are no scrambled text, whatever the cipher's
    // error code says; the line itself is then as good (as bad) a cache.
    if (cypher.size() >= 3 && crypt.lastError() == SimpleCrypt::ErrorNoError)
        return {restored, true, SimpleCrypt::ErrorNoError};
    return {line, false, crypt.lastError()};
}

bool allDigits(const QByteArray& text)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// "frames N rate R" (after its "\r") into lists[5]; false for anything else.
// The texts as they stand (leading zeros kept): a hand-over keeps the
// record's bytes, so the lists read the same after it.
bool parseSize(const QByteArray& record, QVector<QString>& size)
{
    const QList<QByteArray> words = record.split(' ');
    if (words.size() != 4 || words.at(0) != framesLabel || words.at(2) != rateLabel || !allDigits(words.at(1))
        || !allDigits(words.at(3)) || words.at(3).size() > 9)
        return false;
    size = {QString::fromLatin1(words.at(1)), QString::fromLatin1(words.at(3))};
    return true;
}

// A print's upper-case hex into lists[6]; false for anything else.
bool parsePrint(const QByteArray& hex, QVector<QString>& print)
{
    if (hex.size() != 2 * AudioFingerprint::bytes)
        return false;
    for (char c : hex) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    }
    print = {QString::fromLatin1(hex)};
    return true;
}

// Where the beats label starts in a plain line, whose four labels are its
// last four colons (a path may hold colons, blanks or the word "beats";
// nothing after the beats label does); -1 when the line has no such
// labels. beatsColon receives the beats label's colon.
int beatsLabelStart(const QByteArray& plainLine, int& beatsColon)
{
    beatsColon = plainLine.size();
    for (int found = 0; found < labelCount; ++found) {
        if (beatsColon == 0)
            return -1;
        beatsColon = plainLine.lastIndexOf(':', beatsColon - 1);
        if (beatsColon < 0)
            return -1;
    }
    const int labelStart = beatsColon - beatsLabel.size();
    if (labelStart < 0 || plainLine.mid(labelStart, beatsLabel.size()) != beatsLabel)
        return -1;
    return labelStart;
}

// The records before the beats label: the stored path's bytes and, when
// the cache has them, the size and print texts, and those records' bytes
// as they stand ("\r" first).
struct Head
{
    QByteArray fileName;
    QVector<QString> size;
    QVector<QString> print;
    QByteArray records;
};

Head headOf(const QByteArray& plainLine, int labelStart)
{
    Head head;
    head.fileName = plainLine.left(labelStart);
    if (head.fileName.endsWith('\r'))
        head.fileName.chop(1);
    int recordsStart = head.fileName.size();
    const int sizeStart = head.fileName.lastIndexOf(sizeStartText);
    if (sizeStart >= 0 && parseSize(head.fileName.mid(sizeStart + 1), head.size)) {
        recordsStart = sizeStart;
        // A print only ever stands right before the size.
        const int printStart = sizeStart - printRecordBytes;
        if (printStart >= 0 && head.fileName.mid(printStart, printStartText.size()) == printStartText
            && parsePrint(head.fileName.mid(printStart + printStartText.size(), 2 * AudioFingerprint::bytes),
                          head.print))
            recordsStart = printStart;
    }
    head.records = head.fileName.mid(recordsStart);
    head.fileName.truncate(recordsStart);
    if (head.fileName.startsWith(fileNameLabel))
        head.fileName.remove(0, fileNameLabel.size());
    return head;
}

// The records after the path as the writer makes them, "\r" first.
QByteArray recordsText(const RecordingSize& size)
{
    QByteArray records;
    if (!size.known())
        return records;
    if (size.fingerprint.size() == AudioFingerprint::bytes)
        records += printStartText + size.fingerprint.toHex().toUpper();
    return records + sizeStartText + QByteArray::number(size.frames) + ' ' + rateLabel + ' '
        + QByteArray::number(size.sampleRateHz);
}

// The records before the beats label, without the "\r" that ends them.
QByteArray headText(const QString& audioPath, const QByteArray& records)
{
    // The name's own bytes: one that is no UTF-8 would not come back.
    return fileNameLabel + QFile::encodeName(audioPath) + records;
}

RecordingSize sizeOf(const QVector<QString>& size, const QVector<QString>& print)
{
    RecordingSize stored;
    if (size.size() == 2) {
        stored.frames = size.at(0).toLongLong();
        stored.sampleRateHz = size.at(1).toInt();
    }
    if (print.size() == 1)
        stored.fingerprint = QByteArray::fromHex(print.at(0).toLatin1());
    return stored;
}

enum class LineStatus { Ok, Missing, CannotOpen, NotAFile, TooLarge };

// A cache file's first line and what it holds (see read()).
LineStatus readLine(const QString& cachePath, QByteArray& line, LineContent& content)
{
    QFile file;
    switch (openCache(cachePath, file)) {
    case Opening::Missing:
        return LineStatus::Missing;
    case Opening::CannotOpen:
        return LineStatus::CannotOpen;
    case Opening::NotAFile:
        return LineStatus::NotAFile;
    case Opening::Opened:
        break;
    }
    if (!readFirstLine(file, line))
        return LineStatus::TooLarge;
    content = lineContent(line);
    return LineStatus::Ok;
}

// The head of a plain line, or -1 when it is none or longer than any.
int headEnd(const QByteArray& plainLine, int& beatsColon)
{
    const int labelStart = beatsLabelStart(plainLine, beatsColon);
    return labelStart > maxHeadBytes ? -1 : labelStart;
}

WriteStatus handOver(const QString& from, const QString& to, const QString& audioPath, const RecordingSize& size,
                     bool keepFrom)
{
    QByteArray line;
    LineContent content;
    int beatsColon = 0;
    const int labelStart =
        readLine(from, line, content) == LineStatus::Ok ? headEnd(content.plain, beatsColon) : -1;
    if (labelStart < 0) {
        qCWarning(lcAnalysis).noquote()
            << QStringLiteral("Cannot hand the analysis cache %1 over to %2: it holds no cache.").arg(from, to);
        return WriteStatus::Failed;
    }
    const Head head = headOf(content.plain, labelStart);
    const QByteArray records = size.known() ? recordsText(size) : head.records;
    const QByteArray plain = headText(audioPath, records) + '\r' + content.plain.mid(labelStart);
    SimpleCrypt crypt(SimpleCrypt::cacheKey);
    if (!replaceFile(to, crypt.encryptToString(plain).toUtf8()))
        return WriteStatus::Failed;
    if (!keepFrom && QFileInfo(to) != QFileInfo(from) && !QFile::remove(from))
        qCWarning(lcAnalysis).noquote()
            << QStringLiteral("Analysis cache %1, now at %2, cannot be removed.").arg(from, to);
    return WriteStatus::Written;
}

// The base of a hashed name in at most maxBytes bytes, cut between two
// characters: a pair of surrogates (a character beyond U+FFFF) stays
// whole; every other unit, the file-name codec's escapes of bytes that are
// no UTF-8 included, is one character.
QString baseWithin(const QString& base, int maxBytes)
{
    int length = base.size();
    while (length > 0 && QFile::encodeName(base.left(length)).size() > maxBytes) {
        --length;
        if (length > 0 && base.at(length - 1).isHighSurrogate())
            --length;
    }
    return base.left(length);
}

} // namespace

QString folder(const QString& saveLocation)
{
    return saveLocation + QStringLiteral("/metadata");
}

QString filePath(const QString& cacheFolder, const QString& audioPath)
{
    // completeBaseName looks at the file name only: the folders above may
    // hold dots (~/.local).
    const QString name = QFileInfo(audioPath).completeBaseName() + QStringLiteral(".tbm");
    if (QFile::encodeName(name).size() > maxFileNameBytes)
        return QString();
    return cacheFolder + QLatin1Char('/') + name;
}

QString ownFilePath(const QString& cacheFolder, const QString& audioPath, int hexDigits)
{
    const QString suffix = QLatin1Char('-')
        + QString::fromLatin1(QCryptographicHash::hash(QFile::encodeName(audioPath), QCryptographicHash::Sha1)
                                  .toHex()
                                  .left(hexDigits))
        + QStringLiteral(".tbm");
    const QString base =
        baseWithin(QFileInfo(audioPath).completeBaseName(), maxFileNameBytes - int(suffix.size()));
    return cacheFolder + QLatin1Char('/') + base + suffix;
}

RecordingSize recordingSize(const float* left, const float* right, qint64 frames, bool stereo, int sampleRateHz)
{
    return {frames, sampleRateHz, AudioFingerprint::of(left, right, frames, stereo)};
}

QByteArray plainText(const QString& audioPath, const AnalysisResult& result, const RecordingSize& size)
{
    const QLatin1Char space(' ');
    QString text = QStringLiteral("\rbeats: ");
    for (float beat : result.beats)
        text += QString::number(beat, 'g', 6) + space;
    text += QStringLiteral("\rchordVec1: ");
    for (const QString& chord : result.chordVec) {
        if (chord != QLatin1String(" "))
            text += chord + space;
    }
    text += QStringLiteral("\rchordVecDetected1: ");
    for (const QString& chord : result.chordVecDetected) {
        if (chord != QLatin1String(" ") && chord != QLatin1String("-"))
            text += chord + space;
    }
    text += QStringLiteral("\rtempo: ") + QString::number(result.bpm, 'g', 6);
    return headText(audioPath, recordsText(size)) + text.toUtf8();
}

WriteStatus write(const QString& cachePath, const QString& audioPath, const AnalysisResult& result,
                  const RecordingSize& size)
{
    if (audioPath.contains(QLatin1String(".cda")))
        return WriteStatus::SkippedCdTrack;
    // It would read back as no cache, and it would replace a good one.
    if (!complete(result)) {
        qCWarning(lcAnalysis).noquote()
            << QStringLiteral("Not writing the analysis cache %1: no complete result.").arg(cachePath);
        return WriteStatus::Refused;
    }
    SimpleCrypt crypt(SimpleCrypt::cacheKey);
    const QString scrambled = crypt.encryptToString(plainText(audioPath, result, size));
    return replaceFile(cachePath, scrambled.toUtf8()) ? WriteStatus::Written : WriteStatus::Failed;
}

bool parse(const QByteArray& plainLine, Lists& lists)
{
    for (auto& list : lists)
        list.clear();

    int beatsColon = 0;
    const int labelStart = headEnd(plainLine, beatsColon);
    if (labelStart < 0)
        return false;
    const Head head = headOf(plainLine, labelStart);

    const QList<QByteArray> tokens = plainLine.mid(beatsColon).split(' ');
    QVector<int> labels;
    for (int i = 0; i < tokens.size(); ++i) {
        if (tokens.at(i).contains(':')) {
            if (!tokens.at(i).endsWith(':'))
                return false;
            labels.append(i);
        }
    }
    // Two colons in one token leave fewer labels; the tempo must follow.
    if (labels.size() != labelCount || labels.last() >= tokens.size() - 1)
        return false;

    auto collect = [&tokens](int from, int to, QVector<QString>& list) {
        for (int i = from; i < to; ++i)
            list.append(QString::fromUtf8(tokens.at(i)));
    };
    collect(1, labels.at(1), lists[0]);
    collect(labels.at(1) + 1, labels.at(2), lists[1]);
    collect(labels.at(2) + 1, labels.at(3), lists[2]);
    lists[3].append(QString::fromUtf8(tokens.last()));
    lists[4].append(QFile::decodeName(head.fileName));
    lists[5] = head.size;
    lists[6] = head.print;
    return true;
}

RecordingSize storedSize(const Lists& lists)
{
    return sizeOf(lists[5], lists[6]);
}

ReadStatus read(const QString& cachePath, Lists& lists, QString* owner)
{
    for (auto& list : lists)
        list.clear();
    if (owner != nullptr)
        *owner = QString();

    QByteArray line;
    LineContent content;
    switch (readLine(cachePath, line, content)) {
    case LineStatus::Missing:
        return ReadStatus::Missing;
    case LineStatus::CannotOpen:
        reportInvalid(cachePath, "cannot be opened");
        return ReadStatus::Invalid;
    case LineStatus::NotAFile:
        reportInvalid(cachePath, "no regular file");
        return ReadStatus::Invalid;
    case LineStatus::TooLarge:
        reportInvalid(cachePath, "too large");
        return ReadStatus::Invalid;
    case LineStatus::Ok:
        break;
    }

    // A line the cipher rejects may be a plain-text cache.
    if (!parse(content.plain, lists)) {
        if (line.trimmed().isEmpty())
            reportInvalid(cachePath, "empty");
        else if (content.cipherError == SimpleCrypt::ErrorIntegrityFailed)
            reportInvalid(cachePath, "damaged");
        else
            reportInvalid(cachePath, "not an analysis cache");
        return ReadStatus::Invalid;
    }
    if (owner != nullptr)
        *owner = lists[4].first();
    if (!MetaData::resultFromLists(lists.data())) {
        reportInvalid(cachePath, "fewer than two beats, no chord or a value that is no number");
        for (auto& list : lists)
            list.clear();
        return ReadStatus::Invalid;
    }
    return ReadStatus::Ok;
}

bool readOwner(const QString& cachePath, Owner& owner)
{
    owner = Owner();
    QFile file;
    if (openCache(cachePath, file) != Opening::Opened)
        return false;
    QByteArray line;
    const bool wholeLine = readFirstLine(file, line, glanceLineBytes);
    // Whether plain holds the whole text, so that its labels may be found
    // from its end, as read() finds them.
    bool wholeText = wholeLine;
    QByteArray plain;
    if (line.contains(':')) {
        plain = line;
    } else {
        // A glance at the start of the text is enough for nearly every
        // cache; a long path is restored up to the longest head, never
        // further (a crafted file may inflate to megabytes).
        SimpleCrypt crypt(SimpleCrypt::cacheKey);
        plain = crypt.decryptStart(QByteArray::fromBase64(line.left(glanceBytes)), glanceBytes);
        if (!plain.contains(glanceEnd)) {
            const int most = maxHeadBytes + int(glanceEnd.size());
            plain = crypt.decryptStart(QByteArray::fromBase64(line), most);
            wholeText = wholeLine && plain.size() < most;
        }
    }
    int labelStart = plain.indexOf(glanceEnd);
    int beatsColon = 0;
    if (labelStart >= 0)
        ++labelStart;
    else if (wholeText)
        labelStart = beatsLabelStart(plain, beatsColon);
    if (labelStart < 0 || labelStart > maxHeadBytes)
        return false;
    const Head head = headOf(plain, labelStart);
    owner.audioPath = QFile::decodeName(head.fileName);
    owner.size = sizeOf(head.size, head.print);
    return true;
}

WriteStatus moveTo(const QString& from, const QString& to, const QString& audioPath, const RecordingSize& size)
{
    return handOver(from, to, audioPath, size, false);
}

WriteStatus copyTo(const QString& from, const QString& to, const QString& audioPath, const RecordingSize& size)
{
    return handOver(from, to, audioPath, size, true);
}

bool isFileOrFree(const QString& path)
{
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

bool fits(const Lists& lists, const RecordingSize& size, QString* why)
{
    auto refuse = [why](const QString& reason) {
        if (why != nullptr)
            *why = reason;
        return false;
    };
    if (!size.known())
        return true;
    if (lists[5].size() == 2) {
        const qint64 frames = lists[5].at(0).toLongLong();
        const int rateHz = lists[5].at(1).toInt();
        if (rateHz != size.sampleRateHz)
            return refuse(
                QStringLiteral("analysed at %1 Hz, the recording has %2 Hz").arg(rateHz).arg(size.sampleRateHz));
        if (std::llabs(frames - size.frames) > lengthSlackFrames)
            return refuse(
                QStringLiteral("analysed with %1 frames, the recording has %2").arg(frames).arg(size.frames));
    }
    // Caches without a size still tell a shorter recording by their beats.
    const auto result = MetaData::resultFromLists(lists.data());
    if (!result)
        return refuse(QStringLiteral("no usable model"));
    const QVector<float>& beats = result->beats;
    // The last beats may lie up to about a beat past the end: the tracker's
    // frames overhang it, the beat-offset knob moves them by half a beat.
    const double beat = std::clamp(double(beats.last() - beats.first()) / double(beats.size() - 1), 0.0,
                                   longestBeatSeconds * size.sampleRateHz);
    const double end = double(size.frames) + beat + double(lengthSlackFrames);
    for (int i = 0; i < beats.size(); ++i) {
        // The last one closes the last chord: one beat later still.
        if (double(beats.at(i)) > (i + 1 < beats.size() ? end : end + beat))
            return refuse(QStringLiteral("a beat at frame %1 lies after the recording's end at %2")
                              .arg(double(beats.at(i)), 0, 'f', 0)
                              .arg(size.frames));
    }
    return true;
}

int encryptPlainFiles(const QString& cacheFolder)
{
    SimpleCrypt crypt(SimpleCrypt::cacheKey);
    int converted = 0;
    const QFileInfoList entries = QDir(cacheFolder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        if (!entry.fileName().contains(QLatin1String(".tbm")))
            continue;
        QByteArray line;
        {
            QFile file;
            if (openCache(entry.filePath(), file) != Opening::Opened || !readFirstLine(file, line))
                continue;
        }
        // Only what the reader takes as plain text, and only when the
        // cipher can give it back whole.
        if (!line.contains("fileName") || line.size() > SimpleCrypt::maxPlainBytes || lineContent(line).scrambled)
            continue;
        // The line as it stands, a trailing line feed included: the reader
        // copes with it.
        const QString scrambled = crypt.encryptToString(line);
        if (crypt.lastError() == SimpleCrypt::ErrorNoError && replaceFile(entry.filePath(), scrambled.toUtf8()))
            ++converted;
    }
    return converted;
}

} // namespace AnalysisCache
