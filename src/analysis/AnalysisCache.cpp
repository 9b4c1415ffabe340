#include "AnalysisCache.h"

#include "AnalysisLog.h"
#include "AudioFingerprint.h"
#include "FileSafety.h"
#include "SimpleCrypt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace AnalysisCache {

namespace {

// How far decoders may disagree on a recording's length: an MP3's encoder
// delay and padding, two MP3 frames at most.
constexpr qint64 lengthSlackFrames = 2 * 1152;
// The longest beat a tempo has (30 BPM).
constexpr double longestBeatSeconds = 2.0;
// The longest scrambled form of a text, as base64, and a line feed.
constexpr qint64 scrambledLineBytes(qint64 textBytes)
{
    return 4 * ((textBytes + SimpleCrypt::maxOverheadBytes + 2) / 3) + 1;
}
// The longest first line looked at: that of the longest text the cipher
// restores. A longer line is no cache, and is not read whole into memory.
constexpr qint64 maxLineBytes = scrambledLineBytes(SimpleCrypt::maxPlainBytes);

// How much of a cache glance() looks at first: base64 of a head with a
// path of a few hundred bytes, compressed or not, and what it restores to.
constexpr int glanceBytes = 2048;
// The most of a line glance() reads: the base64 of the longest head even
// where its compression made it longer than the text. A line with no
// colon before that is taken as scrambled, as read() takes it: a colon
// further on would start a head longer than any.
constexpr qint64 glanceLineBytes = 3 * maxHeadBytes;
// What glance() restores of a long head at most: the longest head and the
// text that ends it.
constexpr int glanceTextBytes = maxHeadBytes + 8;

// The analysis thread (end of a run) and the GUI thread (chord edit, start-up
// conversion) both write caches; neither is the playback thread.
QMutex writeMutex;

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
    QString why;
    return FileSafety::replace(path, bytes, &why) || fail(why);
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

// Where the byte is in the n bytes at data; -1 when it is not there.
// QByteArray's own search goes byte by byte.
int find(const char* data, int n, char byte)
{
    const void* at = n > 0 ? std::memchr(data, byte, size_t(n)) : nullptr;
    return at == nullptr ? -1 : int(static_cast<const char*>(at) - data);
}

// Reads on into line up to and including the first line feed, or to the
// end of the file when it has none. False when the line is longer than
// maxBytes: it then holds its first bytes, a few more than maxBytes.
// read(data, bytes) reads up to bytes into data: how many it read, 0 at
// the end, below 0 on an error (taken as the end).
template <typename Read>
bool readFirstLineBy(Read&& read, QByteArray& line, qint64 maxBytes)
{
    // In large pieces, straight into line: QIODevice::readLine goes byte by
    // byte, its readLine(max) allocates the whole maximum up front, and a
    // piece read into an array of its own costs an allocation and fresh
    // pages each, thousands of times in a folder's scan.
    while (line.size() <= maxBytes) {
        const int before = line.size();
        const qint64 want = std::min<qint64>(1 << 16, maxBytes + 1 - before);
        line.resize(before + int(want));
        const qint64 got = std::max<qint64>(read(line.data() + before, want), 0);
        line.resize(before + int(got));
        if (got == 0)
            return true;
        const int feed = find(line.constData() + before, int(got), '\n');
        if (feed >= 0) {
            line.truncate(before + feed + 1);
            return true;
        }
    }
    return false;
}

bool readFirstLine(QIODevice& file, QByteArray& line, qint64 maxBytes = maxLineBytes)
{
    return readFirstLineBy([&file](char* data, qint64 bytes) { return file.read(data, bytes); }, line, maxBytes);
}

// Reads a regular file by its descriptor: a read shorter than asked for
// reached its end, so that the end costs no read of its own.
class FileReader
{
public:
    explicit FileReader(int fd) : fd_(fd) { }
    qint64 operator()(char* data, qint64 bytes)
    {
        if (ended_)
            return 0;
        ssize_t got = -1;
        do {
            got = ::read(fd_, data, size_t(bytes));
        } while (got < 0 && errno == EINTR);
        ended_ = got < bytes;
        return got;
    }

private:
    int fd_;
    bool ended_ = false;
};

// The head the start of a cache file's first line shows (see glance()),
// up to glanceLineBytes; whether it shows one. whole: the line ends within
// it. restoredBytes (may be null) receives how much text was restored.
bool headOfLine(const QByteArray& line, bool whole, Head& head, qint64* restoredBytes)
{
    if (restoredBytes != nullptr)
        *restoredBytes = 0;
    if (find(line.constData(), line.size(), ':') >= 0)
        return headOfStart(line, whole, head);
    // A glance at the start of the text is enough for nearly every cache;
    // a long path is restored up to the longest head, never further (a
    // crafted file may inflate to megabytes).
    static const SimpleCrypt crypt(SimpleCrypt::cacheKey);
    // The scrambled bytes in a room of the thread, kept from glance to
    // glance.
    thread_local QByteArray cypher;
    SimpleCrypt::fromBase64(line.constData(), std::min(line.size(), glanceBytes), cypher);
    QByteArray plain = crypt.decryptStart(cypher, glanceBytes);
    qint64 restored = plain.size();
    bool found = headOfStart(plain, false, head);
    if (!found) {
        SimpleCrypt::fromBase64(line.constData(), line.size(), cypher);
        plain = crypt.decryptStart(cypher, glanceTextBytes);
        restored += plain.size();
        found = headOfStart(plain, whole && plain.size() < glanceTextBytes, head);
    }
    if (restoredBytes != nullptr)
        *restoredBytes = restored;
    return found;
}

// The start of a cache file's first line, up to glanceLineBytes, and the
// head it shows; whether it shows one. whole: the line ends within it.
bool readHead(QIODevice& file, QByteArray& line, bool& whole, Head& head, qint64* restoredBytes = nullptr)
{
    // Emptied, its room kept where it was reserved.
    line.resize(0);
    whole = readFirstLine(file, line, glanceLineBytes);
    return headOfLine(line, whole, head, restoredBytes);
}

// One room for every glance of the thread, reserved once: a folder's scan
// glances at thousands of files.
QByteArray& glanceRoom()
{
    thread_local QByteArray line = [] {
        QByteArray room;
        room.reserve(int(glanceLineBytes) + 2);
        return room;
    }();
    return line;
}

// TooLong: longer than a cache of its recording's length, or of the
// recording's it is read for.
enum class LineStatus { Ok, Missing, CannotOpen, NotAFile, TooLarge, TooLong };

// A cache file's first line and what it holds (see read()), read no
// further than a cache of the length its head, or the recording it is read
// for, has.
LineStatus readLine(const QString& cachePath, QByteArray& line, LineContent& content, qint64 recordingFrames = 0)
{
    QFile file;
    switch (FileSafety::openForReading(cachePath, FileSafety::Links::Refused, file)) {
    case FileSafety::Opening::Missing:
        return LineStatus::Missing;
    case FileSafety::Opening::CannotOpen:
        return LineStatus::CannotOpen;
    case FileSafety::Opening::NotAFile:
        return LineStatus::NotAFile;
    case FileSafety::Opening::Opened:
        break;
    }
    bool whole = false;
    Head start;
    readHead(file, line, whole, start);
    const qint64 frames = boundingFrames(start.recording, recordingFrames);
    const qint64 textBytes = frames > 0 ? maxTextBytes(frames) : qint64(SimpleCrypt::maxPlainBytes);
    const qint64 lineBytes = std::min(maxLineBytes, scrambledLineBytes(textBytes + 1));
    const LineStatus tooLong = frames > 0 ? LineStatus::TooLong : LineStatus::TooLarge;
    if ((!whole && !readFirstLine(file, line, lineBytes)) || line.size() > lineBytes)
        return tooLong;
    content = lineContent(line, textBytes);
    return content.tooLong ? tooLong : LineStatus::Ok;
}

WriteStatus handOver(const QString& from, const QString& to, const QString& audioPath, const Recording& recording,
                     bool keepFrom)
{
    QByteArray line;
    LineContent content;
    const QByteArray plain = readLine(from, line, content) == LineStatus::Ok
        ? handedOver(content.plain, audioPath, recording, fileOf(audioPath))
        : QByteArray();
    if (plain.isEmpty()) {
        qCWarning(lcAnalysis).noquote()
            << QStringLiteral("Cannot hand the analysis cache %1 over to %2: it holds no cache.").arg(from, to);
        return WriteStatus::Failed;
    }
    SimpleCrypt crypt(SimpleCrypt::cacheKey);
    if (!replaceFile(to, crypt.encryptToString(plain).toUtf8()))
        return WriteStatus::Failed;
    if (!keepFrom && QFileInfo(to) != QFileInfo(from) && !QFile::remove(from))
        qCWarning(lcAnalysis).noquote()
            << QStringLiteral("Analysis cache %1, now at %2, cannot be removed.").arg(from, to);
    return WriteStatus::Written;
}

} // namespace

WriteStatus write(const QString& cachePath, const QString& audioPath, const AnalysisResult& result,
                  const Recording& recording, const Work& work)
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
    const QString scrambled =
        crypt.encryptToString(plainText(audioPath, result, recording, work, fileOf(audioPath)));
    return replaceFile(cachePath, scrambled.toUtf8()) ? WriteStatus::Written : WriteStatus::Failed;
}

ReadStatus read(const QString& cachePath, Lists& lists, Head* head, qint64 recordingFrames)
{
    for (auto& list : lists)
        list.clear();
    if (head != nullptr)
        *head = Head();

    QByteArray line;
    LineContent content;
    switch (readLine(cachePath, line, content, recordingFrames)) {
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
    case LineStatus::TooLong:
        reportInvalid(cachePath, "longer than a cache of its recording's length");
        return ReadStatus::Invalid;
    case LineStatus::Ok:
        break;
    }

    // A line the cipher rejects may be a plain-text cache.
    Head stored;
    const Parsed parsed = parse(content.plain, lists, stored, recordingFrames);
    if (parsed == Parsed::TooMany) {
        reportInvalid(cachePath, "more beats or chords than a recording of its length has");
        return ReadStatus::Invalid;
    }
    if (parsed != Parsed::Cache) {
        if (line.trimmed().isEmpty())
            reportInvalid(cachePath, "empty");
        else if (content.cipherError == SimpleCrypt::ErrorIntegrityFailed)
            reportInvalid(cachePath, "damaged");
        else
            reportInvalid(cachePath, "not an analysis cache");
        return ReadStatus::Invalid;
    }
    if (head != nullptr)
        *head = stored;
    if (!MetaData::resultFromLists(lists.data())) {
        reportInvalid(cachePath, "fewer than two beats, no chord or a value that is no number");
        for (auto& list : lists)
            list.clear();
        return ReadStatus::Invalid;
    }
    return ReadStatus::Ok;
}

bool glance(const QString& cachePath, Head& head)
{
    head = Head();
    // By its descriptor: a QFile costs more system calls than the read.
    int fd = -1;
    if (FileSafety::openForReading(cachePath, FileSafety::Links::Refused, fd) != FileSafety::Opening::Opened)
        return false;
    QByteArray& line = glanceRoom();
    // Emptied, its room kept where it was reserved.
    line.resize(0);
    const bool whole = readFirstLineBy(FileReader(fd), line, glanceLineBytes);
    ::close(fd);
    return headOfLine(line, whole, head, nullptr);
}

bool glance(QIODevice& file, Head& head, qint64* restoredBytes)
{
    head = Head();
    bool whole = false;
    return readHead(file, glanceRoom(), whole, head, restoredBytes);
}

WriteStatus moveTo(const QString& from, const QString& to, const QString& audioPath, const Recording& recording)
{
    return handOver(from, to, audioPath, recording, false);
}

WriteStatus copyTo(const QString& from, const QString& to, const QString& audioPath, const Recording& recording)
{
    return handOver(from, to, audioPath, recording, true);
}

bool isFileOrFree(const QString& path)
{
    return FileSafety::isFileOrFree(path);
}

Music musicOf(const Recording& stored, const Recording& decoded)
{
    if (!stored.known() || !decoded.known())
        return Music::Unproved;
    if (stored.sampleRateHz != decoded.sampleRateHz
        || std::llabs(stored.frames - decoded.frames) > lengthSlackFrames)
        return Music::Other;
    if (stored.print.isEmpty() || decoded.print.isEmpty())
        return Music::Unproved;
    return AudioFingerprint::sameMusic(stored.print, decoded.print) ? Music::Same : Music::Other;
}

bool fits(const Lists& lists, const Head& head, const Recording& recording, QString* why)
{
    auto refuse = [why](const QString& reason) {
        if (why != nullptr)
            *why = reason;
        return false;
    };
    if (!recording.known())
        return true;
    const Recording& stored = head.recording;
    if (stored.frames != 0 || stored.sampleRateHz != 0) {
        if (stored.sampleRateHz != recording.sampleRateHz)
            return refuse(QStringLiteral("analysed at %1 Hz, the recording has %2 Hz")
                              .arg(stored.sampleRateHz)
                              .arg(recording.sampleRateHz));
        if (std::llabs(stored.frames - recording.frames) > lengthSlackFrames)
            return refuse(QStringLiteral("analysed with %1 frames, the recording has %2")
                              .arg(stored.frames)
                              .arg(recording.frames));
    }
    // Caches without a length still tell a shorter recording by their beats.
    const auto result = MetaData::resultFromLists(lists.data());
    if (!result)
        return refuse(QStringLiteral("no usable model"));
    const QVector<float>& beats = result->beats;
    // The last beats may lie up to about a beat past the end: the tracker's
    // frames overhang it, the beat-offset knob moves them by half a beat.
    const double beat = std::clamp(double(beats.last() - beats.first()) / double(beats.size() - 1), 0.0,
                                   longestBeatSeconds * recording.sampleRateHz);
    const double end = double(recording.frames) + beat + double(lengthSlackFrames);
    for (int i = 0; i < beats.size(); ++i) {
        // The last one closes the last chord: one beat later still.
        if (double(beats.at(i)) > (i + 1 < beats.size() ? end : end + beat))
            return refuse(QStringLiteral("a beat at frame %1 lies after the recording's end at %2")
                              .arg(double(beats.at(i)), 0, 'f', 0)
                              .arg(recording.frames));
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
            if (FileSafety::openForReading(entry.filePath(), FileSafety::Links::Refused, file)
                != FileSafety::Opening::Opened)
                continue;
            // Its first piece tells: a plain cache names its file there
            // and, when its line goes on, shows its head there too, whose
            // length bounds the rest. Anything else is left after that
            // piece, however large.
            bool whole = false;
            Head head;
            const bool hasHead = readHead(file, line, whole, head);
            if (!line.contains("fileName") || (!whole && !hasHead))
                continue;
            const qint64 most = head.recording.known() ? maxTextBytes(head.recording.frames) + 1
                                                       : qint64(SimpleCrypt::maxPlainBytes);
            if (!whole && !readFirstLine(file, line, std::min<qint64>(most, SimpleCrypt::maxPlainBytes)))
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
