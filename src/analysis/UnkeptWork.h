// Why the work of a recording (its analysis, the user's chord corrections)
// could not be kept in its cache: the window tells the user, once per
// recording and cause, so that nothing looks kept that is gone at the next
// open.
#pragma once

#include <QMetaType>
#include <QString>

struct UnkeptWork
{
    enum class Cause {
        NoName,   // every cache name the recording may have holds another's work
        ReadOnly, // the cache folder takes no writes (permissions, a read-only mount)
        Missing,  // the cache folder is missing and cannot be made
        Full,     // no room left on its disk (or over the quota)
        Other,    // any other write error; detail says which
    };

    QString recording; // the path of the recording, as the cache names it
    Cause cause = Cause::Other;
    QString folder; // the cache folder
    QString detail; // Other: the system's reason

    // The cause of a failed write of cachePath, from the system's error of
    // the write (errno; 0 when not known) and, for what that leaves open,
    // the folder as it is now: a missing folder, or one the system calls
    // read-only, says so whatever the error.
    static UnkeptWork ofFailedWrite(const QString& recording, const QString& cachePath, int error);
};

Q_DECLARE_METATYPE(UnkeptWork)
