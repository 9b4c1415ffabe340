// The record of corrected chords: which chords the user corrected, kept
// glued before the ranked list's label so every road that copies the
// chord lists carries it.
#include "CacheRecords.h"
#include "CacheText.h"

#include <QList>
#include <QStringList>

namespace AnalysisCache {

namespace {

const QByteArray correctedStartText = QByteArrayLiteral("\rcorrected=");
const QByteArray rankedLabelText = QByteArrayLiteral("\rchordVecDetected1:");
// A chord's number in it: far more digits than any chord list has.
constexpr int maxChordNumberDigits = 9;

// A chord's number in a record: its digits, at most maxChordNumberDigits;
// -1 for anything else.
int chordNumber(const QByteArray& digits)
{
    return digits.size() <= maxChordNumberDigits && allDigits(digits) ? digits.toInt() : -1;
}

// The runs of a record (what follows correctedStartText), when every one
// is a number or an ascending range of the chord list's `chords`, each
// past the one before and not touching it; else none.
QVector<QString> correctedRuns(const QByteArray& record, int chords)
{
    QVector<QString> runs;
    int lastEnd = -2;
    for (const QByteArray& run : record.split(',')) {
        const QList<QByteArray> ends = run.split('-');
        const int from = chordNumber(ends.first());
        const int to = ends.size() == 2 ? chordNumber(ends.last()) : from;
        if (ends.size() > 2 || from < 0 || to < 0 || (ends.size() == 2 && to <= from) || from <= lastEnd + 1
            || to >= chords)
            return {};
        runs.append(QString::fromLatin1(run));
        lastEnd = to;
    }
    return runs;
}

} // namespace

// The runs of corrected chords among the written ones, "\r" first; none
// when nothing is corrected. Entries of exactly " " are not written, so
// the numbers count only those that are.
QByteArray correctedText(const AnalysisResult& result)
{
    QList<QByteArray> runs;
    int written = 0;
    int runStart = -1;
    auto close = [&runs, &runStart, &written] {
        if (runStart < 0)
            return;
        const int last = written - 1;
        runs << (runStart == last ? QByteArray::number(runStart)
                                  : QByteArray::number(runStart) + '-' + QByteArray::number(last));
        runStart = -1;
    };
    for (int c = 0; c < result.chordVec.size(); ++c) {
        if (result.chordVec.at(c) == QLatin1String(" "))
            continue;
        const bool corrected = c < result.corrected.size() && result.corrected.at(c);
        if (corrected && runStart < 0)
            runStart = written;
        else if (!corrected)
            close();
        ++written;
    }
    close();
    return runs.isEmpty() ? QByteArray() : correctedStartText + runs.join(',');
}

// The record of corrected chords in the ranked list's label token, read
// against the chord list's length; none when the label holds none.
QVector<QString> correctedOfLabel(const QByteArray& label, int chords)
{
    if (!label.startsWith(correctedStartText) || !label.endsWith(rankedLabelText)
        || label.size() < correctedStartText.size() + rankedLabelText.size())
        return {};
    return correctedRuns(
        label.mid(correctedStartText.size(), label.size() - correctedStartText.size() - rankedLabelText.size()),
        chords);
}

QVector<bool> correctedOf(const Lists& lists)
{
    const int chords = lists[1].size();
    QVector<bool> corrected;
    if (lists[4].isEmpty())
        return corrected;
    corrected.resize(chords);
    for (const QString& run : lists[4]) {
        const QStringList ends = run.split(QLatin1Char('-'));
        const int from = ends.first().toInt();
        const int to = ends.last().toInt();
        for (int c = qMax(from, 0); c <= to && c < chords; ++c)
            corrected[c] = true;
    }
    return corrected;
}

} // namespace AnalysisCache
