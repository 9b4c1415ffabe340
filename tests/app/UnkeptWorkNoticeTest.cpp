// What the window says when a correction or an analysis cannot be kept:
// the cache folder made read-only, full or impossible after a first
// correction was kept, the next correction said not kept, once per
// recording and cause, naming the recording and why; the cache file kept
// before stays as it was. The folder is a real file system (a tmpfs)
// mounted over the cache folder.
#include "ShellTestSupport.h"

#include "CacheReading.h"
#include "ChordLabel.h"
#include "ChordsStrip.h"
#include "CustomButton.h"
#include "Dot.h"
#include "MetaDataThread.h"
#include "MouseEvents.h"
#include "Plotter.h"
#include "RowName.h"
#include "SingleChordEditWidget.h"
#include "WaveBg.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <ostream>

#include <sys/mount.h>

namespace {

using shell_test::ShellTest;

constexpr int analysisTimeoutMs = 60000;

enum class Fault {
    ReadOnly,  // the folder's file system remounted read-only
    Full,      // its file system filled up
    Missing,   // the folder gone, and a file where it was
    MadeAgain, // the folder gone: the next write makes it again
};

struct NoticeCase
{
    const char* name;
    Fault fault;
    // The reason after "<br />", %1 the cache folder; empty: nothing said.
    const char* why;
};

void PrintTo(const NoticeCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnkeptWorkNotice : public ShellTest, public ::testing::WithParamInterface<NoticeCase>
{
protected:
    QString folder;
    bool mounted = false;

    void TearDown() override
    {
        ShellTest::TearDown();
        if (mounted)
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    }

    bool analysed()
    {
        MetaDataThread* analysis = window->analysisThread();
        if (!analysis->wait(analysisTimeoutMs))
            return false;
        QCoreApplication::processEvents();
        return analysis->metaData->metaDataValid.load();
    }

    // A right click on the strip's tag `index`, the dot `name`, replace.
    void correct(int index, const QString& name)
    {
        ChordsStrip* strip = window->waveArea()->plotter->chordsStrip;
        ASSERT_LT(index, strip->chordLabels().size());
        ChordLabel* tag = strip->chordLabels().at(index);
        press(tag, tag->rect().center(), Qt::RightButton);
        SingleChordEditWidget* popup = window->waveArea()->plotter->singleChordEdit;
        ASSERT_TRUE(popup->isVisible());
        for (Dot* dot : popup->chordDots()) {
            if (dot->name() == name) {
                press(dot, {7, 7}, Qt::LeftButton);
                break;
            }
        }
        press(popup->getReplaceButton(), {40, 9}, Qt::LeftButton);
        release(popup->getReplaceButton(), {40, 9}, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(popup->isVisible());
    }

    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void breakFolder(Fault fault)
    {
        const QByteArray target = QFile::encodeName(folder);
        switch (fault) {
        case Fault::ReadOnly:
            ASSERT_EQ(::mount("tmpfs", target.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0)
                << std::strerror(errno);
            break;
        case Fault::Full: {
            QFile filler(folder + "/filler");
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            while (filler.write("x", 1) == 1 && filler.flush()) { }
            break;
        }
        case Fault::Missing:
        case Fault::MadeAgain: {
            ASSERT_EQ(::umount2(target.constData(), MNT_DETACH), 0) << std::strerror(errno);
            mounted = false;
            ASSERT_TRUE(QDir(folder).removeRecursively());
            if (fault == Fault::Missing) {
                QFile blocker(folder);
                ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
            }
            break;
        }
        }
    }

    QStringList notices() const { return dialogs->log.filter(QStringLiteral("notice:")); }
};

TEST_P(UnkeptWorkNotice, TheCorrectionIsSaidNotKeptOncePerRecordingAndCause)
{
    const NoticeCase& c = GetParam();
    folder = saveLocation + "/metadata";
    ASSERT_TRUE(QDir().mkpath(folder));
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    mounted = true;

    const QString song = writeSong("song.wav", 8);
    const QString other = writeSong("other.wav", 6);
    makeWindow();
    window->show();
    ASSERT_EQ(window->open(song, false), 0);
    ASSERT_TRUE(analysed());
    correct(1, QStringLiteral("Bb"));
    const QString cachePath = CacheReading::cachePathFor(saveLocation, song);
    const QByteArray kept = bytesOf(cachePath);
    ASSERT_FALSE(kept.isEmpty());
    ASSERT_TRUE(notices().isEmpty()) << "kept work is not said";

    breakFolder(c.fault);
    MetaData* model = window->analysisThread()->metaData;
    correct(2, QStringLiteral("Eb"));
    EXPECT_GT(model->chordVec.count(QStringLiteral("Eb")), 0) << "the window shows the correction";
    correct(3, QStringLiteral("D"));

    if (QString(c.why).isEmpty()) {
        EXPECT_TRUE(notices().isEmpty()) << notices().join('\n').toStdString();
        AnalysisCache::Lists lists;
        ASSERT_EQ(AnalysisCache::read(cachePath, lists), AnalysisCache::ReadStatus::Ok);
        EXPECT_EQ(lists[1], model->chordVec);
        return;
    }
    const QString why = QString::fromLatin1(c.why).arg(QDir::toNativeSeparators(folder));
    EXPECT_EQ(notices(),
              QStringList{"notice:Chords not saved:The chords of song.wav and your corrections are "
                          "not saved:<br />"
                          + why})
        << "said once for two corrections";
    if (c.fault != Fault::Missing) {
        EXPECT_EQ(bytesOf(cachePath), kept) << "the cache kept before stays";
    }

    // Another recording: its analysis is not kept either, and said for it.
    ASSERT_EQ(window->open(other, false), 0);
    ASSERT_TRUE(analysed());
    QCoreApplication::processEvents();
    ASSERT_EQ(notices().size(), 2);
    EXPECT_TRUE(notices().last().contains("The chords of other.wav")) << notices().last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnkeptWorkNotice,
    ::testing::Values(NoticeCase{"ReadOnly", Fault::ReadOnly, "the folder %1 is read-only."},
                      NoticeCase{"DiskFull", Fault::Full, "the disk of the folder %1 is full."},
                      NoticeCase{"FolderMissing", Fault::Missing, "the folder %1 is missing."},
                      NoticeCase{"FolderMadeAgain", Fault::MadeAgain, ""}),
    RowName());

// The lookup found no name the recording may take (every name holds
// another recording's cache), and a cause the system names: each said
// once, a second cause for the same recording said too.
TEST_F(ShellTest, EachCauseIsSaidOnceForEachRecording)
{
    makeWindow();
    MetaDataThread* analysis = window->analysisThread();
    UnkeptWork noName;
    noName.recording = temp.filePath("take.wav");
    noName.cause = UnkeptWork::Cause::NoName;
    UnkeptWork failed = noName;
    failed.cause = UnkeptWork::Cause::Other;
    failed.folder = temp.filePath("metadata");
    failed.detail = QStringLiteral("Input/output error");
    UnkeptWork elsewhere = noName;
    elsewhere.recording = temp.filePath("other/take.wav");

    for (int i = 0; i < 3; ++i) {
        emit analysis->workNotKept(noName);
        emit analysis->workNotKept(failed);
        emit analysis->workNotKept(elsewhere);
    }
    const QStringList expected = {
        "notice:Chords not saved:The chords of take.wav and your corrections are not saved:<br />every cache "
        "name for it holds another recording.",
        "notice:Chords not saved:The chords of take.wav and your corrections are not saved:<br />the folder "
            + QDir::toNativeSeparators(temp.filePath("metadata")) + " cannot be written (Input/output error).",
        "notice:Chords not saved:The chords of take.wav and your corrections are not saved:<br />every cache "
        "name for it holds another recording.",
    };
    EXPECT_EQ(dialogs->log, expected);
}

} // namespace
