#include "CacheReading.h"

#include "AudioFingerprint.h"
#include "CacheFixtures.h"
#include "CacheNames.h"
#include "FileNameCodec.h"
#include "LongFileNames.h"
#include "RowName.h"
#include "SimpleCrypt.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextCodec>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using AnalysisCache::ReadStatus;
using cache_test::readAll;
using cache_test::scrambled;

// Each recording's result is told apart by its tempo; a chord correction
// by "Bb7" on the second beat.
AnalysisResult smallResult(float bpm, const QString& secondChord = QStringLiteral("G"))
{
    AnalysisResult result;
    result.bpm = bpm;
    result.beats = {0.0f, 22050.0f, 44100.0f, 66150.0f};
    result.chordVec = {"C", secondChord, "Am"};
    result.chordVecDetected = {"C", "G", "Am"};
    result.beatLengthPercent = 220;
    return result;
}

// The recordings' music, as the open road hands it over: three seconds of
// a backing track in A, or of the same one in E.
const AnalysisCache::Recording& inA()
{
    static const AnalysisCache::Recording size = cache_test::recordingOf(cache_test::backingTrack(0, 132300));
    return size;
}

const AnalysisCache::Recording& inE()
{
    static const AnalysisCache::Recording size = cache_test::recordingOf(cache_test::backingTrack(7, 132300));
    return size;
}

// A cache as builds before the print wrote it.
AnalysisCache::Recording withoutPrint(const AnalysisCache::Recording& size)
{
    return {size.frames, size.sampleRateHz};
}

bool writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(bytes) == bytes.size();
}

struct CodecScope
{
    QTextCodec* previous = QTextCodec::codecForLocale();
    CodecScope() { FileNameCodec::install(); }
    ~CodecScope() { QTextCodec::setCodecForLocale(previous); }
};

TEST(CacheReading, TheCachePathFollowsTheFileNameBelowTheStartUpSaveLocation)
{
    EXPECT_EQ(CacheReading::cachePathFor("/home/u/.local/share/Tonbrook", "/music/Song.mp3"),
              "/home/u/.local/share/Tonbrook/metadata/Song.tbm");
}

// The open road's use: claim the cache; when there is none that fits,
// "analyse" and write it where the claim said, under the path it gave,
// continuing the work it found.
// Recordings are empty files below temp/music: only their paths count, and
// the size and print their decoding would hand over.
class CacheIdentity : public ::testing::Test
{
protected:
    QTemporaryDir temp;
    QString saveLocation = temp.filePath("data");
    QStringList analysed;
    AnalysisCache::Lists lists;

    CacheReading::Found open(const QString& audioPath, float bpm, const AnalysisCache::Recording& size = inA())
    {
        CacheReading::Found found = CacheReading::claim(saveLocation, audioPath, size, lists);
        // What every write of this open stores, as the analysis thread keeps it.
        found.work = found.work.next();
        if (found.status == ReadStatus::Ok) {
            EXPECT_EQ(lists[3].value(0), QString::number(bpm)) << "its own result: " << audioPath.toStdString();
        } else {
            for (const auto& list : lists)
                EXPECT_TRUE(list.isEmpty()) << "nothing of another recording is handed on";
            analysed << audioPath;
            EXPECT_EQ(AnalysisCache::write(found.cachePath, found.audioPath, smallResult(bpm), size, found.work),
                      AnalysisCache::WriteStatus::Written)
                << audioPath.toStdString();
        }
        return found;
    }
    QString cacheFile(const QString& name) const { return saveLocation + "/metadata/" + name; }
    QString ownFile(const QString& audioPath, int digits = AnalysisCache::shortHashDigits) const
    {
        return AnalysisCache::ownFilePath(AnalysisCache::folder(saveLocation), audioPath, digits);
    }
    // An (empty) recording at temp/music/relative.
    QString music(const QString& relative) const
    {
        const QString path = temp.filePath("music/" + relative);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        return path;
    }
    // Where a recording would be that is not there (any more).
    QString gone(const QString& relative) const { return temp.filePath("gone/" + relative); }
    // Makes every cache file as old as written `seconds` earlier, each
    // still older or newer than the others as it was.
    void ageCaches(int seconds) const
    {
        const QDir dir(AnalysisCache::folder(saveLocation));
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            const QDateTime written = file.fileTime(QFileDevice::FileModificationTime);
            ASSERT_TRUE(file.setFileTime(written.addSecs(-seconds), QFileDevice::FileModificationTime));
        }
    }
    // Every cache file and its bytes.
    QMap<QString, QByteArray> caches() const
    {
        QMap<QString, QByteArray> files;
        const QDir dir(AnalysisCache::folder(saveLocation));
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            files.insert(name, file.readAll());
        }
        return files;
    }
};

TEST_F(CacheIdentity, RecordingsOfOneNameEachKeepTheirOwnCache)
{
    const QString first = music("a/song.mp3");
    const QString namesake = music("b/song.mp3");
    const QString otherFormat = music("a/song.wav");

    EXPECT_EQ(open(first, 101).cachePath, cacheFile("song.tbm")) << "the first keeps the plain name";
    const QString namesakeCache = open(namesake, 102).cachePath;
    const QString otherFormatCache = open(otherFormat, 103).cachePath;
    EXPECT_EQ(namesakeCache, ownFile(namesake));
    EXPECT_EQ(otherFormatCache, ownFile(otherFormat));
    EXPECT_NE(namesakeCache, otherFormatCache);
    EXPECT_EQ(analysed, (QStringList{first, namesake, otherFormat}));

    // Reopened in any order, each finds its own, and nothing is analysed.
    analysed.clear();
    EXPECT_EQ(open(otherFormat, 103).cachePath, otherFormatCache);
    EXPECT_EQ(open(first, 101).cachePath, cacheFile("song.tbm"));
    EXPECT_EQ(open(namesake, 102).cachePath, namesakeCache);
    EXPECT_TRUE(analysed.isEmpty()) << analysed.join(", ").toStdString();
}

TEST_F(CacheIdentity, ACacheOfItsOwnIsFoundEvenWhenThePlainNameIsFreeAgain)
{
    const QString first = music("a/song.mp3");
    const QString namesake = music("b/song.mp3");
    open(first, 101);
    const QString own = open(namesake, 102).cachePath;
    ASSERT_TRUE(QFile::remove(cacheFile("song.tbm")));

    analysed.clear();
    EXPECT_EQ(open(namesake, 102).cachePath, own);
    EXPECT_TRUE(analysed.isEmpty());
    EXPECT_EQ(open(first, 101).cachePath, cacheFile("song.tbm")) << "analysed into the free name";
    EXPECT_EQ(analysed, QStringList{first});
}

TEST_F(CacheIdentity, ACacheTooDamagedToNameItsRecordingIsTakenOver)
{
    ASSERT_TRUE(QDir().mkpath(saveLocation + "/metadata"));
    QFile damaged(cacheFile("song.tbm"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a cache");
    damaged.close();

    const CacheReading::Found found = CacheReading::claim(saveLocation, music("a/song.mp3"), inA(), lists);
    EXPECT_EQ(found.cachePath, cacheFile("song.tbm"));
    EXPECT_EQ(found.status, ReadStatus::Invalid);
}

TEST_F(CacheIdentity, NoCacheOfAnotherRecordingIsOverwritten)
{
    // Only another path with the same name and the same 8 or 40 hex digits
    // takes a hashed name; written here by hand.
    const QString audioPath = music("c/song.mp3");
    ASSERT_EQ(AnalysisCache::write(cacheFile("song.tbm"), music("a/song.mp3"), smallResult(101), inA()),
              AnalysisCache::WriteStatus::Written);
    ASSERT_EQ(AnalysisCache::write(ownFile(audioPath), music("b/song.mp3"), smallResult(102), inA()),
              AnalysisCache::WriteStatus::Written);

    CacheReading::Found found = CacheReading::claim(saveLocation, audioPath, inA(), lists);
    EXPECT_EQ(found.cachePath, ownFile(audioPath, AnalysisCache::fullHashDigits)) << "the whole hash";
    EXPECT_EQ(found.status, ReadStatus::Missing);

    ASSERT_EQ(AnalysisCache::write(found.cachePath, music("d/song.mp3"), smallResult(103), inA()),
              AnalysisCache::WriteStatus::Written);
    const QMap<QString, QByteArray> before = caches();
    found = CacheReading::claim(saveLocation, audioPath, inA(), lists);
    EXPECT_EQ(found.cachePath,
              AnalysisCache::musicFilePath(AnalysisCache::folder(saveLocation), audioPath, inA().print, 0))
        << "a name of its music at its path";
    EXPECT_EQ(found.status, ReadStatus::Missing);
    EXPECT_EQ(caches(), before);
}

TEST_F(CacheIdentity, ARecordingReplacedAtItsPathByAShorterOneIsAnalysedIntoAFileOfItsOwn)
{
    const QString path = music("a/song.mp3");
    open(path, 101);
    analysed.clear();
    open(path, 101, inA());
    EXPECT_TRUE(analysed.isEmpty()) << "a copy of itself fits";

    // Replaced at its path by a shorter one (an excerpt of it).
    const QMap<QString, QByteArray> before = caches();
    const CacheReading::Found found = CacheReading::claim(saveLocation, path, {88200, 44100}, lists);
    EXPECT_EQ(found.cachePath, ownFile(path)) << "a file of its own; the old one stays for its music";
    EXPECT_EQ(found.status, ReadStatus::Missing);
    for (const auto& list : lists)
        EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(caches(), before);
}

// Caches of the recording's own as earlier builds wrote them, at its own
// name: each is read, and gains the recording's size and print, its model
// (the correction) byte for byte as it was.
struct OldCache
{
    const char* name;
    bool withSize;
    bool scrambled;
};

std::ostream& operator<<(std::ostream& os, const OldCache& c)
{
    return os << c.name;
}

class OldCachesOfItsOwn : public CacheIdentity, public ::testing::WithParamInterface<OldCache>
{
};

TEST_P(OldCachesOfItsOwn, AreReadAndGainThePrintAWorkRecordAndTheirFile)
{
    const QString path = music("a/song.mp3");
    const AnalysisResult corrected = smallResult(101, "Bb7");
    const QByteArray plain = AnalysisCache::plainText(
        path, corrected, GetParam().withSize ? withoutPrint(inA()) : AnalysisCache::Recording());
    ASSERT_TRUE(writeRaw(cacheFile("song.tbm"), GetParam().scrambled ? scrambled(plain) : plain));

    EXPECT_EQ(open(path, 101).cachePath, cacheFile("song.tbm"));
    EXPECT_TRUE(analysed.isEmpty());
    EXPECT_EQ(lists[1].value(1), "Bb7");
    // And a work record of its own, which nothing else holds.
    AnalysisCache::Head head;
    ASSERT_TRUE(AnalysisCache::glance(cacheFile("song.tbm"), head));
    EXPECT_EQ(head.work.id.size(), AnalysisCache::workIdBytes);
    EXPECT_TRUE(head.work.ancestors.isEmpty());
    // And the record of its file.
    EXPECT_NE(head.file, 0u);
    EXPECT_EQ(head.file, AnalysisCache::fileOf(path));
    SimpleCrypt crypt(SimpleCrypt::cacheKey);
    EXPECT_EQ(crypt.decryptToByteArray(QByteArray::fromBase64(readAll(cacheFile("song.tbm")))),
              AnalysisCache::plainText(path, corrected, inA(), head.work, head.file));
}

INSTANTIATE_TEST_SUITE_P(Layouts, OldCachesOfItsOwn,
                         ::testing::Values(OldCache{"scrambled_without_size", false, true},
                                           OldCache{"scrambled_with_size", true, true},
                                           OldCache{"plain_text_without_size", false, false}),
                         RowName());

TEST_F(CacheIdentity, RecordingsWhoseNamesAreNoUtf8AreToldApartByTheirBytes)
{
    CodecScope codec;
    // Read as UTF-8 both would be ".../a\ufffd/song.mp3".
    const QString e = music(QFile::decodeName("a\xe9/song.mp3"));
    const QString ee = music(QFile::decodeName("a\xe8/song.mp3"));
    const QString eCache = open(e, 101).cachePath;
    const QString eeCache = open(ee, 102).cachePath;
    EXPECT_NE(eCache, eeCache);

    analysed.clear();
    open(e, 101);
    open(ee, 102);
    EXPECT_TRUE(analysed.isEmpty());
    AnalysisCache::Head head;
    ASSERT_EQ(AnalysisCache::read(eCache, lists, &head), ReadStatus::Ok);
    EXPECT_TRUE(QFile::encodeName(head.audioPath).endsWith("/music/a\xe9/song.mp3"));
    // While the codec still names those folders.
    EXPECT_TRUE(temp.remove());
}

// --- A recording that moves -------------------------------------------------

// Where the recording music/a/song.wav, analysed and corrected, is opened
// next, and whether that is still its music.
struct Places
{
    QString song;   // music/a/song.wav
    QString music;  // the folder of the recordings
    QString caches; // the cache folder
    // Opens a recording of the song's music, as a while ago.
    std::function<void(const QString&)> opened;
};

enum class Music { InA, InE };

struct AdoptionCase
{
    const char* name;
    bool oldCache; // the song's cache as written before prints: its size, no print
    // Changes the files; returns the path to open.
    std::function<QString(const Places&)> move;
    Music music;           // of the recording opened there
    bool keepsCorrection;  // false: analysed into a cache of its own
    const char* cacheName; // where that one's cache is; "" for a hashed name of its own
    int songCaches;        // caches of the two afterwards
    // Brings the original back where it was, or finds it elsewhere; returns
    // where it is opened again, "" when it is gone for good.
    std::function<QString(const Places&)> back;
    // Whether a chord is corrected ("Ab7") where the row opened it.
    bool correctedThere = false;
    // What the original shows opened again: its own correction "Bb7", the
    // one made there, or "" when it is analysed afresh.
    const char* originalShows = "Bb7";
};

std::ostream& operator<<(std::ostream& os, const AdoptionCase& c)
{
    return os << c.name;
}

class Adoption : public CacheIdentity, public ::testing::WithParamInterface<AdoptionCase>
{
};

TEST_P(Adoption, TheCorrectionGoesWithTheMusicAndTheOriginalKeepsItsOwn)
{
    const AdoptionCase& c = GetParam();
    const QString song = music("a/song.wav");
    const CacheReading::Found first = open(song, 101);
    ASSERT_EQ(first.cachePath, cacheFile("song.tbm"));
    // An old cache as builds before prints wrote it: no print, no file
    // record either.
    if (c.oldCache) {
        ASSERT_TRUE(writeRaw(first.cachePath,
                             scrambled(AnalysisCache::plainText(first.audioPath, smallResult(101, "Bb7"),
                                                                withoutPrint(inA()), first.work))));
    } else {
        ASSERT_EQ(
            AnalysisCache::write(first.cachePath, first.audioPath, smallResult(101, "Bb7"), inA(), first.work),
            AnalysisCache::WriteStatus::Written);
    }
    // A namesake of the same music that is still there and a namesake of
    // another length that is gone: neither is this recording's.
    open(music("c/song.wav"), 102);
    ASSERT_EQ(AnalysisCache::write(ownFile(gone("song.wav")), gone("song.wav"), smallResult(103), {88200, 44100}),
              AnalysisCache::WriteStatus::Written);
    QMap<QString, QByteArray> others = caches();
    others.remove("song.tbm");
    analysed.clear();
    // All this a while ago: what is written from now on is newer.
    ageCaches(3600);

    const Places places{song, temp.filePath("music"), AnalysisCache::folder(saveLocation),
                        [this](const QString& path) {
                            open(path, 101);
                            ageCaches(1800);
                        }};
    const QString moved = c.move(places);
    const AnalysisCache::Recording& size = c.music == Music::InA ? inA() : inE();
    const float bpm = c.keepsCorrection ? 101 : 105;
    const CacheReading::Found found = open(moved, bpm, size);
    EXPECT_EQ(analysed.isEmpty(), c.keepsCorrection);
    EXPECT_EQ(lists[1].value(1) == "Bb7", c.keepsCorrection) << "the correction goes with the music";
    EXPECT_EQ(found.audioPath, QFileInfo(moved).canonicalFilePath());
    if (*c.cacheName == '\0')
        EXPECT_EQ(found.cachePath, ownFile(found.audioPath));
    else
        EXPECT_EQ(QFileInfo(found.cachePath).fileName(), c.cacheName);

    // Found at once from now on: stored under the new path at a name of
    // its own, with the print.
    analysed.clear();
    EXPECT_EQ(open(moved, bpm, size).cachePath, found.cachePath);
    EXPECT_TRUE(analysed.isEmpty());
    AnalysisCache::Head stored;
    ASSERT_EQ(AnalysisCache::read(found.cachePath, lists, &stored), ReadStatus::Ok);
    EXPECT_EQ(stored.audioPath, found.audioPath);
    EXPECT_TRUE(AudioFingerprint::sameMusic(stored.recording.print, size.print));
    const QMap<QString, QByteArray> after = caches();
    for (auto other = others.cbegin(); other != others.cend(); ++other)
        EXPECT_EQ(after.value(other.key()), other.value()) << "untouched: " << other.key().toStdString();
    EXPECT_EQ(after.size(), others.size() + c.songCaches);
    if (c.correctedThere) {
        ASSERT_EQ(
            AnalysisCache::write(found.cachePath, found.audioPath, smallResult(bpm, "Ab7"), size, found.work),
            AnalysisCache::WriteStatus::Written);
    }

    const QString original = c.back(places);
    if (!original.isEmpty()) {
        analysed.clear();
        open(original, 101);
        EXPECT_EQ(analysed.isEmpty(), *c.originalShows != '\0');
        if (*c.originalShows != '\0') {
            EXPECT_EQ(lists[1].value(1), c.originalShows) << "the original's own, or newer work of its music";
        }
    }
}

QString moveFile(const QString& from, const QString& to)
{
    EXPECT_TRUE(QDir().mkpath(QFileInfo(to).absolutePath()));
    EXPECT_TRUE(QFile::rename(from, to));
    return to;
}

QString copyFile(const QString& from, const QString& to)
{
    EXPECT_TRUE(QDir().mkpath(QFileInfo(to).absolutePath()));
    EXPECT_TRUE(QFile::copy(from, to));
    return to;
}

// A drive not mounted: the folder is not there, until it comes back.
void unmount(const Places& at)
{
    EXPECT_TRUE(QDir().rename(at.music + "/a", at.music + "/a-away"));
}

QString mountAgain(const Places& at)
{
    EXPECT_TRUE(QDir().rename(at.music + "/a-away", at.music + "/a"));
    return at.song;
}

QString goneForGood(const Places&)
{
    return QString();
}

QString stayedWhereItWas(const Places& at)
{
    return at.song;
}

// The song moved to music/b, and other music of its length and rate saved
// in its place (a backing track exported again in another key).
QString replacedAtItsPath(const Places& at)
{
    moveFile(at.song, at.music + "/b/song.wav");
    EXPECT_TRUE(writeRaw(at.song, QByteArray()));
    return at.song;
}

QString movedOriginal(const Places& at)
{
    return at.music + "/b/song.wav";
}

// A moved or renamed recording moved back to where it was.
std::function<QString(const Places&)> backFrom(const char* relative)
{
    return [relative](const Places& at) { return moveFile(at.music + "/" + relative, at.song); };
}

// The song is gone, and another recording of its length and rate is
// opened (its music is the row's).
QString otherMusic(const Places& at, const QString& name)
{
    EXPECT_TRUE(QFile::remove(at.song));
    const QString path = at.music + "/" + name;
    EXPECT_TRUE(writeRaw(path, QByteArray()));
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Adoption,
    ::testing::Values(AdoptionCase{"moved_to_another_folder", false,
                                   [](const Places& at) { return moveFile(at.song, at.music + "/b/song.wav"); },
                                   Music::InA, true, "", 2, goneForGood},
                      AdoptionCase{"renamed", false,
                                   [](const Places& at) { return moveFile(at.song, at.music + "/a/take 2.wav"); },
                                   Music::InA, true, "take 2.tbm", 2, goneForGood},
                      AdoptionCase{"moved_and_renamed", false,
                                   [](const Places& at) { return moveFile(at.song, at.music + "/b/live.flac"); },
                                   Music::InA, true, "live.tbm", 2, goneForGood},
                      AdoptionCase{"through_a_symlinked_folder", false,
                                   [](const Places& at) {
                                       EXPECT_TRUE(QFile::link(at.music + "/a", at.music + "/linked"));
                                       return at.music + "/linked/song.wav";
                                   },
                                   Music::InA, true, "song.tbm", 1, goneForGood},
                      AdoptionCase{"cached_through_a_link_by_an_older_build", false,
                                   [](const Places& at) {
                                       // It stored the link's path, under the link's name.
                                       const QString alias = at.music + "/alias.wav";
                                       EXPECT_TRUE(QFile::link(at.song, alias));
                                       EXPECT_EQ(AnalysisCache::moveTo(at.caches + "/song.tbm",
                                                                       at.caches + "/alias.tbm", alias),
                                                 AnalysisCache::WriteStatus::Written);
                                       return at.song;
                                   },
                                   Music::InA, true, "song.tbm", 1, goneForGood},
                      AdoptionCase{"copied_beside_its_original", false,
                                   [](const Places& at) { return copyFile(at.song, at.music + "/b/song.wav"); },
                                   Music::InA, false, "", 2, stayedWhereItWas},
                      AdoptionCase{"copy_opened_while_the_original_is_not_mounted", false,
                                   [](const Places& at) {
                                       const QString copy = copyFile(at.song, at.music + "/b/song.wav");
                                       unmount(at);
                                       return copy;
                                   },
                                   Music::InA, true, "", 2, mountAgain},
                      AdoptionCase{"opened_at_another_mount_point", false,
                                   [](const Places& at) {
                                       unmount(at);
                                       return at.music + "/a-away/song.wav";
                                   },
                                   Music::InA, true, "", 2, mountAgain},
                      AdoptionCase{"other_music_of_the_same_name", false,
                                   [](const Places& at) { return otherMusic(at, "b/song.wav"); }, Music::InE,
                                   false, "", 2, goneForGood},
                      AdoptionCase{"other_music_of_another_name", false,
                                   [](const Places& at) { return otherMusic(at, "a/blues in E.wav"); }, Music::InE,
                                   false, "blues in E.tbm", 2, goneForGood},
                      AdoptionCase{"unprinted_cache_of_another_name", true,
                                   [](const Places& at) { return moveFile(at.song, at.music + "/a/take 2.wav"); },
                                   Music::InA, false, "take 2.tbm", 2, goneForGood},
                      AdoptionCase{"unprinted_cache_of_the_same_name", true,
                                   [](const Places& at) { return moveFile(at.song, at.music + "/b/song.wav"); },
                                   Music::InA, true, "", 2, goneForGood},
                      AdoptionCase{"other_music_saved_at_its_path", false, replacedAtItsPath, Music::InE, false, "",
                                   2, movedOriginal},
                      AdoptionCase{"other_music_saved_at_its_path_over_an_unprinted_cache", true, replacedAtItsPath,
                                   Music::InE, true, "song.tbm", 1, movedOriginal, false, ""},
                      AdoptionCase{"renamed_corrected_and_back", false,
                                   [](const Places& at) { return moveFile(at.song, at.music + "/a/take 2.wav"); },
                                   Music::InA, true, "take 2.tbm", 2, backFrom("a/take 2.wav"), true, "Ab7"},
                      AdoptionCase{"moved_corrected_and_back", false,
                                   [](const Places& at) { return moveFile(at.song, at.music + "/b/song.wav"); },
                                   Music::InA, true, "", 2, backFrom("b/song.wav"), true, "Ab7"},
                      AdoptionCase{"copy_corrected_while_the_original_is_not_mounted", false,
                                   [](const Places& at) {
                                       const QString copy = copyFile(at.song, at.music + "/b/song.wav");
                                       unmount(at);
                                       return copy;
                                   },
                                   Music::InA, true, "", 2, mountAgain, true, "Bb7"},
                      AdoptionCase{"renamed_moved_corrected_and_back", false,
                                   [](const Places& at) {
                                       at.opened(moveFile(at.song, at.music + "/a/take 2.wav"));
                                       return moveFile(at.music + "/a/take 2.wav", at.music + "/b/take 3.wav");
                                   },
                                   Music::InA, true, "take 3.tbm", 3, backFrom("b/take 3.wav"), true, "Ab7"},
                      AdoptionCase{"copy_analysed_beside_its_original_then_deleted", false,
                                   [](const Places& at) { return copyFile(at.song, at.music + "/b/copy.wav"); },
                                   Music::InA, false, "copy.tbm", 2,
                                   [](const Places& at) {
                                       EXPECT_TRUE(QFile::remove(at.music + "/b/copy.wav"));
                                       return at.song;
                                   }},
                      AdoptionCase{"corrected_at_another_mount_point", false,
                                   [](const Places& at) {
                                       unmount(at);
                                       return at.music + "/a-away/song.wav";
                                   },
                                   Music::InA, true, "", 2, mountAgain, true, "Ab7"}),
    RowName());

TEST_F(CacheIdentity, AmongCachesOfItsMusicWhoseRecordingIsGoneOneOfTheSameNameThenTheNewestIsCopied)
{
    // All of the recordings' music, each with an age.
    const struct
    {
        QString cacheName;
        QString audioPath;
        float bpm;
        int ageSeconds;
    } orphans[] = {
        {"x.tbm", gone("x.wav"), 101, 60},
        {"y.tbm", gone("y.wav"), 102, 120},
        {"song.tbm", gone("song.wav"), 103, 3600},
    };
    for (const auto& orphan : orphans) {
        ASSERT_EQ(
            AnalysisCache::write(cacheFile(orphan.cacheName), orphan.audioPath, smallResult(orphan.bpm), inA()),
            AnalysisCache::WriteStatus::Written);
        QFile file(cacheFile(orphan.cacheName));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-orphan.ageSeconds),
                                     QFileDevice::FileModificationTime));
    }
    const QMap<QString, QByteArray> before = caches();

    const QString song = music("b/song.wav");
    EXPECT_EQ(open(song, 103).cachePath, ownFile(song)) << "the same name, though oldest";
    EXPECT_EQ(open(music("b/renamed.wav"), 101).cachePath, cacheFile("renamed.tbm")) << "else the newest";
    EXPECT_TRUE(analysed.isEmpty());
    const QMap<QString, QByteArray> after = caches();
    for (auto orphan = before.cbegin(); orphan != before.cend(); ++orphan)
        EXPECT_EQ(after.value(orphan.key()), orphan.value())
            << "copied, not taken: " << orphan.key().toStdString();
    EXPECT_EQ(after.size(), before.size() + 2);
}

// A leftover whose work another leftover goes on from holds nothing more:
// the one that goes on is copied, though older.
TEST_F(CacheIdentity, ALeftoverThatAnotherGoesOnFromGivesWayToItWhateverTheirAges)
{
    auto id = [](char c) { return QByteArray(AnalysisCache::workIdBytes, c); };
    const QByteArray origin = AnalysisCache::originOf(gone("first.wav"));
    const struct
    {
        QString cacheName;
        float bpm;
        AnalysisCache::Work work;
        int ageSeconds;
    } leftovers[] = {
        {"first.tbm", 101, {origin, id('a'), {}}, 60},
        {"later.tbm", 102, {origin, id('b'), {id('a')}}, 3600},
    };
    for (const auto& leftover : leftovers) {
        ASSERT_EQ(AnalysisCache::write(cacheFile(leftover.cacheName), gone(leftover.cacheName + ".wav"),
                                       smallResult(leftover.bpm), inA(), leftover.work),
                  AnalysisCache::WriteStatus::Written);
        QFile file(cacheFile(leftover.cacheName));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-leftover.ageSeconds),
                                     QFileDevice::FileModificationTime));
    }
    const CacheReading::Found found = open(music("b/song.wav"), 102);
    EXPECT_EQ(found.cachePath, cacheFile("song.tbm"));
    EXPECT_TRUE(analysed.isEmpty());
}

TEST_F(CacheIdentity, TakeAfterTakeSavedAtOnePathEachGetsANameOfItsOwnAndFindsItAgain)
{
    // The backing track exported again and again under one name, in four
    // keys: the first three take the path's names, the fourth one of its
    // music's.
    const QString take = music("a/take.wav");
    const QString names[] = {cacheFile("take.tbm"), ownFile(take), ownFile(take, AnalysisCache::fullHashDigits)};
    for (int i = 0; i < 3; ++i) {
        const AnalysisCache::Recording key = cache_test::recordingOf(cache_test::backingTrack(2 * i, 132300));
        ASSERT_EQ(AnalysisCache::write(names[i], take, smallResult(float(110 + i)), key),
                  AnalysisCache::WriteStatus::Written);
    }
    ageCaches(3600);
    const QMap<QString, QByteArray> before = caches();
    const QString musicName =
        AnalysisCache::musicFilePath(AnalysisCache::folder(saveLocation), take, inE().print, 0);
    EXPECT_EQ(open(take, 120, inE()).cachePath, musicName);
    analysed.clear();
    EXPECT_EQ(open(take, 120, inE()).cachePath, musicName) << "found again";
    EXPECT_TRUE(analysed.isEmpty());
    const QMap<QString, QByteArray> after = caches();
    for (auto kept = before.cbegin(); kept != before.cend(); ++kept)
        EXPECT_EQ(after.value(kept.key()), kept.value()) << "every key's work stays: " << kept.key().toStdString();
}

TEST_F(CacheIdentity, WhenEveryNameItMayHaveHoldsAnotherRecordingsCacheTheAnalysisIsShownButNotKept)
{
    // A crafted folder: each name, the music's too, holds a cache of
    // another path.
    const QString take = music("a/take.wav");
    const QString folder = AnalysisCache::folder(saveLocation);
    QStringList names{cacheFile("take.tbm"), ownFile(take), ownFile(take, AnalysisCache::fullHashDigits)};
    for (int attempt = 0; attempt < AnalysisCache::musicNameAttempts; ++attempt)
        names << AnalysisCache::musicFilePath(folder, take, inE().print, attempt);
    for (int attempt = 0; attempt < AnalysisCache::musicNameAttempts; ++attempt)
        names << AnalysisCache::musicFilePath(folder, take, inE().print, attempt, AnalysisCache::fileOf(take));
    for (int i = 0; i < names.size(); ++i)
        ASSERT_EQ(AnalysisCache::write(names.at(i), music(QStringLiteral("other/%1.wav").arg(i)),
                                       smallResult(float(110 + i)), inA()),
                  AnalysisCache::WriteStatus::Written);
    const QMap<QString, QByteArray> before = caches();
    for (int open = 0; open < 2; ++open) {
        const CacheReading::Found found = CacheReading::claim(saveLocation, take, inE(), lists);
        EXPECT_TRUE(found.cachePath.isNull()) << "no name left: nothing is written";
        EXPECT_EQ(found.status, ReadStatus::Missing);
    }
    EXPECT_EQ(caches(), before) << "every file stays";

    // One name free again: it is taken.
    ASSERT_TRUE(QFile::remove(names.last()));
    EXPECT_EQ(CacheReading::claim(saveLocation, take, inE(), lists).cachePath, names.last());
}

// Records are trusted as written: two leftovers crafted to continue each
// other (and the own cache) may replace the own cache once, never at every
// open.
TEST_F(CacheIdentity, RecordsThatContinueEachOtherInACircleRewriteTheOwnCacheAtMostOnce)
{
    const QString song = music("a/song.mp3");
    auto id = [](char c) { return QByteArray(AnalysisCache::workIdBytes, c); };
    const QByteArray origin = AnalysisCache::originOf(song);
    ASSERT_EQ(AnalysisCache::write(cacheFile("song.tbm"), song, smallResult(101), inA(), {origin, id('x'), {}}),
              AnalysisCache::WriteStatus::Written);
    ASSERT_EQ(AnalysisCache::write(cacheFile("one.tbm"), gone("one.mp3"), smallResult(102), inA(),
                                   {origin, id('a'), {id('b'), id('x')}}),
              AnalysisCache::WriteStatus::Written);
    ASSERT_EQ(AnalysisCache::write(cacheFile("two.tbm"), gone("two.mp3"), smallResult(103), inA(),
                                   {origin, id('b'), {id('a'), id('x')}}),
              AnalysisCache::WriteStatus::Written);

    QByteArray own;
    for (int open = 0; open < 4; ++open) {
        const CacheReading::Found found = CacheReading::claim(saveLocation, song, inA(), lists);
        EXPECT_EQ(found.cachePath, cacheFile("song.tbm"));
        EXPECT_EQ(found.status, ReadStatus::Ok);
        const QByteArray now = caches().value("song.tbm");
        if (open > 0) {
            EXPECT_EQ(now, own) << "rewritten again at open " << open + 1;
        }
        own = now;
    }
    EXPECT_TRUE(caches().contains("one.tbm") && caches().contains("two.tbm"));
}

TEST_F(CacheIdentity, TheScanReadsInFullOnlyTheCacheItTakesAndTheNextWhenThatFails)
{
    // Twenty caches of the music of a two-hour recording whose recordings
    // are gone, each longer than a glance reads; the newest damaged at its
    // end, where only a full read sees it.
    const AnalysisCache::Recording twoHours{7200 * 44100, 44100, inA().print};
    AnalysisResult result = smallResult(0);
    result.beats.clear();
    result.chordVec.clear();
    for (int i = 0; i <= 14400; ++i)
        result.beats.append(float(i) * 22050.0f + float(i % 7));
    result.chordVec.fill(QStringLiteral("Am"), 14400);
    for (int i = 0; i < 20; ++i) {
        result.bpm = float(100 + i);
        const QString cachePath = cacheFile(QStringLiteral("take %1.tbm").arg(i));
        ASSERT_EQ(AnalysisCache::write(cachePath, gone(QStringLiteral("take %1.wav").arg(i)), result, twoHours),
                  AnalysisCache::WriteStatus::Written);
        QFile file(cachePath);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTime().addSecs(i - 60), QFileDevice::FileModificationTime));
    }
    QByteArray newest = readAll(cacheFile("take 19.tbm"));
    ASSERT_GT(newest.size(), 3 * AnalysisCache::maxHeadBytes + 1) << "longer than a glance reads";
    newest[newest.size() - 10] = newest.at(newest.size() - 10) == 'A' ? 'B' : 'A';
    ASSERT_TRUE(writeRaw(cacheFile("take 19.tbm"), newest));
    const qint64 fileBytes = newest.size();
    const cache_test::ProcessCost cost;
    if (!cost.available())
        GTEST_SKIP() << "the kernel counts no reads here";

    const CacheReading::Found found = CacheReading::claim(saveLocation, music("b/song.wav"), twoHours, lists);
    EXPECT_EQ(found.status, ReadStatus::Ok);
    EXPECT_EQ(lists[3].value(0), "118") << "the newest that reads whole";
    // A glance at each, the two newest read whole, and the copy's check.
    EXPECT_LT(cost.bytesRead(), 20 * (3 * AnalysisCache::maxHeadBytes + 1) + 4 * fileBytes);
}

// --- What else the cache folder may hold --------------------------------------

// Put into the cache folder beside temp/outside, a folder of the user's
// own: a notes file and a plain-text cache of another recording.
struct FolderCase
{
    const char* name;
    // Returns a FIFO a reader could wait on for good, or "".
    std::function<QString(const QString& caches, const QString& outside)> put;
    const char* cacheName; // where the recording's analysis goes; "" for a hashed name
};

std::ostream& operator<<(std::ostream& os, const FolderCase& c)
{
    return os << c.name;
}

class CacheFolder : public CacheIdentity, public ::testing::WithParamInterface<FolderCase>
{
};

TEST_P(CacheFolder, TheLookupAndTheWriteFinishAndChangeNothingOutsideIt)
{
    const QString outside = temp.filePath("outside");
    ASSERT_TRUE(writeRaw(outside + "/notes.txt", "precious notes"));
    ASSERT_TRUE(
        writeRaw(outside + "/other.tbm", AnalysisCache::plainText(gone("other.wav"), smallResult(104), inA())));
    const QString folder = AnalysisCache::folder(saveLocation);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString fifo = GetParam().put(folder, outside);
    const QMap<QString, QByteArray> outsideBefore = cache_test::entriesBelow(outside);
    const QMap<QString, QByteArray> folderBefore = cache_test::entriesBelow(folder);

    std::optional<cache_test::FifoRescue> rescue;
    if (!fifo.isEmpty())
        rescue.emplace(fifo);
    const QString song = music("a/song.wav");
    const CacheReading::Found found = open(song, 101);
    AnalysisCache::encryptPlainFiles(folder); // as at start-up
    analysed.clear();
    EXPECT_EQ(open(song, 101).cachePath, found.cachePath);
    EXPECT_TRUE(analysed.isEmpty()) << "its analysis is kept";
    EXPECT_FALSE(rescue && rescue->stop()) << "a reader waited on the FIFO";

    EXPECT_EQ(found.status, ReadStatus::Missing);
    if (*GetParam().cacheName == '\0')
        EXPECT_EQ(found.cachePath, ownFile(found.audioPath));
    else
        EXPECT_EQ(QFileInfo(found.cachePath).fileName(), GetParam().cacheName);
    EXPECT_EQ(cache_test::entriesBelow(outside), outsideBefore);
    QMap<QString, QByteArray> folderAfter = cache_test::entriesBelow(folder);
    EXPECT_TRUE(folderAfter.take(found.cachePath).startsWith("file ")) << "the cache, a file in the folder";
    EXPECT_EQ(folderAfter, folderBefore) << "what was there stays as it was";
}

QString link(const QString& target, const QString& name)
{
    EXPECT_TRUE(QFile::link(target, name));
    return QString();
}

// A cache whose scrambled, compressed text restores to 16 MB of path.
QByteArray craftedCache()
{
    const QString path = QLatin1Char('/') + QString(SimpleCrypt::maxPlainBytes - (64 << 10), QLatin1Char('x'));
    return scrambled(AnalysisCache::plainText(path, smallResult(106), inA()));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, CacheFolder,
    ::testing::Values(FolderCase{"fifo_at_its_own_name",
                                 [](const QString& caches, const QString&) {
                                     EXPECT_TRUE(cache_test::makeFifo(caches + "/song.tbm"));
                                     return caches + "/song.tbm";
                                 },
                                 ""},
                      FolderCase{"link_to_a_fifo_under_another_name",
                                 [](const QString& caches, const QString& outside) {
                                     EXPECT_TRUE(cache_test::makeFifo(outside + "/pipe"));
                                     link(outside + "/pipe", caches + "/pipe.tbm");
                                     return outside + "/pipe";
                                 },
                                 "song.tbm"},
                      FolderCase{"link_at_its_own_name_to_a_file_outside",
                                 [](const QString& caches, const QString& outside) {
                                     return link(outside + "/notes.txt", caches + "/song.tbm");
                                 },
                                 ""},
                      FolderCase{"dangling_link_at_its_own_name",
                                 [](const QString& caches, const QString& outside) {
                                     return link(outside + "/none.tbm", caches + "/song.tbm");
                                 },
                                 ""},
                      FolderCase{"link_to_a_plain_cache_outside_under_another_name",
                                 [](const QString& caches, const QString& outside) {
                                     return link(outside + "/other.tbm", caches + "/other.tbm");
                                 },
                                 "song.tbm"},
                      FolderCase{"fifty_caches_of_16_mb_paths",
                                 [](const QString& caches, const QString&) {
                                     const QByteArray crafted = craftedCache();
                                     for (int i = 0; i < 50; ++i)
                                         EXPECT_TRUE(
                                             writeRaw(caches + QStringLiteral("/crafted %1.tbm").arg(i), crafted));
                                     return QString();
                                 },
                                 "song.tbm"}),
    RowName());

// --- Crafted caches -----------------------------------------------------------

// Put into the cache folder: crafted caches of some 21 KB, each with the
// recording's own head (its path, length, rate and print) and four million
// beats, or sparse gigabytes without a line feed.
struct CraftedCase
{
    const char* name;
    std::function<void(const QString& caches, const QByteArray& crafted, const QByteArray& head)> put;
    ReadStatus status; // of the recording's first own name, analysed into
};

std::ostream& operator<<(std::ostream& os, const CraftedCase& c)
{
    return os << c.name;
}

class CraftedCaches : public CacheIdentity, public ::testing::WithParamInterface<CraftedCase>
{
protected:
    // Each file's size and age: the sparse ones are not read whole.
    QMap<QString, QString> folderState() const
    {
        QMap<QString, QString> state;
        const QDir dir(AnalysisCache::folder(saveLocation));
        for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden))
            state.insert(
                entry.fileName(),
                QStringLiteral("%1 bytes, %2").arg(entry.size()).arg(entry.lastModified().toMSecsSinceEpoch()));
        return state;
    }
};

TEST_P(CraftedCaches, CostAGlanceEachAndLoseNothing)
{
    const QString song = music("a/song.wav");
    const QString folder = AnalysisCache::folder(saveLocation);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString recording = QFileInfo(song).canonicalFilePath();
    const QByteArray plain = AnalysisCache::plainText(recording, smallResult(100), inA());
    GetParam().put(folder, cache_test::craftedCache(recording, inA()), plain.left(plain.indexOf("beats: ") + 7));
    QMap<QString, QString> before = folderState();
    const cache_test::ProcessCost cost;
    if (!cost.available())
        GTEST_SKIP() << "the kernel counts no reads or peak memory here";

    const CacheReading::Found found = open(song, 101);
    EXPECT_EQ(found.status, GetParam().status);
    EXPECT_EQ(analysed, QStringList{song}) << "nothing crafted is taken";
    EXPECT_EQ(found.cachePath, cacheFile("song.tbm"));
    // As lists, four million beats take a gigabyte; a sparse file's line
    // is read up to 22 MB by a reader that does not stop.
    EXPECT_LT(cost.peakGrowth(), 64 << 20);
    EXPECT_LT(cost.bytesRead(), 4 << 20);

    const cache_test::ProcessCost startUp;
    EXPECT_EQ(AnalysisCache::encryptPlainFiles(folder), 0);
    EXPECT_LT(startUp.peakGrowth(), 64 << 20);
    EXPECT_LT(startUp.bytesRead(), 4 << 20);

    analysed.clear();
    EXPECT_EQ(open(song, 101).cachePath, found.cachePath);
    EXPECT_TRUE(analysed.isEmpty()) << "its analysis is kept";
    QMap<QString, QString> after = folderState();
    after.remove("song.tbm");
    before.remove("song.tbm");
    EXPECT_EQ(after, before) << "every other file as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Files, CraftedCaches,
    ::testing::Values(
        CraftedCase{"at_its_own_name",
                    [](const QString& caches, const QByteArray& crafted, const QByteArray&) {
                        EXPECT_TRUE(writeRaw(caches + "/song.tbm", crafted));
                    },
                    ReadStatus::Invalid},
        CraftedCase{"eight_copies_elsewhere",
                    [](const QString& caches, const QByteArray& crafted, const QByteArray&) {
                        for (int i = 0; i < 8; ++i)
                            EXPECT_TRUE(writeRaw(caches + QStringLiteral("/copy %1.tbm").arg(i), crafted));
                    },
                    ReadStatus::Missing},
        CraftedCase{"at_its_own_name_and_eight_copies_elsewhere",
                    [](const QString& caches, const QByteArray& crafted, const QByteArray&) {
                        EXPECT_TRUE(writeRaw(caches + "/song.tbm", crafted));
                        for (int i = 0; i < 8; ++i)
                            EXPECT_TRUE(writeRaw(caches + QStringLiteral("/copy %1.tbm").arg(i), crafted));
                    },
                    ReadStatus::Invalid},
        CraftedCase{"sparse_gigabytes_without_a_line_feed",
                    [](const QString& caches, const QByteArray&, const QByteArray& head) {
                        for (int i = 0; i < 8; ++i)
                            EXPECT_TRUE(cache_test::makeSparse(caches + QStringLiteral("/zeros %1.tbm").arg(i),
                                                               QByteArray(), qint64(1) << 30));
                        EXPECT_TRUE(cache_test::makeSparse(caches + "/its head.tbm", head, qint64(1) << 30));
                        EXPECT_TRUE(cache_test::makeSparse(caches + "/song.tbm", head, qint64(1) << 30));
                    },
                    ReadStatus::Invalid}),
    RowName());

// --- Names up to the file-name limit --------------------------------------

class LongNames : public CacheIdentity, public ::testing::WithParamInterface<LongName>
{
};

TEST_P(LongNames, ARecordingAndItsNamesakeEachKeepACache)
{
    CodecScope codec;
    const QString name = QFile::decodeName(GetParam().fileName);
    const QString first = music("a/" + name);
    const QString namesake = music("b/" + name);
    ASSERT_TRUE(QFileInfo::exists(namesake));

    const QString firstCache = open(first, 101).cachePath;
    const QString namesakeCache = open(namesake, 102).cachePath;
    EXPECT_NE(firstCache, namesakeCache);
    analysed.clear();
    EXPECT_EQ(open(first, 101).cachePath, firstCache);
    EXPECT_EQ(open(namesake, 102).cachePath, namesakeCache);
    EXPECT_TRUE(analysed.isEmpty()) << analysed.join(", ").toStdString();
    for (const QString& cache : caches().keys())
        EXPECT_LE(QFile::encodeName(cache).size(), AnalysisCache::maxFileNameBytes);
    // While the codec still names the files.
    EXPECT_TRUE(temp.remove());
}

INSTANTIATE_TEST_SUITE_P(Names, LongNames, ::testing::ValuesIn(longFileNames()), RowName());

} // namespace
