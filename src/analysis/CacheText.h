// The analysis cache's text: what a cache file holds once restored.
//
// Plain text, five records joined by "\r" (no line feed):
//   "fileName: " path | "beats: " n n n  | "chordVec1: " c c  |
//   "chordVecDetected1: " c c  (empty entries as bare spaces) | "tempo: " t
// numbers as QString::number(v, 'g', 6). The path is the file name's own
// bytes (UTF-8 but for names that are none). Records may follow the path,
// in this order with nothing between them: "work " and the work's id, then
// the ids of the work it continues, latest first (Work), each in upper-case
// hex after a blank; "origin " and the SHA-1 of the path where the analysis
// was first made, in upper-case hex (older builds took work over only from
// a cache of the same origin; it is kept for them); "fingerprint " and the recording's
// print (AudioFingerprint) in upper-case hex; "frames " n " rate " hz, the
// decoded length and sample rate, so a recording replaced at the same path
// is told from the one analysed, and a cache goes over only to the same
// music; last "file " and the number (inode) of the file at the path when
// it was written, so that a file renamed over another is told from the one
// that was there, and a cache follows the very file it was written for.
// Caches written before them have none, the size only, the print and
// size, all but the work, or all but the file. They hold no colon and no "b": readers that skip
// everything before the beats label skip them too. The path and its
// records are the head. The chords the user corrected follow the chord
// list, glued to the front of the ranked list's label: "\rcorrected="
// and the runs of corrected chords' numbers (in the written chord list,
// from 0), ascending, apart, each "n" or "from-to", joined by ","; no
// blank and no colon, so readers that take a token holding a colon as a
// label, whatever precedes it, read the same lists (and copies keep it
// with the model). A cache without it has no known corrections. Stored scrambled (SimpleCrypt) as one base64
// line; a file may also hold the plain text itself (a line holding a
// colon is always taken as plain: base64 has none).
#pragma once

#include "MetaData.h"
#include "SimpleCrypt.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

#include <array>
#include <utility>

namespace AnalysisCache {

// What a cache records of the recording itself: its decoded length and
// rate, and the print of its music (AudioFingerprint::of the decoded
// buffers); 0 or empty where not known. The print is stored only beside a
// known length and rate.
struct Recording
{
    Recording() = default;
    Recording(qint64 decodedFrames, int rateHz, QByteArray musicPrint = QByteArray())
        : frames(decodedFrames), sampleRateHz(rateHz), print(std::move(musicPrint))
    {
    }
    qint64 frames = 0;
    int sampleRateHz = 0;
    QByteArray print;
    bool known() const { return frames > 0 && sampleRateHz > 0; }
};

// What a cache stores of a decoded recording: its length, rate and print.
Recording recordingOf(const float* left, const float* right, qint64 frames, bool stereo, int sampleRateHz);

// The record of a cache's work, which tells whether one cache continues
// exactly what another holds. Its id names the content; a rewrite in an
// open of the recording (a run, a correction) writes a new id once per
// open, with the id before it put first among the ancestors; every copy,
// move and hand-over keeps the record as it is. So a cache whose ancestors
// hold another's id was made from that content by later work, and
// replacing the other with it loses nothing. The origin is the SHA-1 of
// the path where the analysis was first made (originOf); for a cache
// written without one, that of the path it stores. A cache written before
// work records has no id: it continues nothing and nothing continues it.
struct Work
{
    QByteArray origin;
    QByteArray id;
    QList<QByteArray> ancestors; // latest first, at most maxAncestors
    // The record of a rewrite of this work: a new id, this one's first
    // among the ancestors (the oldest falls off past maxAncestors; then
    // nothing older is proved), the origin kept.
    Work next() const;
    // Whether this work was made from other's content by later work.
    bool continues(const Work& other) const;
    // How many rewrites lie between other and this (0 when it continues
    // nothing of it).
    int rewritesSince(const Work& other) const;
};

// How many ids of earlier work a record keeps: one per open of the
// recording in which it was rewritten.
constexpr int maxAncestors = 32;
// An id: random bytes, unique to the content of one rewrite.
constexpr int workIdBytes = 16;

// The head: what a cache says of its recording. The stored path, decoded
// as QFile::decodeName does, the stored length, rate and print (0 and
// empty for a cache written without them), and the record of its work.
struct Head
{
    QString audioPath;
    Recording recording;
    Work work;
    // The file at its path when it was written (fileOf); 0 when not
    // recorded.
    quint64 file = 0;
};

// The number of the file at audioPath (its inode, links followed), which
// a rename or move keeps and a copy or a new file at the path does not; 0
// when nothing is there.
quint64 fileOf(const QString& audioPath);

// The origin of an analysis made for the recording at audioPath.
QByteArray originOf(const QString& audioPath);

// The model as MetaData::setMetaDataFromFile(lists.data()) takes it:
// [0] beat texts, [1] one chord per beat, [2] ranked chords (may hold
// empty entries), [3] the tempo text; and [4] the runs of chords the user
// corrected as the record holds them ("3-5", "7"), empty when the cache
// has none or a malformed one (correctedOf makes the model's marks).
using Lists = std::array<QVector<QString>, 5>;

// Per chord of lists[1]: whether the user corrected it.
QVector<bool> correctedOf(const Lists& lists);

// The longest head a cache has: four times the longest path a file can be
// opened by (4096 bytes) leaves room for the records. A longer one is no
// recording's.
constexpr int maxHeadBytes = 4 * 4096;

// The most beats a cache of a recording of `frames` frames holds, and the
// most chords and ranked chords: twice the densest grid the analysis can
// make (a beat per analysis hop at most, and a hop is at least 256
// frames), and 128 for the grid's ends, the closing beat, another
// decoder's length and the 84 ranked chords of the shortest recording.
// The analysis itself writes far fewer: a beat per detected beat, some
// 43,000 for six hours. A cache holding more is no cache of the recording,
// and costs no more than a glance at it.
qint64 maxBeats(qint64 frames);

// The longest text such a cache has: the longest head and maxBeats entries
// of each list, none longer than 16 bytes, and as much for the record of
// corrected chords (a run of at least one chord and a gap, in at most 20).
qint64 maxTextBytes(qint64 frames);

// The length a cache is bounded by: the shorter of its stored length and
// the recording's (recordingFrames, 0 when not known); 0 when neither is
// known.
qint64 boundingFrames(const Recording& stored, qint64 recordingFrames);

// The plain text of a result, before scrambling: its corrected chords'
// record when it has any, the work record when it has an id, the origin (a fresh analysis's, originOf(audioPath), when
// empty), the length and rate records only when they are known, the
// print's only beside them, the file's when it is not 0.
QByteArray plainText(const QString& audioPath, const AnalysisResult& result, const Recording& recording = {},
                     const Work& work = {}, quint64 file = 0);

// Splits one plain line into the model's lists and the head. NoCache when
// the line is none: the four labels "beats:", "chordVec1:",
// "chordVecDetected1:", "tempo:" are the line's last four colons (a path
// may hold colons, blanks or the word "beats"; nothing after the beats
// label does), a tempo follows them, and the head before them is at most
// maxHeadBytes long. TooMany, before any list is built, when the line is
// longer than maxTextBytes (and a line feed), or a list would hold more
// than maxBeats, of the bounding length (boundingFrames of the stored
// length and recordingFrames). A malformed record of corrected chords is
// no record: the lists read as they are, with no corrections.
enum class Parsed { Cache, NoCache, TooMany };
Parsed parse(const QByteArray& plainLine, Lists& lists, Head& head, qint64 recordingFrames = 0);

// What a first line holds: the restored text when the line is scrambled,
// else the line itself. The reader and the start-up conversion both decide
// by this, on the line's bytes (a NUL or a byte that is no UTF-8
// included), so that a converted file reads exactly as it did before.
// A text longer than maxTextBytes and a line feed is not restored:
// tooLong, and no plain text.
struct LineContent
{
    QByteArray plain; // the restored text, or the line itself
    bool scrambled = false;
    int cipherError = 0;
    bool tooLong = false;
};
LineContent lineContent(const QByteArray& line, qint64 maxTextBytes = SimpleCrypt::maxPlainBytes);

// The head from the start of a plain text, as far as the text goes: up to
// the first "\rbeats: " (a path holding that reads short), else, when
// wholeText, where parse() finds it. False when neither finds a head of at
// most maxHeadBytes.
bool headOfStart(const QByteArray& plainStart, bool wholeText, Head& head);

// The plain text of a cache handed over to another recording: audioPath as
// its stored path, its work record and origin kept (one written before
// work records gains the id of its origin and model: every copy of it the
// same), the model
// byte for byte as it was, the records of recording when it is known, else
// the text's own byte for byte, and the file record of file (none for 0).
// Empty when the text is no cache.
QByteArray handedOver(const QByteArray& plain, const QString& audioPath, const Recording& recording,
                      quint64 file = 0);

} // namespace AnalysisCache
