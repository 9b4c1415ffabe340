// Reading and replacing files in folders that other programs or people may
// fill. A file is opened without ever waiting, and only when the name names
// a regular file and so does what was opened: the open and the reads of a
// FIFO wait for a writer, for good, and a device, socket or folder is no
// file. A file is replaced whole by a new file in its folder renamed over
// its name, so that readers see the old content or the new, never half.
//
// Links: the analysis cache refuses them, a session follows them. The
// cache folder is the application's own and is read by name: a link there
// is one someone else put, and following it would read, or write into, a
// file outside the folder that the user never gave us (a notes file, a
// FIFO that blocks the window). A session is a file the user named (a
// dialog, a drop, the command line, the recent list): a link there is the
// user's own way to reach it, as every other program follows it.
#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace FileSafety {

enum class Links { Refused, Followed };

enum class Opening {
    Opened,
    Missing,  // nothing at the name (or a folder above it is missing)
    NotAFile, // a FIFO, folder, device, socket, or with Links::Refused a link
    CannotOpen,
};

// Opens path for reading into file (closed before). The kind is checked on
// the name, so that a FIFO is not even opened, then on what was opened, in
// case the name changed in between.
Opening openForReading(const QString& path, Links links, QFile& file);
// The same for a reader of its own, without a QFile's setting up: the
// descriptor, which the caller closes (::close); -1 unless Opened.
Opening openForReading(const QString& path, Links links, int& fd);

// What a name names, as stat(2) finds it (links followed or not); why
// (may be null) receives the system's reason when nothing is found.
enum class Kind { Missing, Folder, File, Other };
Kind kindOf(const QString& path, Links links, QString* why = nullptr);

// Whether a file may be written at path without touching anything else:
// nothing is there, or a regular file (a link is none).
bool isFileOrFree(const QString& path);

// What tells one state of the regular file at path (a link is none) from
// another without reading it: its inode, size and status-change time
// (which every write, rename and time change moves, and which no one
// sets), and when it was last written, in nanoseconds since 1970 (no time
// zone). All -1 when there is none. One lstat.
struct Stamp
{
    qint64 inode = -1;
    qint64 size = -1;
    qint64 changedNs = -1;
    qint64 modifiedNs = -1;
    bool operator==(const Stamp& other) const
    {
        return inode == other.inode && size == other.size && changedNs == other.changedNs
            && modifiedNs == other.modifiedNs;
    }
};
Stamp stampOf(const QString& path);
// The same for the entry `name` (its own bytes) of the folder open as the
// descriptor `folder`: a folder's thousands of files cost no path walk
// each.
Stamp stampOf(int folder, const QByteArray& name);

// Replaces the file at path whole, or not at all: bytes go to a new hidden
// file in path's folder (which must exist), on disk before it is renamed
// over the name. rename(2) replaces what the name is, a link itself
// included, never what a link points to (where QSaveFile would write into
// the link's target). False when it failed; why (may be null) then says
// why, and the old file stays as it was.
bool replace(const QString& path, const QByteArray& bytes, QString* why = nullptr);

// The system's error (errno) of the last replace() on the calling thread
// that failed, 0 when it succeeded: callers that get only a yes or no
// through other layers can still tell a full disk from a read-only one.
int lastReplaceError();

} // namespace FileSafety
