/*
 * Turns a failed cache write into a cause the window can report. The folder's existence is checked
 * first, then the write's errno is mapped to a cause, and only an errno that settles nothing leads
 * to probing the folder itself for a read-only state. Whatever remains becomes Other, with the
 * system's message.
 */
#include "UnkeptWork.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// True when the file system is mounted read-only, or when write access to the folder is refused;
// errno is read only after access has failed, which the && order ensures.
bool readOnlyFolder(const QByteArray& folder)
{
    struct statvfs fs;
    if (::statvfs(folder.constData(), &fs) == 0 && (fs.f_flag & ST_RDONLY) != 0)
        return true;
    return ::access(folder.constData(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

} // namespace

UnkeptWork UnkeptWork::ofFailedWrite(const QString& recording, const QString& cachePath, int error)
{
    UnkeptWork unkept;
    unkept.recording = recording;
    unkept.folder = QFileInfo(cachePath).absolutePath();
    const QByteArray folder = QFile::encodeName(unkept.folder);
    // A missing folder wins over any errno, including one that points elsewhere, such as ENOSPC.
    if (!QFileInfo(unkept.folder).isDir()) {
        unkept.cause = Cause::Missing;
        return unkept;
    }
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        unkept.cause = Cause::Full;
        return unkept;
    case EROFS:
    case EACCES:
    case EPERM:
        unkept.cause = Cause::ReadOnly;
        return unkept;
    case ENOENT:
    case ENOTDIR:
        unkept.cause = Cause::Missing;
        return unkept;
    default:
        break;
    }
    if (readOnlyFolder(folder)) {
        unkept.cause = Cause::ReadOnly;
        return unkept;
    }
    unkept.cause = Cause::Other;
    // With errno 0 there is no system message to give.
    unkept.detail = error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QStringLiteral("unknown error");
    return unkept;
}
