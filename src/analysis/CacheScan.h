// The cache folder at a glance, for the open road's lookup: which caches
// may hold a recording's analysis when none of its own names does (it
// moved, was renamed, or was written through another link), and whether a
// cache of its music whose recording is gone continues its own's work.
// Decided on each file's glance (stored path, length, rate, print, work
// record, age); only the one taken is read in full, the next only when
// that read fails, so that crafted files cost a glance each. A file whose
// stamp (FileSafety::stampOf) has not moved since the last scan is not
// glanced again. GUI thread.
#pragma once

#include "AnalysisCache.h"

#include <QString>

#include <optional>

namespace CacheScan {

// A cache read in full, taken for a recording.
struct Taken
{
    QString cachePath;
    AnalysisCache::Head head;
    AnalysisCache::Lists lists;
    // It stores a path that resolves to the recording (written through
    // another link); else its recording is gone.
    bool ownRecording = false;
};

// The recording (its canonical path, the path as given, its decoding and
// the file at its path, AnalysisCache::fileOf) a scan looks for.
struct Looking
{
    QString recording;
    QString audioPath;
    AnalysisCache::Recording decoded;
    quint64 file = 0;
};

// The folder's cache that belongs to the recording, read and fitting it:
// one of its length and rate that stores a path resolving to it, holds no
// other music and was written for the file now there (or recorded none);
// else one of its music whose recording is gone (its print matches, or,
// written before prints, its recording had this file name and its
// length): written for this very file (renamed or moved since), then one
// of this path written for a file no longer there, then one of the same
// file name, then any; among each, one whose work no other such cache
// continues, then the newest. A recording is gone when nothing is at its
// path, the file there is not the one the cache was written for, or a
// newer cache of that path holds other music (the file there was
// replaced; this one was moved). A cache whose recording is still there
// stays that recording's, even when it is a copy of this one, and so does
// one whose work a cache of a recording still there continues (left behind
// by a move and back), unless it was written for this very file: a copy
// going on from its work does not make it the copy's. The choice only
// decides what is copied to a free name.
std::optional<Taken> belonging(const QString& folder, const Looking& looking);

// The cache of the recording's music (its length, rate and print) whose
// recording is gone and whose work continues `own` (Work::continues: it
// was made from what the recording's own cache holds, renamed or moved,
// corrected there, and back), written for this very file or recording
// none (a copy's never continues the original's), read and fitting it;
// of several, the one
// with the most work since. File times play no part: a copy analysed
// afresh, a stale leftover or work diverged from the own cache never
// continues it.
// When none does, beyond (may be null) receives the cache of this very
// file (its file record) whose recording is gone, of its music and of the
// own's origin, that neither continues the own's work nor is continued by
// it while its record is full: rewritten in more opens under another name
// than a record holds, the proof ran out; none when there are several.
// The own is to be kept beside it.
std::optional<Taken> continuing(const QString& folder, const Looking& looking, const AnalysisCache::Work& own,
                                std::optional<Taken>* beyond = nullptr);

// Whether a stored path names the recording: the same text, or a path
// that resolves to it (written when it was opened through a link).
bool names(const QString& stored, const QString& recording);

} // namespace CacheScan
