#include "CacheRecords.h"

#include "AudioFingerprint.h"

#include <QFile>
#include <QList>

#include <array>
#include <cstring>

#include <string.h> // memrchr

namespace AnalysisCache {

const QByteArray fileNameLabel = QByteArrayLiteral("fileName: ");
const QByteArray framesLabel = QByteArrayLiteral("frames");
const QByteArray rateLabel = QByteArrayLiteral("rate");
const QByteArray sizeStartText = '\r' + framesLabel + ' ';
const QByteArray printStartText = QByteArrayLiteral("\rfingerprint ");
const QByteArray originStartText = QByteArrayLiteral("\rorigin ");
const QByteArray workStartText = QByteArrayLiteral("\rwork ");
const QByteArray fileStartText = QByteArrayLiteral("\rfile ");

namespace {

// The print record, "\r" first: its label and the print in hex.
const int printRecordBytes = printStartText.size() + 2 * AudioFingerprint::bytes;
const int originRecordBytes = originStartText.size() + 2 * originBytes;

// "frames N rate R" (after its "\r"); false for anything else.
bool parseSize(const QByteArray& record, Recording& recording)
{
    const QList<QByteArray> words = record.split(' ');
    if (words.size() != 4 || words.at(0) != framesLabel || words.at(2) != rateLabel || !allDigits(words.at(1))
        || !allDigits(words.at(3)) || words.at(3).size() > 9)
        return false;
    recording.frames = words.at(1).toLongLong();
    recording.sampleRateHz = words.at(3).toInt();
    return true;
}

// Each upper-case hex digit's value; -1 for any other byte.
const std::array<signed char, 256> hexValues = [] {
    std::array<signed char, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 16; ++i)
        values[uchar("0123456789ABCDEF"[i])] = static_cast<signed char>(i);
    return values;
}();

// The `bytes` bytes of `2 * bytes` characters of upper-case hex at hex,
// read in place into out; false, out half written, for anything else.
bool fromHex(const char* hex, int bytes, char* out)
{
    const auto* digits = reinterpret_cast<const uchar*>(hex);
    for (int i = 0; i < bytes; ++i) {
        const int high = hexValues[digits[2 * i]];
        const int low = hexValues[digits[2 * i + 1]];
        if ((high | low) < 0)
            return false;
        out[i] = char(high << 4 | low);
    }
    return true;
}

// Upper-case hex of `bytes` bytes, `size` characters at hex: the bytes;
// empty for anything else.
QByteArray parseHex(const char* hex, int size, int bytes)
{
    QByteArray decoded(bytes, Qt::Uninitialized);
    if (size != 2 * bytes || !fromHex(hex, bytes, decoded.data()))
        return QByteArray();
    return decoded;
}

// Where the last `needle` that starts at or before `from` (-1: anywhere)
// starts in the `size` bytes at text, wholly within them; -1 when there is
// none. By its first byte, rare in a head.
int lastIndexOf(const char* text, int size, const QByteArray& needle, int from = -1)
{
    int at = size - int(needle.size());
    if (from >= 0 && from < at)
        at = from;
    for (; at >= 0; --at) {
        const void* first = ::memrchr(text, needle.at(0), size_t(at) + 1);
        if (first == nullptr)
            return -1;
        at = int(static_cast<const char*>(first) - text);
        if (std::memcmp(text + at, needle.constData(), size_t(needle.size())) == 0)
            return at;
    }
    return -1;
}

// The head's text, read in place: the `size` bytes at text (the stored
// path and its records). A folder's scan reads thousands of heads.
struct HeadText
{
    const char* text;
    int size;
};

// The record `start` + `bytes` bytes in hex ending at `end` of the head:
// the bytes, empty when it is not there.
QByteArray recordBefore(const HeadText& head, int end, const QByteArray& start, int bytes)
{
    const int recordStart = end - int(start.size()) - 2 * bytes;
    if (recordStart < 0 || end > head.size
        || std::memcmp(head.text + recordStart, start.constData(), size_t(start.size())) != 0)
        return QByteArray();
    return parseHex(head.text + recordStart + start.size(), 2 * bytes, bytes);
}

// The work record ending at `end` of the head, read into work: where it
// starts, or `end` when there is none there.
int workBefore(const HeadText& head, int end, Work& work)
{
    // Records stand after the path: none ends at its start.
    if (end <= 0)
        return end;
    const int start = lastIndexOf(head.text, head.size, workStartText, end - 1);
    if (start < 0)
        return end;
    const int idsStart = start + int(workStartText.size());
    // Exactly 2 * workIdBytes digits each, one blank between two.
    constexpr int idStride = 2 * workIdBytes + 1;
    const int length = end - idsStart;
    if (length < 0 || (length + 1) % idStride != 0 || (length + 1) / idStride > 1 + maxAncestors)
        return end;
    const int count = (length + 1) / idStride;
    const char* ids = head.text + idsStart;
    // Checked and decoded whole before any id is kept.
    char decoded[(1 + maxAncestors) * workIdBytes];
    for (int i = 0; i < count; ++i) {
        const char* id = ids + i * idStride;
        if (!fromHex(id, workIdBytes, decoded + i * workIdBytes) || (i + 1 < count && id[2 * workIdBytes] != ' '))
            return end;
    }
    work.id = QByteArray(decoded, workIdBytes);
    work.ancestors.clear();
    work.ancestors.reserve(count - 1);
    for (int i = 1; i < count; ++i)
        work.ancestors.append(QByteArray(decoded + i * workIdBytes, workIdBytes));
    return start;
}

} // namespace

StoredHead headOf(const QByteArray& plainLine, int labelStart)
{
    StoredHead stored;
    HeadText head{plainLine.constData(), labelStart};
    if (head.size > 0 && head.text[head.size - 1] == '\r')
        --head.size;
    // The file record stands last.
    const int fileStart = lastIndexOf(head.text, head.size, fileStartText);
    if (fileStart >= 0) {
        const int numberStart = fileStart + int(fileStartText.size());
        const QByteArray number(head.text + numberStart, head.size - numberStart);
        bool ok = false;
        const quint64 file = number.toULongLong(&ok);
        if (ok && file > 0 && number.size() <= 20 && number == QByteArray::number(file)) {
            stored.head.file = file;
            head.size = fileStart;
        }
    }
    int recordsStart = head.size;
    const int sizeStart = lastIndexOf(head.text, head.size, sizeStartText);
    Recording& recording = stored.head.recording;
    if (sizeStart >= 0
        && parseSize(QByteArray::fromRawData(head.text + sizeStart + 1, head.size - sizeStart - 1), recording)) {
        recordsStart = sizeStart;
        // A print only ever stands right before the size.
        recording.print = recordBefore(head, sizeStart, printStartText, AudioFingerprint::bytes);
        if (!recording.print.isEmpty())
            recordsStart -= printRecordBytes;
    }
    stored.records = QByteArray(head.text + recordsStart, head.size - recordsStart);
    Work& work = stored.head.work;
    // The origin only ever stands right before those, the work record
    // right before the origin.
    work.origin = recordBefore(head, recordsStart, originStartText, originBytes);
    if (!work.origin.isEmpty()) {
        recordsStart -= originRecordBytes;
        recordsStart = workBefore(head, recordsStart, work);
    }
    int pathStart = 0;
    if (recordsStart >= fileNameLabel.size()
        && std::memcmp(head.text, fileNameLabel.constData(), size_t(fileNameLabel.size())) == 0)
        pathStart = fileNameLabel.size();
    const QByteArray path(head.text + pathStart, recordsStart - pathStart);
    // Written before origins: its analysis was made for the path it stores.
    if (work.origin.isEmpty())
        work.origin = sha1(path);
    stored.head.audioPath = QFile::decodeName(path);
    return stored;
}

} // namespace AnalysisCache
