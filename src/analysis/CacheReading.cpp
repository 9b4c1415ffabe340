#include "CacheReading.h"

#include "AnalysisLog.h"
#include "CacheNames.h"
#include "CacheScan.h"
#include "FileSafety.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace CacheReading {

namespace {

using AnalysisCache::ReadStatus;
using AnalysisCache::Recording;
using CacheScan::names;

void clear(AnalysisCache::Lists& lists)
{
    for (auto& list : lists)
        list.clear();
}

// The path a recording is known by.
QString recordingPath(const QString& audioPath)
{
    const QString canonical = QFileInfo(audioPath).canonicalFilePath();
    return canonical.isEmpty() ? audioPath : canonical;
}

// The names a recording's cache may have: its own, in the order a new
// cache takes them, then those of the path as given.
struct Names
{
    QStringList own;
    QStringList known;
};

Names namesOf(const QString& folder, const QString& recording, const QString& audioPath)
{
    Names result;
    for (const QString& path :
         {AnalysisCache::filePath(folder, recording), AnalysisCache::ownFilePath(folder, recording),
          AnalysisCache::ownFilePath(folder, recording, AnalysisCache::fullHashDigits)}) {
        if (!path.isNull())
            result.own << path;
    }
    result.known = result.own;
    if (audioPath != recording) {
        for (const QString& path :
             {AnalysisCache::filePath(folder, audioPath), AnalysisCache::ownFilePath(folder, audioPath)}) {
            if (!path.isNull() && !result.known.contains(path))
                result.known << path;
        }
    }
    return result;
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

// A usable cache of the recording's music whose recording is gone, copied
// to `to` (the recording's first free own name, or its own cache, which it
// replaces): the original stays, for when its recording is back (a drive
// mounted again). Whether it was written.
bool copyOver(const CacheScan::Taken& taken, const QString& to, const QString& recording, const Recording& decoded)
{
    if (AnalysisCache::copyTo(taken.cachePath, to, recording, decoded) != AnalysisCache::WriteStatus::Written)
        return false;
    qCInfo(lcAnalysis).noquote() << QStringLiteral("Analysis cache %1 of %2 copied for %3, as %4.")
                                        .arg(QFileInfo(taken.cachePath).fileName(), taken.head.audioPath,
                                             recording, QFileInfo(to).fileName());
    return true;
}

// The recording's own cache, found usable at cachePath (written at
// `written`), settled; a newer cache of its music and of its line whose
// recording is gone (the recording renamed or moved, corrected there, and
// back) is copied over it and taken instead, unless it holds the same
// model (no newer work, nothing to write).
Found takeOwn(const QString& folder, const QString& cachePath, const AnalysisCache::Head& head, qint64 written,
              const QStringList& own, const QString& firstFree, const CacheScan::Looking& looking,
              AnalysisCache::Lists& lists)
{
    const QString settled = settle(cachePath, head, looking.recording, own, firstFree, looking.decoded);
    if (looking.decoded.known() && !looking.recording.contains(QLatin1String(".cda"))) {
        std::optional<CacheScan::Taken> newer = CacheScan::newerOfItsMusic(folder, looking, head.origin, written);
        if (newer && newer->lists != lists && copyOver(*newer, settled, looking.recording, looking.decoded))
            lists = std::move(newer->lists);
    }
    return {settled, ReadStatus::Ok, looking.recording, head.origin};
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
    const CacheScan::Looking looking{recordingPath(audioPath), audioPath, decoded};
    const QString& recording = looking.recording;
    const Names cacheNames = namesOf(folder, recording, audioPath);

    QString firstFree;
    // Own names whose cache stores this path but other music: the file at
    // the path was replaced; each stays for its music to adopt.
    std::vector<std::pair<qint64, QString>> otherMusic;
    for (const QString& path : cacheNames.known) {
        AnalysisCache::Head head;
        const ReadStatus status = AnalysisCache::read(path, lists, &head, decoded.frames);
        if (names(head.audioPath, recording)) {
            if (CacheScan::otherMusic(head.recording, decoded)) {
                qCInfo(lcAnalysis).noquote()
                    << QStringLiteral("Analysis cache %1 holds other music than %2 now; it stays for it.")
                           .arg(path, recording);
                if (cacheNames.own.contains(path))
                    otherMusic.emplace_back(FileSafety::modifiedNs(path), path);
                continue;
            }
            QString why;
            if (status == ReadStatus::Ok && !AnalysisCache::fits(lists, head, decoded, &why)) {
                qCInfo(lcAnalysis).noquote()
                    << QStringLiteral("Analysis cache %1 is older than %2 (%3); analysing again.")
                           .arg(path, recording, why);
                clear(lists);
                return {path, ReadStatus::Invalid, recording, {}};
            }
            if (status != ReadStatus::Ok)
                return {path, status, recording, {}};
            return takeOwn(folder, path, head, FileSafety::modifiedNs(path), cacheNames.own, firstFree, looking,
                           lists);
        }
        if (head.audioPath.isNull() && firstFree.isNull() && cacheNames.own.contains(path)
            && AnalysisCache::isFileOrFree(path))
            firstFree = path;
    }
    clear(lists);

    // Moved, renamed, or written through another link. CD tracks get no
    // cache.
    if (decoded.known() && !recording.contains(QLatin1String(".cda"))) {
        std::optional<CacheScan::Taken> taken = CacheScan::belonging(folder, looking);
        if (taken) {
            lists = std::move(taken->lists);
            if (taken->ownRecording)
                return {settle(taken->cachePath, taken->head, recording, cacheNames.own, firstFree, decoded),
                        ReadStatus::Ok, recording, taken->head.origin};
            // With no free name, shown but not kept.
            if (!firstFree.isNull())
                copyOver(*taken, firstFree, recording, decoded);
            return {firstFree, ReadStatus::Ok, recording, taken->head.origin};
        }
    }

    if (!firstFree.isNull())
        return {
            firstFree, QFileInfo::exists(firstFree) ? ReadStatus::Invalid : ReadStatus::Missing, recording, {}};
    // Each own name holds other music once at this path: the oldest such
    // cache, the one most likely adopted or gone for good, makes room.
    if (!otherMusic.empty()) {
        const QString oldest = std::min_element(otherMusic.begin(), otherMusic.end())->second;
        qCWarning(lcAnalysis).noquote()
            << QStringLiteral("Every analysis cache name of %1 holds other music once at that path; %2, the "
                              "oldest, is replaced.")
                   .arg(recording, oldest);
        return {oldest, ReadStatus::Invalid, recording, {}};
    }
    qCWarning(lcAnalysis).noquote()
        << QStringLiteral("Every analysis cache name of %1 belongs to another recording (%2); its analysis is "
                          "not kept.")
               .arg(recording, cacheNames.own.join(QLatin1String(", ")));
    return {QString(), ReadStatus::Missing, recording, {}};
}

} // namespace CacheReading
