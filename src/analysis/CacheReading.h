// The analysis cache as the open road finds it, and claims it for the
// recording. A recording is known by its canonical path (symlinks
// resolved), so a folder reached through a link finds the same cache. Its
// names: "<name>.tbm", then "<name>-<8 hex>.tbm" and "<name>-<40 hex>.tbm"
// of its path (CacheNames.h), for when recordings of one file name ("01.mp3"
// in two folders, "song.mp3" and "song.wav") would share one, then
// "<name>-<16 hex>.tbm" of its path and its music's print, for when take
// after take was saved at one path: each take has a name of its own; last
// the same of its path, print and file, for when the same music was saved
// over the file time after time (a tag editor): each file has its own.
//
// The rules of the lookup. A cache holds work (an analysis, corrections):
// no file holding work is overwritten, moved over or deleted except by
// work that continues it; every other conflict keeps both files.
//
// | A cache file ...                               | ... is                              |
// |------------------------------------------------|-------------------------------------|
// | at an own name: this path, its music, written  | taken, and its work continued (one  |
// |   for the file now there (or recording none)   |   recording none gains its record)  |
// | at an own name: this path, other music or      | left for that music (the file was   |
// |   another length                               |   replaced at its path)             |
// | at an own name: this path, its music, written  | left for that file; the scan below  |
// |   for another file (one renamed over it)       |   weighs it after this file's own   |
// | at an own name: another recording's            | left, never a free name (whose it   |
// |                                                |   is, its glance says, bounded by   |
// |                                                |   its own stored length)            |
// | at an own name: no cache (missing, damaged)    | a free name, written into           |
// | of its music, its recording gone (nothing, or  | copied to a free own name; the      |
// |   another file or other music at its path:     |   original stays for its return;    |
// |   moved, renamed, not mounted)                 |   one written for this very file    |
// |                                                |   first (CacheScan::belonging)      |
// | of its music, its recording still there, or    | that recording's, never taken       |
// |   its work continued by a cache of one still   |                                     |
// |   there (left behind by a move and back), but  |                                     |
// |   one written for this very file: a copy       |                                     |
// |   going on from it does not make it the copy's |                                     |
// | of its music, recording gone, its work         | copied over the own cache: nothing  |
// |   continuing the own's (Work::continues),      |   the own holds is lost             |
// |   written for this very file or recording      |                                     |
// |   none (never a copy's, which went on from     |                                     |
// |   the same work)                               |                                     |
// | of this very file, recording gone, of the      | copied over the own cache, the own  |
// |   own's origin, neither continuing the other   |   kept beside it at a free own name |
// |   while its record is full (more rewriting     |   (none free: left)                 |
// |   opens elsewhere than a record holds)         |                                     |
// | of its music, recording gone, its work and     | left: records that continue each    |
// |   the own's continuing each other (a circle)   |   other prove nothing               |
// | written before work records                    | continuing nothing until handed     |
// |                                                |   over: then the id of its origin   |
// |                                                |   and model, the same in each copy  |
// | every own name another's (a crafted folder:    | none: the analysis is shown, not    |
// |   the music's and the file's names run out     |   kept                              |
// |   only so)                                     |                                     |
//
// "Its music" is AnalysisCache::musicOf; "its file" the file record
// (AnalysisCache::fileOf), which a rename or move keeps and a copy does
// not. File times never decide whose work wins: they only order the
// leftovers one is copied from. Records are trusted as written: a crafted
// record can claim to continue any work it names, and is taken as doing so
// (never when its own is continued by it); what it replaces stays only
// where the table says so.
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
