/*
 * Tests the save-location handling against real folders inside a temporary directory. Constructing
 * a PathsManager makes the location and its five folders, and the plain setters change only the
 * remembered paths. updatePaths copies files into a new location, reports what it could not copy
 * through filesNotCopied, and rejects a location it cannot use through saveLocationRefused. Every
 * test gets a fresh fixture whose QTemporaryDir removes everything when the test ends. The helpers
 * write, read and list files so that each expectation can compare a whole tree at once.
 */
#include "PathsManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

namespace {

// Makes the parent folders first, so a path several levels down can be written in one call. The
// ASSERT inside this void helper ends only the helper, not the calling test. It can also put a
// file where a folder is expected, as the test at 509 does.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A missing or unreadable file gives an empty array, so a content check fails as a plain mismatch
// instead of stopping the test.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lists every entry, hidden ones included, as a path relative to the folder. Each level is sorted
// by name, and a folder's contents follow straight after the folder itself, e.g. "sessions",
// "sessions/a.tb", "songs". Including hidden entries is what lets the test at 465 show that
// ".hidden.tb" was not copied.
QStringList entriesBelow(const QString& folder)
{
    QStringList found;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        found << entry.fileName();
        if (entry.isDir()) {
            for (const QString& inner : entriesBelow(entry.absoluteFilePath()))
                found << entry.fileName() + "/" + inner;
        }
    }
    return found;
}

class PathsManagerTest : public ::testing::Test
{
protected:
    // Each test's location lives under this folder, so no test can see another's files.
    QTemporaryDir temp;
    // Two levels below the temporary folder: its parent does not exist yet.
    QString saveLocation() const { return temp.path() + "/data/Tonbrook"; }
};

TEST_F(PathsManagerTest, FirstStartMakesTheSaveLocationAndItsFiveFolders)
{
    PathsManager paths(saveLocation());
    EXPECT_EQ(entriesBelow(saveLocation()),
              (QStringList{"exported audio", "metadata", "riffs", "sessions", "songs"}));
    EXPECT_EQ(paths.getSavePath(), saveLocation());
    EXPECT_EQ(paths.getSessionPath(), saveLocation() + "/sessions");
    // With no file name and no always-open folder set, the open dialog has no start folder.
    EXPECT_TRUE(paths.getFilePath().isEmpty());
}

TEST_F(PathsManagerTest, LaterStartsKeepWhatIsThereAndMakeOnlyWhatIsMissing)
{
    writeFile(saveLocation() + "/sessions/song.tb", "kept");
    writeFile(saveLocation() + "/metadata/song.tbm", "kept too");
    PathsManager paths(saveLocation());
    EXPECT_EQ(entriesBelow(saveLocation()),
              (QStringList{"exported audio", "metadata", "metadata/song.tbm", "riffs", "sessions",
                           "sessions/song.tb", "songs"}));
    EXPECT_EQ(readFile(saveLocation() + "/sessions/song.tb"), "kept");
}

// getFilePath gives the folder of the last file name unless an always-open folder is set, which
// then wins over later file names. Setting it to "" switches that choice off again, and
// setFilePath sets the folder directly.
TEST_F(PathsManagerTest, TheOpenDialogStartsInTheAlwaysOpenFolderWhenOneIsSet)
{
    PathsManager paths(saveLocation());
    paths.setFileName("/music/albums/one/Song.mp3");
    EXPECT_EQ(paths.getFileName(), "/music/albums/one/Song.mp3");
    EXPECT_EQ(paths.getFilePath(), "/music/albums/one");

    paths.setAlwaysOpenFilePath("/music/practice");
    EXPECT_EQ(paths.getFilePath(), "/music/practice");
    paths.setFileName("/elsewhere/Other.wav");
    EXPECT_EQ(paths.getFilePath(), "/music/practice");

    paths.setAlwaysOpenFilePath("");
    EXPECT_EQ(paths.getFilePath(), "/elsewhere");
    paths.setFilePath("/music");
    EXPECT_EQ(paths.getFilePath(), "/music");
}

TEST_F(PathsManagerTest, SetSavePathMovesTheSessionFolderButTouchesNoDisk)
{
    PathsManager paths(saveLocation());
    const QString other = temp.path() + "/other";
    paths.setSavePath(other);
    EXPECT_EQ(paths.getSavePath(), other);
    EXPECT_EQ(paths.getSessionPath(), other + "/sessions");
    // Only the remembered strings move: the new folder is not created.
    EXPECT_FALSE(QFileInfo::exists(other));
}

// The old location is seeded with a plain file in each of the four other folders, plus a hidden
// file, a nested folder and a metadata file. Only the plain files reach the target. "same.tb"
// already exists there, so it is left alone and no signal is sent. The first argument becomes the
// always-open folder (486).
TEST_F(PathsManagerTest, ANewSaveLocationGetsCopiesOfTheTopLevelFilesExceptTheCache)
{
    PathsManager paths(saveLocation());
    writeFile(saveLocation() + "/sessions/a.tb", "session a");
    writeFile(saveLocation() + "/sessions/same.tb", "old content");
    writeFile(saveLocation() + "/sessions/.hidden.tb", "hidden");
    writeFile(saveLocation() + "/sessions/nested/deep.tb", "nested");
    writeFile(saveLocation() + "/riffs/r.wav", "riff");
    writeFile(saveLocation() + "/songs/s.wav", "song");
    writeFile(saveLocation() + "/exported audio/e.mp3", "export");
    writeFile(saveLocation() + "/metadata/song.tbm", "cache");

    const QString target = temp.path() + "/target";
    writeFile(target + "/sessions/same.tb", "new content");

    QSignalSpy told(&paths, &PathsManager::filesNotCopied);
    paths.updatePaths("/music/practice", target);

    EXPECT_EQ(told.count(), 0) << "a file kept because its name was taken is no failure";
    EXPECT_EQ(paths.getSavePath(), target);
    EXPECT_EQ(paths.getSessionPath(), target + "/sessions");
    EXPECT_EQ(paths.getFilePath(), "/music/practice");
    EXPECT_EQ(entriesBelow(target),
              (QStringList{"exported audio", "exported audio/e.mp3", "riffs", "riffs/r.wav", "sessions",
                           "sessions/a.tb", "sessions/same.tb", "songs", "songs/s.wav"}));
    EXPECT_EQ(readFile(target + "/sessions/same.tb"), "new content") << "an existing file is never replaced";
    EXPECT_EQ(readFile(target + "/sessions/a.tb"), "session a");
    // The old location keeps everything.
    EXPECT_TRUE(QFileInfo::exists(saveLocation() + "/sessions/nested/deep.tb"));
    EXPECT_TRUE(QFileInfo::exists(saveLocation() + "/sessions/a.tb"));
    EXPECT_TRUE(QFileInfo::exists(saveLocation() + "/metadata/song.tbm"));
}

// The new location takes files, but not all of them arrive: a folder
// below it that cannot be made (a file stands there), and a disk that
// fills up (a small tmpfs, when the test may mount one). The files left
// behind are told; a file kept because its name was taken is not.
TEST_F(PathsManagerTest, FilesThatCannotBeCopiedAreTold)
{
    PathsManager paths(saveLocation());
    writeFile(saveLocation() + "/sessions/a.tb", "session a");
    writeFile(saveLocation() + "/songs/s.wav", "song");
    writeFile(saveLocation() + "/riffs/same.wav", "old riff");
    const QString target = temp.path() + "/target";
    // A file named "sessions" stands where the target's folder must go, so "a.tb" cannot arrive,
    // while "songs" and "riffs" still can.
    writeFile(target + "/sessions", "a file where the folder would be");
    writeFile(target + "/riffs/same.wav", "new riff");
    QSignalSpy told(&paths, &PathsManager::filesNotCopied);

    // A partial copy still switches to the new location: only a location that cannot be used is
    // refused.
    EXPECT_TRUE(paths.updatePaths("", target));

    EXPECT_EQ(paths.getSavePath(), target);
    EXPECT_EQ(readFile(target + "/songs/s.wav"), "song");
    // The signal carries the new location, the old location, and the source paths of the files
    // left behind. "riffs/same.wav" is absent from that list because a taken name is not a
    // failure.
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(0).toString(), target);
    EXPECT_EQ(told.at(0).at(1).toString(), saveLocation());
    EXPECT_EQ(told.at(0).at(2).toStringList(), QStringList{saveLocation() + "/sessions/a.tb"});
    EXPECT_EQ(readFile(saveLocation() + "/sessions/a.tb"), "session a") << "the old location keeps it";
}

TEST_F(PathsManagerTest, FilesAFullDiskCannotTakeAreTold)
{
    PathsManager paths(saveLocation());
    writeFile(saveLocation() + "/sessions/small.tb", "session");
    writeFile(saveLocation() + "/songs/big.wav", QByteArray(64 * 1024, 'x'));
    const QString target = temp.path() + "/full";
    QDir().mkpath(target);
    // Mounting needs privileges the test may not have, so without them it is skipped. The 16 KiB
    // tmpfs is too small for the 64 KiB song but big enough for the short session file.
    if (::mount("tmpfs", QFile::encodeName(target).constData(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    QSignalSpy told(&paths, &PathsManager::filesNotCopied);

    const bool taken = paths.updatePaths("", target);
    const QByteArray small = readFile(target + "/sessions/small.tb");
    // Everything on the tmpfs is read before the detach on the next line, and the checks come
    // after it, so a failing ASSERT_EQ cannot return while the mount is still in place.
    const bool bigThere = QFileInfo::exists(target + "/songs/big.wav");
    ::umount2(QFile::encodeName(target).constData(), MNT_DETACH);

    EXPECT_TRUE(taken);
    EXPECT_EQ(small, "session");
    EXPECT_FALSE(bigThere) << "no half copy is left";
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(2).toStringList(), QStringList{saveLocation() + "/songs/big.wav"});
}

TEST_F(PathsManagerTest, AcceptingTheSameLocationAgainChangesNothingOnDisk)
{
    PathsManager paths(saveLocation());
    writeFile(saveLocation() + "/sessions/a.tb", "session a");
    const QStringList before = entriesBelow(saveLocation());
    // The new location equals the current one, so nothing is copied onto itself and no file is
    // duplicated or rewritten.
    paths.updatePaths("", saveLocation());
    EXPECT_EQ(entriesBelow(saveLocation()), before);
    EXPECT_EQ(readFile(saveLocation() + "/sessions/a.tb"), "session a");
    EXPECT_TRUE(paths.getFilePath().isEmpty()) << "the always-open choice is off";
}

TEST_F(PathsManagerTest, ALocationThatCannotBeWrittenIsRefusedAndTheOldOneKept)
{
    PathsManager paths(saveLocation());
    writeFile(saveLocation() + "/sessions/a.tb", "session a");
    // A file where the folder should be: it can be neither made nor
    // written, whoever runs the test.
    writeFile(temp.path() + "/blocker", "file");
    QSignalSpy refused(&paths, &PathsManager::saveLocationRefused);

    // The parent of the asked-for location is a file, so it fails whoever runs the test. The save
    // and session paths stay as they were, but the always-open folder from the same call still
    // takes effect.
    EXPECT_FALSE(paths.updatePaths("/music/practice", temp.path() + "/blocker/sessions here"));

    EXPECT_EQ(paths.getSavePath(), saveLocation());
    EXPECT_EQ(paths.getSessionPath(), saveLocation() + "/sessions");
    EXPECT_EQ(paths.getFilePath(), "/music/practice") << "the other choice of the page still holds";
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toString(), temp.path() + "/blocker/sessions here");
}

TEST_F(PathsManagerTest, AMissingOldLocationStillMovesThePaths)
{
    PathsManager paths(saveLocation());
    // The old location never existed on disk. The switch still happens, and the target gets the
    // four copied-to folders but no "metadata".
    paths.setSavePath(temp.path() + "/gone");
    const QString target = temp.path() + "/target";
    paths.updatePaths("", target);
    EXPECT_EQ(paths.getSavePath(), target);
    EXPECT_EQ(entriesBelow(target), (QStringList{"exported audio", "riffs", "sessions", "songs"}));
}

} // namespace
