// What the cache tests share: recordings as decoded buffers (a backing
// track exported in several keys), a watch over a FIFO that frees a reader
// stuck on it, and the state of a folder, to show what a cache lookup
// left untouched.
#pragma once

#include "AnalysisCache.h"
#include "SimpleCrypt.h"
#include "Strings.h"
#include "SyntheticSignals.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cache_test {

constexpr int rateHz = 44100;

// The same drums (a click a beat at 120 BPM) under a seventh chord a bar,
// the bars' roots (A D E A) moved up by keySemitones: two keys have the
// same length, rate and loudness, and differ only in their chords.
inline std::vector<float> backingTrack(int keySemitones, int frames)
{
    std::vector<float> x = synth::clickTrack(synth::clickPositions(120.0f, rateHz, frames, 0), rateHz, frames);
    const int roots[4] = {9, 2, 4, 9};
    const size_t bar = size_t(rateHz) * 2;
    for (size_t start = 0, k = 0; start < x.size(); start += bar, ++k)
        synth::addChord(x, rateHz, roots[k % 4] + keySemitones, "7", 0.0, start, std::min(start + bar, x.size()));
    return x;
}

// What the open road hands the cache lookup for a mono recording.
inline AnalysisCache::Recording recordingOf(const std::vector<float>& mono)
{
    return AnalysisCache::recordingOf(mono.data(), nullptr, qint64(mono.size()), false, rateHz);
}

// A result as the analysis gives it: a tempo that is no round number, one
// chord a beat.
inline AnalysisResult exampleResult()
{
    AnalysisResult result;
    result.bpm = 120.18466f;
    result.beats = {0, 22050, 44100};
    result.chordVec = strings({"Am", "C"});
    result.chordVecDetected = strings({"Am", "C", "", ""});
    return result;
}

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A plain text as the writer stores it.
inline QByteArray scrambled(const QByteArray& plain)
{
    SimpleCrypt crypt(SimpleCrypt::cacheKey);
    return crypt.encryptToString(plain).toUtf8();
}

// Frees a reader that waits on the FIFO at path (a cache reader opening
// one would wait for a writer for good) once it has waited a minute (a
// hang guard: a reader that never opens a FIFO is never rescued),
// by opening it for writing and closing it again, and tells whether it
// had to.
class FifoRescue
{
public:
    explicit FifoRescue(const QString& path) : path_(QFile::encodeName(path)), thread_([this] { watch(); }) { }
    ~FifoRescue() { stop(); }

    // Stops watching; true when a reader was waiting.
    bool stop()
    {
        if (thread_.joinable()) {
            stopped_ = true;
            thread_.join();
        }
        return rescued_;
    }

private:
    void watch()
    {
        using namespace std::chrono_literals;
        const auto start = std::chrono::steady_clock::now();
        while (!stopped_) {
            // Opening for writing without waiting succeeds only while
            // someone has it open for reading.
            if (std::chrono::steady_clock::now() - start > 1min) {
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    rescued_ = true;
                    ::close(fd);
                }
            }
            std::this_thread::sleep_for(10ms);
        }
    }

    QByteArray path_;
    std::atomic<bool> stopped_{false};
    std::atomic<bool> rescued_{false};
    std::thread thread_;
};

// What the process reads from files and its peak memory from now on,
// counted by the kernel (no clock): the bytes its reads returned (rchar of
// /proc/self/io) and its peak resident memory (VmHWM, reset here through
// /proc/self/clear_refs). Not available where /proc does not offer them.
class ProcessCost
{
public:
    ProcessCost()
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        available_ = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        clear.close();
        startRead_ = field("/proc/self/io", "rchar:");
        startResident_ = field("/proc/self/status", "VmRSS:") * 1024;
        available_ = available_ && startRead_ >= 0 && startResident_ >= 0;
    }
    bool available() const { return available_; }
    qint64 bytesRead() const { return field("/proc/self/io", "rchar:") - startRead_; }
    // How far the peak rose above the memory held when counting began.
    qint64 peakGrowth() const { return field("/proc/self/status", "VmHWM:") * 1024 - startResident_; }

private:
    // The number after a line's label; -1 when there is none.
    static qint64 field(const char* path, const QByteArray& label)
    {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith(label))
                return line.mid(label.size()).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }
    bool available_ = false;
    qint64 startRead_ = 0;
    qint64 startResident_ = 0;
};

// A sparse file of `bytes` zeros (taking no disk), after `start`.
inline bool makeSparse(const QString& path, const QByteArray& start, qint64 bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(start) == start.size() && file.resize(bytes);
}

// A scrambled cache as a crafted file may hold it, some 21 KB: the head of
// a recording (its path, length, rate and print) and four million beats.
inline QByteArray craftedCache(const QString& audioPath, const AnalysisCache::Recording& recording)
{
    const QByteArray text = AnalysisCache::plainText(audioPath, AnalysisResult(), recording);
    return scrambled(text.left(text.indexOf("\rbeats: ")) + "\rbeats: " + QByteArray("0 ").repeated(4000000)
                     + "\rchordVec1: " + QByteArray("C ").repeated(3000000)
                     + "\rchordVecDetected1: C \rtempo: 120");
}

inline bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// Every entry below folder, links not followed: its kind, and a file's
// bytes or a link's target.
inline QMap<QString, QByteArray> entriesBelow(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
            entries.insert(path, "vanished");
        } else if (S_ISLNK(info.st_mode)) {
            entries.insert(path, "link to " + QFile::encodeName(QFile::symLinkTarget(path)));
        } else if (S_ISFIFO(info.st_mode)) {
            entries.insert(path, "fifo");
        } else if (S_ISDIR(info.st_mode)) {
            entries.insert(path, "folder");
        } else {
            QFile file(path);
            entries.insert(path, file.open(QIODevice::ReadOnly) ? "file " + file.readAll() : "unreadable");
        }
    }
    return entries;
}

} // namespace cache_test
