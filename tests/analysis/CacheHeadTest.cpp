/*
 * Checks how a "\rwork " record spliced in just before the "\rorigin " record of a cache's plain
 * text is read. Both AnalysisCache::parse and headOfStart must give the same head. A well-formed
 * record yields the work id and its ancestors, with the path unchanged. Any malformed one leaves
 * the work empty and becomes part of audioPath. In either case the origin and the records after it
 * still read.
 */
#include "AnalysisCache.h"

#include "AudioFingerprint.h"
#include "CacheFixtures.h"
#include "RowName.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using cache_test::exampleResult;

// Any print: the head only carries it.
QByteArray print()
{
    // The pattern is i·37+11, wrapped into a char, so every run carries the same print with varied
    // bytes.
    QByteArray bytes(AudioFingerprint::bytes, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 37 + 11);
    return bytes;
}

// A work record as it may stand before the origin: ids of 32 upper-case
// hex digits, one blank between two, at most 1 + maxAncestors. Anything
// else is no record: the work is none and the text stays part of the
// path, as it always read.
struct WorkRecordCase
{
    const char* name;
    QByteArray record; // after "\rwork "
    int ids;           // read: the id and ancestors; 0: no record
};

std::ostream& operator<<(std::ostream& os, const WorkRecordCase& c)
{
    return os << c.name;
}

// n ids in hex, each another run through every digit.
QByteArray hexIds(int n)
{
    // Each id is 2·workIdBytes digits starting at digit 7i mod 16. Id 0 begins "0123…", id 1
    // begins "789A…", so neighbouring ids differ.
    QByteArray ids;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            ids += ' ';
        for (int digit = 0; digit < 2 * AnalysisCache::workIdBytes; ++digit)
            ids += "0123456789ABCDEF"[(7 * i + digit) % 16];
    }
    return ids;
}

class WorkRecords : public ::testing::TestWithParam<WorkRecordCase>
{
};

TEST_P(WorkRecords, ReadAsWrittenOrNotAtAll)
{
    const WorkRecordCase& row = GetParam();
    const QByteArray plain =
        AnalysisCache::plainText(QStringLiteral("/Music/song.mp3"), exampleResult(), {132300, 44100, print()});
    const int origin = plain.indexOf("\rorigin ");
    // The origin record must be there and not first, so the splice lands inside the text.
    ASSERT_GT(origin, 0);
    const QByteArray work = "\rwork " + row.record;
    const QByteArray text = plain.left(origin) + work + plain.mid(origin);
    AnalysisCache::Lists lists;
    AnalysisCache::Head parsed;
    ASSERT_EQ(AnalysisCache::parse(text, lists, parsed), AnalysisCache::Parsed::Cache);
    AnalysisCache::Head glanced;
    ASSERT_TRUE(AnalysisCache::headOfStart(text, false, glanced));
    for (const AnalysisCache::Head& head : {parsed, glanced}) {
        // The work record must not stop the records after it from being read.
        EXPECT_EQ(head.recording.print, print()) << "the records after it read";
        EXPECT_EQ(head.work.origin, AnalysisCache::originOf(QStringLiteral("/Music/song.mp3")));
        if (row.ids == 0) {
            EXPECT_TRUE(head.work.id.isEmpty());
            EXPECT_TRUE(head.work.ancestors.isEmpty());
            // The whole spliced record is taken as the path's bytes.
            EXPECT_EQ(head.audioPath, QFile::decodeName("/Music/song.mp3" + work));
            continue;
        }
        EXPECT_EQ(head.audioPath, QStringLiteral("/Music/song.mp3"));
        // The first id is the work id and the rest are ancestors in written order.
        const QList<QByteArray> ids = row.record.split(' ');
        EXPECT_EQ(head.work.id, QByteArray::fromHex(ids.first()));
        ASSERT_EQ(head.work.ancestors.size(), row.ids - 1);
        for (int i = 1; i < row.ids; ++i)
            EXPECT_EQ(head.work.ancestors.at(i - 1), QByteArray::fromHex(ids.at(i))) << i;
    }
}

// Index 5 falls in the first id, while indices 40 and 50 fall in the second. "id_of_a_sha1" is a
// single run of 40 digits, longer than one id.
INSTANTIATE_TEST_SUITE_P(
    Records, WorkRecords,
    ::testing::Values(
        WorkRecordCase{"id_alone", hexIds(1), 1}, WorkRecordCase{"id_and_one_ancestor", hexIds(2), 2},
        WorkRecordCase{"full_record", hexIds(1 + AnalysisCache::maxAncestors), 1 + AnalysisCache::maxAncestors},
        WorkRecordCase{"one_id_too_many", hexIds(2 + AnalysisCache::maxAncestors), 0},
        WorkRecordCase{"no_ids", "", 0}, WorkRecordCase{"a_blank_alone", " ", 0},
        WorkRecordCase{"blank_before", ' ' + hexIds(2), 0}, WorkRecordCase{"blank_after", hexIds(2) + ' ', 0},
        WorkRecordCase{"two_blanks_between", hexIds(1) + "  " + hexIds(1), 0},
        WorkRecordCase{"lower_case", hexIds(2).toLower(), 0}, WorkRecordCase{"a_digit_short", hexIds(2).mid(1), 0},
        WorkRecordCase{"a_digit_over", hexIds(2) + "0", 0},
        WorkRecordCase{"no_hex_digit", hexIds(2).replace(40, 1, "G"), 0},
        WorkRecordCase{"a_byte_past_ascii", hexIds(2).replace(5, 1, "\xC3"), 0},
        WorkRecordCase{"a_nul", hexIds(2).replace(50, 1, QByteArray(1, '\0')), 0},
        WorkRecordCase{"tab_between", hexIds(1) + '\t' + hexIds(1), 0},
        WorkRecordCase{"id_of_a_sha1", QByteArray(40, 'A'), 0}),
    RowName());

} // namespace
