// The analysis cache as the open road finds it, and claims it for the
// recording. A recording is known by its canonical path (symlinks
// resolved), so a folder reached through a link finds the same cache. Its
// names: "<name>.tbm", then "<name>-<8 hex>.tbm" and "<name>-<40 hex>.tbm"
// of its path (CacheNames.h), for when recordings of one file name ("01.mp3"
// in two folders, "song.mp3" and "song.wav") would share one.
//
// The rules of the lookup. A cache holds work (analysis, corrections), and
// no file holding work is overwritten, moved over or deleted except by
// work that continues it; every other conflict keeps both files.
//
// | The cache file                                   | What the lookup does            |
// |--------------------------------------------------|---------------------------------|
// | at an own name, this path, this music            | taken; replaced first by a cache |
// |                                                  | whose work continues it (below) |
// | at an own name, this path, other music or another| stays, for that music to take   |
// | length (the file replaced at its path)           | along; never a free name        |
// | at an own name, another recording's path         | stays; never a free name, even  |
// | (bounded by its own stored length, not this one) | when it is longer than this one |
// | at an own name, no head (missing, damaged)       | a free name, written into       |
// | of its music, its recording gone (moved, renamed)| copied to a free own name; the  |
// |                                                  | original stays for its return   |
// | of its music, its recording still there (a copy) | that recording's, never taken   |
// | of its music, recording gone, work continuing    | copied over the own cache: made |
// | the own cache's (Work::continues)                | from its content by later work  |
// | written before work records                      | continues nothing: never        |
// |                                                  | replaces one, stays where it is |
// | every own name held by another's work            | shown, not kept                 |
//
// "Its music": AnalysisCache::musicOf. File times never decide whose work
// wins: they only order leftovers that go to a free name.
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
    // The work of the cache taken, which its rewrites continue; empty when
    // none is taken: the analysis starts its own.
    AnalysisCache::Work work;
};

// Finds the recording's cache by the rules above, reads it, checking
// that it still fits the recording (its decoding known), and claims it:
// writes the cache folder so that the recording's cache lies at a name of
// its own and stores its canonical path, print and work record.
// 1. its names, those of its canonical path, then the first two of the
//    path as given, which a cache written through a link has: the first
//    that stores this recording (its path, or a path that resolves to it)
//    and holds its music;
// 2. else, when the decoding is known, the cache of the folder that
//    belongs to it (CacheScan::belonging), decided at a glance and read in
//    full only when taken;
// 3. else the first of its own names that holds no head (missing, or a
//    regular file too damaged to name a recording; a link, FIFO or folder
//    there is left alone), analysed into;
// 4. else none: the analysis is shown and not kept.
// Crafted files cost a glance each: every read is bounded by the shorter
// of the cache's stored length and the recording's (AnalysisCache::read),
// and taken only after the glance said whose it is.
Found claim(const QString& saveLocation, const QString& audioPath, const AnalysisCache::Recording& decoded,
            AnalysisCache::Lists& lists);

} // namespace CacheReading
