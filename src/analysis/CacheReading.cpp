#include "CacheReading.h"

#include "AnalysisLog.h"
#include "AudioFingerprint.h"
#include "CacheNames.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace CacheReading {

namespace {

using AnalysisCache::ReadStatus;
using AnalysisCache::Recording;

void clear(AnalysisCache::Lists& lists)
{
    for (auto& list : lists)
        list.clear();
}

// Whether a stored path names the recording: the same text, or a path
// that resolves to it (written when it was opened through a link).
bool names(const QString& stored, const QString& recording)
{
    if (stored == recording)
        return true;
    const QString canonical = stored.isEmpty() ? QString() : QFileInfo(stored).canonicalFilePath();
    return !canonical.isEmpty() && canonical == recording;
}

// The path a recording is known by.
QString recordingPath(const QString& audioPath)
{
    const QString canonical = QFileInfo(audioPath).canonicalFilePath();
    return canonical.isEmpty() ? audioPath : canonical;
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

// A cache of another name that may belong to the recording, read.
struct Candidate
{
    QString cachePath;
    AnalysisCache::Head head;
    AnalysisCache::Lists lists;
    // 0: it stores a path that resolves to the recording; 1: its recording
    // is gone and had the same file name; 2: its recording is gone.
    int rank = 0;
    QDateTime written;
};

// The folder's usable caches that may belong to the recording, best first:
// those of exactly its length and rate that store a path resolving to it
// or one where nothing is any more, of the same music. A cache whose
// recording still exists stays that recording's, even when it is a copy of
// this one.
std::vector<Candidate> candidates(const QString& folder, const QString& recording, const QString& audioPath,
                                  const Recording& decoded)
{
    const QString fileNames[] = {QFileInfo(recording).fileName(), QFileInfo(audioPath).fileName()};
    auto hasFileName = [&fileNames](const QString& path) {
        return std::find(std::begin(fileNames), std::end(fileNames), QFileInfo(path).fileName())
            != std::end(fileNames);
    };
    std::vector<Candidate> found;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden);
    while (entries.hasNext()) {
        const QString cachePath = entries.next();
        if (!cachePath.endsWith(QLatin1String(".tbm")))
            continue;
        // A glance at the stored length and print rules out nearly every
        // cache: the same file decodes to the same length to the frame.
        AnalysisCache::Head glance;
        if (!AnalysisCache::glance(cachePath, glance) || !sameSize(glance.recording, decoded)
            || !(names(glance.audioPath, recording)
                 || sameMusic(glance.recording, decoded, hasFileName(glance.audioPath))))
            continue;
        Candidate candidate{cachePath, {}, {}, 0, entries.fileInfo().lastModified()};
        if (AnalysisCache::read(cachePath, candidate.lists, &candidate.head) != ReadStatus::Ok)
            continue;
        const QString& owner = candidate.head.audioPath;
        const Recording& stored = candidate.head.recording;
        if (!sameSize(stored, decoded) || !AnalysisCache::fits(candidate.lists, candidate.head, decoded))
            continue;
        const QFileInfo storedPath(owner);
        if (owner.isEmpty() || storedPath.isRelative())
            continue;
        if (storedPath.exists()) {
            if (storedPath.canonicalFilePath() != recording)
                continue;
        } else {
            const bool sameName = hasFileName(owner);
            if (!sameMusic(stored, decoded, sameName))
                continue;
            candidate.rank = sameName ? 1 : 2;
        }
        found.push_back(std::move(candidate));
    }
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.written > b.written;
    });
    return found;
}

// A usable cache of the recording found at cachePath, with this head: one
// at another name than the recording's own moves to the first free own
// name, and one that stores another path, or no print while the
// recording's is known, is rewritten with the recording's. Where it is
// afterwards.
QString settle(const QString& cachePath, const AnalysisCache::Head& head, const QString& recording,
               const QStringList& own, const QString& firstFree, const Recording& decoded)
{
    const QString& owner = head.audioPath;
    const QString target = own.contains(cachePath) || firstFree.isNull() ? cachePath : firstFree;
    // Its old length and print stay unless it gains the print: then both
    // are this decoding's, so that they agree.
    const bool gainsPrint = decoded.known() && !decoded.print.isEmpty() && head.recording.print.isEmpty()
        && !recording.contains(QLatin1String(".cda"));
    if (target == cachePath && names(owner, recording) && !gainsPrint)
        return cachePath;
    if (AnalysisCache::moveTo(cachePath, target, recording, gainsPrint ? decoded : Recording())
        != AnalysisCache::WriteStatus::Written)
        return cachePath;
    if (target != cachePath || owner != recording)
        qCInfo(lcAnalysis).noquote() << QStringLiteral("Analysis cache %1 of %2 now belongs to %3, as %4.")
                                            .arg(QFileInfo(cachePath).fileName(), owner, recording,
                                                 QFileInfo(target).fileName());
    return target;
}

// A usable cache of a recording that is gone, copied to the recording's
// first free own name: the original stays, for when its recording is back
// (a drive mounted again). Where the recording's cache is afterwards; null
// when it has no free name (nothing is written then).
QString adopt(const QString& cachePath, const QString& owner, const QString& recording, const QString& firstFree,
              const Recording& decoded)
{
    if (firstFree.isNull())
        return firstFree;
    if (AnalysisCache::copyTo(cachePath, firstFree, recording, decoded) == AnalysisCache::WriteStatus::Written)
        qCInfo(lcAnalysis).noquote() << QStringLiteral("Analysis cache %1 of %2 copied for %3, as %4.")
                                            .arg(QFileInfo(cachePath).fileName(), owner, recording,
                                                 QFileInfo(firstFree).fileName());
    return firstFree;
}

} // namespace

QString cachePathFor(const QString& saveLocation, const QString& audioPath)
{
    return AnalysisCache::filePath(AnalysisCache::folder(saveLocation), audioPath);
}

Found claim(const QString& saveLocation, const QString& audioPath, const Recording& decoded,
            AnalysisCache::Lists& lists)
{
    const QString folder = AnalysisCache::folder(saveLocation);
    const QString recording = recordingPath(audioPath);
    // Its own names, in the order a new cache takes them, then those of
    // the path as given.
    QStringList own;
    for (const QString& path :
         {AnalysisCache::filePath(folder, recording), AnalysisCache::ownFilePath(folder, recording),
          AnalysisCache::ownFilePath(folder, recording, AnalysisCache::fullHashDigits)}) {
        if (!path.isNull())
            own << path;
    }
    QStringList known = own;
    if (audioPath != recording) {
        for (const QString& path :
             {AnalysisCache::filePath(folder, audioPath), AnalysisCache::ownFilePath(folder, audioPath)}) {
            if (!path.isNull() && !known.contains(path))
                known << path;
        }
    }

    QString firstFree;
    for (const QString& path : known) {
        AnalysisCache::Head head;
        const ReadStatus status = AnalysisCache::read(path, lists, &head);
        if (names(head.audioPath, recording)) {
            QString why;
            if (status == ReadStatus::Ok && !AnalysisCache::fits(lists, head, decoded, &why)) {
                qCInfo(lcAnalysis).noquote()
                    << QStringLiteral("Analysis cache %1 is older than %2 (%3); analysing again.")
                           .arg(path, recording, why);
                clear(lists);
                return {path, ReadStatus::Invalid, recording};
            }
            if (status != ReadStatus::Ok)
                return {path, status, recording};
            return {settle(path, head, recording, own, firstFree, decoded), status, recording};
        }
        if (head.audioPath.isNull() && firstFree.isNull() && own.contains(path)
            && AnalysisCache::isFileOrFree(path))
            firstFree = path;
    }
    clear(lists);

    // Moved, renamed, or written through another link. CD tracks get no
    // cache.
    if (decoded.known() && !recording.contains(QLatin1String(".cda"))) {
        std::vector<Candidate> found = candidates(folder, recording, audioPath, decoded);
        if (!found.empty()) {
            Candidate& best = found.front();
            lists = std::move(best.lists);
            const QString cachePath = best.rank == 0
                ? settle(best.cachePath, best.head, recording, own, firstFree, decoded)
                : adopt(best.cachePath, best.head.audioPath, recording, firstFree, decoded);
            return {cachePath, ReadStatus::Ok, recording};
        }
    }

    if (firstFree.isNull()) {
        qCWarning(lcAnalysis).noquote()
            << QStringLiteral("Every analysis cache name of %1 belongs to another recording (%2); its analysis is "
                              "not kept.")
                   .arg(recording, own.join(QLatin1String(", ")));
        return {QString(), ReadStatus::Missing, recording};
    }
    const bool exists = QFileInfo::exists(firstFree);
    return {firstFree, exists ? ReadStatus::Invalid : ReadStatus::Missing, recording};
}

} // namespace CacheReading
