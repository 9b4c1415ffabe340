// What the cache text's parts share: the record of corrected chords is
// written and read in CacheCorrections.cpp, the head read in CacheHead.cpp,
// the rest in CacheText.cpp.
#pragma once

#include "CacheText.h"
#include "MetaData.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace AnalysisCache {

// Only the digits 0 to 9, at least one and at most 18.
bool allDigits(const QByteArray& text);

QByteArray sha1(const QByteArray& bytes);

// The head's labels (CacheText.h): the path's, the words of the size
// record, and the start of each record, "\r" first.
extern const QByteArray fileNameLabel;
extern const QByteArray framesLabel;
extern const QByteArray rateLabel;
extern const QByteArray sizeStartText;
extern const QByteArray printStartText;
extern const QByteArray originStartText;
extern const QByteArray workStartText;
extern const QByteArray fileStartText;
constexpr int originBytes = 20; // a SHA-1

// The head before the beats label, and the bytes of its print and size
// records as they stand ("\r" first): a hand-over keeps them, so the head
// reads the same after it.
struct StoredHead
{
    Head head;
    QByteArray records;
};

// The head of a plain text that ends at labelStart (the beats label, or
// the "\r" before it), read in place.
StoredHead headOf(const QByteArray& plainLine, int labelStart);

// The runs of corrected chords among the written ones, "\r" first; none
// when nothing is corrected.
QByteArray correctedText(const AnalysisResult& result);

// The record of corrected chords in the ranked list's label token, read
// against the chord list's length; none when the label holds none.
QVector<QString> correctedOfLabel(const QByteArray& label, int chords);

} // namespace AnalysisCache
