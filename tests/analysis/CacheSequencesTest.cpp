// Sequences of opens, corrections, moves, copies and deletions as a user
// makes them, through the open road as the app runs it: the lookup claims
// the cache, a run writes its analysis where the claim said, and a
// correction rewrites it from the model. Each row ends with two checks:
// the recording shows the latest correction of its own work, and every
// correction made in the row is still stored in some cache file.
#include "CacheReading.h"

#include "CacheFixtures.h"
#include "CacheNames.h"
#include "MetaDataThread.h"
#include "PathsManager.h"
#include "RowName.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

using AnalysisCache::ReadStatus;
using AnalysisCache::Recording;

// Each correction of a row names the chord of a beat of its own: the
// latest work of a line holds every correction made along it.
struct Correction
{
    QString chord;
    int chordIndex;
};

// Music as its decoding hands it to the lookup: only the length, rate and
// print count, so a long recording needs no samples.
Recording printed(int key, qint64 frames)
{
    const Recording sound = cache_test::recordingOf(cache_test::backingTrack(key, 132300));
    return {frames, cache_test::rateHz, sound.print};
}

const Recording& song()
{
    static const Recording music = cache_test::recordingOf(cache_test::backingTrack(0, 132300));
    return music;
}

// Twenty minutes, and five seconds of other music: more beats than a
// recording of five seconds may hold.
const Recording& longTake()
{
    static const Recording music = printed(3, 20 * 60 * cache_test::rateHz);
    return music;
}

const Recording& shortTake()
{
    static const Recording music = printed(5, 5 * cache_test::rateHz);
    return music;
}

// The same backing track exported in another key.
const Recording& key(int semitones)
{
    static std::map<int, Recording> keys;
    auto found = keys.find(semitones);
    if (found == keys.end())
        found =
            keys.emplace(semitones, cache_test::recordingOf(cache_test::backingTrack(semitones, 132300))).first;
    return found->second;
}

// What an analysis of the music finds: four beats a second to its end.
AnalysisResult analysisOf(const Recording& music)
{
    AnalysisResult result;
    result.bpm = 240;
    const qint64 beats = std::min<qint64>(music.frames / 11025, 20000);
    for (qint64 i = 0; i < beats; ++i)
        result.beats.append(float(i * 11025));
    for (qint64 i = 0; i + 1 < beats; ++i)
        result.chordVec.append(QStringLiteral("C"));
    result.chordVecDetected = {"C", "G"};
    result.beatLengthPercent = 220;
    return result;
}

class Desk
{
public:
    QTemporaryDir temp;
    const QString saveLocation = temp.filePath("data");
    MetaDataThread thread;
    std::vector<Correction> corrections; // every correction made, in order
    QStringList shown;                   // the corrections the last open shows

    QString path(const QString& relative) const { return temp.filePath("music/" + relative); }
    QString caches() const { return AnalysisCache::folder(saveLocation); }

    // The recording's file: only its path counts, its music is handed over.
    void put(const QString& relative)
    {
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path(relative)).absolutePath()));
        QFile file(path(relative));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // As MainWindow::open: the lookup, then the cache's model or a run.
    void open(const QString& relative, const Recording& music)
    {
        if (!QFileInfo::exists(path(relative)))
            put(relative);
        thread.metaData->resetMetaData();
        AnalysisCache::Lists lists;
        const CacheReading::Found found = CacheReading::claim(saveLocation, path(relative), music, lists);
        thread.setFileName(found.cachePath, found.audioPath, music, found.work);
        if (found.status != ReadStatus::Ok || !thread.metaData->setMetaDataFromFile(lists.data())) {
            // A run: its result kept as the claim said, then installed.
            const AnalysisResult result = analysisOf(music);
            thread.keep(result);
            thread.metaData->handOver(result);
        }
        shown = correctionsIn(thread.metaData->chordVec);
    }

    // As the chord popup replaces a beat's chord.
    void correct(const QString& chord)
    {
        const Correction correction{chord, int(corrections.size()) + 1};
        ASSERT_LT(correction.chordIndex, thread.metaData->chordVec.size());
        thread.metaData->chordVec[correction.chordIndex] = chord;
        thread.saveTBM();
        corrections.push_back(correction);
    }

    QStringList correctionsIn(const QVector<QString>& chords) const
    {
        QStringList held;
        for (const Correction& correction : corrections) {
            if (chords.value(correction.chordIndex) == correction.chord)
                held << correction.chord;
        }
        return held;
    }

    void move(const QString& from, const QString& to)
    {
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path(to)).absolutePath()));
        EXPECT_TRUE(QFile::rename(path(from), path(to))) << from.toStdString();
    }
    void copy(const QString& from, const QString& to)
    {
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path(to)).absolutePath()));
        EXPECT_TRUE(QFile::copy(path(from), path(to))) << from.toStdString();
    }
    void remove(const QString& relative) { EXPECT_TRUE(QFile::remove(path(relative))); }

    QStringList cacheNames() const { return QDir(caches()).entryList({"*.tbm"}, QDir::Files, QDir::Time); }

    void setWritten(const QString& cacheName, const QDateTime& when) const
    {
        QFile file(caches() + "/" + cacheName);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }

    // Every cache file as a plain copy of the folder leaves it: the files'
    // times follow the copy's order, here the reverse of their own.
    void reverseTimes() const
    {
        QStringList names = cacheNames(); // the newest first
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < names.size(); ++i)
            setWritten(names.at(i), now.addSecs(-60 * (names.size() - i)));
    }

    // Which cache files hold each correction.
    std::map<QString, QStringList> holders() const
    {
        std::map<QString, QStringList> held;
        for (const QString& name : cacheNames()) {
            AnalysisCache::Lists lists;
            if (AnalysisCache::read(caches() + "/" + name, lists) != ReadStatus::Ok)
                continue;
            for (const QString& chord : correctionsIn(lists[1]))
                held[chord] << name;
        }
        return held;
    }

    std::string describe() const
    {
        std::string text = "shows {" + shown.join(", ").toStdString() + "}; stored:";
        for (const auto& [chord, files] : holders())
            text += " " + chord.toStdString() + " in " + files.join(", ").toStdString() + ";";
        return text;
    }
};

struct Sequence
{
    const char* name;
    std::function<void(Desk&)> steps;
    // Opened last, its music, and the corrections its own work holds.
    const char* last;
    const Recording& (*music)();
    QStringList shows;
};

std::ostream& operator<<(std::ostream& os, const Sequence& s)
{
    return os << s.name;
}

class CacheSequences : public ::testing::TestWithParam<Sequence>
{
};

TEST_P(CacheSequences, ShowTheLatestCorrectionOfItsOwnWorkAndLoseNone)
{
    const Sequence& s = GetParam();
    Desk desk;
    s.steps(desk);
    desk.open(s.last, s.music());
    EXPECT_EQ(desk.shown, s.shows) << desk.describe();
    const std::map<QString, QStringList> held = desk.holders();
    for (const Correction& correction : desk.corrections)
        EXPECT_TRUE(held.count(correction.chord) > 0)
            << correction.chord.toStdString() << " is lost; " << desk.describe();
}

const Recording& keyOfE()
{
    return key(7);
}

// Analysed and corrected.
void corrected(Desk& d, const QString& relative, const Recording& music = song())
{
    d.open(relative, music);
    d.correct("Fsus2");
}

// a/song.wav corrected, moved or renamed, corrected there, and back.
std::function<void(Desk&)> correctedThereAndBack(const char* there)
{
    return [there](Desk& d) {
        corrected(d, "a/song.wav");
        d.move("a/song.wav", there);
        d.open(there, song());
        d.correct("F7");
        d.move(there, "a/song.wav");
    };
}

// b.wav, once a.wav, corrected; its copy opened (it takes the cache the
// rename left behind), corrected too or not, and deleted.
std::function<void(Desk&)> onceRenamedCopyDeleted(bool copyCorrected)
{
    return [copyCorrected](Desk& d) {
        d.open("a.wav", song());
        d.move("a.wav", "b.wav");
        corrected(d, "b.wav");
        d.copy("b.wav", "c.wav");
        d.open("c.wav", song());
        if (copyCorrected)
            d.correct("F7");
        d.remove("c.wav");
    };
}

// a/song.wav analysed, then the cache folder's times changed (before the
// move, or after the correction at the new place), moved to b/ and
// corrected there.
std::function<void(Desk&)> movedAndCorrected(void (*before)(Desk&), void (*after)(Desk&))
{
    return [before, after](Desk& d) {
        d.open("a/song.wav", song());
        before(d);
        d.move("a/song.wav", "b/song.wav");
        d.open("b/song.wav", song());
        d.correct("F7");
        after(d);
    };
}

void nothing(Desk&) { }

// Other music each: ten takes saved in turn at one path.
const char* const takeChords[] = {"Fsus2", "F7", "Fmaj7", "Fsus4", "G7", "Gsus2", "Gmaj7", "Gsus4", "A7", "Asus2"};

const Recording& lastTake()
{
    return key(9);
}

// Takes first to last saved in turn at a/take.wav, each opened, corrected
// and opened again: each shows its own correction.
void takesAtOnePath(Desk& d, int first, int last)
{
    for (int i = first; i <= last; ++i) {
        d.put("a/take.wav");
        d.open("a/take.wav", key(i));
        d.correct(takeChords[i]);
        d.open("a/take.wav", key(i));
        EXPECT_EQ(d.shown, QStringList{takeChords[i]}) << "take " << i + 1 << "; " << d.describe();
    }
}

// The first take kept elsewhere while four more are saved at its path,
// opened there (and corrected) or not, and moved back.
std::function<void(Desk&)> firstTakeBack(bool openedAway)
{
    return [openedAway](Desk& d) {
        takesAtOnePath(d, 0, 0);
        d.move("a/take.wav", "old/take.wav");
        takesAtOnePath(d, 1, 4);
        if (openedAway) {
            d.open("old/take.wav", key(0));
            d.correct("A7");
        }
        d.remove("a/take.wav");
        d.move("old/take.wav", "a/take.wav");
    };
}

// Two copies of a.wav, x corrected to Fmaj7 and y to Fsus4, x deleted.
void twoDivergedCopies(Desk& d)
{
    d.open("a.wav", song());
    d.copy("a.wav", "x.wav");
    d.copy("a.wav", "y.wav");
    d.open("x.wav", song());
    d.correct("Fmaj7");
    d.open("y.wav", song());
    d.correct("Fsus4");
    d.remove("x.wav");
}

// take.wav corrected, renamed song-final.wav, a new take recorded as
// take.wav and opened first (and corrected) or not.
std::function<void(Desk&)> recordRenameRecord(bool newTakeFirst)
{
    return [newTakeFirst](Desk& d) {
        corrected(d, "take.wav");
        d.move("take.wav", "song-final.wav");
        d.put("take.wav");
        if (newTakeFirst) {
            d.open("take.wav", key(2));
            d.correct("F7");
            d.open("take.wav", key(2));
            EXPECT_EQ(d.shown, QStringList{"F7"}) << d.describe();
        }
    };
}

// a/song.wav corrected, renamed "a/take 1.wav" and corrected, renamed
// "a/take 9.wav" and corrected: two caches continue its work.
void correctedUnderTwoNames(Desk& d)
{
    corrected(d, "a/song.wav");
    d.move("a/song.wav", "a/take 1.wav");
    d.open("a/take 1.wav", song());
    d.correct("F7");
    d.move("a/take 1.wav", "a/take 9.wav");
    d.open("a/take 9.wav", song());
    d.correct("Fmaj7");
}

// A cache as the previous release wrote it (a print and an origin, no
// work record) holding a correction.
void correctedByThePreviousRelease(Desk& d, const QString& relative)
{
    d.put(relative);
    AnalysisResult result = analysisOf(song());
    result.chordVec[1] = QStringLiteral("Fsus2");
    const QString path = QFileInfo(d.path(relative)).canonicalFilePath();
    const AnalysisCache::Work noRecord{AnalysisCache::originOf(path), {}, {}};
    QFile file(AnalysisCache::filePath(d.caches(), path));
    ASSERT_TRUE(QDir().mkpath(d.caches()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(cache_test::scrambled(AnalysisCache::plainText(path, result, song(), noRecord)));
    d.corrections.push_back({QStringLiteral("Fsus2"), 1});
}

// A cache as the build before file records wrote it (a print and a work
// record, no record of the file), of `relative`, holding the corrections
// as given.
void writtenBeforeFileRecords(Desk& d, const QString& cacheName, const QString& relative,
                              const std::vector<Correction>& held, const AnalysisCache::Work& work)
{
    AnalysisResult result = analysisOf(song());
    for (const Correction& correction : held)
        result.chordVec[correction.chordIndex] = correction.chord;
    const QString path = QFileInfo(d.path(relative)).canonicalFilePath();
    ASSERT_FALSE(path.isEmpty()) << relative.toStdString();
    ASSERT_TRUE(QDir().mkpath(d.caches()));
    QFile file(d.caches() + "/" + cacheName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(cache_test::scrambled(AnalysisCache::plainText(path, result, song(), work)));
}

// With the build before file records: a/song.wav corrected (and copied to
// a/c.wav, its cache copied with it, or not), renamed "a/take 2.wav",
// opened there (the cache copied, as that build did) and corrected, and
// renamed back; then opened by this build.
std::function<void(Desk&)> previousBuildCorrectedUnderASecondName(bool copyOfTheFirst)
{
    return [copyOfTheFirst](Desk& d) {
        d.put("a/song.wav");
        const Correction first{QStringLiteral("Fsus2"), 1};
        const Correction second{QStringLiteral("F7"), 2};
        const AnalysisCache::Work analysed{
            AnalysisCache::originOf(QFileInfo(d.path("a/song.wav")).canonicalFilePath()),
            QByteArray(AnalysisCache::workIdBytes, '\1'),
            {}};
        const AnalysisCache::Work correctedWork = analysed.next();
        writtenBeforeFileRecords(d, "song.tbm", "a/song.wav", {first}, correctedWork);
        d.corrections.push_back(first);
        if (copyOfTheFirst) {
            d.copy("a/song.wav", "a/c.wav");
            writtenBeforeFileRecords(d, "c.tbm", "a/c.wav", {first}, correctedWork);
        }
        d.move("a/song.wav", "a/take 2.wav");
        writtenBeforeFileRecords(d, "take 2.tbm", "a/take 2.wav", {first, second}, correctedWork.next());
        d.corrections.push_back(second);
        d.move("a/take 2.wav", "a/song.wav");
    };
}

// As a tag editor or an audio editor saves: a new file renamed over the
// old one, the same music at the same path. The old file stays linked
// elsewhere (a backup), so that its number is not given to the next one.
void savedOver(Desk& d, const QString& relative)
{
    static int saves = 0;
    EXPECT_TRUE(QDir().mkpath(d.temp.filePath("held")));
    EXPECT_EQ(::link(QFile::encodeName(d.path(relative)).constData(),
                     QFile::encodeName(d.temp.filePath("held/" + QString::number(++saves))).constData()),
              0);
    d.put(relative + ".part");
    EXPECT_EQ(std::rename(QFile::encodeName(d.path(relative + ".part")).constData(),
                          QFile::encodeName(d.path(relative)).constData()),
              0);
}

// Corrected, then saved over and corrected again, time after time.
void savedOverAgainAndAgain(Desk& d)
{
    corrected(d, "a/song.wav");
    for (int i = 1; i < 10; ++i) {
        savedOver(d, "a/song.wav");
        d.open("a/song.wav", song());
        d.correct(takeChords[i]);
    }
    savedOver(d, "a/song.wav");
}

// Opened and corrected again and again under another name, then back.
void rewrittenThereAndBack(Desk& d, int opens)
{
    corrected(d, "a/song.wav");
    d.move("a/song.wav", "a/take 2.wav");
    for (int i = 0; i < opens; ++i) {
        d.open("a/take 2.wav", song());
        // Rewritten in each open, the chord set back and forth.
        d.thread.metaData->chordVec[10] = i % 2 == 0 ? QStringLiteral("G") : QStringLiteral("C");
        d.thread.saveTBM();
    }
    d.correct("F7");
    d.move("a/take 2.wav", "a/song.wav");
}

// lib/q.wav corrected, renamed lib/q-final.wav, copied to other/qc.wav
// and the copy corrected, then the file moved to moved/qm.wav.
void renamedCopiedAndMoved(Desk& d)
{
    d.open("lib/q.wav", song());
    d.correct("Asus4");
    d.move("lib/q.wav", "lib/q-final.wav");
    d.open("lib/q-final.wav", song());
    EXPECT_EQ(d.shown, QStringList{"Asus4"}) << d.describe();
    d.copy("lib/q-final.wav", "other/qc.wav");
    d.open("other/qc.wav", song());
    d.correct("Csus2");
    d.move("lib/q-final.wav", "moved/qm.wav");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CacheSequences,
    ::testing::Values(
        Sequence{"renamed_corrected_and_back",
                 correctedThereAndBack("a/take 2.wav"),
                 "a/song.wav",
                 song,
                 {"Fsus2", "F7"}},
        Sequence{
            "moved_corrected_and_back", correctedThereAndBack("b/song.wav"), "a/song.wav", song, {"Fsus2", "F7"}},
        Sequence{"copy_corrected_and_deleted",
                 [](Desk& d) {
                     corrected(d, "a/song.wav");
                     d.copy("a/song.wav", "b/copy.wav");
                     d.open("b/copy.wav", song());
                     d.correct("F7");
                     d.remove("b/copy.wav");
                 },
                 "a/song.wav",
                 song,
                 {"Fsus2"}},
        Sequence{"once_renamed_copy_opened_and_deleted", onceRenamedCopyDeleted(false), "b.wav", song, {"Fsus2"}},
        Sequence{
            "once_renamed_copy_corrected_and_deleted", onceRenamedCopyDeleted(true), "b.wav", song, {"Fsus2"}},
        // A plain copy of the folder: the files' times follow the copy's order.
        Sequence{"data_folder_copied_with_its_times_reversed",
                 movedAndCorrected(nothing, [](Desk& d) { d.reverseTimes(); }),
                 "b/song.wav",
                 song,
                 {"F7"}},
        // Written while the clock was ahead.
        Sequence{"stale_original_dated_3_hours_ahead",
                 movedAndCorrected(
                     [](Desk& d) { d.setWritten("song.tbm", QDateTime::currentDateTime().addSecs(3 * 3600)); },
                     nothing),
                 "b/song.wav",
                 song,
                 {"F7"}},
        // Every later correction shows, the second too.
        Sequence{
            "cache_dated_in_the_future",
            movedAndCorrected([](Desk& d) { d.setWritten("song.tbm", QDateTime::currentDateTime().addYears(1)); },
                              [](Desk& d) {
                                  d.open("b/song.wav", song());
                                  d.correct("Fsus4");
                              }),
            "b/song.wav",
            song,
            {"F7", "Fsus4"}},
        Sequence{"two_recordings_of_one_name_the_long_one_first",
                 [](Desk& d) {
                     corrected(d, "long/take.wav", longTake());
                     d.open("short/take.wav", shortTake());
                     d.correct("F7");
                 },
                 "long/take.wav",
                 longTake,
                 {"Fsus2"}},
        Sequence{"two_recordings_of_one_name_the_short_one_first",
                 [](Desk& d) {
                     corrected(d, "short/take.wav", shortTake());
                     d.open("long/take.wav", longTake());
                     d.correct("F7");
                 },
                 "short/take.wav",
                 shortTake,
                 {"Fsus2"}},
        // The long recording replaced at its path by an excerpt of it.
        Sequence{"excerpt_saved_over_a_long_recording_at_its_path",
                 [](Desk& d) {
                     corrected(d, "a/take.wav", longTake());
                     d.open("a/take.wav", shortTake());
                     d.correct("F7");
                 },
                 "a/take.wav",
                 shortTake,
                 {"F7"}},
        // Exported again and again under one name, each key corrected.
        Sequence{"every_own_name_held_by_other_music",
                 [](Desk& d) {
                     const char* chords[] = {"Fsus2", "F7", "Fmaj7"};
                     for (int i = 0; i < 3; ++i) {
                         d.open("a/take.wav", key(2 * i));
                         d.correct(chords[i]);
                     }
                 },
                 "a/take.wav",
                 keyOfE,
                 {}},
        // A drive not mounted: the folder is not there, until it is back.
        Sequence{"a_recording_only_out_of_reach",
                 [](Desk& d) {
                     corrected(d, "a/song.wav");
                     EXPECT_TRUE(QDir().rename(d.path("a"), d.path("a-away")));
                     d.copy("a-away/song.wav", "b/song.wav");
                     d.open("b/song.wav", song());
                     d.correct("F7");
                     EXPECT_TRUE(QDir().rename(d.path("a-away"), d.path("a")));
                 },
                 "a/song.wav",
                 song,
                 {"Fsus2"}},
        Sequence{
            "ten_takes_at_one_path", [](Desk& d) { takesAtOnePath(d, 0, 9); }, "a/take.wav", lastTake, {"Asus2"}},
        Sequence{"the_first_take_moved_back", firstTakeBack(false), "a/take.wav", song, {"Fsus2"}},
        Sequence{"the_first_take_corrected_away_and_moved_back",
                 firstTakeBack(true),
                 "a/take.wav",
                 song,
                 {"Fsus2", "A7"}},
        Sequence{"copy_renamed_over_the_deleted_original",
                 [](Desk& d) {
                     d.open("a.wav", song());
                     d.copy("a.wav", "c.wav");
                     d.open("c.wav", song());
                     d.correct("F7");
                     d.remove("a.wav");
                     d.move("c.wav", "a.wav");
                 },
                 "a.wav",
                 song,
                 {"F7"}},
        Sequence{"two_diverged_copies_renamed_in_turn",
                 [](Desk& d) {
                     twoDivergedCopies(d);
                     d.move("y.wav", "z.wav");
                     d.move("z.wav", "x.wav");
                 },
                 "x.wav",
                 song,
                 {"Fsus4"}},
        Sequence{"the_never_corrected_original_renamed",
                 [](Desk& d) {
                     twoDivergedCopies(d);
                     d.move("a.wav", "w.wav");
                 },
                 "w.wav",
                 song,
                 {}},
        // The home cache continues what the move left behind.
        Sequence{"moved_away_and_back_corrected_at_home_then_a_copy_opened",
                 [](Desk& d) {
                     correctedThereAndBack("b/song.wav")(d);
                     d.open("a/song.wav", song());
                     d.correct("Fsus4");
                     d.copy("a/song.wav", "c/copy.wav");
                 },
                 "c/copy.wav",
                 song,
                 {}},
        Sequence{"record_rename_record_the_renamed_take_opened_first",
                 recordRenameRecord(false),
                 "song-final.wav",
                 song,
                 {"Fsus2"}},
        Sequence{"record_rename_record_the_new_take_opened_first",
                 recordRenameRecord(true),
                 "song-final.wav",
                 song,
                 {"Fsus2"}},
        // The one with less work first by name.
        Sequence{"two_continuations_of_the_same_work",
                 [](Desk& d) {
                     correctedUnderTwoNames(d);
                     d.move("a/take 9.wav", "a/song.wav");
                 },
                 "a/song.wav",
                 song,
                 {"Fsus2", "F7", "Fmaj7"}},
        Sequence{"two_leftovers_of_the_same_work",
                 [](Desk& d) {
                     correctedUnderTwoNames(d);
                     d.move("a/take 9.wav", "b/new.wav");
                 },
                 "b/new.wav",
                 song,
                 {"Fsus2", "F7", "Fmaj7"}},
        Sequence{"previous_release_cache_renamed_corrected_and_back",
                 [](Desk& d) {
                     correctedByThePreviousRelease(d, "a/song.wav");
                     d.move("a/song.wav", "b/song.wav");
                     d.open("b/song.wav", song());
                     d.correct("F7");
                     d.move("b/song.wav", "a/song.wav");
                 },
                 "a/song.wav",
                 song,
                 {"Fsus2", "F7"}},
        Sequence{"previous_build_corrected_under_a_second_name_and_renamed_back",
                 previousBuildCorrectedUnderASecondName(false),
                 "a/song.wav",
                 song,
                 {"Fsus2", "F7"}},
        Sequence{"previous_build_corrected_under_a_second_name_beside_a_copy_and_renamed_back",
                 previousBuildCorrectedUnderASecondName(true),
                 "a/song.wav",
                 song,
                 {"Fsus2", "F7"}},
        Sequence{"saved_over_by_a_tag_editor_ten_times",
                 savedOverAgainAndAgain,
                 "a/song.wav",
                 song,
                 {"Fsus2", "F7", "Fmaj7", "Fsus4", "G7", "Gsus2", "Gmaj7", "Gsus4", "A7", "Asus2"}},
        // Each open rewrites it once: more than a record holds.
        Sequence{"rewritten_in_40_opens_under_another_name_and_back",
                 [](Desk& d) { rewrittenThereAndBack(d, 40); },
                 "a/song.wav",
                 song,
                 {"Fsus2", "F7"}},
        // The copy's cache continues the same work: the mover's own stays its.
        Sequence{"renamed_copied_and_the_copy_corrected_then_moved",
                 renamedCopiedAndMoved,
                 "moved/qm.wav",
                 song,
                 {"Asus4"}},
        Sequence{"renamed_copied_moved_corrected_and_back_to_its_second_name",
                 [](Desk& d) {
                     renamedCopiedAndMoved(d);
                     d.open("moved/qm.wav", song());
                     d.correct("Dsus2");
                     d.move("moved/qm.wav", "lib/q-final.wav");
                 },
                 "lib/q-final.wav",
                 song,
                 {"Asus4", "Dsus2"}},
        // The copy went on from the original's work; its corrections stay its.
        Sequence{"renamed_copied_the_copy_corrected_and_deleted",
                 [](Desk& d) {
                     renamedCopiedAndMoved(d);
                     d.move("moved/qm.wav", "lib/q-final.wav");
                     d.remove("other/qc.wav");
                 },
                 "lib/q-final.wav",
                 song,
                 {"Asus4"}}),
    RowName());

// --- Every road that writes a file that may exist ---------------------------

// What a file below the data folders holds: its bytes, and for a cache its
// model and work.
struct Holding
{
    QString path;
    QByteArray bytes;
    bool cache = false;
    AnalysisCache::Lists lists;
    AnalysisCache::Work work;
};

// Every file below `below` that holds something: a file in a cache folder
// that no reader takes for a cache (damaged, cut short) holds no work.
std::vector<Holding> holdings(const QString& below)
{
    std::vector<Holding> all;
    QDirIterator it(below, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        Holding holding{it.next(), {}, false, {}, {}};
        holding.bytes = cache_test::readAll(holding.path);
        AnalysisCache::Head head;
        holding.cache = AnalysisCache::read(holding.path, holding.lists, &head) == ReadStatus::Ok;
        holding.work = head.work;
        if (holding.cache || !holding.path.contains("/metadata/"))
            all.push_back(std::move(holding));
    }
    return all;
}

// Whether what a file held is still in some file: the same bytes, the same
// model, or work that continues it (a rewrite of that very work).
bool stillHeld(const Holding& before, const std::vector<Holding>& after)
{
    return std::any_of(after.begin(), after.end(), [&before](const Holding& now) {
        if (now.bytes == before.bytes)
            return true;
        if (!before.cache || !now.cache)
            return false;
        const bool sameOpen = now.path == before.path && !now.work.id.isEmpty() && now.work.id == before.work.id;
        return now.lists == before.lists || now.work.continues(before.work) || sameOpen;
    });
}

struct Road
{
    const char* name;
    std::function<void(Desk&)> before; // what the folder holds first
    std::function<void(Desk&)> road;   // the road that writes
};

std::ostream& operator<<(std::ostream& os, const Road& r)
{
    return os << r.name;
}

class CacheRoads : public ::testing::TestWithParam<Road>
{
};

TEST_P(CacheRoads, LeaveEverythingAFileHeldInSomeFile)
{
    Desk desk;
    GetParam().before(desk);
    const std::vector<Holding> before = holdings(desk.temp.path() + "/data");
    ASSERT_FALSE(before.empty());
    GetParam().road(desk);
    const std::vector<Holding> after = holdings(desk.temp.path() + "/data");
    for (const Holding& held : before)
        EXPECT_TRUE(stillHeld(held, after)) << held.path.toStdString() << " is lost; " << desk.describe();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
}

INSTANTIATE_TEST_SUITE_P(
    Roads, CacheRoads,
    ::testing::Values(
        Road{"hand_over_to_a_moved_recording",
             [](Desk& d) {
                 corrected(d, "a/song.wav");
                 d.move("a/song.wav", "b/song.wav");
             },
             [](Desk& d) { d.open("b/song.wav", song()); }},
        Road{"copy_to_a_free_name_over_a_damaged_file",
             [](Desk& d) {
                 corrected(d, "a/song.wav");
                 d.move("a/song.wav", "b/song.wav");
                 writeFile(AnalysisCache::ownFilePath(d.caches(), d.path("b/song.wav")), "not a cache");
             },
             [](Desk& d) { d.open("b/song.wav", song()); }},
        // As an older build wrote it, through a link, under its name.
        Road{"settling_rename_from_a_link_name",
             [](Desk& d) {
                 corrected(d, "a/song.wav");
                 EXPECT_TRUE(QFile::link(d.path("a/song.wav"), d.path("alias.wav")));
                 EXPECT_EQ(AnalysisCache::moveTo(d.caches() + "/song.tbm", d.caches() + "/alias.tbm",
                                                 d.path("alias.wav")),
                           AnalysisCache::WriteStatus::Written);
             },
             [](Desk& d) { d.open("a/song.wav", song()); }},
        Road{"rewrite_with_the_print_and_a_work_record",
             [](Desk& d) {
                 d.put("a/song.wav");
                 AnalysisResult result = analysisOf(song());
                 result.chordVec[1] = QStringLiteral("Fsus2");
                 EXPECT_EQ(AnalysisCache::write(d.caches() + "/song.tbm", d.path("a/song.wav"), result,
                                                {song().frames, song().sampleRateHz}),
                           AnalysisCache::WriteStatus::Written);
             },
             [](Desk& d) { d.open("a/song.wav", song()); }},
        Road{"start_up_conversion",
             [](Desk& d) {
                 AnalysisResult result = analysisOf(song());
                 result.chordVec[1] = QStringLiteral("Fsus2");
                 const QByteArray plain = AnalysisCache::plainText(d.path("a/song.wav"), result, song());
                 writeFile(d.caches() + "/song.tbm", plain);
                 writeFile(d.caches() + "/fed.tbm", plain + '\n');
             },
             [](Desk& d) { EXPECT_EQ(AnalysisCache::encryptPlainFiles(d.caches()), 2); }},
        Road{"write_after_an_analysis_beside_a_longer_namesake",
             [](Desk& d) { corrected(d, "long/take.wav", longTake()); },
             [](Desk& d) { d.open("short/take.wav", shortTake()); }},
        Road{"write_after_an_analysis_of_a_shorter_recording_at_the_path",
             [](Desk& d) { corrected(d, "a/take.wav", longTake()); },
             [](Desk& d) { d.open("a/take.wav", shortTake()); }},
        Road{"write_after_an_analysis_with_every_own_name_held",
             [](Desk& d) {
                 for (int i = 0; i < 3; ++i)
                     corrected(d, "a/take.wav", key(2 * i));
             },
             [](Desk& d) { d.open("a/take.wav", key(7)); }},
        Road{"correction", [](Desk& d) { d.open("a/song.wav", song()); }, [](Desk& d) { d.correct("F7"); }},
        Road{"second_correction_in_one_open", [](Desk& d) { corrected(d, "a/song.wav"); },
             [](Desk& d) { d.correct("F7"); }},
        // The chord filter's find: a run for the loaded recording.
        Road{"re_recognition", [](Desk& d) { corrected(d, "a/song.wav"); },
             [](Desk& d) { EXPECT_EQ(d.thread.keep(analysisOf(song())), AnalysisCache::WriteStatus::Written); }},
        Road{"replacement_by_work_that_continues_it",
             [](Desk& d) {
                 corrected(d, "a/song.wav");
                 d.move("a/song.wav", "a/take 2.wav");
                 d.open("a/take 2.wav", song());
                 d.correct("F7");
                 d.move("a/take 2.wav", "a/song.wav");
             },
             [](Desk& d) { d.open("a/song.wav", song()); }},
        // The new location holds files of the same names: sessions, and a
        // cache folder the legacy move would copy into.
        Road{"save_location_move",
             [](Desk& d) {
                 corrected(d, "a/song.wav");
                 writeFile(d.saveLocation + "/sessions/practice.tb", "<session>old</session>");
                 writeFile(d.temp.filePath("data/elsewhere/sessions/practice.tb"), "<session>new</session>");
                 writeFile(d.temp.filePath("data/elsewhere/metadata/song.tbm"),
                           AnalysisCache::plainText(d.path("b/song.wav"), analysisOf(song()), song()));
             },
             [](Desk& d) {
                 PathsManager paths(d.saveLocation);
                 EXPECT_TRUE(paths.updatePaths(QString(), d.temp.filePath("data/elsewhere")));
                 paths.changeDefaultSavePath(d.saveLocation, true);
             }}),
    RowName());

} // namespace
