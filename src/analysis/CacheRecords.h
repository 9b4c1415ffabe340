// What the cache text's parts share: the record of corrected chords is
// written and read in CacheCorrections.cpp, the rest in CacheText.cpp.
#pragma once

#include "MetaData.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace AnalysisCache {

// Only the digits 0 to 9, at least one and at most 18.
bool allDigits(const QByteArray& text);

// The runs of corrected chords among the written ones, "\r" first; none
// when nothing is corrected.
QByteArray correctedText(const AnalysisResult& result);

// The record of corrected chords in the ranked list's label token, read
// against the chord list's length; none when the label holds none.
QVector<QString> correctedOfLabel(const QByteArray& label, int chords);

} // namespace AnalysisCache
