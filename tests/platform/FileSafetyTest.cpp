/*
 * Checks the FileSafety helpers against what lies at a name. The opening tests put one kind of
 * entry at "at" for each KindCase and open it with links refused and with links followed. A
 * FifoGuard watches the shared FIFO meanwhile, so a blocked open fails the test instead of hanging
 * it. The stamp test adds that the path and folder-relative stamps agree with the open. The
 * Replace tests check that writing over a link replaces the link, not its target, and that a
 * failed replace reports why and leaves no stray entry behind.
 */
#include "FileSafety.h"

#include "RowName.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using FileSafety::Links;
using FileSafety::Opening;

// True only if the file opened and every byte was written; a short write counts as failure.
bool writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Should an open wait on the FIFO at path for a writer, frees it after a
// minute (a hang guard, never reached by a passing run) by opening it for
// writing, and tells whether it had to.
class FifoGuard
{
public:
    // Members are built in declaration order and thread_ comes last, so watch() starts only after
    // the path, mutex, condition variable and flags exist.
    explicit FifoGuard(const QString& path) : path_(QFile::encodeName(path)), thread_([this] { watch(); }) { }
    ~FifoGuard() { stop(); }
    // Can be called more than once: the destructor calls it again, and the join runs only while
    // the thread is still joinable.
    bool stop()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopped_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return rescued_;
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // The predicate form returns true as soon as stopped_ is set; false means the whole minute
        // passed without stop().
        if (wake_.wait_for(lock, std::chrono::minutes(1), [this] { return stopped_; }))
            return;
        // A non-blocking open for writing on a FIFO fails when no reader is waiting. It succeeds,
        // and so counts as a rescue, only when an open under test is stuck on the pipe.
        const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            rescued_ = true;
            ::close(fd);
        }
    }

    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false;
    bool rescued_ = false;
    std::thread thread_;
};

// What lies at a name; the folder holds target.txt ("content"), a FIFO
// "pipe" and a folder "folder" to point at.
struct KindCase
{
    const char* name;
    // Creates the entry for this case at the given name, using the prepared folder's entries as
    // link targets.
    std::function<void(const QString& folder, const QString& at)> put;
    // Expected result with Links::Refused; followingLinks is the result with Links::Followed.
    Opening refusingLinks;
    Opening followingLinks;
};

std::ostream& operator<<(std::ostream& os, const KindCase& c)
{
    return os << c.name;
}

class OpenForReading : public ::testing::TestWithParam<KindCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(writeRaw(dir.filePath("target.txt"), "content"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0644), 0);
        ASSERT_TRUE(QDir().mkpath(dir.filePath("folder")));
    }
    QTemporaryDir dir;
};

TEST_P(OpenForReading, TakesOnlyARegularFileAndNeverWaits)
{
    const QString at = dir.filePath("at");
    GetParam().put(dir.path(), at);
    FifoGuard guard(dir.filePath("pipe"));
    // Each kind is opened twice, once under each link policy, with its own expected result.
    for (const auto& [links, expected] : {std::pair{Links::Refused, GetParam().refusingLinks},
                                          std::pair{Links::Followed, GetParam().followingLinks}}) {
        QFile file;
        EXPECT_EQ(FileSafety::openForReading(at, links, file), expected) << int(links);
        EXPECT_EQ(file.isOpen(), expected == Opening::Opened);
        if (file.isOpen()) {
            EXPECT_EQ(file.readAll(), QByteArray("content"));
        }
    }
    // True here would mean the guard had to open the pipe for writing to free a blocked open.
    EXPECT_FALSE(guard.stop()) << "an open waited on the FIFO";
}

// The descriptor's open and the stamps (by path, and by name in the open
// folder, as the cache folder's scan takes them) say the same of each kind:
// only a regular file is opened and stamped, a link never.
TEST_P(OpenForReading, TheDescriptorsOpenAndTheStampsAgree)
{
    const QString at = dir.filePath("at");
    GetParam().put(dir.path(), at);
    FifoGuard guard(dir.filePath("pipe"));
    for (const auto& [links, expected] : {std::pair{Links::Refused, GetParam().refusingLinks},
                                          std::pair{Links::Followed, GetParam().followingLinks}}) {
        int fd = -1;
        EXPECT_EQ(FileSafety::openForReading(at, links, fd), expected) << int(links);
        EXPECT_EQ(fd >= 0, expected == Opening::Opened);
        if (fd >= 0) {
            char bytes[16] = {};
            EXPECT_EQ(::read(fd, bytes, sizeof bytes), 7);
            EXPECT_EQ(QByteArray(bytes), QByteArray("content"));
            ::close(fd);
        }
    }
    // Only the plain regular file opens with links refused, so only that case should carry a
    // stamp.
    const bool regular = GetParam().refusingLinks == Opening::Opened;
    const FileSafety::Stamp byPath = FileSafety::stampOf(at);
    // A negative modifiedNs marks a name with no stamp.
    EXPECT_EQ(byPath.modifiedNs >= 0, regular);
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    // The folder-relative stamp must equal the path stamp field for field, including the no-stamp
    // case.
    const FileSafety::Stamp byName = FileSafety::stampOf(folder, "at");
    ::close(folder);
    EXPECT_TRUE(byName == byPath);
    if (regular) {
        struct stat info
        {
        };
        // lstat, not stat, so the inode is the name's own; 7 is the length of "content".
        ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &info), 0);
        EXPECT_EQ(byName.inode, qint64(info.st_ino));
        EXPECT_EQ(byName.size, 7);
    }
    EXPECT_FALSE(guard.stop()) << "an open waited on the FIFO";
}

// The expectation is inside, so a link that could not be made fails the test instead of leaving a
// different kind at the name.
void link(const QString& target, const QString& at)
{
    EXPECT_TRUE(QFile::link(target, at));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OpenForReading,
    ::testing::Values(
        KindCase{"regular_file",
                 [](const QString& folder, const QString& at) { QFile::copy(folder + "/target.txt", at); },
                 Opening::Opened, Opening::Opened},
        KindCase{"link_to_a_file",
                 [](const QString& folder, const QString& at) { link(folder + "/target.txt", at); },
                 Opening::NotAFile, Opening::Opened},
        KindCase{"fifo",
                 [](const QString&, const QString& at) {
                     EXPECT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0644), 0);
                 },
                 Opening::NotAFile, Opening::NotAFile},
        KindCase{"link_to_a_fifo", [](const QString& folder, const QString& at) { link(folder + "/pipe", at); },
                 Opening::NotAFile, Opening::NotAFile},
        KindCase{"folder", [](const QString&, const QString& at) { EXPECT_TRUE(QDir().mkpath(at)); },
                 Opening::NotAFile, Opening::NotAFile},
        KindCase{"link_to_a_folder",
                 [](const QString& folder, const QString& at) { link(folder + "/folder", at); }, Opening::NotAFile,
                 Opening::NotAFile},
        KindCase{"dangling_link", [](const QString& folder, const QString& at) { link(folder + "/none", at); },
                 Opening::NotAFile, Opening::Missing},
        KindCase{"nothing", [](const QString&, const QString&) {}, Opening::Missing, Opening::Missing}),
    RowName());

class Replace : public ::testing::Test
{
protected:
    QStringList entries() const
    {
        // Hidden and system entries are listed too, so a leftover temporary file of any name would
        // show.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir;
};

TEST_F(Replace, ALinkAtTheNameIsReplacedAndWhatItPointsToStays)
{
    QTemporaryDir outside;
    ASSERT_TRUE(writeRaw(outside.filePath("notes.txt"), "precious notes"));
    const QString at = dir.filePath("song.tbm");
    ASSERT_TRUE(QFile::link(outside.filePath("notes.txt"), at));

    // The target lives in another folder, so overwriting it would show in notes.txt.
    ASSERT_TRUE(FileSafety::replace(at, "new content"));
    EXPECT_FALSE(QFileInfo(at).isSymLink());
    EXPECT_EQ(readAll(at), QByteArray("new content"));
    EXPECT_EQ(readAll(outside.filePath("notes.txt")), QByteArray("precious notes"));
    EXPECT_TRUE(FileSafety::isFileOrFree(at));
    EXPECT_EQ(entries(), QStringList{"song.tbm"}) << "no new file left beside it";
}

TEST_F(Replace, TheTimeWrittenIsARegularFilesOwn)
{
    const QString at = dir.filePath("song.tbm");
    ASSERT_TRUE(FileSafety::replace(at, "content"));
    QFile file(at);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    ASSERT_TRUE(file.setFileTime(hourAgo, QFileDevice::FileModificationTime));
    // Nanoseconds divided by 1000000 compare at the millisecond precision of the time that was
    // set.
    EXPECT_EQ(FileSafety::stampOf(at).modifiedNs / 1000000, hourAgo.toMSecsSinceEpoch());
    ASSERT_TRUE(QFile::link(at, dir.filePath("link.tbm")));
    // A link to a regular file still has no stamp of its own.
    EXPECT_EQ(FileSafety::stampOf(dir.filePath("link.tbm")).modifiedNs, -1) << "a link has none";
    EXPECT_EQ(FileSafety::stampOf(dir.filePath("none.tbm")).modifiedNs, -1);
}

TEST_F(Replace, AFailureSaysWhyAndLeavesTheOldFileAndNoOtherFile)
{
    ASSERT_TRUE(writeRaw(dir.filePath("old.tbm"), "old"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("folder.tbm")));
    // Three failing targets: an existing folder, a name inside a folder that does not exist, and
    // an empty path.
    for (const QString& path : {dir.filePath("folder.tbm"), dir.filePath("missing/song.tbm"), QString()}) {
        QString why;
        EXPECT_FALSE(FileSafety::replace(path, "new", &why)) << path.toStdString();
        EXPECT_FALSE(why.isEmpty());
    }
    EXPECT_EQ(readAll(dir.filePath("old.tbm")), QByteArray("old"));
    // Exactly the two entries made before: no temporary file survives any of the failures.
    EXPECT_EQ(entries(), (QStringList{"folder.tbm", "old.tbm"}));
    EXPECT_FALSE(FileSafety::isFileOrFree(dir.filePath("folder.tbm")));
}

} // namespace
