#include "CacheScan.h"

#include "AudioFingerprint.h"
#include "FileSafety.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <vector>

namespace CacheScan {

namespace {

using AnalysisCache::Head;
using AnalysisCache::ReadStatus;
using AnalysisCache::Recording;

// A cache at a glance.
struct Glanced
{
    QString cachePath;
    Head head;
    qint64 written = 0;
};

// The folder's caches at a glance, those written after `after` (a stat
// each; the rest are not opened).
std::vector<Glanced> glanceAll(const QString& folder, qint64 after = -1)
{
    std::vector<Glanced> all;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden);
    while (entries.hasNext()) {
        const QString cachePath = entries.next();
        if (!cachePath.endsWith(QLatin1String(".tbm")))
            continue;
        const qint64 written = FileSafety::modifiedNs(cachePath);
        if (written <= after)
            continue;
        Glanced glanced{cachePath, {}, written};
        if (AnalysisCache::glance(cachePath, glanced.head))
            all.push_back(std::move(glanced));
    }
    return all;
}

bool sameSize(const Recording& a, const Recording& b)
{
    return a.frames == b.frames && a.sampleRateHz == b.sampleRateHz;
}

// Whether a cache of a recording that is gone holds this recording's
// music: its print matches, or it was written before prints (it has none)
// for a recording of this file name. Its length and rate are this one's.
bool sameMusic(const Recording& stored, const Recording& decoded, bool sameName)
{
    if (stored.print.isEmpty())
        return sameName;
    return AudioFingerprint::sameMusic(stored.print, decoded.print);
}

// The prints stored for each path, and when, to tell a recording replaced
// at its path from one that is still there.
class PathPrints
{
public:
    explicit PathPrints(const std::vector<Glanced>& all)
    {
        for (const Glanced& glanced : all) {
            if (!glanced.head.recording.print.isEmpty())
                prints_[glanced.head.audioPath].push_back({glanced.head.recording.print, glanced.written});
        }
    }
    // Whether a cache of path written later holds other music than print.
    bool replacedSince(const QString& path, const QByteArray& print, qint64 written) const
    {
        if (print.isEmpty())
            return false;
        for (const Stored& stored : prints_.value(path)) {
            if (stored.written > written && !AudioFingerprint::sameMusic(stored.print, print))
                return true;
        }
        return false;
    }

private:
    struct Stored
    {
        QByteArray print;
        qint64 written;
    };
    QHash<QString, std::vector<Stored>> prints_;
};

// Whether the recording a cache stores is gone: nothing is at its path, or
// a newer cache of that path holds other music. False for a relative or
// empty path, which no recording has.
bool gone(const Head& head, qint64 written, const PathPrints& prints)
{
    const QFileInfo stored(head.audioPath);
    if (head.audioPath.isEmpty() || stored.isRelative())
        return false;
    return !stored.exists() || prints.replacedSince(head.audioPath, head.recording.print, written);
}

bool hasFileName(const Looking& looking, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name == QFileInfo(looking.recording).fileName() || name == QFileInfo(looking.audioPath).fileName();
}

// How a cache of the folder may belong to the recording: 0 it stores a
// path resolving to it, 1 its recording is gone and had its file name, 2
// its recording is gone; -1 not at all.
int rankOf(const Head& head, qint64 written, const Looking& looking, const PathPrints& prints)
{
    if (!sameSize(head.recording, looking.decoded) || otherMusic(head.recording, looking.decoded))
        return -1;
    if (names(head.audioPath, looking.recording))
        return 0;
    if (!gone(head, written, prints))
        return -1;
    const bool sameName = hasFileName(looking, head.audioPath);
    if (!sameMusic(head.recording, looking.decoded, sameName))
        return -1;
    return sameName ? 1 : 2;
}

// The first of the glanced caches, in order, that reads as a usable cache
// fitting the recording and is still of the same rank, and of the line
// origin when one is given, read in full (a glance may tell a crafted file
// otherwise).
std::optional<Taken> firstReading(const std::vector<std::pair<int, const Glanced*>>& ranked,
                                  const Looking& looking, const PathPrints& prints,
                                  const QByteArray& origin = QByteArray())
{
    for (const auto& [rank, glanced] : ranked) {
        Taken taken{glanced->cachePath, {}, {}, rank == 0};
        if (AnalysisCache::read(glanced->cachePath, taken.lists, &taken.head, looking.decoded.frames)
                != ReadStatus::Ok
            || rankOf(taken.head, glanced->written, looking, prints) != rank
            || (!origin.isEmpty() && taken.head.origin != origin)
            || !AnalysisCache::fits(taken.lists, taken.head, looking.decoded))
            continue;
        return taken;
    }
    return std::nullopt;
}

} // namespace

bool otherMusic(const Recording& stored, const Recording& decoded)
{
    return !stored.print.isEmpty() && !decoded.print.isEmpty()
        && !AudioFingerprint::sameMusic(stored.print, decoded.print);
}

bool names(const QString& stored, const QString& recording)
{
    if (stored == recording)
        return true;
    const QString canonical = stored.isEmpty() ? QString() : QFileInfo(stored).canonicalFilePath();
    return !canonical.isEmpty() && canonical == recording;
}

std::optional<Taken> belonging(const QString& folder, const Looking& looking)
{
    const std::vector<Glanced> all = glanceAll(folder);
    const PathPrints prints(all);
    std::vector<std::pair<int, const Glanced*>> ranked;
    for (const Glanced& glanced : all) {
        const int rank = rankOf(glanced.head, glanced.written, looking, prints);
        if (rank >= 0)
            ranked.emplace_back(rank, &glanced);
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->written > b.second->written;
    });
    return firstReading(ranked, looking, prints);
}

std::optional<Taken> newerOfItsMusic(const QString& folder, const Looking& looking, const QByteArray& origin,
                                     qint64 than)
{
    if (looking.decoded.print.isEmpty() || origin.isEmpty())
        return std::nullopt;
    // A cache replacing another at its path is newer than it: the newer
    // ones tell which are gone that way too.
    const std::vector<Glanced> newer = glanceAll(folder, than);
    const PathPrints prints(newer);
    std::vector<std::pair<int, const Glanced*>> ranked;
    for (const Glanced& glanced : newer) {
        const int rank = rankOf(glanced.head, glanced.written, looking, prints);
        // Of its music by the print (not by a name), not its own, and
        // work on the same line.
        if (rank > 0 && !glanced.head.recording.print.isEmpty() && glanced.head.origin == origin)
            ranked.emplace_back(rank, &glanced);
    }
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.second->written > b.second->written; });
    return firstReading(ranked, looking, prints, origin);
}

} // namespace CacheScan
