// Work that cannot be kept is said: a correction (saveTBM) or an analysis
// (a run) whose cache cannot be written emits workNotKept with the cause,
// and the cache file written before stays as it was. The read-only and the
// full folders are real file systems (a tmpfs), mounted for the case.
#include "AnalysisRecording.h"
#include "MetaDataThread.h"
#include "RowName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>

#include <sys/mount.h>

namespace {

using Cause = UnkeptWork::Cause;

const QString audioPath = QStringLiteral("/music/take.wav");

// Where the cache folder is, as each case needs it.
enum class Place {
    Writable,      // a plain folder: written, nothing said
    ReadOnlyMount, // a tmpfs remounted read-only after the first cache
    FullDisk,      // a 16 KiB tmpfs filled up after the first cache
    NoFolder,      // the folder cannot be made: a file stands at its parent
    NoName,        // the lookup found no name the recording may take
    CdTrack,       // CD tracks are never kept, by design: nothing said
};

enum class Road { Correction, Analysis };

struct UnkeptCase
{
    const char* name;
    Place place;
    Road road;
    bool said;
    Cause cause;
};

// Failures name the row, not its bytes.
void PrintTo(const UnkeptCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnkeptWorkSaid : public ::testing::TestWithParam<UnkeptCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override
    {
        if (!mounted.isEmpty())
            ::umount2(QFile::encodeName(mounted).constData(), MNT_DETACH);
    }

    // A tmpfs of `options` at dir/name; false (and why) when this machine
    // does not let the test mount one.
    bool mountTmpfs(const QString& name, const char* options, std::string& why)
    {
        const QString target = dir.filePath(name);
        QDir().mkpath(target);
        if (::mount("tmpfs", QFile::encodeName(target).constData(), "tmpfs", 0, options) != 0) {
            why = std::strerror(errno);
            return false;
        }
        mounted = target;
        return true;
    }

    // The cache as an earlier open left it; its bytes.
    QByteArray writeEarlierCache()
    {
        EXPECT_EQ(AnalysisCache::write(cachePath, audioPath, analysistest::storedResult()),
                  AnalysisCache::WriteStatus::Written);
        QFile file(cachePath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Fills the rest of the file system below folder.
    static void fill(const QString& folder)
    {
        QFile filler(folder + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size() && filler.flush()) { }
        // The last blocks in the write buffer, and single bytes.
        filler.close();
        QFile tail(folder + "/tail");
        ASSERT_TRUE(tail.open(QIODevice::WriteOnly));
        while (tail.write("x", 1) == 1 && tail.flush()) { }
    }

    QTemporaryDir dir;
    QString mounted;
    QString cachePath;
    analysistest::Recording recording;
};

TEST_P(UnkeptWorkSaid, OncePerWriteWithItsCauseAndTheEarlierCacheStays)
{
    const UnkeptCase& c = GetParam();
    QString recordingPath = audioPath;
    QByteArray earlier;
    std::string why;
    switch (c.place) {
    case Place::Writable:
        cachePath = dir.filePath("metadata/take.tbm");
        earlier = writeEarlierCache();
        break;
    case Place::ReadOnlyMount:
        if (!mountTmpfs("ro", "size=64k", why))
            GTEST_SKIP() << "no tmpfs can be mounted here: " << why;
        cachePath = mounted + "/metadata/take.tbm";
        earlier = writeEarlierCache();
        ASSERT_EQ(
            ::mount("tmpfs", QFile::encodeName(mounted).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"),
            0)
            << std::strerror(errno);
        break;
    case Place::FullDisk:
        if (!mountTmpfs("full", "size=16k", why))
            GTEST_SKIP() << "no tmpfs can be mounted here: " << why;
        cachePath = mounted + "/metadata/take.tbm";
        earlier = writeEarlierCache();
        fill(mounted);
        break;
    case Place::NoFolder: {
        QFile blocker(dir.filePath("data"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        cachePath = dir.filePath("data/Tonbrook/metadata/take.tbm");
        break;
    }
    case Place::NoName:
        break;
    case Place::CdTrack:
        cachePath = dir.filePath("metadata/take.tbm");
        recordingPath = QStringLiteral("/cd/Audio CD/1 Audio Track.cda");
        break;
    }

    MetaDataThread thread;
    QStringList events;
    QList<UnkeptWork> said;
    QObject receiver;
    QObject::connect(&thread, &MetaDataThread::gotMetaData, &receiver, [&] { events << "gotMetaData"; });
    QObject::connect(&thread, &MetaDataThread::workNotKept, &receiver, [&](const UnkeptWork& unkept) {
        events << "workNotKept";
        said << unkept;
    });
    thread.setFileName(cachePath, recordingPath);
    if (c.road == Road::Correction) {
        thread.metaData->handOver(analysistest::storedResult());
        thread.metaData->chordVec[1] = "G";
        thread.saveTBM();
    } else {
        thread.initMonoData(recording.left.data(), recording.right.data(), recording.frames, true,
                            recording.sampleRate);
        thread.start(QThread::InheritPriority);
        ASSERT_TRUE(thread.wait(60000));
        QCoreApplication::sendPostedEvents();
    }

    if (!c.said) {
        EXPECT_TRUE(said.isEmpty());
    } else {
        ASSERT_EQ(said.size(), 1);
        EXPECT_EQ(said.first().cause, c.cause);
        EXPECT_EQ(said.first().recording, recordingPath);
        if (c.place != Place::NoName) {
            EXPECT_EQ(said.first().folder, QFileInfo(cachePath).absolutePath());
        }
        // Said once the views show what is not kept.
        if (c.road == Road::Analysis) {
            EXPECT_EQ(events.last(), "workNotKept");
        }
    }
    if (!earlier.isEmpty() && c.place != Place::Writable) {
        EXPECT_EQ(bytesOf(cachePath), earlier) << "the cache written before stays";
    }
    if (c.place == Place::Writable) {
        EXPECT_NE(bytesOf(cachePath), earlier) << "the correction or analysis is written";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Causes, UnkeptWorkSaid,
    ::testing::Values(
        UnkeptCase{"CorrectionWritten", Place::Writable, Road::Correction, false, Cause::Other},
        UnkeptCase{"AnalysisWritten", Place::Writable, Road::Analysis, false, Cause::Other},
        UnkeptCase{"CorrectionReadOnly", Place::ReadOnlyMount, Road::Correction, true, Cause::ReadOnly},
        UnkeptCase{"AnalysisReadOnly", Place::ReadOnlyMount, Road::Analysis, true, Cause::ReadOnly},
        UnkeptCase{"CorrectionDiskFull", Place::FullDisk, Road::Correction, true, Cause::Full},
        UnkeptCase{"AnalysisDiskFull", Place::FullDisk, Road::Analysis, true, Cause::Full},
        UnkeptCase{"CorrectionFolderMissing", Place::NoFolder, Road::Correction, true, Cause::Missing},
        UnkeptCase{"AnalysisFolderMissing", Place::NoFolder, Road::Analysis, true, Cause::Missing},
        UnkeptCase{"CorrectionNoName", Place::NoName, Road::Correction, true, Cause::NoName},
        UnkeptCase{"AnalysisNoName", Place::NoName, Road::Analysis, true, Cause::NoName},
        UnkeptCase{"CorrectionCdTrack", Place::CdTrack, Road::Correction, false, Cause::Other},
        UnkeptCase{"AnalysisCdTrack", Place::CdTrack, Road::Analysis, false, Cause::Other}),
    RowName());

// The cause from the system's error, where the folder itself says nothing.
struct ErrorCase
{
    const char* name;
    int error;
    Cause cause;
};

class CauseOfError : public ::testing::TestWithParam<ErrorCase>
{
};

TEST_P(CauseOfError, NamesTheCause)
{
    QTemporaryDir dir;
    const UnkeptWork unkept = UnkeptWork::ofFailedWrite(audioPath, dir.filePath("take.tbm"), GetParam().error);
    EXPECT_EQ(unkept.cause, GetParam().cause);
    EXPECT_EQ(unkept.folder, dir.path());
    if (GetParam().cause == Cause::Other) {
        EXPECT_FALSE(unkept.detail.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, CauseOfError,
                         ::testing::Values(ErrorCase{"NoSpace", ENOSPC, Cause::Full},
                                           ErrorCase{"Quota", EDQUOT, Cause::Full},
                                           ErrorCase{"ReadOnlyFileSystem", EROFS, Cause::ReadOnly},
                                           ErrorCase{"NoPermission", EACCES, Cause::ReadOnly},
                                           ErrorCase{"InputOutput", EIO, Cause::Other},
                                           ErrorCase{"NotKnown", 0, Cause::Other}),
                         RowName());

} // namespace
