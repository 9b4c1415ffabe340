// The names of the analysis cache files: one folder below the save
// location, a first name from the recording's file name, and names of a
// recording's own, from a hash of its path, for when another recording of
// that name holds the first, and names of its music at its path, for when
// take after take was saved at one path.
#pragma once

#include <QString>
#include <QtGlobal>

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

// The names of a recording whose three names above hold other music once
// at its path (take after take saved as one file): the same name plus "-"
// and 16 hex digits of the SHA-1 of the path's bytes, a NUL, the music's
// print (AudioFingerprint) and the attempt, cut short as above. Each take
// has names of its own, so they do not run out however many were saved
// there; the later attempts are for a name some other file holds. Null
// for no print. With a file (its number, fileOf), the names of that very
// file of the music at the path: a file saved over again and again (a tag
// editor, an audio editor) is a new file each time, whose cache is kept
// beside the last one's, and each has names of its own.
constexpr int musicNameAttempts = 4;
constexpr int musicHashDigits = 16;
QString musicFilePath(const QString& cacheFolder, const QString& audioPath, const QByteArray& print, int attempt,
                      quint64 file = 0);

} // namespace AnalysisCache
