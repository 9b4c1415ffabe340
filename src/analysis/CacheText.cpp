#include "CacheText.h"

#include "AudioFingerprint.h"
#include "CacheRecords.h"
#include "SimpleCrypt.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <limits>

#include <sys/stat.h>

namespace AnalysisCache {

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

QByteArray sha1(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

namespace {

const QByteArray beatsLabel = QByteArrayLiteral("beats");
constexpr int labelCount = 4;
// Where the head ends in the first bytes of a text, unless the path itself
// holds it.
const QByteArray headEndText = QByteArrayLiteral("\rbeats: ");
// The densest beat grid: one beat per analysis hop, which is at least this
// long (below 30 kHz; 512 and 1024 frames above).
constexpr qint64 shortestHopFrames = 256;
// No list entry is longer: a beat's number has at most 12 characters
// ("-1.23457e+06"), a chord's name 7.
constexpr qint64 maxEntryBytes = 16;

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

// The head of a plain line, or -1 when it is none or longer than any.
int headEnd(const QByteArray& plainLine, int& beatsColon)
{
    const int labelStart = beatsLabelStart(plainLine, beatsColon);
    return labelStart > maxHeadBytes ? -1 : labelStart;
}

// The print and size records as the writer makes them, "\r" first.
QByteArray recordsText(const Recording& recording)
{
    QByteArray records;
    if (!recording.known())
        return records;
    if (recording.print.size() == AudioFingerprint::bytes)
        records += printStartText + recording.print.toHex().toUpper();
    return records + sizeStartText + QByteArray::number(recording.frames) + ' ' + rateLabel + ' '
        + QByteArray::number(recording.sampleRateHz);
}

// The file record, "\r" first; none for 0.
QByteArray fileText(quint64 file)
{
    return file == 0 ? QByteArray() : fileStartText + QByteArray::number(file);
}

// The work record, when the work has an id, and the origin record.
QByteArray workText(const Work& work)
{
    QByteArray text;
    if (work.id.size() == workIdBytes) {
        text = workStartText + work.id.toHex().toUpper();
        for (const QByteArray& ancestor : work.ancestors)
            text += ' ' + ancestor.toHex().toUpper();
    }
    return text + originStartText + work.origin.toHex().toUpper();
}

// The records before the beats label, without the "\r" that ends them.
QByteArray headText(const QString& audioPath, const QByteArray& records)
{
    // The name's own bytes: one that is no UTF-8 would not come back.
    return fileNameLabel + QFile::encodeName(audioPath) + records;
}

} // namespace

qint64 maxBeats(qint64 frames)
{
    return 2 * (std::max<qint64>(frames, 0) / shortestHopFrames) + 128;
}

qint64 maxTextBytes(qint64 frames)
{
    // Each list's entries with their blanks, the record of corrected
    // chords, the labels and the tempo.
    return maxHeadBytes + 4 * maxBeats(frames) * (maxEntryBytes + 1) + 128;
}

qint64 boundingFrames(const Recording& stored, qint64 recordingFrames)
{
    const qint64 none = std::numeric_limits<qint64>::max();
    const qint64 frames =
        std::min(stored.frames > 0 ? stored.frames : none, recordingFrames > 0 ? recordingFrames : none);
    return frames == none ? 0 : frames;
}

QByteArray originOf(const QString& audioPath)
{
    return sha1(QFile::encodeName(audioPath));
}

Work Work::next() const
{
    Work next{origin, QByteArray(workIdBytes, '\0'), {}};
    for (char& byte : next.id)
        byte = char(QRandomGenerator::system()->bounded(256));
    if (!id.isEmpty())
        next.ancestors << id;
    next.ancestors << ancestors.mid(0, maxAncestors - next.ancestors.size());
    return next;
}

bool Work::continues(const Work& other) const
{
    return rewritesSince(other) > 0;
}

int Work::rewritesSince(const Work& other) const
{
    return other.id.isEmpty() ? 0 : int(ancestors.indexOf(other.id)) + 1;
}

quint64 fileOf(const QString& audioPath)
{
    struct stat info
    {
    };
    if (audioPath.isEmpty() || ::stat(QFile::encodeName(audioPath).constData(), &info) != 0)
        return 0;
    return quint64(info.st_ino);
}

Recording recordingOf(const float* left, const float* right, qint64 frames, bool stereo, int sampleRateHz)
{
    return {frames, sampleRateHz, AudioFingerprint::of(left, right, frames, stereo)};
}

QByteArray plainText(const QString& audioPath, const AnalysisResult& result, const Recording& recording,
                     const Work& work, quint64 file)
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
    text += QString::fromLatin1(correctedText(result)) + QStringLiteral("\rchordVecDetected1: ");
    for (const QString& chord : result.chordVecDetected) {
        if (chord != QLatin1String(" ") && chord != QLatin1String("-"))
            text += chord + space;
    }
    text += QStringLiteral("\rtempo: ") + QString::number(result.bpm, 'g', 6);
    Work written = work;
    if (written.origin.size() != originBytes)
        written.origin = originOf(audioPath);
    return headText(audioPath, workText(written) + recordsText(recording) + fileText(file)) + text.toUtf8();
}

Parsed parse(const QByteArray& plainLine, Lists& lists, Head& head, qint64 recordingFrames)
{
    for (auto& list : lists)
        list.clear();
    head = Head();

    int beatsColon = 0;
    const int labelStart = headEnd(plainLine, beatsColon);
    if (labelStart < 0)
        return Parsed::NoCache;
    StoredHead stored = headOf(plainLine, labelStart);

    // Counted before they are split: a crafted text of millions of entries
    // would take a gigabyte as lists. Every entry ends in a blank; the
    // labels add four.
    const qint64 frames = boundingFrames(stored.head.recording, recordingFrames);
    const qint64 most = maxBeats(frames);
    // A line feed may end it.
    if (frames > 0 && plainLine.size() > maxTextBytes(frames) + 1)
        return Parsed::TooMany;
    auto tooMany = [frames, most](qint64 entries) { return frames > 0 && entries > most; };
    const qint64 blanks = std::count(plainLine.constBegin() + beatsColon, plainLine.constEnd(), ' ');
    if (frames > 0 && blanks - 4 > 3 * most)
        return Parsed::TooMany;

    const QList<QByteArray> tokens = plainLine.mid(beatsColon).split(' ');
    QVector<int> labels;
    for (int i = 0; i < tokens.size(); ++i) {
        if (tokens.at(i).contains(':')) {
            if (!tokens.at(i).endsWith(':'))
                return Parsed::NoCache;
            labels.append(i);
        }
    }
    // Two colons in one token leave fewer labels; the tempo must follow.
    if (labels.size() != labelCount || labels.last() >= tokens.size() - 1)
        return Parsed::NoCache;
    if (tooMany(labels.at(1) - 1) || tooMany(labels.at(2) - labels.at(1) - 1)
        || tooMany(labels.at(3) - labels.at(2) - 1))
        return Parsed::TooMany;

    auto collect = [&tokens](int from, int to, QVector<QString>& list) {
        for (int i = from; i < to; ++i)
            list.append(QString::fromUtf8(tokens.at(i)));
    };
    collect(1, labels.at(1), lists[0]);
    collect(labels.at(1) + 1, labels.at(2), lists[1]);
    collect(labels.at(2) + 1, labels.at(3), lists[2]);
    lists[3].append(QString::fromUtf8(tokens.last()));
    lists[4] = correctedOfLabel(tokens.at(labels.at(2)), lists[1].size());
    head = std::move(stored.head);
    return Parsed::Cache;
}

LineContent lineContent(const QByteArray& line, qint64 maxTextBytes)
{
    const int most = int(std::min<qint64>(maxTextBytes, SimpleCrypt::maxPlainBytes));
    // Every label holds a colon, base64 none: a line holding one is plain
    // text, whatever the cipher might make of its letters. So a glance at
    // its start knows what the whole line is, and a scrambled head before
    // a plain text cannot name another recording to it than to the read.
    if (line.contains(':')) {
        // A line feed may end it.
        if (maxTextBytes < SimpleCrypt::maxPlainBytes && line.size() > qint64(most) + 1)
            return {QByteArray(), false, SimpleCrypt::ErrorNoError, true};
        return {line, false, SimpleCrypt::ErrorNoError};
    }
    SimpleCrypt crypt(SimpleCrypt::cacheKey);
    const QByteArray cypher = QByteArray::fromBase64(line);
    const QByteArray restored =
        crypt.decryptToByteArray(cypher, maxTextBytes < SimpleCrypt::maxPlainBytes ? most + 1 : -1);
    if (cypher.size() >= 3 && crypt.lastError() == SimpleCrypt::ErrorTooLong)
        return {QByteArray(), true, SimpleCrypt::ErrorTooLong, true};
    // Fewer than three bytes are no scrambled text, whatever the cipher's
    // error code says; the line itself is then as good (as bad) a cache.
    if (cypher.size() >= 3 && crypt.lastError() == SimpleCrypt::ErrorNoError)
        return {restored, true, SimpleCrypt::ErrorNoError};
    return {line, false, crypt.lastError()};
}

bool headOfStart(const QByteArray& plainStart, bool wholeText, Head& head)
{
    int labelStart = plainStart.indexOf(headEndText);
    int beatsColon = 0;
    if (labelStart >= 0)
        ++labelStart;
    else if (wholeText)
        labelStart = beatsLabelStart(plainStart, beatsColon);
    if (labelStart < 0 || labelStart > maxHeadBytes)
        return false;
    head = headOf(plainStart, labelStart).head;
    return true;
}

QByteArray handedOver(const QByteArray& plain, const QString& audioPath, const Recording& recording, quint64 file)
{
    int beatsColon = 0;
    const int labelStart = headEnd(plain, beatsColon);
    if (labelStart < 0)
        return QByteArray();
    const StoredHead stored = headOf(plain, labelStart);
    // The same work: its record stays, its origin made explicit. One
    // written before records gets the id of its origin and model, so that
    // work going on from here can prove it, and so does every copy of it
    // (the original renamed there and back); a copy analysed afresh has
    // an origin of its own.
    Work work = stored.head.work;
    if (work.id.isEmpty())
        work.id = sha1(work.origin + plain.mid(labelStart)).left(workIdBytes);
    const QByteArray records = recording.known() ? recordsText(recording) : stored.records;
    return headText(audioPath, workText(work) + records + fileText(file)) + '\r' + plain.mid(labelStart);
}

} // namespace AnalysisCache
