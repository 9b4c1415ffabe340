/*
 * Tests the analysis cache: the name and folder of its file, the plain text it writes (records
 * joined by carriage returns, then scrambled into one base64 line), how read, parse and glance
 * take that text back, and how moveTo and copyTo hand a cache to a new path. Most tests write raw
 * bytes into a temporary folder, then compare what read returns with what parse makes of the plain
 * text, with an earlier read, or with what glance finds, so each case checks that two ways into
 * the same file agree. Parameterised suites cover file names, awkward paths, bad or oversized
 * contents, bounds on list lengths, whether a cache fits a replaced recording, and files that are
 * not regular files. The cost tests measure bytes read and peak memory through
 * cache_test::ProcessCost and skip where the kernel counts neither.
 */
#include "AnalysisCache.h"

#include "AudioFingerprint.h"
#include "CacheFixtures.h"
#include "CacheNames.h"
#include "CipherFixture.h"
#include "FileNameCodec.h"
#include "LongFileNames.h"
#include "MetaDataThread.h"
#include "RowName.h"
#include "SimpleCrypt.h"
#include "Strings.h"
#include "SyntheticSignals.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCodec>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace {

using cache_test::exampleResult;
using cache_test::readAll;
using cache_test::scrambled;

// Writes the bytes as given, past the cache writer, so a test can plant plain text, scrambled text
// or anything else at a cache's name. A failed ASSERT here returns from this helper only; the
// calling test goes on to its own checks.
void writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Comparing the count catches a short write, which would leave a cut file behind and make any
    // later read result meaningless.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The origin record of an analysis first made for the recording at
// audioPath, as stored.
QByteArray originRecord(const QByteArray& audioPath)
{
    // The origin is the SHA-1 of the path's bytes in upper-case hex, 40 characters after the
    // label. Tests compare whole texts, so the leading carriage return and the case must match
    // what the writer emits.
    return "\rorigin " + QCryptographicHash::hash(audioPath, QCryptographicHash::Sha1).toHex().toUpper();
}

// The work record as a cache stores it; none for no id.
QByteArray workRecord(const AnalysisCache::Work& work)
{
    // An empty id stands for no work record at all: the expected text then holds nothing, not an
    // empty label.
    if (work.id.isEmpty())
        return QByteArray();
    // The id and then each ancestor follow the label in upper-case hex, separated by single spaces
    // and in the order given.
    QByteArray text = "\rwork " + work.id.toHex().toUpper();
    for (const QByteArray& ancestor : work.ancestors)
        text += ' ' + ancestor.toHex().toUpper();
    return text;
}

// The print of ten seconds of the backing track in A.
const QByteArray& printInA()
{
    // Function-local static, so the backing track is synthesised and printed only once however
    // many tests ask for it; 441000 frames are ten seconds at 44100 Hz.
    static const QByteArray print = cache_test::recordingOf(cache_test::backingTrack(0, 441000)).print;
    return print;
}

class AnalysisCacheFiles : public ::testing::Test
{
protected:
    // Without a valid temporary folder every path below would point nowhere; the assert stops the
    // test before anything is written.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Every file a fixture test touches lies in its own temporary folder, which QTemporaryDir
    // removes with its contents when the fixture ends.
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
};

// --- Where the file lives ------------------------------------------------

struct NameCase
{
    // The recording's path as UTF-8.
    const char* audioPath;
    // The file name expected inside the metadata folder.
    const char* cacheName;
};

class CacheFileName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(CacheFileName, IsTheFileNameUpToItsLastDotPlusTbm)
{
    // The cache folder is the data location with "/metadata" appended.
    const QString folder = AnalysisCache::folder(QStringLiteral("/home/ann/.local/share/Tonbrook"));
    EXPECT_EQ(folder, QStringLiteral("/home/ann/.local/share/Tonbrook/metadata"));
    // The folder the recording sits in plays no part: filePath takes the file name up to its last
    // dot and adds ".tbm".
    EXPECT_EQ(AnalysisCache::filePath(folder, QString::fromUtf8(GetParam().audioPath)),
              folder + QLatin1Char('/') + QString::fromUtf8(GetParam().cacheName));
}

// The first two recordings, in different folders, both map to "song.tbm", which filePath alone
// cannot tell apart. A dot in a folder name is ignored, and a name without any dot gains the
// suffix whole.
INSTANTIATE_TEST_SUITE_P(Names, CacheFileName,
                         ::testing::Values(NameCase{"/Music/song.mp3", "song.tbm"},
                                           NameCase{"/Other/song.wav", "song.tbm"},
                                           NameCase{"/Music/live.take2.wav", "live.take2.tbm"},
                                           NameCase{"/home/ann/.local/share/rec/song", "song.tbm"},
                                           NameCase{"/media/cd.rom/Track 01.aiff", "Track 01.tbm"}));

// --- The plain text ------------------------------------------------------

TEST(AnalysisCacheText, HasTheFiveRecordsJoinedByCarriageReturns)
{
    // Each list entry is followed by one space, and an empty entry still gets its space: Am, C and
    // two empty entries give "Am C" and three spaces. With no recording given there is no
    // fingerprint or frames record, and the tempo has no trailing space.
    EXPECT_EQ(AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), exampleResult()),
              "fileName: /Music/song.mp3" + originRecord("/Music/song.mp3")
                  + "\rbeats: 0 22050 44100 \rchordVec1: Am C \rchordVecDetected1: Am C   \rtempo: 120.185");
}

TEST(AnalysisCacheText, NumbersHaveSixSignificantDigits)
{
    AnalysisResult result;
    // With six significant digits, 1234567 is written as 1.23457e+06, 16384000 as 1.6384e+07 and
    // 120 as plain 120.
    result.bpm = 120.0f;
    result.beats = {0, 1234567, 16384000};
    result.chordVec = strings({" ", "C", "-"});
    result.chordVecDetected = strings({"C", "-", " ", ""});
    // The expected text shows the rules per list: in chordVec the blank entry is left out while
    // "-" is kept; among the detected chords only C and the empty entry remain, the latter as a
    // lone space.
    EXPECT_EQ(AnalysisCache::plainText(QStringLiteral("a"), result),
              "fileName: a" + originRecord("a")
                  + "\rbeats: 0 1.23457e+06 1.6384e+07 \rchordVec1: C - \rchordVecDetected1: C  \rtempo: 120");
}

TEST(AnalysisCacheText, TheOriginPrintAndSizeFollowItsPath)
{
    // A rewrite of work first made for another path keeps that origin.
    const QByteArray text = AnalysisCache::plainText(
        QStringLiteral("/Music/song.mp3"), exampleResult(), {132300, 44100, printInA()},
        AnalysisCache::Work{AnalysisCache::originOf(QStringLiteral("/Music/take 2.mp3")), {}, {}});
    // The origin comes from the Work passed in, not from the path written; the fingerprint and
    // then the frames record follow it, all before the beats.
    EXPECT_TRUE(text.startsWith("fileName: /Music/song.mp3" + originRecord("/Music/take 2.mp3") + "\rfingerprint "
                                + printInA().toHex().toUpper()
                                + "\rframes 132300 rate 44100\rbeats: 0 22050 44100 \r"));
    // Readers that skip all before the beats label skip them: they hold no
    // colon and no "b".
    const QByteArray head = text.left(text.indexOf("beats"));
    // Only the colon of "fileName:" may come before the beats. Upper-case hex keeps the records
    // free of a lower-case 'b', so the first 'b' in the text is the one of "beats".
    EXPECT_EQ(head.count(':'), 1);
    EXPECT_EQ(text.indexOf('b'), head.size());
    const QByteArray other = AnalysisCache::plainText(QStringLiteral("/x"), exampleResult());
    // From the beats on, the text equals that of a cache without any of these records, so a reader
    // of labels alone sees no difference.
    EXPECT_EQ(text.mid(head.size()), other.mid(other.indexOf("beats")));
}

TEST(AnalysisCacheText, TheFileRecordStandsLastAndReadsBackBesideThePathAndRecords)
{
    const AnalysisCache::Work work{AnalysisCache::originOf(QStringLiteral("/Music/song.mp3")),
                                   QByteArray(AnalysisCache::workIdBytes, '\x11'),
                                   {QByteArray(AnalysisCache::workIdBytes, '\x22')}};
    const QByteArray text = AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), exampleResult(),
                                                     {132300, 44100, printInA()}, work, 1234567);
    // The file record stands after frames and before the beats; 1234567 is just a marker value.
    EXPECT_TRUE(text.contains("\rframes 132300 rate 44100\rfile 1234567\rbeats: ")) << text.constData();
    const QByteArray head = text.left(text.indexOf("beats"));
    EXPECT_EQ(head.count(':'), 1);
    EXPECT_EQ(text.indexOf('b'), head.size());
    AnalysisCache::Lists lists;
    AnalysisCache::Head read;
    // parse fills both the lists and the Head from the same text.
    ASSERT_EQ(AnalysisCache::parse(text, lists, read), AnalysisCache::Parsed::Cache);
    EXPECT_EQ(read.audioPath, QStringLiteral("/Music/song.mp3"));
    EXPECT_EQ(read.file, 1234567u);
    EXPECT_EQ(read.recording.frames, 132300);
    EXPECT_EQ(read.recording.print, printInA());
    EXPECT_EQ(read.work.id, work.id);
    EXPECT_EQ(read.work.ancestors, work.ancestors);
    // Without it, none.
    ASSERT_EQ(AnalysisCache::parse(AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), exampleResult(),
                                                            {132300, 44100, printInA()}, work),
                                   lists, read),
              AnalysisCache::Parsed::Cache);
    // The file record is absent from this text, so file reads as 0 although the previous parse had
    // set it.
    EXPECT_EQ(read.file, 0u);
    EXPECT_EQ(read.audioPath, QStringLiteral("/Music/song.mp3"));
}

TEST(AnalysisCacheFileName, ASecondRecordingOfTheSameNameGetsItsPathsHash)
{
    const QString folder = QStringLiteral("/data/metadata");
    // ownFilePath appends "-" and eight lower-case hex digits derived from the path to the base
    // name.
    const QString own = AnalysisCache::ownFilePath(folder, QStringLiteral("/Music/b/song.mp3"));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^/data/metadata/song-[0-9a-f]{8}\\.tbm$")).match(own).hasMatch())
        << own.toStdString();
    // The same path gives the same name on every call, so a cache written under it is found again.
    EXPECT_EQ(own, AnalysisCache::ownFilePath(folder, QStringLiteral("/Music/b/song.mp3"))) << "found again";
    // Another folder or another extension gives another name, so two recordings named alike keep
    // separate caches.
    EXPECT_NE(own, AnalysisCache::ownFilePath(folder, QStringLiteral("/Music/a/song.mp3")));
    EXPECT_NE(own, AnalysisCache::ownFilePath(folder, QStringLiteral("/Music/b/song.wav")));
}

// Hashed names stay within the file-name limit, cut between characters.
class HashedNames : public ::testing::TestWithParam<LongName>
{
protected:
    // Captured when the fixture is built, before SetUp installs FileNameCodec; TearDown puts it
    // back so later tests encode file names as before.
    QTextCodec* previous = QTextCodec::codecForLocale();
    void SetUp() override { FileNameCodec::install(); }
    void TearDown() override { QTextCodec::setCodecForLocale(previous); }
};

TEST_P(HashedNames, FitTheFileNameLimitAndCutNoCharacter)
{
    const QString folder = QStringLiteral("/data/metadata");
    // decodeName goes through the installed codec, so raw bytes that are no UTF-8 still become a
    // path.
    const QString audioPath = QStringLiteral("/Music/a/") + QFile::decodeName(GetParam().fileName);
    // The base name as file-system bytes: what the plain file name would be without ".tbm".
    const QByteArray base = QFile::encodeName(QFileInfo(audioPath).completeBaseName());
    // Both hash lengths must obey the same limit and the same cut.
    for (int digits : {AnalysisCache::shortHashDigits, AnalysisCache::fullHashDigits}) {
        const QString own = AnalysisCache::ownFilePath(folder, audioPath, digits);
        const QByteArray name = QFile::encodeName(QFileInfo(own).fileName());
        EXPECT_LE(name.size(), AnalysisCache::maxFileNameBytes) << digits;
        // By hand: lone surrogates (bytes that are no UTF-8) stop a
        // regular expression.
        const QString fileName = QFileInfo(own).fileName();
        // The suffix is "-", the digits and ".tbm"; with eight digits, for example, 13 characters.
        const int suffixLength = 1 + digits + 4;
        const QString suffix = fileName.right(suffixLength);
        ASSERT_TRUE(suffix.startsWith('-') && suffix.endsWith(".tbm")) << digits;
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]+$")).match(suffix.mid(1, digits)).hasMatch());
        // What is left of the base name after the suffix; it must be a prefix of the recording's
        // base name both as characters and as encoded bytes.
        const QString kept = fileName.chopped(suffixLength);
        EXPECT_TRUE(QFileInfo(audioPath).completeBaseName().startsWith(kept)) << digits;
        // A trailing high surrogate would mean a character outside the basic plane split in two.
        EXPECT_FALSE(!kept.isEmpty() && kept.back().isHighSurrogate()) << "no character cut in two";
        // Checking the bytes too ensures the cut falls between the encodings of whole characters,
        // escapes of undecodable bytes included.
        EXPECT_TRUE(base.startsWith(QFile::encodeName(kept))) << digits;
        // A character takes up to 4 bytes.
        EXPECT_GT(QFile::encodeName(kept).size(), AnalysisCache::maxFileNameBytes - suffixLength - 4) << digits;
        // The hash depends on the folder as well, so the same long name in another folder gets
        // another cache.
        EXPECT_NE(own,
                  AnalysisCache::ownFilePath(folder, QStringLiteral("/Music/b/") + QFileInfo(audioPath).fileName(),
                                             digits))
            << "another folder, another name";
    }
    // The plain name, when it fits.
    const QString plain = AnalysisCache::filePath(folder, audioPath);
    // filePath returns a null string exactly when base name plus ".tbm" exceeds the limit.
    EXPECT_EQ(plain.isNull(), base.size() + 4 > AnalysisCache::maxFileNameBytes);
}

// A name cut short after three-byte characters must not leave half of
// one, nor split the escapes of the bytes after them.
std::vector<LongName> hashedNameCases()
{
    // Starts from the shared long-name table and adds one case of its own.
    std::vector<LongName> cases = longFileNames();
    // Sixty repeats of a three-byte UTF-8 sequence (180 bytes), then 70 bytes 0xff, which are
    // never valid UTF-8, then the extension.
    cases.push_back({"no_utf8_after_three_byte_characters",
                     QByteArray("\xe2\x99\xaf").repeated(60) + QByteArray(70, '\xff') + ".mp3"});
    return cases;
}

// RowName gives each row its case name in the test output.
INSTANTIATE_TEST_SUITE_P(Names, HashedNames, ::testing::ValuesIn(hashedNameCases()), RowName());

// --- Writing and reading back ----------------------------------------------

TEST_F(AnalysisCacheFiles, WrittenFileReadsBackToTheSameModel)
{
    metadata record;
    record.tempo = 120.18466f;
    // Five beats, one per chord; 1234567 needs seven digits, more than the writer keeps.
    record.beats = {0, 22050, 44100, 66150, 1234567};
    record.chordVec = {"X", "Am", "D#", "C", "X"};
    record.chordVecDetected = {"Am", "Eb", "C", "", ""};
    MetaData analysed;
    // setMetaData must accept the record, or the model would hold nothing worth writing.
    ASSERT_TRUE(analysed.setMetaData(record));

    const QString cachePath = path("song.tbm");
    ASSERT_EQ(AnalysisCache::write(cachePath, QStringLiteral("/Music/song.mp3"), analysed.currentResult()),
              AnalysisCache::WriteStatus::Written);

    const QByteArray stored = readAll(cachePath);
    // The stored form is scrambled: no line feed and no readable label.
    EXPECT_FALSE(stored.contains('\n'));
    EXPECT_FALSE(stored.contains("fileName"));
    // fromBase64 skips characters outside the alphabet, so the round trip equals the input only
    // when every byte is valid base64 with correct padding.
    EXPECT_EQ(QByteArray::fromBase64(stored).toBase64(), stored); // one clean base64 line

    AnalysisCache::Lists lists;
    AnalysisCache::Head head;
    // Passing a Head also returns the recording's path stored inside the cache.
    ASSERT_EQ(AnalysisCache::read(cachePath, lists, &head), AnalysisCache::ReadStatus::Ok);
    EXPECT_EQ(head.audioPath, "/Music/song.mp3");
    MetaData reopened;
    // lists.data() hands the parsed lists to the model in their raw form.
    ASSERT_TRUE(reopened.setMetaDataFromFile(lists.data()));

    // The analysed model already holds a sixth, closing beat after the five given.
    QVector<float> expectedBeats = analysed.beats;
    // Written with six significant digits.
    expectedBeats[4] = 1234570;
    // 1234567 + 1168417 = 2402984, which six significant digits turn into 2402980; likewise
    // 1234567 reads back as 1234570.
    expectedBeats[5] = 2402980; // the closing beat 1234567 + 1168417
    EXPECT_EQ(reopened.beats, expectedBeats);
    EXPECT_EQ(reopened.chordVec, analysed.chordVec);
    // The two empty detected entries do not come back into the model.
    EXPECT_EQ(reopened.chordVecDetected, strings({"Am", "Eb", "C"}));
    // 120.18466 written with six significant digits is 120.185.
    EXPECT_FLOAT_EQ(reopened.bpm, 120.185f);
    EXPECT_TRUE(reopened.metaDataValid);
}

// --- The chords the user corrected ---------------------------------------

// Chords -, Am, (a blank entry, never written), C, C, G, F; the user
// corrected Am, both C and F.
AnalysisResult correctedResult()
{
    AnalysisResult result;
    result.bpm = 120.0f;
    result.beats = {0, 512, 1024, 1536, 2048, 2560, 3072, 3584};
    // Seven entries, index 2 being the blank that the writer leaves out, so six chords are
    // written.
    result.chordVec = strings({"-", "Am", " ", "C", "C", "G", "F"});
    result.chordVecDetected = strings({"Am", "C", "G", "F", ""});
    // One flag per chordVec entry, the blank included; the written numbering skips that blank.
    result.corrected = {false, true, false, true, true, false, true};
    return result;
}

TEST(AnalysisCacheText, CorrectedChordsFollowTheChordListAndReadersOfLabelsAloneReadTheSameLists)
{
    const QByteArray text = AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), correctedResult());
    // Numbered among the written chords.
    EXPECT_TRUE(text.contains("\rchordVec1: - Am C C G F \rcorrected=1-3,5\rchordVecDetected1: "))
        << text.constData();
    // The corrected record uses "=" rather than a colon, so after the beats there are still only
    // four labels: beats, chordVec1, chordVecDetected1 and tempo.
    EXPECT_EQ(text.mid(text.indexOf("beats")).count(':'), 4);

    AnalysisCache::Lists lists;
    AnalysisCache::Head head;
    ASSERT_EQ(AnalysisCache::parse(text, lists, head), AnalysisCache::Parsed::Cache);
    // parse keeps the record's ranges as a fifth list, split at commas.
    EXPECT_EQ(lists[4], strings({"1-3", "5"}));
    // correctedOf expands the ranges into one flag per written chord, six in all.
    EXPECT_EQ(AnalysisCache::correctedOf(lists), (QVector<bool>{false, true, true, true, false, true}));
    AnalysisResult plain = correctedResult();
    plain.corrected.clear();
    const QByteArray plainText = AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), plain);
    // Commas join the ranges, so the corrected record adds no space to the text.
    EXPECT_EQ(text.count(' '), plainText.count(' ')) << "no blank of its own";
    AnalysisCache::Lists unmarked;
    ASSERT_EQ(AnalysisCache::parse(plainText, unmarked, head), AnalysisCache::Parsed::Cache);
    EXPECT_TRUE(unmarked[4].isEmpty());
    EXPECT_TRUE(AnalysisCache::correctedOf(unmarked).isEmpty());
    // Lists 0 to 3 match those of the same text without the record.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lists[i], unmarked[i]) << "list " << i;
}

// Corrected in one open, read in the next: the model knows them; a later
// correction keeps them; a hand-over carries them; a recognition has none.
TEST_F(AnalysisCacheFiles, CorrectedChordsAreKeptAcrossOpensCorrectionsAndHandOvers)
{
    // A failed read skips setMetaDataFromFile through &&, so the model is touched only by a good
    // read.
    auto load = [](const QString& cachePath, MetaData& model) {
        AnalysisCache::Lists lists;
        return AnalysisCache::read(cachePath, lists) == AnalysisCache::ReadStatus::Ok
            && model.setMetaDataFromFile(lists.data(), AnalysisCache::correctedOf(lists));
    };
    const QString cachePath = path("song.tbm");
    const QString audioPath = QStringLiteral("/Music/song.mp3");
    ASSERT_EQ(AnalysisCache::write(cachePath, audioPath, correctedResult()), AnalysisCache::WriteStatus::Written);
    MetaData model;
    ASSERT_TRUE(load(cachePath, model));
    // Read back, the blank entry is gone and the chords number six.
    ASSERT_EQ(model.chordVec, strings({"-", "Am", "C", "C", "G", "F"}));
    // corrections() counts runs of one chord: the two adjacent Cs count once, yet Am before them
    // counts apart, so three in all.
    EXPECT_EQ(model.corrections(), 3) << "Am, the run of C, F";
    EXPECT_TRUE(model.isCorrected(2) && model.isCorrected(3) && !model.isCorrected(4));

    model.chordVec[4] = QStringLiteral("Em");
    // G at written index 4 becomes Em and is marked, making a fourth run.
    model.markCorrected(4);
    ASSERT_EQ(AnalysisCache::write(cachePath, audioPath, model.currentResult()),
              AnalysisCache::WriteStatus::Written);
    MetaData reopened;
    ASSERT_TRUE(load(cachePath, reopened));
    EXPECT_EQ(reopened.corrections(), 4);
    EXPECT_EQ(reopened.chordVec, model.chordVec);

    const QString copied = path("copy.tbm");
    // copyTo rewrites the cache for another path and recording; the corrections travel with it.
    ASSERT_EQ(AnalysisCache::copyTo(cachePath, copied, QStringLiteral("/Music/copy.mp3"), {3584, 44100}),
              AnalysisCache::WriteStatus::Written);
    MetaData copy;
    ASSERT_TRUE(load(copied, copy));
    EXPECT_EQ(copy.corrections(), 4);

    AnalysisResult recognised = model.currentResult();
    // A result with no flags stands for a fresh recognition: writing it leaves no corrected
    // record, so the next read finds none.
    recognised.corrected.clear();
    ASSERT_EQ(AnalysisCache::write(cachePath, audioPath, recognised), AnalysisCache::WriteStatus::Written);
    ASSERT_TRUE(load(cachePath, reopened));
    EXPECT_EQ(reopened.corrections(), 0);
}

// A record that is not as the writer makes it is no record: the chords
// read as they are, none of them corrected.
struct BadRecord
{
    // The case name shown in the test output.
    const char* name;
    // The text to put after "corrected=" in place of the writer's own ranges.
    const char* record;
};

class BadCorrectedRecords : public ::testing::TestWithParam<BadRecord>
{
};

TEST_P(BadCorrectedRecords, AreIgnoredAndTheChordsRead)
{
    AnalysisResult plain = correctedResult();
    plain.corrected.clear();
    // The same cache without any corrected record: what every bad record must read like.
    const QByteArray unmarked = AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), plain);
    QByteArray text = AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), correctedResult());
    // Only the record's value is swapped; the carriage returns around it keep every other record
    // in place.
    text.replace("\rcorrected=1-3,5\r", "\rcorrected=" + QByteArray(GetParam().record) + '\r');
    // Guards against a replace that matched nothing, which would make this case test the good
    // record instead.
    ASSERT_NE(text, AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), correctedResult()));

    AnalysisCache::Lists lists;
    AnalysisCache::Lists expected;
    AnalysisCache::Head head;
    ASSERT_EQ(AnalysisCache::parse(unmarked, expected, head), AnalysisCache::Parsed::Cache);
    ASSERT_EQ(AnalysisCache::parse(text, lists, head), AnalysisCache::Parsed::Cache);
    // The bad record is dropped whole: no fifth list and no change to the other four.
    EXPECT_EQ(lists, expected);
    MetaData model;
    ASSERT_TRUE(model.setMetaDataFromFile(lists.data(), AnalysisCache::correctedOf(lists)));
    EXPECT_EQ(model.corrections(), 0);
}

// Each value differs from the one form the writer makes: ascending, disjoint and non-adjacent
// decimal ranges within the six written chords. "1-3,4" would have been written as "1-4", and
// "1-3,6" names a seventh chord.
INSTANTIATE_TEST_SUITE_P(Records, BadCorrectedRecords,
                         ::testing::Values(BadRecord{"empty", ""}, BadRecord{"beyondTheChords", "1-3,6"},
                                           BadRecord{"descending", "3-1"}, BadRecord{"overlapping", "1-3,3"},
                                           BadRecord{"touching", "1-3,4"}, BadRecord{"outOfOrder", "5,1-3"},
                                           BadRecord{"openRange", "1-"}, BadRecord{"rangeOfThree", "1-2-3"},
                                           BadRecord{"negative", "-1"}, BadRecord{"trailingComma", "1-3,"},
                                           BadRecord{"notANumber", "1-x"}, BadRecord{"tooLong", "1-99999999999"},
                                           BadRecord{"lowerCaseHexLike", "0x1"}, BadRecord{"nul", "1\x01"}),
                         RowName());

// The recording's path may hold anything the labels are made of.
class AwkwardPaths : public AnalysisCacheFiles, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(AwkwardPaths, StillReadBack)
{
    const QString audioPath = QString::fromUtf8(GetParam());
    // Each awkward path also passes through filePath to get its cache name.
    const QString cachePath = AnalysisCache::filePath(dir.path(), audioPath);
    // Written with a recording, so the frames, rate and print records come right after the path.
    ASSERT_EQ(AnalysisCache::write(cachePath, audioPath, exampleResult(), {132300, 44100, printInA()}),
              AnalysisCache::WriteStatus::Written);

    AnalysisCache::Lists lists;
    AnalysisCache::Head head;
    ASSERT_EQ(AnalysisCache::read(cachePath, lists, &head), AnalysisCache::ReadStatus::Ok);
    // The lists must come back untouched by whatever labels, colons or carriage returns the path
    // holds.
    EXPECT_EQ(lists[0], strings({"0", "22050", "44100"}));
    EXPECT_EQ(lists[1], strings({"Am", "C"}));
    EXPECT_EQ(lists[2], strings({"Am", "C", "", ""}));
    EXPECT_EQ(lists[3], strings({"120.185"}));
    EXPECT_EQ(head.audioPath, audioPath);
    EXPECT_EQ(head.recording.frames, 132300);
    EXPECT_EQ(head.recording.sampleRateHz, 44100);
    EXPECT_EQ(head.recording.print, printInA());
    // With no Work given, the origin is that of the path written.
    EXPECT_EQ(head.work.origin, AnalysisCache::originOf(audioPath));

    // The glance reads short only where the path holds the text ending it.
    AnalysisCache::Head glance;
    ASSERT_TRUE(AnalysisCache::glance(cachePath, glance));
    // glance stops at the first "\rbeats: " it finds, so only a path holding that very text may
    // read short; the full read must still be right.
    if (!audioPath.contains(QLatin1String("\rbeats: "))) {
        EXPECT_EQ(glance.audioPath, audioPath);
        EXPECT_EQ(glance.recording.frames, 132300);
        EXPECT_EQ(glance.recording.sampleRateHz, 44100);
        EXPECT_EQ(glance.recording.print, printInA());
        EXPECT_EQ(glance.work.origin, head.work.origin);
    }
}

// Paths with spaces, colons, the letter b, labels of the cache and carriage returns followed by
// record texts, each of which a careless reader could take for a record.
INSTANTIATE_TEST_SUITE_P(Paths, AwkwardPaths,
                         ::testing::Values("/Music/bob/be bop.mp3", "/Music/beats: vol 1/tempo: 3 beats.flac",
                                           "/Music/a:b/c: d.wav", "/Musik/Grüße/Ünïcode ♯.ogg", "b",
                                           "/Music/frames 1 rate 2", "/Music/x\rframes 1 rate 2\rbeats: y.wav",
                                           "/Music/fingerprint 00\rframes 1 rate 2.wav",
                                           "/Music/x\rorigin 0123456789ABCDEF0123456789ABCDEF01234567",
                                           "/Music/x\rfile 12",
                                           "/Music/x\rwork 0123456789ABCDEF0123456789ABCDEF/y.wav"));

// The glance at a cache's recording and the whole read agree on what is a
// cache and whose; a head longer than any path is no recording's, and is
// never restored whole by the glance.
struct GlanceCase
{
    // The case name shown in the test output.
    const char* name;
    // Built lazily, so the large contents exist only while their own case runs.
    std::function<QByteArray()> content;
    // Whether both read and glance must accept the file.
    bool isCache;
};

std::ostream& operator<<(std::ostream& os, const GlanceCase& c)
{
    return os << c.name;
}

class GlanceAndRead : public AnalysisCacheFiles, public ::testing::WithParamInterface<GlanceCase>
{
};

TEST_P(GlanceAndRead, AgreeOnTheRecording)
{
    const QString cachePath = path("song.tbm");
    writeRaw(cachePath, GetParam().content());
    AnalysisCache::Lists lists;
    AnalysisCache::Head stored;
    AnalysisCache::Head glance;
    // read and glance are asked separately; each must give the case's answer.
    const bool read = AnalysisCache::read(cachePath, lists, &stored) == AnalysisCache::ReadStatus::Ok;
    EXPECT_EQ(read, GetParam().isCache);
    EXPECT_EQ(AnalysisCache::glance(cachePath, glance), GetParam().isCache);
    // Field by field comparison only where both accepted the file.
    if (read) {
        EXPECT_EQ(glance.audioPath, stored.audioPath);
        EXPECT_EQ(glance.recording.frames, stored.recording.frames);
        EXPECT_EQ(glance.recording.print, stored.recording.print);
        EXPECT_EQ(glance.work.origin, stored.work.origin);
    }
}

// Some 2700 bytes, past what the glance restores first.
QString deepPath()
{
    QString audioPath = QStringLiteral("/Music");
    // One hundred folders of about 27 bytes each give a path of some 2700 bytes.
    for (int i = 0; i < 100; ++i)
        audioPath += QStringLiteral("/folder %1 of a deep tree").arg(i * 7919);
    return audioPath + QStringLiteral("/song.mp3");
}

QByteArray cacheOfPath(const QString& audioPath)
{
    // A cache of exampleResult with size and print, so the head holds every record the glance
    // reports.
    return AnalysisCache::plainText(audioPath, exampleResult(), {132300, 44100, printInA()});
}

INSTANTIATE_TEST_SUITE_P(
    Contents, GlanceAndRead,
    ::testing::Values(GlanceCase{"path_of_2700_bytes", [] { return scrambled(cacheOfPath(deepPath())); }, true},
                      GlanceCase{"path_near_the_longest_head",
                                 [] {
                                     // 300 bytes below the longest head leaves room for the label
                                     // and records, so this head still counts as a cache's.
                                     return scrambled(cacheOfPath(
                                         '/' + QString(AnalysisCache::maxHeadBytes - 300, QLatin1Char('p'))));
                                 },
                                 true},
                      GlanceCase{"path_of_16_mb",
                                 [] {
                                     // A path of nearly 16 MB, far past the longest head: read and
                                     // glance both refuse it.
                                     return scrambled(cacheOfPath(
                                         '/'
                                         + QString(SimpleCrypt::maxPlainBytes - (64 << 10), QLatin1Char('x'))));
                                 },
                                 false},
                      GlanceCase{"plain_path_of_20_kb",
                                 [] { return cacheOfPath('/' + QString(20 << 10, QLatin1Char('x'))); }, false},
                      GlanceCase{"scrambled_head_before_a_plain_cache",
                                 [] {
                                     // A scrambled cache followed by a plain one: both ways into
                                     // the file must take the first and agree on it.
                                     return scrambled(cacheOfPath(QStringLiteral("/Music/a.mp3")))
                                         + cacheOfPath(QStringLiteral("/Music/b.mp3"));
                                 },
                                 true}),
    RowName());

// What the glance reads of a file, and restores of its text, stays within
// the longest head, whatever the file holds after it.
class CountingBuffer : public QBuffer
{
public:
    // The buffer reads from its own copy, so the bytes live as long as the device.
    explicit CountingBuffer(const QByteArray& bytes) : content(bytes) { setBuffer(&content); }
    qint64 bytesRead = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 got = QBuffer::readData(data, maxSize);
        // A failed read returns −1, which must not lower the count.
        bytesRead += std::max<qint64>(got, 0);
        return got;
    }

private:
    QByteArray content;
};

// A path of letters that do not compress, of about `bytes` bytes.
QString incompressiblePath(int bytes)
{
    // A fixed seed makes the same path on every run.
    QRandomGenerator letters(7);
    // The first character stays '/'; the rest are random lower-case letters, which compression
    // barely shrinks, so the scrambled file stays about as large as the path.
    QString path(bytes, QLatin1Char('/'));
    for (int i = 1; i < bytes; ++i)
        path[i] = QLatin1Char(char('a' + letters.bounded(26)));
    return path;
}

struct GlanceCostCase
{
    const char* name;
    std::function<QByteArray()> content;
    bool isCache;
};

std::ostream& operator<<(std::ostream& os, const GlanceCostCase& c)
{
    return os << c.name;
}

class GlanceCost : public ::testing::TestWithParam<GlanceCostCase>
{
};

TEST_P(GlanceCost, ReadsAndRestoresNoMoreThanTheLongestHeadTakes)
{
    const QByteArray content = GetParam().content();
    CountingBuffer file(content);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    AnalysisCache::Head head;
    qint64 restored = 0;
    // restored receives the number of plain-text bytes the glance recovered from the file.
    EXPECT_EQ(AnalysisCache::glance(file, head, &restored), GetParam().isCache);
    // The base64 of the longest head, and a first look at its start.
    EXPECT_LE(file.bytesRead, 3 * AnalysisCache::maxHeadBytes + 1) << "of " << content.size();
    // Bounded by the longest head too, so a small file that expands enormously costs no more than
    // a real cache's head.
    EXPECT_LE(restored, AnalysisCache::maxHeadBytes + 8 + 2048);
}

QByteArray cacheWithPath(const QString& path)
{
    return AnalysisCache::plainText(path, exampleResult(), {132300, 44100, printInA()});
}

INSTANTIATE_TEST_SUITE_P(
    Files, GlanceCost,
    ::testing::Values(
        GlanceCostCase{"a_cache", [] { return scrambled(cacheWithPath(QStringLiteral("/Music/song.mp3"))); },
                       true},
        GlanceCostCase{"scrambled_head_of_a_megabyte",
                       [] { return scrambled(cacheWithPath(incompressiblePath(1 << 20))); }, false},
        GlanceCostCase{"scrambled_head_of_16_mb_in_21_kb",
                       [] {
                           // Nearly 16 MB of one letter shrink to some 21 KB; the glance must stop
                           // restoring at the head's bound.
                           return scrambled(cacheWithPath(
                               '/' + QString(SimpleCrypt::maxPlainBytes - (64 << 10), QLatin1Char('x'))));
                       },
                       false},
        GlanceCostCase{"plain_head_of_a_megabyte", [] { return cacheWithPath(incompressiblePath(1 << 20)); },
                       false}),
    RowName());

// A cache holds what a recording can: a list longer than its length (or
// the recording's it is read for) allows is refused as no cache of it.
struct BoundCase
{
    const char* name;
    // 0 writes no frames record at all.
    qint64 storedFrames;    // 0: written without a length
    // Passed to read as the recording's length; 0 means unknown.
    qint64 recordingFrames; // what it is read for; 0: not known
    // Entries of each list, past the bound of this length when given:
    // beats, chords, ranked chords.
    qint64 beats, chords, ranked;
    // Whether read must accept this cache.
    bool isCache;
};

std::ostream& operator<<(std::ostream& os, const BoundCase& c)
{
    return os << c.name;
}

class CacheBound : public AnalysisCacheFiles, public ::testing::WithParamInterface<BoundCase>
{
};

TEST_P(CacheBound, RefusesMoreThanItsRecordingHolds)
{
    const BoundCase& c = GetParam();
    AnalysisResult result;
    result.bpm = 120;
    // Beats at 0, 1, 2, and so on: their values are irrelevant here, only their count.
    for (qint64 i = 0; i < c.beats; ++i)
        result.beats.append(float(i));
    result.chordVec.fill(QStringLiteral("C"), int(c.chords));
    // Ranked chords may be empty strings; they still count towards the bound.
    result.chordVecDetected.fill(QString(), int(c.ranked));
    // A Recording with no frames writes no size record, as in an older cache.
    const QByteArray plain = AnalysisCache::plainText(
        QStringLiteral("/Music/song.mp3"), result,
        c.storedFrames > 0 ? AnalysisCache::Recording{c.storedFrames, 44100} : AnalysisCache::Recording());
    // The bound must hold in both plain and scrambled form.
    for (const QByteArray& content : {plain, scrambled(plain)}) {
        writeRaw(path("song.tbm"), content);
        AnalysisCache::Lists lists;
        AnalysisCache::Head head;
        EXPECT_EQ(AnalysisCache::read(path("song.tbm"), lists, &head, c.recordingFrames)
                      == AnalysisCache::ReadStatus::Ok,
                  c.isCache)
            << content.left(20).toStdString();
        // A refused cache returns no path either, so a caller cannot treat it as belonging to any
        // recording.
        EXPECT_EQ(head.audioPath.isNull(), !c.isCache) << "refused, it names no recording";
    }
}

// Three seconds at 44100 Hz.
const qint64 threeSeconds = 132300;
// The most beats a cache of a three-second recording may hold.
const qint64 most = AnalysisCache::maxBeats(threeSeconds);

// Stored 30 s but read for 3 s, the shorter length bounds. With neither length known there is no
// bound to exceed, so the same lists are accepted.
INSTANTIATE_TEST_SUITE_P(Lists, CacheBound,
                         ::testing::Values(BoundCase{"at_the_bound", threeSeconds, 0, most, most - 1, most, true},
                                           BoundCase{"a_beat_past_it", threeSeconds, 0, most + 1, most, 84, false},
                                           // Each chord would get a beat: the reader adds the missing ones.
                                           BoundCase{"a_chord_past_it", threeSeconds, 0, 2, most + 1, 84, false},
                                           BoundCase{"a_ranked_chord_past_it", threeSeconds, 0, 10, 9, most + 1,
                                                     false},
                                           BoundCase{"no_stored_length_read_for_the_recording", 0, threeSeconds,
                                                     most + 1, most, 84, false},
                                           BoundCase{"the_shorter_length_bounds", 10 * threeSeconds, threeSeconds,
                                                     most + 1, most, 84, false},
                                           BoundCase{"no_length_known", 0, 0, most + 1, most, 84, true}),
                         RowName());

// The bound is sound: the densest analyses come nowhere near it, at the
// smallest hop (below 30 kHz) and above.
struct DenseCase
{
    const char* name;
    int rateHz;
    std::function<std::vector<float>(int rateHz, int frames)> music;
};

std::ostream& operator<<(std::ostream& os, const DenseCase& c)
{
    return os << c.name;
}

class DensestAnalysis : public ::testing::TestWithParam<DenseCase>
{
};

TEST_P(DensestAnalysis, StaysFarWithinTheBound)
{
    // Twenty seconds of audio at the case's rate.
    const int frames = 20 * GetParam().rateHz;
    const std::vector<float> music = GetParam().music(GetParam().rateHz, frames);
    const MetaDataThread::Analysis analysis = MetaDataThread::analyse(music, GetParam().rateHz);
    ASSERT_TRUE(analysis.result.has_value());
    // Half the bound: the densest grid the analysis could ever make.
    EXPECT_LE(analysis.result->beats.size(), AnalysisCache::maxBeats(frames) / 2);
    EXPECT_LE(analysis.result->chordVecDetected.size(), AnalysisCache::maxBeats(frames) / 2);
}

std::vector<float> fastClicks(int rateHz, int frames)
{
    // Clicks at 400 beats per minute, far faster than music usually goes, to push the beat grid
    // towards its densest.
    return synth::clickTrack(synth::clickPositions(400.0f, rateHz, frames, 0), rateHz, frames);
}

std::vector<float> noise(int, int frames)
{
    return synth::whiteNoise(frames, 0.5f, 3);
}

// 8 kHz lies below 30 kHz, where the analysis hop is smallest; 44.1 kHz covers the rates above.
INSTANTIATE_TEST_SUITE_P(Music, DensestAnalysis,
                         ::testing::Values(DenseCase{"clicks_at_400_bpm_8_khz", 8000, fastClicks},
                                           DenseCase{"noise_at_8_khz", 8000, noise},
                                           DenseCase{"clicks_at_400_bpm_44_khz", 44100, fastClicks}),
                         RowName());

// A crafted cache of the recording's own head and four million beats, in
// some 21 KB: refused after a glance at its head, its text never restored
// and no list built.
TEST_F(AnalysisCacheFiles, ACraftedCacheOfMillionsOfBeatsCostsAGlance)
{
    // Thirty seconds at 44100 Hz with the print of the backing track, so the head looks like the
    // recording's own.
    const AnalysisCache::Recording recording{30 * 44100, 44100, printInA()};
    writeRaw(path("song.tbm"), cache_test::craftedCache(QStringLiteral("/Music/song.mp3"), recording));
    // Created before any read, so its peak growth covers only what follows.
    const cache_test::ProcessCost cost;
    if (!cost.available())
        GTEST_SKIP() << "the kernel counts no reads or peak memory here";
    // Refused both with no known length and with the recording's own length: the stored size alone
    // is enough to refuse it.
    for (const qint64 recordingFrames : {qint64(0), recording.frames}) {
        AnalysisCache::Lists lists;
        EXPECT_EQ(AnalysisCache::read(path("song.tbm"), lists, nullptr, recordingFrames),
                  AnalysisCache::ReadStatus::Invalid);
    }
    // Its four million beats as lists would take a gigabyte; its text 16 MB.
    EXPECT_LT(cost.peakGrowth(), 8 << 20);
}

TEST_F(AnalysisCacheFiles, ACacheWithoutTheSizeReadsWithoutIt)
{
    const QString cachePath = path("song.tbm");
    // Written with no recording, so there is no size record.
    ASSERT_EQ(AnalysisCache::write(cachePath, QStringLiteral("/Music/song.mp3"), exampleResult()),
              AnalysisCache::WriteStatus::Written);
    AnalysisCache::Lists lists;
    AnalysisCache::Head head;
    ASSERT_EQ(AnalysisCache::read(cachePath, lists, &head), AnalysisCache::ReadStatus::Ok);
    EXPECT_EQ(head.audioPath, "/Music/song.mp3");
    // An unknown size reads as frames 0, not as an error.
    EXPECT_FALSE(head.recording.known());
    EXPECT_EQ(head.recording.frames, 0);
}

TEST_F(AnalysisCacheFiles, TheOwnerOfACacheWithNoUsableModelIsStillKnown)
{
    const QString cachePath = path("song.tbm");
    // A single beat cannot make a model, so read reports Invalid.
    writeRaw(cachePath, "fileName: /Music/song.mp3\rbeats: 512 \rchordVec1: C \rchordVecDetected1: C \rtempo: 1");
    AnalysisCache::Lists lists;
    AnalysisCache::Head head;
    EXPECT_EQ(AnalysisCache::read(cachePath, lists, &head), AnalysisCache::ReadStatus::Invalid);
    // The path is still reported, so the owner of the broken cache stays known.
    EXPECT_EQ(head.audioPath, QStringLiteral("/Music/song.mp3"));
    // Refused lists come back empty, so nothing of them reaches a model.
    for (const auto& list : lists)
        EXPECT_TRUE(list.isEmpty());

    writeRaw(cachePath, "not a cache");
    EXPECT_EQ(AnalysisCache::read(cachePath, lists, &head), AnalysisCache::ReadStatus::Invalid);
    // The same Head reused: after text that is no cache, the path from the previous read is
    // cleared to null.
    EXPECT_TRUE(head.audioPath.isNull());
}

// --- Handing a cache over to a recording's new path --------------------------

// A plain cache of exampleResult() for audioPath, these records after it.
QByteArray plainWithRecords(const QString& audioPath, const QByteArray& records)
{
    // The text of a cache of "/x"; only its part from "\rbeats: " on is kept.
    const QByteArray text = AnalysisCache::plainText(QStringLiteral("/x"), exampleResult());
    // The path and the given records go in front of that part, so each case controls every record
    // before the beats byte for byte.
    return "fileName: " + QFile::encodeName(audioPath) + records + text.mid(text.indexOf("\rbeats: "));
}

struct HandOverCase
{
    const char* name;
    // Stored as they are, leading zeros included.
    QByteArray records; // after the path and its origin, as stored
    // Whether the file is written scrambled or as plain text.
    bool scrambled;
    // The path whose analysis it continues, as its origin record stores
    // it; "" for a cache written without one (of its stored path).
    const char* origin = "";
    // Only used when origin is given: a case without origin gets neither record.
    QByteArray work = {}; // its work record as stored before the origin, or none
};

std::ostream& operator<<(std::ostream& os, const HandOverCase& c)
{
    return os << c.name;
}

class HandOver : public AnalysisCacheFiles, public ::testing::WithParamInterface<HandOverCase>
{
protected:
    QByteArray restored(const char* name) const
    {
        // Reverses the on-disk form, base64 then the cache key, so a test can compare the exact
        // text moveTo or copyTo wrote.
        SimpleCrypt crypt(SimpleCrypt::cacheKey);
        return crypt.decryptToByteArray(QByteArray::fromBase64(readAll(path(name))));
    }
    // EXPECT rather than ASSERT: gtest's ASSERT needs a function returning void, and this one
    // returns the lists.
    AnalysisCache::Lists readLists(const char* name, AnalysisCache::Head& head) const
    {
        AnalysisCache::Lists lists;
        EXPECT_EQ(AnalysisCache::read(path(name), lists, &head), AnalysisCache::ReadStatus::Ok) << name;
        return lists;
    }
};

TEST_P(HandOver, KeepsTheModelTheRecordsAsReadAndTheOriginAndTheCopysSourceStays)
{
    const HandOverCase& c = GetParam();
    // The work record goes before the origin, as the writer places them.
    const QByteArray originBefore = *c.origin == '\0' ? QByteArray() : c.work + originRecord(c.origin);
    const QByteArray plain = plainWithRecords(QStringLiteral("/Music/a/song.mp3"), originBefore + c.records);
    writeRaw(path("song.tbm"), c.scrambled ? scrambled(plain) : plain);
    AnalysisCache::Head headBefore;
    const AnalysisCache::Lists before = readLists("song.tbm", headBefore);
    // Its line: the origin it stores, else its own path's, made explicit.
    const QByteArray originPath = *c.origin == '\0' ? QByteArray("/Music/a/song.mp3") : QByteArray(c.origin);
    // The origin read is the SHA-1 of the stored origin path, or of the cache's own path when none
    // is stored.
    EXPECT_EQ(headBefore.work.origin, QCryptographicHash::hash(originPath, QCryptographicHash::Sha1));
    // A stored work record reads back unchanged; none reads back as none.
    EXPECT_EQ(workRecord(headBefore.work), c.work);
    // Every text written later must carry this origin record, stored or not before.
    const QByteArray origin = originRecord(originPath);

    // Moved: byte for byte what the source says, under the new path, so
    // that every reader, older ones included, reads it as it did.
    const QString newPath = QStringLiteral("/Music/b/take: 2.mp3");
    // The new path holds a colon, which the moved text must carry as it is.
    ASSERT_EQ(AnalysisCache::moveTo(path("song.tbm"), path("take.tbm"), newPath),
              AnalysisCache::WriteStatus::Written);
    // A move leaves no source behind.
    EXPECT_FALSE(QFile::exists(path("song.tbm")));
    AnalysisCache::Head headAfter;
    // The lists are as before the move.
    EXPECT_EQ(readLists("take.tbm", headAfter), before);
    // Its work record kept; one written before them gains an id of its
    // own, continuing nothing.
    if (c.work.isEmpty()) {
        // Without a work record the move adds one with a fresh id and no ancestors.
        EXPECT_EQ(headAfter.work.id.size(), AnalysisCache::workIdBytes);
        EXPECT_TRUE(headAfter.work.ancestors.isEmpty());
    } else {
        EXPECT_EQ(workRecord(headAfter.work), c.work);
    }
    // Apart from the path, the text is the source's own: the size records keep leading zeros or
    // zeros as stored, and the origin record is now always written out.
    EXPECT_EQ(restored("take.tbm"), plainWithRecords(newPath, workRecord(headAfter.work) + origin + c.records));
    EXPECT_EQ(headAfter.audioPath, newPath);
    EXPECT_EQ(headAfter.recording.frames, headBefore.recording.frames);
    EXPECT_EQ(headAfter.recording.sampleRateHz, headBefore.recording.sampleRateHz);
    EXPECT_EQ(headAfter.recording.print, headBefore.recording.print);
    EXPECT_EQ(headAfter.work.origin, headBefore.work.origin);
    // glance must agree with the full read on the moved file.
    AnalysisCache::Head glance;
    ASSERT_TRUE(AnalysisCache::glance(path("take.tbm"), glance));
    EXPECT_EQ(glance.audioPath, newPath);
    EXPECT_EQ(glance.recording.frames, headBefore.recording.frames);
    EXPECT_EQ(glance.recording.print, headBefore.recording.print);
    EXPECT_EQ(workRecord(glance.work), workRecord(headAfter.work));
    EXPECT_EQ(glance.work.origin, headBefore.work.origin);

    // Copied for a recording of a known size: its size and print, the same
    // origin, and the source as it was.
    const QByteArray source = readAll(path("take.tbm"));
    const AnalysisCache::Recording size{132300, 44100, printInA()};
    ASSERT_EQ(AnalysisCache::copyTo(path("take.tbm"), path("copy.tbm"), QStringLiteral("/Music/c/copy.mp3"), size),
              AnalysisCache::WriteStatus::Written);
    EXPECT_EQ(readAll(path("take.tbm")), source);
    // The copy is no byte copy: it is written afresh for its path with the given size and print,
    // keeping the source's work record and origin.
    EXPECT_EQ(
        restored("copy.tbm"),
        AnalysisCache::plainText(QStringLiteral("/Music/c/copy.mp3"), exampleResult(), size, headAfter.work));

    // In place: only the path changes.
    ASSERT_EQ(AnalysisCache::moveTo(path("take.tbm"), path("take.tbm"), QStringLiteral("/x.mp3")),
              AnalysisCache::WriteStatus::Written);
    EXPECT_EQ(restored("take.tbm"),
              plainWithRecords(QStringLiteral("/x.mp3"), workRecord(headAfter.work) + origin + c.records));
}

// Covers zero sizes, sizes with leading zeros, plain-text sources, and sources with origin or work
// records; for the work row the record is built directly as upper-case hex.
INSTANTIATE_TEST_SUITE_P(
    Records, HandOver,
    ::testing::Values(
        HandOverCase{"print_and_size",
                     "\rfingerprint " + printInA().toHex().toUpper() + "\rframes 132300 rate 44100", true},
        HandOverCase{"size_only", "\rframes 132300 rate 44100", true},
        HandOverCase{"none_in_plain_text", "", false},
        HandOverCase{"size_with_leading_zeros", "\rframes 066149 rate 044100", true},
        HandOverCase{"size_of_zero", "\rframes 0 rate 0", false},
        HandOverCase{"origin_print_and_size",
                     "\rfingerprint " + printInA().toHex().toUpper() + "\rframes 132300 rate 44100", true,
                     "/Music/first/song.mp3"},
        HandOverCase{"origin_only", "", true, "/Music/first/song.mp3"},
        HandOverCase{"work_origin_print_and_size",
                     "\rfingerprint " + printInA().toHex().toUpper() + "\rframes 132300 rate 44100", true,
                     "/Music/first/song.mp3",
                     "\rwork " + QByteArray(32, 'A') + ' ' + QByteArray(32, 'B') + ' ' + QByteArray(32, '0')}),
    RowName());

TEST_F(AnalysisCacheFiles, MovingWhatIsNoCacheChangesNothing)
{
    writeRaw(path("song.tbm"), "not a cache");
    AnalysisCache::Head glance;
    // No cache and no file at all both fail the glance.
    EXPECT_FALSE(AnalysisCache::glance(path("song.tbm"), glance));
    EXPECT_FALSE(AnalysisCache::glance(path("none.tbm"), glance));
    // Each operation must fail without touching source or target, whether the source is garbage or
    // missing.
    for (const char* from : {"song.tbm", "none.tbm"}) {
        EXPECT_EQ(AnalysisCache::moveTo(path(from), path("take.tbm"), QStringLiteral("/x.mp3")),
                  AnalysisCache::WriteStatus::Failed);
        EXPECT_EQ(AnalysisCache::copyTo(path(from), path("take.tbm"), QStringLiteral("/x.mp3")),
                  AnalysisCache::WriteStatus::Failed);
    }
    // The garbage file is left exactly as it was.
    EXPECT_EQ(readAll(path("song.tbm")), QByteArray("not a cache"));
    EXPECT_FALSE(QFile::exists(path("take.tbm")));
}

// --- Whether a cache still fits its recording --------------------------------

struct FitCase
{
    const char* name;
    // Empty for a cache without frames and rate.
    AnalysisCache::Recording stored; // frames and rate, or none (an older cache)
    // Ends the chord beats at this value, one beat of 22050 frames apart; the closing beat follows
    // a beat later.
    float lastChordBeat;             // beats every 22050 frames up to this one, then the closing beat
    // The recording now found at the path; empty when its size is unknown.
    AnalysisCache::Recording recording;
    bool fits;
};

std::ostream& operator<<(std::ostream& os, const FitCase& c)
{
    return os << c.name;
}

class CacheFit : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(CacheFit, TellsARecordingReplacedAtItsPath)
{
    const FitCase& c = GetParam();
    AnalysisCache::Lists lists;
    // Starting at the remainder makes the last chord beat land exactly on lastChordBeat. For
    // 1830150, which is 83 × 22050, beats run from 0 in 84 steps; for 1852200 + 11025 they start
    // at 11025.
    for (float beat = std::fmod(c.lastChordBeat, 22050.0f); beat <= c.lastChordBeat; beat += 22050) {
        lists[0].append(QString::number(beat, 'g', 6));
        lists[1].append(QStringLiteral("C"));
    }
    // The closing beat after the last chord has no chord of its own.
    lists[0].append(QString::number(c.lastChordBeat + 22050, 'g', 6));
    lists[3] = strings({"120"});
    // The stored recording goes into the head, as read would leave it.
    const AnalysisCache::Head head{QStringLiteral("/Music/song.mp3"), c.stored, {}};
    QString why;
    EXPECT_EQ(AnalysisCache::fits(lists, head, c.recording, &why), c.fits) << why.toStdString();
    // A reason is given exactly when the cache does not fit.
    EXPECT_EQ(why.isEmpty(), c.fits);
}

// Forty-two seconds at 44100 Hz.
const AnalysisCache::Recording size42s{1852200, 44100};

// An mp3 decoded with another delay differs by 1105 frames and still fits; a second more or less,
// or another rate, does not. Older caches are judged by their last chord: half a beat past the end
// fits, two beats past do not. 88200 + 2 × 22050 is 132300, well beyond 88200 frames.
INSTANTIATE_TEST_SUITE_P(
    Cases, CacheFit,
    ::testing::Values(
        FitCase{"the_same_recording", size42s, 1830150, {1852200, 44100}, true},
        FitCase{"an_mp3_decoded_with_another_delay", size42s, 1830150, {1852200 + 1105, 44100}, true},
        FitCase{"shorter", size42s, 1830150, {88200, 44100}, false},
        FitCase{"a_second_shorter", size42s, 1830150, {1852200 - 44100, 44100}, false},
        FitCase{"longer", size42s, 1830150, {1852200 + 44100, 44100}, false},
        FitCase{"another_rate", size42s, 1830150, {1852200, 48000}, false},
        FitCase{"older_cache_within_the_recording", {}, 1830150, {1852200, 44100}, true},
        FitCase{
            "older_cache_last_chord_moved_half_a_beat_past_the_end", {}, 1852200 + 11025, {1852200, 44100}, true},
        FitCase{"older_cache_of_a_longer_recording", {}, 1830150, {88200, 44100}, false},
        FitCase{"older_cache_two_beats_past_the_end", {}, 88200 + 2 * 22050, {88200, 44100}, false},
        FitCase{"size_not_known", size42s, 1830150, {}, true}),
    RowName());

TEST_F(AnalysisCacheFiles, CdTracksGetNoCache)
{
    const QString cachePath = path("Track 01.tbm");
    // A CD track gets no cache; SkippedCdTrack tells this apart from a failure.
    EXPECT_EQ(AnalysisCache::write(cachePath, QStringLiteral("/media/cd/Track 01.cda"), exampleResult()),
              AnalysisCache::WriteStatus::SkippedCdTrack);
    EXPECT_FALSE(QFile::exists(cachePath));
}

TEST_F(AnalysisCacheFiles, IncompleteResultDoesNotReplaceAGoodCache)
{
    const QString cachePath = path("song.tbm");
    ASSERT_EQ(AnalysisCache::write(cachePath, QStringLiteral("/song.mp3"), exampleResult()),
              AnalysisCache::WriteStatus::Written);
    const QByteArray good = readAll(cachePath);

    // A default result holds no beats or chords.
    AnalysisResult empty; // what a reset model holds
    // Refused, not Failed: nothing went wrong with the disk, the result was just not worth
    // keeping.
    EXPECT_EQ(AnalysisCache::write(cachePath, QStringLiteral("/song.mp3"), empty),
              AnalysisCache::WriteStatus::Refused);
    // The good cache survives byte for byte.
    EXPECT_EQ(readAll(cachePath), good);
}

TEST_F(AnalysisCacheFiles, FailedWriteIsReportedAndLeavesNoFile)
{
    QStringList messages;
    // Static because a lambda with no capture is what converts to the plain function pointer
    // QtMessageHandler; the lambda reaches the list through this variable.
    static QStringList* sink = nullptr;
    sink = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { sink->append(text); });

    // A file where the cache's folder would have to be.
    writeRaw(path("notAFolder"), "x");
    const QString blockedPaths[] = {
        path("notAFolder/song.tbm"), // the folder is a file
        dir.path(),                  // the cache path is a folder
    };
    for (const QString& cachePath : blockedPaths) {
        messages.clear();
        EXPECT_EQ(AnalysisCache::write(cachePath, QStringLiteral("/song.mp3"), exampleResult()),
                  AnalysisCache::WriteStatus::Failed);
        // Exactly one message per failed write, naming the path, so the user learns which cache
        // was lost.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.first().contains(cachePath)) << messages.first().toStdString();
    }
    qInstallMessageHandler(previous);
    // Hidden files are listed too: a failed write must leave no temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"notAFolder"});
}

TEST_F(AnalysisCacheFiles, MissingFolderIsCreated)
{
    const QString cachePath = path("metadata/song.tbm");
    // The metadata folder does not exist yet; write creates it.
    EXPECT_EQ(AnalysisCache::write(cachePath, QStringLiteral("/song.mp3"), exampleResult()),
              AnalysisCache::WriteStatus::Written);
    AnalysisCache::Lists lists;
    EXPECT_EQ(AnalysisCache::read(cachePath, lists), AnalysisCache::ReadStatus::Ok);
}

TEST_F(AnalysisCacheFiles, MissingFileIsNoError)
{
    AnalysisCache::Lists lists;
    // A missing cache is its own status, apart from Invalid, so callers can run the analysis
    // without reporting an error.
    EXPECT_EQ(AnalysisCache::read(path("none.tbm"), lists), AnalysisCache::ReadStatus::Missing);
}

// --- Plain-text caches ---------------------------------------------------

TEST_F(AnalysisCacheFiles, PlainTextCacheIsReadAsItIs)
{
    const QString cachePath = path("song.tbm");
    // A line feed ends the cache's single line; what follows it is ignored.
    writeRaw(cachePath,
             AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), exampleResult()) + "\nsecond line");

    AnalysisCache::Lists lists;
    ASSERT_EQ(AnalysisCache::read(cachePath, lists), AnalysisCache::ReadStatus::Ok);
    EXPECT_EQ(lists[0], strings({"0", "22050", "44100"}));
    EXPECT_EQ(lists[1], strings({"Am", "C"}));
}

TEST_F(AnalysisCacheFiles, StartUpScramblesOnlyPlainCaches)
{
    const QByteArray plain = AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), exampleResult());
    writeRaw(path("plain.tbm"), plain);
    // A backup name ending in ".tbm.old", with a trailing line feed.
    writeRaw(path("backup.tbm.old"), plain + '\n');
    // Same content, but a name without ".tbm" that conversion leaves alone.
    writeRaw(path("notes.txt"), plain);
    writeRaw(path("empty.tbm"), "");
    ASSERT_EQ(AnalysisCache::write(path("scrambled.tbm"), QStringLiteral("/a.mp3"), exampleResult()),
              AnalysisCache::WriteStatus::Written);
    const QByteArray scrambled = readAll(path("scrambled.tbm"));

    // Exactly the two plain caches are converted; the empty file, the text file and the cache
    // already scrambled are not.
    EXPECT_EQ(AnalysisCache::encryptPlainFiles(dir.path()), 2);

    for (const char* name : {"plain.tbm", "backup.tbm.old"}) {
        EXPECT_FALSE(readAll(path(name)).contains("fileName")) << name;
        AnalysisCache::Lists lists;
        ASSERT_EQ(AnalysisCache::read(path(name), lists), AnalysisCache::ReadStatus::Ok) << name;
        EXPECT_EQ(lists[1], strings({"Am", "C"})) << name;
        // trimmed removes whatever the line feed may leave around the tempo.
        EXPECT_EQ(lists[3].value(0).trimmed(), QStringLiteral("120.185")) << name;
    }
    EXPECT_EQ(readAll(path("scrambled.tbm")), scrambled);
    EXPECT_EQ(readAll(path("notes.txt")), plain);
    EXPECT_EQ(readAll(path("empty.tbm")), QByteArray());
    // A second run finds nothing left to convert.
    EXPECT_EQ(AnalysisCache::encryptPlainFiles(dir.path()), 0);
}

// The start-up conversion must not change what a file says: the reader
// restores exactly the bytes it read as plain text before.
struct PlainCache
{
    const char* name;
    // Raw bytes of the file.
    QByteArray content;
    // What read must report both before and after conversion.
    AnalysisCache::ReadStatus expected;
};

std::ostream& operator<<(std::ostream& os, const PlainCache& c)
{
    return os << c.name;
}

QByteArray plainCache(const char* audioPath)
{
    return AnalysisCache::plainText(QString::fromUtf8(audioPath), exampleResult());
}

// A plain cache whose file name is these bytes, UTF-8 or not.
QByteArray plainCacheNamed(const QByteArray& rawPath)
{
    // "fileName: x" is 11 bytes, so the rest starts at the origin record of "x" and goes on
    // unchanged.
    return "fileName: " + rawPath + plainCache("x").mid(11);
}

class ConvertedCaches : public AnalysisCacheFiles, public ::testing::WithParamInterface<PlainCache>
{
};

TEST_P(ConvertedCaches, ReadTheSameBeforeAndAfterConversion)
{
    const QString cachePath = path("song.tbm");
    writeRaw(cachePath, GetParam().content);
    AnalysisCache::Lists before;
    AnalysisCache::Head headBefore;
    const AnalysisCache::ReadStatus statusBefore = AnalysisCache::read(cachePath, before, &headBefore);
    EXPECT_EQ(statusBefore, GetParam().expected);

    // Even a file that reads as Invalid is converted, as long as it looks like a plain cache.
    ASSERT_EQ(AnalysisCache::encryptPlainFiles(dir.path()), 1);
    EXPECT_FALSE(readAll(cachePath).contains("fileName"));

    AnalysisCache::Lists after;
    AnalysisCache::Head headAfter;
    // Conversion must change no result: the same status, the same lists and the same path.
    EXPECT_EQ(AnalysisCache::read(cachePath, after, &headAfter), statusBefore);
    EXPECT_EQ(after, before);
    EXPECT_EQ(headAfter.audioPath, headBefore.audioPath);
}

// The explicit length 14 keeps the nul inside the path instead of ending the literal there.
INSTANTIATE_TEST_SUITE_P(
    Contents, ConvertedCaches,
    ::testing::Values(PlainCache{"plain", plainCache("/Music/song.mp3"), AnalysisCache::ReadStatus::Ok},
                      PlainCache{"nul_in_the_file_name", plainCacheNamed(QByteArray("/Music/a\0b.mp3", 14)),
                                 AnalysisCache::ReadStatus::Ok},
                      PlainCache{"nul_before_the_label", QByteArray(1, '\0') + plainCache("/Music/song.mp3"),
                                 AnalysisCache::ReadStatus::Ok},
                      PlainCache{"nul_in_the_tempo", plainCache("/Music/song.mp3") + QByteArray(1, '\0') + "5",
                                 AnalysisCache::ReadStatus::Ok},
                      // Base64 for 0x03 0x00 0x00: version 3 without any check.
                      PlainCache{"starts_like_an_unchecked_cypher", "AwAA" + plainCache("/Music/song.mp3"),
                                 AnalysisCache::ReadStatus::Ok},
                      PlainCache{"no_utf8_in_the_file_name", plainCacheNamed("/Music/\xff\xfe\xc3.mp3"),
                                 AnalysisCache::ReadStatus::Ok},
                      PlainCache{"line_feed_then_more", plainCache("/Music/song.mp3") + "\r\nsecond line",
                                 AnalysisCache::ReadStatus::Ok},
                      PlainCache{"names_the_label_only", "fileName: /Music/song.mp3",
                                 AnalysisCache::ReadStatus::Invalid}),
    RowName());

TEST_F(AnalysisCacheFiles, OverlongLineIsNoCacheAndStaysAsItIs)
{
    // A plain cache but for a file name longer than any cache text.
    QByteArray content = plainCache("/Music/song.mp3");
    // Inserted right after "fileName: " (10 bytes), so the path alone grows by twice the largest
    // plain text.
    content.insert(10, QByteArray(SimpleCrypt::maxPlainBytes * 2, 'x'));
    const QString cachePath = path("song.tbm");
    writeRaw(cachePath, content);

    AnalysisCache::Lists lists;
    EXPECT_EQ(AnalysisCache::read(cachePath, lists), AnalysisCache::ReadStatus::Invalid);
    // A line too long to be any cache is not converted.
    EXPECT_EQ(AnalysisCache::encryptPlainFiles(dir.path()), 0);
    // Its size is unchanged, so the file was neither rewritten nor cut.
    EXPECT_EQ(QFileInfo(cachePath).size(), content.size());
}

TEST_F(AnalysisCacheFiles, StartUpReadsOnlyTheFirstPieceOfWhatIsNoPlainCache)
{
    // Sparse gigabytes without a line feed: zeros, and a plain head of a
    // three-second recording before them.
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(cache_test::makeSparse(path("zeros %1.tbm").arg(i), QByteArray(), qint64(1) << 30));
    const QByteArray head = cacheWithPath(QStringLiteral("/Music/song.mp3"));
    // The plain head ends right after "beats: " (7 bytes) and is followed by a gigabyte of zeros.
    ASSERT_TRUE(
        cache_test::makeSparse(path("plain head.tbm"), head.left(head.indexOf("beats: ") + 7), qint64(1) << 30));
    writeRaw(path("plain.tbm"), plainCache("/Music/song.mp3"));
    const cache_test::ProcessCost cost;
    if (!cost.available())
        GTEST_SKIP() << "the kernel counts no reads or peak memory here";

    // Only plain.tbm is converted.
    EXPECT_EQ(AnalysisCache::encryptPlainFiles(dir.path()), 1);
    // A piece of each (up to the longest head's base64), and the plain
    // head's line as far as a cache of its length goes.
    EXPECT_LT(cost.bytesRead(), 10 * 3 * AnalysisCache::maxHeadBytes + AnalysisCache::maxTextBytes(132300));
    EXPECT_LT(cost.peakGrowth(), 8 << 20);
    // The big files are left as they are.
    EXPECT_EQ(QFileInfo(path("zeros 0.tbm")).size(), qint64(1) << 30) << "left as it was";
}

TEST(AnalysisCacheConversion, MissingFolderConvertsNothing)
{
    // A folder that does not exist converts nothing and reports no count.
    EXPECT_EQ(AnalysisCache::encryptPlainFiles(QStringLiteral("/nonexistent/metadata")), 0);
}

// --- What is no regular file ------------------------------------------------

// Put at a cache's name, beside a folder of the user's own holding a
// plain-text cache of another recording.
struct SpecialCase
{
    const char* name;
    // Returns a FIFO a reader could wait on for good, or "".
    std::function<QString(const QString& cachePath, const QString& outside)> put;
};

std::ostream& operator<<(std::ostream& os, const SpecialCase& c)
{
    return os << c.name;
}

class SpecialFiles : public AnalysisCacheFiles, public ::testing::WithParamInterface<SpecialCase>
{
};

TEST_P(SpecialFiles, AreNeitherReadNorWrittenThrough)
{
    // A folder outside the cache folder, with a plain cache of another recording that a link can
    // point at.
    QTemporaryDir outside;
    writeRaw(outside.filePath("other.tbm"), plainCache("/Music/other.mp3"));
    const QString cachePath = path("song.tbm");
    const QString fifo = GetParam().put(cachePath, outside.path());
    // A snapshot of the outside folder, compared after the write.
    const QMap<QString, QByteArray> outsideBefore = cache_test::entriesBelow(outside.path());
    std::optional<cache_test::FifoRescue> rescue;
    // Set up only when put returned a FIFO.
    if (!fifo.isEmpty())
        rescue.emplace(fifo);

    AnalysisCache::Lists lists;
    AnalysisCache::Head head;
    // Whatever sits at the name reads as Invalid and returns no path, even when it links to a good
    // cache.
    EXPECT_EQ(AnalysisCache::read(cachePath, lists, &head), AnalysisCache::ReadStatus::Invalid);
    EXPECT_TRUE(head.audioPath.isNull());
    AnalysisCache::Head glance;
    EXPECT_FALSE(AnalysisCache::glance(cachePath, glance));
    // Start-up conversion neither follows the link nor rewrites the cache outside.
    EXPECT_EQ(AnalysisCache::encryptPlainFiles(dir.path()), 0);
    EXPECT_EQ(AnalysisCache::copyTo(cachePath, path("copy.tbm"), QStringLiteral("/x.mp3")),
              AnalysisCache::WriteStatus::Failed);
    // stop() reports true when a reader was left waiting on the FIFO.
    EXPECT_FALSE(rescue && rescue->stop()) << "a reader waited on the FIFO";

    // Written, the name becomes a cache of the folder's own.
    ASSERT_EQ(AnalysisCache::write(cachePath, QStringLiteral("/Music/song.mp3"), exampleResult()),
              AnalysisCache::WriteStatus::Written);
    EXPECT_EQ(AnalysisCache::read(cachePath, lists), AnalysisCache::ReadStatus::Ok);
    // The name is no longer a link, so the write did not go through it to the outside.
    EXPECT_FALSE(QFileInfo(cachePath).isSymLink());
    EXPECT_EQ(cache_test::entriesBelow(outside.path()), outsideBefore) << "nothing outside the folder changed";
    // Only the cache is left: no temporary files and no leftover special file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"song.tbm"})
        << "no file left over";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFiles,
                         ::testing::Values(SpecialCase{"fifo",
                                                       [](const QString& cachePath, const QString&) {
                                                           // The FIFO is the cache itself.
                                                           EXPECT_TRUE(cache_test::makeFifo(cachePath));
                                                           return cachePath;
                                                       }},
                                           SpecialCase{"link_to_a_fifo",
                                                       [](const QString& cachePath, const QString& outside) {
                                                           // The FIFO lies outside and the cache name links to
                                                           // it.
                                                           EXPECT_TRUE(cache_test::makeFifo(outside + "/pipe"));
                                                           EXPECT_TRUE(QFile::link(outside + "/pipe", cachePath));
                                                           return outside + "/pipe";
                                                       }},
                                           SpecialCase{"link_to_a_plain_cache_outside",
                                                       [](const QString& cachePath, const QString& outside) {
                                                           // A link to a readable plain cache of another
                                                           // recording outside the folder.
                                                           EXPECT_TRUE(
                                                               QFile::link(outside + "/other.tbm", cachePath));
                                                           return QString();
                                                       }},
                                           SpecialCase{"dangling_link",
                                                       [](const QString& cachePath, const QString& outside) {
                                                           // A link to a file that does not exist.
                                                           EXPECT_TRUE(
                                                               QFile::link(outside + "/none.tbm", cachePath));
                                                           return QString();
                                                       }}),
                         RowName());

// --- Caches that are no cache ----------------------------------------------

QByteArray goodLine()
{
    // A valid scrambled cache line, the source for the damaged variants.
    return scrambled(AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), exampleResult()));
}

QByteArray withChangedCharacter(QByteArray line, int at)
{
    // A byte becomes another base64 letter, so the line still decodes and only the checksum can
    // catch the change.
    line[at] = line.at(at) == 'A' ? 'B' : 'A';
    return line;
}

QByteArray undecompressable()
{
    const QByteArray data = QByteArrayLiteral("\x00\x00\x01\x00not a zlib stream at all");
    // A chained cypher with a matching checksum field: decryption and check pass, and only
    // decompression can refuse the data.
    return chainedCypher(SimpleCrypt::cacheKey, 0x03, crcField(data), data).toBase64();
}

struct BadCache
{
    const char* name;
    QByteArray content;
};

class BadCaches : public AnalysisCacheFiles, public ::testing::WithParamInterface<BadCache>
{
};

TEST_P(BadCaches, ReadAsNoCache)
{
    const QString cachePath = path("song.tbm");
    writeRaw(cachePath, GetParam().content);

    AnalysisCache::Lists lists;
    EXPECT_EQ(AnalysisCache::read(cachePath, lists), AnalysisCache::ReadStatus::Invalid);

    // Handing the lists over regardless still cannot fill a model.
    MetaData model;
    // Even lists handed over from a refused read cannot fill a model.
    EXPECT_FALSE(model.setMetaDataFromFile(lists.data()));
    EXPECT_FALSE(model.metaDataValid);
}

// Damaged base64, cut lines, text that does not decompress, scrambled text that is no cache, plain
// text missing lists or tempo, a colon that adds a label inside a chord, a single beat, a beat
// that is no number, and binary bytes.
INSTANTIATE_TEST_SUITE_P(
    Contents, BadCaches,
    ::testing::Values(
        BadCache{"empty", ""}, BadCache{"twoBytes", "AQI="}, BadCache{"lineFeedOnly", "\n"},
        BadCache{"checksumFails", withChangedCharacter(goodLine(), 30)},
        BadCache{"cutShort", goodLine().left(goodLine().size() / 2)},
        BadCache{"undecompressable", undecompressable()}, BadCache{"scrambledNonsense", scrambled("hello world")},
        BadCache{"plainWithoutChordLists", "fileName: /a.mp3\rbeats: 0 512 1024 \rtempo: 120"},
        BadCache{"colonInsideAChord",
                 "fileName: /a.mp3\rbeats: 0 512 1024 \rchordVec1: C:7 G \rchordVecDetected1: C \rtempo: 120"},
        BadCache{"noTempo",
                 "fileName: /a.mp3\rbeats: 0 512 1024 \rchordVec1: C G \rchordVecDetected1: C \rtempo:"},
        BadCache{"oneBeat",
                 scrambled("fileName: /a.mp3\rbeats: 512 \rchordVec1: C \rchordVecDetected1: C "
                           "\rtempo: 120")},
        BadCache{"beatIsNoNumber",
                 scrambled("fileName: /a.mp3\rbeats: 0 x 1024 \rchordVec1: C G "
                           "\rchordVecDetected1: C \rtempo: 120")},
        BadCache{"binary", QByteArrayLiteral("\x00\x01\x02\xff\xfe:\x00:::")}),
    RowName());

} // namespace
