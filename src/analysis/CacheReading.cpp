#include "CacheReading.h"

#include "AnalysisLog.h"
#include "CacheNames.h"
#include "CacheScan.h"

#include <QFileInfo>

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
// cache takes them (the path's, then its music's at the path, then those
// of the very file there), then those of the path as given.
struct Names
{
    QStringList own;
    QStringList known;
};

Names namesOf(const QString& folder, const QString& recording, const QString& audioPath, const QByteArray& print,
              quint64 file)
{
    Names result;
    QStringList own{AnalysisCache::filePath(folder, recording), AnalysisCache::ownFilePath(folder, recording),
                    AnalysisCache::ownFilePath(folder, recording, AnalysisCache::fullHashDigits)};
    if (!recording.contains(QLatin1String(".cda"))) {
        for (int attempt = 0; attempt < AnalysisCache::musicNameAttempts; ++attempt)
            own << AnalysisCache::musicFilePath(folder, recording, print, attempt);
        if (file != 0) {
            for (int attempt = 0; attempt < AnalysisCache::musicNameAttempts; ++attempt)
                own << AnalysisCache::musicFilePath(folder, recording, print, attempt, file);
        }
    }
    for (const QString& path : own) {
        if (!path.isNull() && !result.own.contains(path))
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

// What a cache file's work record is now; empty when it shows none.
AnalysisCache::Work workAt(const QString& cachePath)
{
    AnalysisCache::Head head;
    AnalysisCache::glance(cachePath, head);
    return head.work;
}

// Where a settled cache is, and its work.
struct Settled
{
    QString cachePath;
    AnalysisCache::Work work;
};

// A usable cache of the recording found at cachePath, with this head: one
// at another name than the recording's own moves to the first free own
// name, and one that stores another path, no print while the recording's
// is known, no work record or no record of the file now at its path, is
// rewritten with them: the same model, the same work.
Settled settle(const QString& cachePath, const AnalysisCache::Head& head, const CacheScan::Looking& looking,
               const QStringList& own, const QString& firstFree)
{
    const QString& recording = looking.recording;
    const Recording& decoded = looking.decoded;
    const QString& owner = head.audioPath;
    const QString target = own.contains(cachePath) || firstFree.isNull() ? cachePath : firstFree;
    const bool cached = !recording.contains(QLatin1String(".cda"));
    // Its old length and print stay unless it gains the print: then both
    // are this decoding's, so that they agree.
    const bool gainsPrint =
        cached && decoded.known() && !decoded.print.isEmpty() && head.recording.print.isEmpty();
    const bool gainsWork = cached && head.work.id.isEmpty();
    const bool gainsFile = cached && looking.file != 0 && head.file != looking.file;
    if (target == cachePath && names(owner, recording) && !gainsPrint && !gainsWork && !gainsFile)
        return {cachePath, head.work};
    if (AnalysisCache::moveTo(cachePath, target, recording, gainsPrint ? decoded : Recording())
        != AnalysisCache::WriteStatus::Written)
        return {cachePath, head.work};
    if (target != cachePath || owner != recording)
        qCInfo(lcAnalysis).noquote() << QStringLiteral("Analysis cache %1 of %2 now belongs to %3, as %4.")
                                            .arg(QFileInfo(cachePath).fileName(), owner, recording,
                                                 QFileInfo(target).fileName());
    return {target, workAt(target)};
}

// A usable cache of the recording's music whose recording is gone, copied
// to `to` (the recording's first free own name, or its own cache, whose
// work it continues): the original stays, for when its recording is back
// (a drive mounted again). Whether it was written.
bool copyOver(const CacheScan::Taken& taken, const QString& to, const QString& recording, const Recording& decoded)
{
    if (AnalysisCache::copyTo(taken.cachePath, to, recording, decoded) != AnalysisCache::WriteStatus::Written)
        return false;
    qCInfo(lcAnalysis).noquote() << QStringLiteral("Analysis cache %1 of %2 copied for %3, as %4.")
                                        .arg(QFileInfo(taken.cachePath).fileName(), taken.head.audioPath,
                                             recording, QFileInfo(to).fileName());
    return true;
}

// The first of the own names that holds no cache and may be written, but
// `taken`; null when there is none.
QString freeName(const QStringList& own, const QString& taken)
{
    for (const QString& path : own) {
        AnalysisCache::Head head;
        if (path != taken && !AnalysisCache::glance(path, head) && AnalysisCache::isFileOrFree(path))
            return path;
    }
    return QString();
}

// The recording's own cache, found usable at cachePath, settled; a cache
// of its music whose recording is gone and whose work continues the own's
// (the recording renamed or moved, corrected there, and back) is copied
// over it and taken instead, unless it holds the same model (nothing to
// write).
Found takeOwn(const QString& folder, const QString& cachePath, const AnalysisCache::Head& head,
              const QStringList& own, const QString& firstFree, const CacheScan::Looking& looking,
              AnalysisCache::Lists& lists)
{
    const Settled settled = settle(cachePath, head, looking, own, firstFree);
    if (looking.decoded.known() && !looking.recording.contains(QLatin1String(".cda"))) {
        std::optional<CacheScan::Taken> beyond;
        std::optional<CacheScan::Taken> later = CacheScan::continuing(folder, looking, settled.work, &beyond);
        if (later && later->lists != lists
            && copyOver(*later, settled.cachePath, looking.recording, looking.decoded)) {
            lists = std::move(later->lists);
            return {settled.cachePath, ReadStatus::Ok, looking.recording, later->head.work};
        }
        // This very file rewritten elsewhere beyond what its record holds:
        // taken, the own kept beside it at a free name.
        const QString aside = beyond && beyond->lists != lists ? freeName(own, settled.cachePath) : QString();
        if (!aside.isNull()
            && AnalysisCache::copyTo(settled.cachePath, aside, looking.recording)
                == AnalysisCache::WriteStatus::Written
            && copyOver(*beyond, settled.cachePath, looking.recording, looking.decoded)) {
            lists = std::move(beyond->lists);
            return {settled.cachePath, ReadStatus::Ok, looking.recording, beyond->head.work};
        }
    }
    return {settled.cachePath, ReadStatus::Ok, looking.recording, settled.work};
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
    const QString canonical = recordingPath(audioPath);
    const CacheScan::Looking looking{canonical, audioPath, decoded, AnalysisCache::fileOf(canonical)};
    const QString& recording = looking.recording;
    const Names cacheNames = namesOf(folder, recording, audioPath, decoded.print, looking.file);

    QString firstFree;
    for (const QString& path : cacheNames.known) {
        // Whose file it is, at a glance: bounded by the longest head, never
        // by this recording's length, which a longer one's cache exceeds.
        AnalysisCache::Head head;
        if (!AnalysisCache::glance(path, head)) {
            if (firstFree.isNull() && cacheNames.own.contains(path) && AnalysisCache::isFileOrFree(path))
                firstFree = path;
            continue;
        }
        if (!names(head.audioPath, recording))
            continue;
        if (AnalysisCache::musicOf(head.recording, decoded) == AnalysisCache::Music::Other) {
            qCInfo(lcAnalysis).noquote()
                << QStringLiteral("Analysis cache %1 holds other music than %2 now; it stays for it.")
                       .arg(path, recording);
            continue;
        }
        // Written for another file once at this path (this one renamed over
        // it): the folder's scan weighs it against this file's own.
        if (head.file != 0 && looking.file != 0 && head.file != looking.file) {
            qCInfo(lcAnalysis).noquote()
                << QStringLiteral("Analysis cache %1 was written for another file once at %2; it stays for it.")
                       .arg(path, recording);
            continue;
        }
        AnalysisCache::Head stored;
        const ReadStatus status = AnalysisCache::read(path, lists, &stored, decoded.frames);
        if (status != ReadStatus::Ok) {
            clear(lists);
            // Without a stored length it may be a longer recording's,
            // once at this path: it stays. With one, it is this one's,
            // and no reader gets a model from it.
            if (head.recording.known())
                return {path, ReadStatus::Invalid, recording, {}};
            continue;
        }
        QString why;
        if (!AnalysisCache::fits(lists, stored, decoded, &why)) {
            qCInfo(lcAnalysis).noquote()
                << QStringLiteral("Analysis cache %1 holds another recording once at %2 (%3); it stays for it.")
                       .arg(path, recording, why);
            clear(lists);
            continue;
        }
        return takeOwn(folder, path, stored, cacheNames.own, firstFree, looking, lists);
    }
    clear(lists);

    // Moved, renamed, or written through another link. CD tracks get no
    // cache.
    if (decoded.known() && !recording.contains(QLatin1String(".cda"))) {
        std::optional<CacheScan::Taken> taken = CacheScan::belonging(folder, looking);
        if (taken) {
            lists = std::move(taken->lists);
            if (taken->ownRecording) {
                const Settled settled = settle(taken->cachePath, taken->head, looking, cacheNames.own, firstFree);
                return {settled.cachePath, ReadStatus::Ok, recording, settled.work};
            }
            // With no free name, shown but not kept.
            if (!firstFree.isNull() && copyOver(*taken, firstFree, recording, decoded))
                return {firstFree, ReadStatus::Ok, recording, workAt(firstFree)};
            return {QString(), ReadStatus::Ok, recording, taken->head.work};
        }
    }

    if (!firstFree.isNull())
        return {
            firstFree, QFileInfo::exists(firstFree) ? ReadStatus::Invalid : ReadStatus::Missing, recording, {}};
    qCWarning(lcAnalysis).noquote()
        << QStringLiteral("Every analysis cache name of %1 holds another recording's work (%2); its analysis is "
                          "shown but not kept.")
               .arg(recording, cacheNames.own.join(QLatin1String(", ")));
    return {QString(), ReadStatus::Missing, recording, {}};
}

} // namespace CacheReading
