// A short print of a decoded recording's music, kept in its analysis cache
// so that a cache goes over only to the same music (the recording moved,
// renamed, copied, or reached through another mount point), never to
// another recording that merely has its length and rate (a backing track
// exported in two keys).
//
// The mono mix ((left + right) / 2, as the analysis hears it) is cut into
// `segments` equal parts, and each part gives two bytes:
//  - its level: 0.5 dB steps from levelFloor (-80 dBFS, and below) up;
//  - its shape: the samples weighed by a fixed pattern of +1 and -1 (a
//    white projection) and divided by the level, in 1/16 steps. It follows
//    the waveform itself: the same drums under chords in another key, or
//    another take of the same loudness, land on unrelated values (spread
//    like a unit normal), while decoding the same file again moves it by
//    float rounding only.
// Only the first 2048 frames of every 8192 are read (46 ms of every 186 ms
// at 44.1 kHz): any change longer than that is seen, and ten minutes of
// stereo cost milliseconds.
//
// Two prints are of the same music when each byte is within maxStepsApart
// of the other's. One step is the rounding between two decodes; the second
// takes sample differences up to about 6e-6 of full scale in a segment at
// levelFloor (more in louder ones), far above float rounding (about 6e-8).
// Music that differs by a tenth of its level or more lies many steps apart
// in nearly every segment.
#pragma once

#include <QByteArray>

namespace AudioFingerprint {

constexpr int segments = 32;
constexpr int bytes = 2 * segments;
constexpr int maxStepsApart = 2;

// The print of a recording of `frames` frames; `right` is read only for a
// stereo one (and may be null). Empty for no frames.
QByteArray of(const float* left, const float* right, qint64 frames, bool stereo);

// Whether two prints are of the same music. False when either is no print
// (empty, as for a cache written before prints, or of another length).
bool sameMusic(const QByteArray& a, const QByteArray& b);

} // namespace AudioFingerprint
