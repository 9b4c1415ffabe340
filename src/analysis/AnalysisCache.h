// The analysis cache: one file per recording in the "metadata" folder below
// the save location, so that a recording opened again skips its analysis.
//
// Plain text, five records joined by "\r" (no line feed):
//   "fileName: " path | "beats: " n n n  | "chordVec1: " c c  |
//   "chordVecDetected1: " c c  (empty entries as bare spaces) | "tempo: " t
// numbers as QString::number(v, 'g', 6). The path is the file name's own
// bytes (UTF-8 but for names that are none). Records may follow the path:
// "fingerprint " and the recording's print (AudioFingerprint) in upper-case
// hex, only ever before the next one, then "frames " n " rate " hz, the
// decoded length and sample rate, so a recording replaced at the same path
// is told from the one analysed, and a cache goes over only to the same
// music. Caches written before them have neither, or the size only. They
// hold no colon and no "b": readers that skip everything before the beats
// label skip them too. Stored scrambled (SimpleCrypt) as one base64 line;
// a file may also hold the plain text itself (a line holding a colon is
// always taken as plain: base64 has none).
//
// Only regular files are caches: a link, FIFO, folder or device at a
// cache's name is never read (which could block for good) nor written
// through.
#pragma once

#include "MetaData.h"

#include <QString>
#include <QVector>

#include <array>
#include <utility>

namespace AnalysisCache {

// saveLocation + "/metadata".
QString folder(const QString& saveLocation);

// The longest file name, in bytes, the file systems the folder may lie on
// take.
constexpr int maxFileNameBytes = 255;

// The first cache file a recording may have: the file name up to its last
// "." plus ".tbm" (a name without a dot gets ".tbm" appended). Recordings
// with the same name elsewhere, or with another extension, name the same
// file; the first one analysed keeps it. Null when that name would be
// longer than maxFileNameBytes: such a recording has only the names below.
QString filePath(const QString& cacheFolder, const QString& audioPath);

// The file of a recording whose first name is taken by another one: the
// same name plus "-" and the first hexDigits hex digits of the SHA-1 of the
// full path's bytes. A name too long for that is cut short (between two
// characters) so that the file name stays within maxFileNameBytes; the
// digits tell such names apart. 8 digits make the usual name; all 40 the
// name of a recording whose 8 digits another one already has.
constexpr int shortHashDigits = 8;
constexpr int fullHashDigits = 40;
QString ownFilePath(const QString& cacheFolder, const QString& audioPath, int hexDigits = shortHashDigits);

// What a cache records of the recording itself; 0 or empty where not
// known. The print (AudioFingerprint::of the decoded buffers) is stored
// only beside a known size.
struct RecordingSize
{
    RecordingSize() = default;
    RecordingSize(qint64 decodedFrames, int rateHz, QByteArray print = QByteArray())
        : frames(decodedFrames), sampleRateHz(rateHz), fingerprint(std::move(print))
    {
    }
    qint64 frames = 0;
    int sampleRateHz = 0;
    QByteArray fingerprint;
    bool known() const { return frames > 0 && sampleRateHz > 0; }
};

// What a cache stores of a decoded recording: its length, rate and print.
RecordingSize recordingSize(const float* left, const float* right, qint64 frames, bool stereo, int sampleRateHz);

// The plain text of a result, before scrambling; the size record only
// when the size is known, the print's only beside it.
QByteArray plainText(const QString& audioPath, const AnalysisResult& result, const RecordingSize& size = {});

enum class WriteStatus {
    Written,
    SkippedCdTrack, // CD tracks get no cache
    Refused,        // the result is no complete model; the old file stays
    Failed,         // reported on stderr; the old file stays
};

// Writes the cache of a recording (saveTBM). Any thread: writers are
// serialised, and the file is replaced whole or not at all, by a new file
// in the folder renamed over the name: whatever the name was (a link
// included) is replaced, never what a link points to. Creates the folder
// when it is missing.
WriteStatus write(const QString& cachePath, const QString& audioPath, const AnalysisResult& result,
                  const RecordingSize& size = {});

// What the reader hands to MetaData::setMetaDataFromFile(lists.data()):
// [0] beat texts, [1] one chord per beat, [2] ranked chords (may hold empty
// entries), [3] the tempo text, [4] the stored file name (decoded as
// QFile::decodeName does), [5] the stored frame count and sample rate
// texts, or empty for a cache written without them, [6] the stored print's
// hex text, or empty.
using Lists = std::array<QVector<QString>, 7>;

// The size and print lists[5] and [6] hold (as RecordingSize has them).
RecordingSize storedSize(const Lists& lists);

// The longest head (the path and its records) a cache has: four times the
// longest path a file can be opened by (4096 bytes) leaves room for the
// records. A longer one is no recording's.
constexpr int maxHeadBytes = 4 * 4096;

// Splits one plain line into lists. False when the line is no cache: the
// four labels "beats:", "chordVec1:", "chordVecDetected1:", "tempo:" are the
// line's last four colons (a path may hold colons, blanks or the word
// "beats"; nothing after the beats label does), a tempo follows them, and
// the head before them is at most maxHeadBytes long.
bool parse(const QByteArray& plainLine, Lists& lists);

enum class ReadStatus {
    Ok,
    Missing,
    // Empty, damaged, not a cache, no usable model (fewer than two beats,
    // a beat that is no number), or no regular file: analyse again.
    // Reported on stderr.
    Invalid,
};

// Reads and checks a cache file: its first line, restored by the cipher or,
// when the cipher rejects it, taken as the plain text itself. Ok
// guarantees that setMetaDataFromFile accepts the lists. owner (may be
// null) receives the stored path whenever the line parses, a cache with
// no usable model included; else a null string. GUI thread.
ReadStatus read(const QString& cachePath, Lists& lists, QString* owner = nullptr);

// What a cache says of its recording, read without its model (for looking
// through many caches): the stored path, decoded as QFile::decodeName
// does, and the stored size and print (0 and empty for a cache written
// without them). A glance: mostly from the first bytes of the file,
// without the checksum, and taken up to the first "\rbeats: " (a path
// holding that reads short), so confirm by read(). It tells plain text
// from scrambled as read() does, and restores no more than a head of
// maxHeadBytes: a file claiming a longer one costs microseconds. False
// when the file holds no cache.
struct Owner
{
    QString audioPath;
    RecordingSize size;
};
bool readOwner(const QString& cachePath, Owner& owner);

// Hands a cache over to a recording that now lies at another path: the
// file at to gets from's content with audioPath as its stored path, the
// model byte for byte as it was (corrections kept), the records of size
// when it is known, else from's byte for byte, and is replaced whole or
// not at all. moveTo then removes from when it is another file; copyTo
// leaves it (its recording may only be out of reach, on a drive not
// mounted). Failed (reported on stderr) when from holds no cache or to
// cannot be written: from then stays as it was. GUI thread.
WriteStatus moveTo(const QString& from, const QString& to, const QString& audioPath,
                   const RecordingSize& size = {});
WriteStatus copyTo(const QString& from, const QString& to, const QString& audioPath,
                   const RecordingSize& size = {});

// Whether a cache may be written at path: nothing is there, or a regular
// file. A link, FIFO, folder or device someone put there is left alone.
bool isFileOrFree(const QString& path);

// Whether lists read from a cache can belong to a recording of this size:
// a stored size that differs (by more than decoders disagree on an MP3's
// length), or a beat that starts a chord after the recording's end, says
// the file at that path was replaced since its analysis. why (may be null)
// receives the reason. True when the size is not known.
bool fits(const Lists& lists, const RecordingSize& size, QString* why = nullptr);

// Scrambles in place every cache in the folder still stored as plain text
// (the reader takes its first line as plain, and it contains "fileName");
// others, and whatever is no regular file, stay untouched. A converted file reads as it did before: same
// status, same lists. Returns how many files were converted. Run once at
// start-up.
int encryptPlainFiles(const QString& cacheFolder);

} // namespace AnalysisCache
