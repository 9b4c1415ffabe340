#include "CacheScan.h"

#include "AudioFingerprint.h"
#include "FileSafety.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>
#include <vector>

#include <dirent.h>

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
    // Whether its recording is gone (gone()), once asked in this scan: -1
    // not yet, else 0 or 1. A scan among thousands of caches of one music
    // asks twice of each.
    mutable int goneState = -1;
};

// A file's glance as it was when its file had this stamp.
struct Seen
{
    FileSafety::Stamp stamp;
    bool cache = false;
    Head head;
};

// The glances of the folder's last scan: a file whose stamp has not moved
// since is not opened again, so that a recording opened again costs a stat
// per cache. A glance only proposes: the cache taken is read in full and
// checked again. The open road runs on the GUI thread only.
QHash<QString, Seen>& lastScan()
{
    static QHash<QString, Seen> seen;
    return seen;
}

// The folder's caches at a glance.
std::vector<Glanced> glanceAll(const QString& folder)
{
    std::vector<Glanced> all;
    QHash<QString, Seen> scan;
    // Listed and stamped through the folder's descriptor: a path walked
    // for each of thousands of files, and a QFileInfo built for each, cost
    // most of a scan. Only regular files have a stamp; the glance refuses
    // the rest.
    DIR* entries = ::opendir(QFile::encodeName(folder).constData());
    while (const dirent* entry = entries == nullptr ? nullptr : ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        const QString cachePath = folder + QLatin1Char('/') + QFile::decodeName(name);
        if (!cachePath.endsWith(QLatin1String(".tbm")))
            continue;
        const FileSafety::Stamp stamp = FileSafety::stampOf(::dirfd(entries), name);
        Seen seen = lastScan().value(cachePath);
        if (stamp.modifiedNs < 0 || !(seen.stamp == stamp)) {
            seen.stamp = stamp;
            seen.cache = AnalysisCache::glance(cachePath, seen.head);
        }
        if (seen.cache)
            all.push_back({cachePath, seen.head, stamp.modifiedNs});
        scan.insert(cachePath, seen);
    }
    if (entries != nullptr)
        ::closedir(entries);
    lastScan().swap(scan);
    return all;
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

// Whether the file at a cache's stored path is another than the one it
// was written for (a cache written before file records: never).
bool fileReplaced(const Head& head)
{
    return head.file != 0 && AnalysisCache::fileOf(head.audioPath) != head.file;
}

// Whether the recording a cache stores is gone: nothing is at its path, the
// file there is another, or a newer cache of that path holds other music.
// False for a relative or empty path, which no recording has.
bool gone(const Head& head, qint64 written, const PathPrints& prints)
{
    const QFileInfo stored(head.audioPath);
    if (head.audioPath.isEmpty() || stored.isRelative())
        return false;
    return !stored.exists() || fileReplaced(head)
        || prints.replacedSince(head.audioPath, head.recording.print, written);
}

bool goneOf(const Glanced& glanced, const PathPrints& prints)
{
    if (glanced.goneState < 0)
        glanced.goneState = gone(glanced.head, glanced.written, prints) ? 1 : 0;
    return glanced.goneState == 1;
}

bool hasFileName(const Looking& looking, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name == QFileInfo(looking.recording).fileName() || name == QFileInfo(looking.audioPath).fileName();
}

// Whether a cache was written for this very file.
bool thisFile(const Head& head, const Looking& looking)
{
    return head.file != 0 && head.file == looking.file;
}

// How a cache of the folder may belong to the recording: 0 it stores a
// path resolving to it and was written for the file there; its recording
// is gone and 1 it was written for this file (renamed or moved), 2 it
// stores this path, 3 it had its file name, 4 any; -1 not at all.
// isGone() tells whether its recording is gone.
template <typename Gone>
int rankBy(const Head& head, const Looking& looking, const Gone& isGone)
{
    // Its length and rate known, and this one's.
    const AnalysisCache::Music music = AnalysisCache::musicOf(head.recording, looking.decoded);
    if (music == AnalysisCache::Music::Other || !head.recording.known())
        return -1;
    const bool thisPath = names(head.audioPath, looking.recording);
    if (thisPath && (head.file == 0 || looking.file == 0 || thisFile(head, looking)))
        return 0;
    if (!thisPath && !isGone())
        return -1;
    // Written before prints, only for a recording of this file name.
    const bool sameName = hasFileName(looking, head.audioPath);
    if (music != AnalysisCache::Music::Same && !(head.recording.print.isEmpty() && sameName))
        return -1;
    if (thisFile(head, looking))
        return 1;
    return thisPath ? 2 : sameName ? 3 : 4;
}

int rankOf(const Head& head, qint64 written, const Looking& looking, const PathPrints& prints)
{
    return rankBy(head, looking, [&] { return gone(head, written, prints); });
}

int rankOf(const Glanced& glanced, const Looking& looking, const PathPrints& prints)
{
    return rankBy(glanced.head, looking, [&] { return goneOf(glanced, prints); });
}

// The work ids that caches of the music whose recordings are still there
// continue: a leftover among them was left behind by a recording that went
// on from it (moved away and back), and stays its.
QSet<QByteArray> idsOfPresent(const std::vector<Glanced>& all, const Looking& looking, const PathPrints& prints)
{
    QSet<QByteArray> ids;
    for (const Glanced& glanced : all) {
        const Head& head = glanced.head;
        if (head.work.ancestors.isEmpty()
            || AnalysisCache::musicOf(head.recording, looking.decoded) != AnalysisCache::Music::Same
            || QFileInfo(head.audioPath).isRelative() || goneOf(glanced, prints))
            continue;
        for (const QByteArray& ancestor : head.work.ancestors)
            ids.insert(ancestor);
    }
    return ids;
}

// The first of the glanced caches, in order, that reads as a usable cache
// fitting the recording and is still of the same rank, and continues the
// work `continued` when it has an id, read in full (a glance may tell a
// crafted file otherwise).
std::optional<Taken> firstReading(const std::vector<std::pair<int, const Glanced*>>& ranked,
                                  const Looking& looking, const PathPrints& prints,
                                  const AnalysisCache::Work& continued = {})
{
    for (const auto& [rank, glanced] : ranked) {
        Taken taken{glanced->cachePath, {}, {}, rank == 0};
        if (AnalysisCache::read(glanced->cachePath, taken.lists, &taken.head, looking.decoded.frames)
                != ReadStatus::Ok
            || rankOf(taken.head, glanced->written, looking, prints) != rank
            || (!continued.id.isEmpty()
                && (!taken.head.work.continues(continued) || continued.continues(taken.head.work)))
            || !AnalysisCache::fits(taken.lists, taken.head, looking.decoded))
            continue;
        return taken;
    }
    return std::nullopt;
}

// The ids of the glanced caches that another of them continues: such a
// cache holds nothing that the one going on from it lacks. Each ancestor
// is looked up among their own ids, so that thousands of caches of one
// music cost a lookup per record entry, neither each against every other
// nor a set of every entry.
QSet<QByteArray> continuedIds(const std::vector<std::pair<int, const Glanced*>>& ranked)
{
    QSet<QByteArray> ids;
    ids.reserve(int(ranked.size()));
    for (const auto& entry : ranked) {
        if (!entry.second->head.work.id.isEmpty())
            ids.insert(entry.second->head.work.id);
    }
    QSet<QByteArray> continued;
    for (const auto& entry : ranked) {
        for (const QByteArray& ancestor : entry.second->head.work.ancestors) {
            if (ids.contains(ancestor))
                continued.insert(ancestor);
        }
    }
    return continued;
}

} // namespace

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
    const QSet<QByteArray> present = idsOfPresent(all, looking, prints);
    std::vector<std::pair<int, const Glanced*>> ranked;
    for (const Glanced& glanced : all) {
        const int rank = rankOf(glanced, looking, prints);
        // One written for this very file stays its own work: a copy going
        // on from it (the same work record) does not make it the copy's.
        if (rank == 0 || rank == 1 || (rank > 0 && !present.contains(glanced.head.work.id)))
            ranked.emplace_back(rank, &glanced);
    }
    // A leftover whose work another one continues holds nothing more: the
    // one that goes on from it is taken first. Times only order the rest,
    // as nothing is overwritten by the choice.
    struct Candidate
    {
        int rank;
        bool continued;
        const Glanced* glanced;
    };
    const QSet<QByteArray> continued = continuedIds(ranked);
    std::vector<Candidate> candidates;
    candidates.reserve(ranked.size());
    for (const auto& [rank, glanced] : ranked) {
        const QByteArray& id = glanced->head.work.id;
        candidates.push_back({rank, !id.isEmpty() && continued.contains(id), glanced});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.rank, a.continued, b.glanced->written)
            < std::tie(b.rank, b.continued, a.glanced->written);
    });
    for (size_t i = 0; i < candidates.size(); ++i)
        ranked[i] = {candidates[i].rank, candidates[i].glanced};
    return firstReading(ranked, looking, prints);
}

std::optional<Taken> continuing(const QString& folder, const Looking& looking, const AnalysisCache::Work& own,
                                std::optional<Taken>* beyond)
{
    if (looking.decoded.print.isEmpty() || own.id.isEmpty())
        return std::nullopt;
    const std::vector<Glanced> all = glanceAll(folder);
    const PathPrints prints(all);
    std::vector<std::pair<int, const Glanced*>> ranked;
    std::vector<std::pair<int, const Glanced*>> beyondRecord;
    for (const Glanced& glanced : all) {
        const AnalysisCache::Work& work = glanced.head.work;
        // Of its music by the print, not its own.
        const AnalysisCache::Music music = AnalysisCache::musicOf(glanced.head.recording, looking.decoded);
        if (music != AnalysisCache::Music::Same)
            continue;
        const int rank = rankOf(glanced, looking, prints);
        // Made from the own cache's content. Records are trusted as
        // written: of two that continue each other (never made by the app)
        // neither goes on from the other, so that the own cache is not
        // rewritten at every open.
        // A cache written for another file is a copy's, whose work never
        // shows on the original, even when it went on from the same work.
        const bool otherFile = glanced.head.file != 0 && looking.file != 0 && glanced.head.file != looking.file;
        if (rank > 0 && !otherFile && work.continues(own) && !own.continues(work))
            ranked.emplace_back(rank, &glanced);
        // This very file, its record full, the proof run out.
        if (rank == 1 && looking.file != 0 && work.ancestors.size() == AnalysisCache::maxAncestors
            && work.origin == own.origin && work.id != own.id && !work.continues(own) && !own.continues(work))
            beyondRecord.emplace_back(rank, &glanced);
    }
    // The most work done since; the same amount, the first name.
    std::sort(ranked.begin(), ranked.end(), [&own](const auto& a, const auto& b) {
        const int since = a.second->head.work.rewritesSince(own);
        const int otherSince = b.second->head.work.rewritesSince(own);
        return since != otherSince ? since > otherSince : a.second->cachePath < b.second->cachePath;
    });
    std::optional<Taken> taken = firstReading(ranked, looking, prints, own);
    if (!taken && beyond != nullptr && beyondRecord.size() == 1)
        *beyond = firstReading(beyondRecord, looking, prints);
    return taken;
}

} // namespace CacheScan
