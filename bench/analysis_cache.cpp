// Opening an analysed recording must feel instant: the cost of reading and
// loading its cache, of writing it after an analysis or a chord edit, of
// the recording's print that goes with it, and of finding it among the
// caches of a whole library (a recording opened again, one never analysed,
// one renamed since its analysis, a take among a hundred saved at one path,
// one beside thousands of caches of its music with full work records) or
// beside fifty crafted caches whose stored paths restore to 16 MB each, or
// nine of its own head and four million beats. The size is a 10-minute
// recording at 120 BPM (1200 beats).
#include "AnalysisCache.h"
#include "AudioFingerprint.h"
#include "CacheNames.h"
#include "CacheReading.h"
#include "MetaData.h"
#include "SimpleCrypt.h"
#include "SyntheticSignals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

AnalysisResult tenMinutes()
{
    const char* names[] = {"Am", "F", "C", "G"};
    AnalysisResult result;
    result.bpm = 120.0f;
    for (int i = 0; i <= 1200; ++i)
        result.beats.append(float(i) * 22050.0f + 17.0f);
    for (int i = 0; i < 1200; ++i)
        result.chordVec.append(QString::fromLatin1(names[(i / 4) % 4]));
    for (int i = 0; i < 84; ++i)
        result.chordVecDetected.append(i < 4 ? QString::fromLatin1(names[i]) : QString());
    return result;
}

// Its size and a print (any: the benchmarks compare prints only with
// themselves).
const AnalysisCache::Recording tenMinutesRecording{26460000, 44100, QByteArray(AudioFingerprint::bytes, '\x80')};

// The print of ten minutes of 44.1 kHz stereo, as every open computes it.
void recordingPrint(benchmark::State& state)
{
    const synth::Stereo music = synth::transientRich(int(tenMinutesRecording.frames), 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalysisCache::recordingOf(music.left.data(), music.right.data(),
                                                            tenMinutesRecording.frames, true, 44100));
}
BENCHMARK(recordingPrint)->Unit(benchmark::kMillisecond);

void writeCache(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song.tbm"));
    const AnalysisResult result = tenMinutes();
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalysisCache::write(path, QStringLiteral("/Music/song.mp3"), result));
}
BENCHMARK(writeCache)->Unit(benchmark::kMicrosecond);

void readAndLoadCache(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song.tbm"));
    AnalysisCache::write(path, QStringLiteral("/Music/song.mp3"), tenMinutes());
    MetaData model;
    for (auto _ : state) {
        AnalysisCache::Lists lists;
        AnalysisCache::read(path, lists);
        benchmark::DoNotOptimize(model.setMetaDataFromFile(lists.data()));
    }
}
BENCHMARK(readAndLoadCache)->Unit(benchmark::kMicrosecond);

// A library of state.range(0) analysed recordings (their caches only, each
// of a length of its own) and one recording of our own, "song.mp3".
struct Library
{
    QTemporaryDir dir;
    QString saveLocation = dir.filePath(QStringLiteral("Tonbrook"));
    QString music = dir.filePath(QStringLiteral("music"));

    explicit Library(int caches)
    {
        QDir().mkpath(music);
        const QString folder = AnalysisCache::folder(saveLocation);
        const AnalysisResult result = tenMinutes();
        for (int i = 0; i < caches; ++i) {
            const QString audioPath = QStringLiteral("/Library/Artist %1/Track %1.flac").arg(i);
            AnalysisCache::write(AnalysisCache::filePath(folder, audioPath), audioPath, result,
                                 {tenMinutesRecording.frames + 3000 * (i + 1), 44100});
        }
    }
    QString recording(const QString& name) const
    {
        const QString path = music + QLatin1Char('/') + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }
};

void findAgain(benchmark::State& state)
{
    Library library(int(state.range(0)));
    const QString song = library.recording(QStringLiteral("song.mp3"));
    AnalysisCache::write(CacheReading::cachePathFor(library.saveLocation, song), song, tenMinutes(),
                         tenMinutesRecording);
    for (auto _ : state) {
        AnalysisCache::Lists lists;
        const auto found = CacheReading::claim(library.saveLocation, song, tenMinutesRecording, lists);
        if (found.status != AnalysisCache::ReadStatus::Ok)
            state.SkipWithError("the cache was not found");
    }
}
BENCHMARK(findAgain)->Arg(0)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Each round looks for the cache of song.mp3, which none is.
void findNothing(benchmark::State& state, const Library& library, const char* error)
{
    const QString song = library.recording(QStringLiteral("song.mp3"));
    for (auto _ : state) {
        AnalysisCache::Lists lists;
        const auto found = CacheReading::claim(library.saveLocation, song, tenMinutesRecording, lists);
        if (found.status == AnalysisCache::ReadStatus::Ok)
            state.SkipWithError(error);
    }
}

void findNone(benchmark::State& state)
{
    findNothing(state, Library(int(state.range(0))), "a cache was found");
}
BENCHMARK(findNone)->Arg(0)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Each round renames the recording (untimed) and finds its cache under
// the other name.
void findRenamed(benchmark::State& state)
{
    // One line per hand-over.
    QLoggingCategory::setFilterRules(QStringLiteral("tonbrook.analysis.info=false"));
    Library library(int(state.range(0)));
    QString song = library.recording(QStringLiteral("song.mp3"));
    QString renamed = library.music + QStringLiteral("/renamed.mp3");
    AnalysisCache::write(CacheReading::cachePathFor(library.saveLocation, song), song, tenMinutes(),
                         tenMinutesRecording);
    for (auto _ : state) {
        state.PauseTiming();
        QFile::rename(song, renamed);
        std::swap(song, renamed);
        state.ResumeTiming();
        AnalysisCache::Lists lists;
        const auto found = CacheReading::claim(library.saveLocation, song, tenMinutesRecording, lists);
        if (found.status != AnalysisCache::ReadStatus::Ok) {
            state.SkipWithError("the renamed recording's cache was not found");
            break;
        }
    }
}
BENCHMARK(findRenamed)->Arg(0)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// A library of 4,900 caches and a hundred takes, other music each, saved
// in turn at music/take.mp3, each analysed there (its cache where the
// lookup said). Each round opens take state.range(0) again; "kept" counts
// the rounds that found its cache.
void reopenTakeAmongTakes(benchmark::State& state)
{
    QLoggingCategory::setFilterRules(
        QStringLiteral("tonbrook.analysis.info=false\ntonbrook.analysis.warning=false"));
    Library library(4900);
    const QString take = library.recording(QStringLiteral("take.mp3"));
    QRandomGenerator random(53);
    std::vector<AnalysisCache::Recording> takes;
    for (int i = 0; i < 100; ++i) {
        QByteArray print(AudioFingerprint::bytes, '\0');
        for (char& byte : print)
            byte = char(random.bounded(256));
        takes.push_back({tenMinutesRecording.frames, 44100, print});
        AnalysisCache::Lists lists;
        const auto found = CacheReading::claim(library.saveLocation, take, takes.back(), lists);
        if (found.status != AnalysisCache::ReadStatus::Ok && !found.cachePath.isNull())
            AnalysisCache::write(found.cachePath, found.audioPath, tenMinutes(), takes.back(), found.work.next());
    }
    const AnalysisCache::Recording& opened = takes.at(size_t(state.range(0)) - 1);
    int kept = 0;
    for (auto _ : state) {
        AnalysisCache::Lists lists;
        kept +=
            CacheReading::claim(library.saveLocation, take, opened, lists).status == AnalysisCache::ReadStatus::Ok;
    }
    state.counters["kept"] = benchmark::Counter(kept, benchmark::Counter::kAvgIterations);
}
BENCHMARK(reopenTakeAmongTakes)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

// A recording never opened at its path, beside state.range(0) caches of
// its music whose recordings are gone (copies and renames over the years),
// each with a full work record that no other continues: each is weighed
// against every other's. One round, a first open.
void firstOpenBesideCachesOfItsMusic(benchmark::State& state)
{
    QLoggingCategory::setFilterRules(QStringLiteral("tonbrook.analysis.info=false"));
    Library library(0);
    const QString folder = AnalysisCache::folder(library.saveLocation);
    const AnalysisResult result = tenMinutes();
    QRandomGenerator random(53);
    auto randomId = [&random] {
        QByteArray id(AnalysisCache::workIdBytes, '\0');
        for (char& byte : id)
            byte = char(random.bounded(256));
        return id;
    };
    for (int i = 0; i < int(state.range(0)); ++i) {
        AnalysisCache::Work work{AnalysisCache::originOf(QStringLiteral("/Library/song.flac")), randomId(), {}};
        while (work.ancestors.size() < AnalysisCache::maxAncestors)
            work.ancestors << randomId();
        const QString audioPath = QStringLiteral("/Gone/Copy %1/song.flac").arg(i);
        AnalysisCache::write(AnalysisCache::ownFilePath(folder, audioPath), audioPath, result, tenMinutesRecording,
                             work);
    }
    const QString song = library.recording(QStringLiteral("song.mp3"));
    for (auto _ : state) {
        AnalysisCache::Lists lists;
        const auto found = CacheReading::claim(library.saveLocation, song, tenMinutesRecording, lists);
        if (found.status != AnalysisCache::ReadStatus::Ok)
            state.SkipWithError("no cache of its music was taken");
    }
}
BENCHMARK(firstOpenBesideCachesOfItsMusic)->Arg(3000)->Arg(12000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A recording never analysed, beside fifty caches of its length whose
// scrambled, compressed stored paths restore to 16 MB each (some 27 KB a
// file): the glance at each must stop at the longest head a path has.
void findBesideCraftedCaches(benchmark::State& state)
{
    Library library(0);
    const QString folder = AnalysisCache::folder(library.saveLocation);
    QDir().mkpath(folder);
    const QString path = QLatin1Char('/') + QString(SimpleCrypt::maxPlainBytes - (64 << 10), QLatin1Char('x'));
    SimpleCrypt crypt(SimpleCrypt::cacheKey);
    const QByteArray crafted =
        crypt.encryptToString(AnalysisCache::plainText(path, tenMinutes(), tenMinutesRecording)).toUtf8();
    for (int i = 0; i < 50; ++i) {
        QFile file(folder + QStringLiteral("/crafted %1.tbm").arg(i));
        file.open(QIODevice::WriteOnly);
        file.write(crafted);
    }
    findNothing(state, library, "a crafted cache was taken");
}
BENCHMARK(findBesideCraftedCaches)->Unit(benchmark::kMillisecond);

// A recording whose own cache name holds a crafted cache of its own head
// and four million beats (some 21 KB scrambled), with eight copies under
// other names: each must cost a glance, never its text.
void findBesideCraftedBeats(benchmark::State& state)
{
    Library library(0);
    const QString folder = AnalysisCache::folder(library.saveLocation);
    QDir().mkpath(folder);
    const QString song = library.recording(QStringLiteral("song.mp3"));
    const QByteArray text =
        AnalysisCache::plainText(QFileInfo(song).canonicalFilePath(), AnalysisResult(), tenMinutesRecording);
    SimpleCrypt crypt(SimpleCrypt::cacheKey);
    const QByteArray crafted =
        crypt
            .encryptToString(text.left(text.indexOf("\rbeats: "))
                             + "\rbeats: " + QByteArray("0 ").repeated(4000000) + "\rchordVec1: "
                             + QByteArray("C ").repeated(3000000) + "\rchordVecDetected1: C \rtempo: 120")
            .toUtf8();
    for (const QString& name :
         {QStringLiteral("song.tbm"), QStringLiteral("copy 1.tbm"), QStringLiteral("copy 2.tbm"),
          QStringLiteral("copy 3.tbm"), QStringLiteral("copy 4.tbm"), QStringLiteral("copy 5.tbm"),
          QStringLiteral("copy 6.tbm"), QStringLiteral("copy 7.tbm"), QStringLiteral("copy 8.tbm")}) {
        QFile file(folder + QLatin1Char('/') + name);
        file.open(QIODevice::WriteOnly);
        file.write(crafted);
    }
    QLoggingCategory::setFilterRules(QStringLiteral("tonbrook.analysis.warning=false"));
    findNothing(state, library, "a crafted cache was taken");
}
BENCHMARK(findBesideCraftedBeats)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
