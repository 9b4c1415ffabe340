// The analysis cache files: one per recording in the "metadata" folder
// below the save location (names in CacheNames.h), holding the text of
// CacheText.h, so that a recording opened again skips its analysis.
//
// Only regular files are caches: a link, FIFO, folder or device at a
// cache's name is never read (which could block for good) nor written
// through (FileSafety.h says why).
#pragma once

#include "CacheText.h"

#include <QString>

class QIODevice;

namespace AnalysisCache {

enum class WriteStatus {
    Written,
    SkippedCdTrack, // CD tracks get no cache
    Refused,        // the result is no complete model; the old file stays
    Failed,         // reported on stderr; the old file stays
};

// Writes the cache of a recording (saveTBM) with the record of its work
// as given (Work::next() of the cache it rewrites, or of none for a fresh
// analysis; its origin empty for one that starts at audioPath) and the
// file now at audioPath (fileOf). Any
// thread: writers are serialised, and the file is replaced whole or not
// at all, by a new file in the folder renamed over the name: whatever the
// name was (a link included) is replaced, never what a link points to.
// Creates the folder when it is missing.
WriteStatus write(const QString& cachePath, const QString& audioPath, const AnalysisResult& result,
                  const Recording& recording = {}, const Work& work = {});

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
// guarantees that setMetaDataFromFile accepts the lists. head (may be
// null) receives what the cache says of its recording whenever the line
// parses, a cache with no usable model included; else a head with a null
// path. recordingFrames, the length of the recording it is read for when
// known, bounds the cache with its stored length (boundingFrames): one
// longer than a cache of that length (maxTextBytes), or with more beats or
// chords (maxBeats), is refused as no cache of it after a glance at its
// head, its text not restored, its lists not built. GUI thread.
ReadStatus read(const QString& cachePath, Lists& lists, Head* head = nullptr, qint64 recordingFrames = 0);

// What a cache says of its recording, read without its model (for looking
// through many caches). A glance: mostly from the first bytes of the file,
// without the checksum, and taken up to the first "\rbeats: " (a path
// holding that reads short), so confirm by read(). It tells plain text
// from scrambled as read() does, and reads no more of the file than the
// base64 of the longest head (3 * maxHeadBytes), and restores no more than
// a head of maxHeadBytes: a file claiming a longer one costs microseconds.
// False when the file holds no cache. From a file opened for reading, it
// tells how many bytes it restored (restoredBytes may be null).
bool glance(const QString& cachePath, Head& head);
bool glance(QIODevice& file, Head& head, qint64* restoredBytes = nullptr);

// Hands a cache over to a recording that now lies at another path: the
// file at to gets from's content with audioPath as its stored path, its
// work record kept (CacheText.h), the model byte for byte as it was (corrections kept), the
// records of recording when it is known, else from's byte for byte, the
// file now at audioPath, and is replaced whole or not at all. moveTo then removes from when it is another file;
// copyTo leaves it (its recording may only be out of reach, on a drive not
// mounted). Failed (reported on stderr) when from holds no cache or to
// cannot be written: from then stays as it was. GUI thread.
WriteStatus moveTo(const QString& from, const QString& to, const QString& audioPath,
                   const Recording& recording = {});
WriteStatus copyTo(const QString& from, const QString& to, const QString& audioPath,
                   const Recording& recording = {});

// Whether a cache may be written at path: nothing is there, or a regular
// file. A link, FIFO, folder or device someone put there is left alone.
bool isFileOrFree(const QString& path);

// What a cache's stored recording is to a decoded one: the one meaning of
// "the same music" for the lookup, the folder's scan and the hand-over.
// Same: length and rate alike (within what decoders disagree on an MP3's
// length) and prints alike. Other: a length, rate or print that both know
// and that differ (other music, or a recording replaced at its path by a
// shorter one). Unproved: neither, as for a cache written before lengths or
// prints, or a decoding not known.
enum class Music { Same, Other, Unproved };
Music musicOf(const Recording& stored, const Recording& decoded);

// Whether a cache read with these lists and this head can belong to the
// recording: a stored length that differs (by more than decoders disagree
// on an MP3's length) or another rate, or a beat that starts a chord after
// the recording's end, says the file at that path was replaced since its
// analysis. why (may be null) receives the reason. True when the
// recording's length is not known.
bool fits(const Lists& lists, const Head& head, const Recording& recording, QString* why = nullptr);

// Scrambles in place every cache in the folder still stored as plain text
// (the reader takes its first line as plain, and it contains "fileName");
// others, and whatever is no regular file, stay untouched. A file whose
// first piece (up to 3 * maxHeadBytes) names no file, or, when its line
// goes on, shows no head, is left after that piece; a line longer than
// its stored length allows is left too. A converted file reads as it did
// before: same status, same lists. Returns how many files were converted.
// Run once at start-up.
int encryptPlainFiles(const QString& cacheFolder);

} // namespace AnalysisCache
