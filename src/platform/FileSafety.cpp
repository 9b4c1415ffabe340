/*
 * Implements the FileSafety calls with POSIX calls. Opening checks the name with stat or lstat,
 * opens it non-blocking (with O_NOFOLLOW when links are refused), then checks the descriptor with
 * fstat; the QFile overload wraps the descriptor overload. replace() writes a randomly named
 * hidden file in the target's folder, fsyncs it, closes it and renames it over the name. On any
 * failure it unlinks that file and keeps errno in a thread-local value that lastReplaceError()
 * reads.
 */
#include "FileSafety.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileSafety {

namespace {

// write() may take fewer bytes than asked, so this loops. It retries on EINTR, and on any other
// error returns false with errno still set for the caller.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// Thread-local, so each thread's lastReplaceError() sees only its own last replace().
thread_local int lastError = 0;

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

Opening openForReading(const QString& path, Links links, QFile& file)
{
    int fd = -1;
    const Opening opening = openForReading(path, links, fd);
    if (opening != Opening::Opened)
        return opening;
    // With AutoCloseHandle the QFile owns fd only once open succeeds, so a failed open must close
    // fd here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Opening::CannotOpen;
    }
    return Opening::Opened;
}

Opening openForReading(const QString& path, Links links, int& fd)
{
    fd = -1;
    const QByteArray local = QFile::encodeName(path);
    struct stat info
    {
    };
    // With lstat a link is seen as itself, so S_ISREG fails and the result is NotAFile.
    const int named =
        links == Links::Refused ? ::lstat(local.constData(), &info) : ::stat(local.constData(), &info);
    if (named != 0)
        return errno == ENOENT || errno == ENOTDIR ? Opening::Missing : Opening::CannotOpen;
    if (!S_ISREG(info.st_mode))
        return Opening::NotAFile;
    // Non-blocking: should the name have become a FIFO meanwhile, the open
    // does not wait for a writer.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refused ? O_NOFOLLOW : 0);
    const int opened = ::open(local.constData(), flags);
    if (opened < 0) {
        if (errno == ENOENT)
            return Opening::Missing;
        // ELOOP is O_NOFOLLOW meeting a link that appeared after the lstat.
        return errno == ELOOP ? Opening::NotAFile : Opening::CannotOpen;
    }
    // A second check on the descriptor catches a name that was swapped between the stat and the
    // open.
    if (::fstat(opened, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(opened);
        return Opening::NotAFile;
    }
    fd = opened;
    return Opening::Opened;
}

Kind kindOf(const QString& path, Links links, QString* why)
{
    const QByteArray local = QFile::encodeName(path);
    struct stat info
    {
    };
    const int named =
        links == Links::Refused ? ::lstat(local.constData(), &info) : ::stat(local.constData(), &info);
    if (named != 0) {
        if (why != nullptr)
            *why = errorText(errno);
        return Kind::Missing;
    }
    if (S_ISDIR(info.st_mode))
        return Kind::Folder;
    return S_ISREG(info.st_mode) ? Kind::File : Kind::Other;
}

bool isFileOrFree(const QString& path)
{
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

Stamp stampOf(const QString& path)
{
    return stampOf(AT_FDCWD, QFile::encodeName(path));
}

Stamp stampOf(int folder, const QByteArray& name)
{
    struct stat info
    {
    };
    // A missing name, a link or any non-regular entry gives the default Stamp, with every field
    // -1.
    if (::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
        return {};
    // For example, 2 s and 5 ns give 2000000005.
    auto ns = [](const timespec& time) { return qint64(time.tv_sec) * 1000000000 + qint64(time.tv_nsec); };
    return {qint64(info.st_ino), qint64(info.st_size), ns(info.st_ctim), ns(info.st_mtim)};
}

bool replace(const QString& path, const QByteArray& bytes, QString* why)
{
    // Reset first, so that a successful call reports 0.
    lastError = 0;
    auto fail = [why](const QString& reason) {
        if (why != nullptr)
            *why = reason;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file name"));
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    QByteArray temporary;
    int fd = -1;
    // O_EXCL: a name someone else holds, a link included, is never opened.
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        temporary =
            folder + "/.cache-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".part";
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        lastError = errno;
        return fail(errorText(lastError));
    }
    int error = 0;
    // errno is taken before close() can overwrite it, and the first error wins.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // The rename comes only after the bytes are on disk, so the name never shows a partial file.
    if (error == 0 && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        error = errno;
    if (error == 0)
        return true;
    ::unlink(temporary.constData());
    // The temporary file is already unlinked here, and the file at path is untouched.
    lastError = error;
    return fail(errorText(error));
}

int lastReplaceError()
{
    return lastError;
}

} // namespace FileSafety
