// The analysis cache as the open road finds it, and claims it for the
// recording. A recording is known by its canonical path (symlinks
// resolved), so a folder reached through a link finds the same cache.
// Recordings with the same file name ("song.mp3" and "song.wav", or two
// "01.mp3" in different folders) would name the same cache file: the first
// one analysed keeps "<name>.tbm", each other one gets a file of its own
// ("<name>-<hash of its path>.tbm", the name cut short where it would pass
// the file-name limit). A cache counts only for the recording whose path it
// stores, so no recording shows or overwrites another's beats and chords
// (corrections included); only a cache whose recording is gone (moved,
// renamed, or out of reach on a drive not mounted) goes over to a recording
// of exactly its length and rate and of the same music (its print), and
// goes as a copy: the original stays for its recording's return. Every
// copy, move and rewrite keeps the cache's line (where its analysis was
// first made), so newer work returns over a recording's own only from
// caches of its line, never from a copy analysed afresh.
#pragma once

#include "AnalysisCache.h"

#include <QString>

namespace CacheReading {

// The first cache file of a recording, below the start-up save location
// (null for a name too long to have one).
QString cachePathFor(const QString& saveLocation, const QString& audioPath);

struct Found
{
    // Where the recording's cache is, or is to be written; null when every
    // name it may have holds another recording's cache (nothing is written
    // then).
    QString cachePath;
    // Ok: lists hold a usable result that fits the recording. Invalid: the
    // file is the recording's but stale or damaged. Missing: none yet.
    AnalysisCache::ReadStatus status = AnalysisCache::ReadStatus::Missing;
    // The path the cache stores: the recording's canonical path, or the
    // path as given when that cannot be resolved.
    QString audioPath;
    // The line of the cache taken (AnalysisCache::Head::origin), which
    // its rewrites keep; empty when none is taken: the analysis starts one.
    QByteArray origin;
};

// Finds the recording's cache, reads it, checking that it still fits the
// recording (its decoding known), and claims it: writes the cache folder
// so that the recording's cache lies at a name of its own and stores its
// canonical path and print.
// 1. its names ("<name>.tbm", "<name>-<8 hex>.tbm", "<name>-<40 hex>.tbm"
//    of its canonical path, then the first two of the path as given, which
//    a cache written through a link has): the first that stores this
//    recording (its path, or a path that resolves to it) and holds its
//    music. One whose print is another's holds the music once at this path
//    (the file was replaced there, the original moved): it stays where it
//    is, for that music to take along. One without a print is taken when
//    it fits, as before prints. When a cache of the recording's music and
//    of the found one's line (it continues that work) whose recording is
//    gone (CacheScan.h) was written later than the one found (the
//    recording renamed or moved, corrected there, and back), the newest
//    work wins: it is copied over the recording's own, corrections
//    included; a copy analysed afresh never is;
// 2. else, when the decoding is known, the cache of the folder that
//    belongs to it (CacheScan::belonging: written through another link, or
//    of its music and its recording gone), decided at a glance and read in
//    full only when taken;
// 3. else the first of its own names that no other recording holds
//    (missing, or a regular file too damaged to name its recording; a
//    link, FIFO or folder there is left alone), analysed into; when every
//    own name holds other music once at this path, the oldest of those;
// 4. else none: the analysis is not kept.
// A usable cache of the recording found under another name than its own
// (1 through a link, or 2 through another link) moves to the first free
// own name and stores the canonical path, so it is found at once next
// time; one whose recording is gone is copied there, corrections
// included. One of its own without a print gains the recording's.
// Crafted files cost a glance each: every read is bounded by the
// recording's length (AnalysisCache::read).
Found claim(const QString& saveLocation, const QString& audioPath, const AnalysisCache::Recording& decoded,
            AnalysisCache::Lists& lists);

} // namespace CacheReading
