/*
 * Tests the SimpleCrypt cipher that scrambles cache lines. They cover every text surviving a round
 * trip, any damaged byte failing the check, when compression is chosen through the flags byte,
 * limits on restored length, and refusal of other versions, unchecked forms and wrong keys. Most
 * cypher texts come from encrypting, but some are built by the fixture's chainedCypher from a
 * chosen flags byte, check field and data, so forms the writer never makes can be tried. Random
 * inputs use fixed seeds, so every run sees the same bytes.
 */
#include "SimpleCrypt.h"

#include "CipherFixture.h"
#include "RowName.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Every test scrambles and restores with this one key; OtherKeyFailsCleanly reads with it one bit
// changed.
constexpr quint64 key = SimpleCrypt::cacheKey;

// About 2000 beat numbers and 1999 chord names, separated by carriage returns like a cache's
// fields: long and repetitive enough that compression shortens it.
QString longCacheText()
{
    QString text = QStringLiteral("fileName: /Music/song.mp3\rbeats: ");
    for (int i = 0; i < 2000; ++i)
        text += QString::number(i * 22050) + QLatin1Char(' ');
    text += QStringLiteral("\rchordVec1: ");
    for (int i = 0; i < 1999; ++i)
        text += (i % 3 ? QStringLiteral("Am ") : QStringLiteral("C "));
    return text + QStringLiteral("\rtempo: 120.185");
}

// Seeded with 7, so each call returns the same bytes; they are varied enough that zlib cannot
// shorten them.
QByteArray randomBytes(int n)
{
    QRandomGenerator rng(7);
    QByteArray bytes(n, 0);
    for (char& c : bytes)
        c = char(rng.generate() & 0xFF);
    return bytes;
}

struct TextCase
{
    const char* name;
    QString text;
};

class CipherTexts : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(CipherTexts, EveryScramblingRestoresTheText)
{
    const QString text = GetParam().text;
    SimpleCrypt crypt(key);
    QStringList scrambled;
    // The random first byte changes every later byte, so eight scramblings
    // of one text are all the same only with probability 256^-7.
    for (int i = 0; i < 8; ++i) {
        scrambled << crypt.encryptToString(text);
        EXPECT_EQ(crypt.lastError(), SimpleCrypt::ErrorNoError);
    }
    // Asks only that some two of the eight strings differ, not that all do.
    EXPECT_GT(QSet<QString>(scrambled.begin(), scrambled.end()).size(), 1);

    for (const QString& line : scrambled) {
        // A fresh reader per line, so nothing the writer's object holds takes part in restoring.
        SimpleCrypt reader(key);
        EXPECT_EQ(reader.decryptToString(line), text);
        EXPECT_EQ(reader.lastError(), SimpleCrypt::ErrorNoError);
        // The string form holds no line feed, so one scrambled text fits on one cache line.
        EXPECT_FALSE(line.contains(QLatin1Char('\n')));
    }
}

TEST_P(CipherTexts, AnyChangedByteFailsTheIntegrityCheck)
{
    SimpleCrypt crypt(key);
    // Built as bytes rather than the string form, so single bytes can be altered.
    const QByteArray good = crypt.encryptToByteArray(GetParam().text.toUtf8());
    // The flags byte (1) is left out: clearing its checksum bit is no damage
    // the cipher can see. A changed byte alters two chained bytes, a burst the
    // CRC-16 always catches.
    // Every position of the first 64 bytes, then a sample of the rest.
    for (int i = 2; i < good.size(); i += (i < 64 ? 1 : 37)) {
        QByteArray bad = good;
        // XOR with 0x21 flips two bits of the byte.
        bad[i] = char(bad.at(i) ^ 0x21);
        SimpleCrypt reader(key);
        EXPECT_TRUE(reader.decryptToByteArray(bad).isEmpty()) << "byte " << i;
        EXPECT_EQ(reader.lastError(), SimpleCrypt::ErrorIntegrityFailed) << "byte " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CipherTexts,
    ::testing::Values(TextCase{"empty", QString()}, TextCase{"oneLetter", QStringLiteral("C")},
                      TextCase{"shortLine", QStringLiteral("fileName: /Music/song.mp3")},
                      TextCase{"nonAscii", QStringLiteral("fileName: /Musik/Grüße ♯ 日本.flac")},
                      TextCase{"longCache", longCacheText()}),
    RowName());

TEST(SimpleCrypt, CompressesOnlyWhenThatIsShorter)
{
    struct Case
    {
        const char* name;
        QByteArray plain;
        char flags;
    };
    // The second byte is the flags byte: 0x02 is the checksum alone, 0x03 the checksum plus
    // compression.
    const Case cases[] = {
        {"short text: zlib header and length make it longer", "Am C G", 0x02},
        {"long cache text compresses", longCacheText().toUtf8(), 0x03},
        {"random bytes do not compress", randomBytes(4000), 0x02},
    };
    for (const Case& c : cases) {
        SimpleCrypt crypt(key);
        const QByteArray scrambled = crypt.encryptToByteArray(c.plain);
        EXPECT_EQ(scrambled.at(1), c.flags) << c.name;
        EXPECT_EQ(crypt.decryptToByteArray(scrambled), c.plain) << c.name;
    }
}

TEST(SimpleCrypt, RestoresNoMoreThanAskedFor)
{
    // Compressed, the stored length tells; stored as it is, the data's own.
    for (const QByteArray& plain : {longCacheText().toUtf8(), randomBytes(4000)}) {
        SimpleCrypt crypt(key);
        const QByteArray scrambled = crypt.encryptToByteArray(plain);
        // A limit equal to the plain size restores it all; one byte less is refused with
        // ErrorTooLong instead of being cut short.
        EXPECT_EQ(crypt.decryptToByteArray(scrambled, plain.size()), plain);
        EXPECT_TRUE(crypt.decryptToByteArray(scrambled, plain.size() - 1).isEmpty());
        EXPECT_EQ(crypt.lastError(), SimpleCrypt::ErrorTooLong);
    }
}

TEST(SimpleCrypt, PlainCacheLineIsNotACypherText)
{
    SimpleCrypt crypt(key);
    // A plain, unscrambled cache line is refused as an unknown version rather than restored.
    EXPECT_TRUE(crypt.decryptToString(QStringLiteral("fileName: /Music/song.mp3\rbeats: 0 512 ")).isEmpty());
    EXPECT_EQ(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);
}

TEST(SimpleCrypt, OtherVersionIsRefused)
{
    SimpleCrypt crypt(key);
    QByteArray scrambled = crypt.encryptToByteArray("Am C G");
    // Byte 0 carries the version; any other value makes the whole text unreadable.
    scrambled[0] = 0x04;
    EXPECT_TRUE(crypt.decryptToByteArray(scrambled).isEmpty());
    EXPECT_EQ(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);
}

TEST(SimpleCrypt, OtherKeyFailsCleanly)
{
    SimpleCrypt writer(key);
    // A key differing by one bit produces bytes whose checksum fails, reported as an integrity
    // failure.
    SimpleCrypt reader(key ^ 0x0100);
    EXPECT_TRUE(reader.decryptToString(writer.encryptToString(longCacheText())).isEmpty());
    EXPECT_EQ(reader.lastError(), SimpleCrypt::ErrorIntegrityFailed);
}

TEST(SimpleCrypt, InputShorterThanThreeBytesKeepsTheLastError)
{
    SimpleCrypt crypt(key);
    // Input under three bytes returns empty without setting an error, so lastError keeps whatever
    // it was, here ErrorNoError.
    EXPECT_TRUE(crypt.decryptToByteArray("ab").isEmpty());
    EXPECT_EQ(crypt.lastError(), SimpleCrypt::ErrorNoError);

    crypt.decryptToByteArray("not a cypher text");
    ASSERT_EQ(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);
    // After an earlier error, empty input leaves that error standing.
    EXPECT_TRUE(crypt.decryptToByteArray(QByteArray()).isEmpty());
    EXPECT_EQ(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);
}

TEST(SimpleCrypt, Sha1DigestIsCheckedWhenFlagged)
{
    const QByteArray data = "chordVec1: Am C G";
    const QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Sha1);
    QByteArray wrongDigest = digest;
    // Flips the low bit of one digest byte, so it is no longer the data's SHA-1.
    wrongDigest[5] = char(wrongDigest.at(5) ^ 1);

    struct Case
    {
        const char* name;
        QByteArray cypher;
        QByteArray expected;
        int error;
    };
    const Case cases[] = {
        {"digest matches", chainedCypher(key, 0x04, digest, data), data, SimpleCrypt::ErrorNoError},
        {"digest differs", chainedCypher(key, 0x04, wrongDigest, data), {}, SimpleCrypt::ErrorIntegrityFailed},
        {"shorter than a digest", chainedCypher(key, 0x04, {}, "Am C"), {}, SimpleCrypt::ErrorIntegrityFailed},
        {"both flags: only the checksum counts", chainedCypher(key, 0x06, crcField(data), data), data,
         SimpleCrypt::ErrorNoError},
    };
    for (const Case& c : cases) {
        SimpleCrypt crypt(key);
        EXPECT_EQ(crypt.decryptToByteArray(c.cypher), c.expected) << c.name;
        EXPECT_EQ(crypt.lastError(), c.error) << c.name;
    }
}

// qCompress's form with another stored length.
QByteArray withStoredLength(QByteArray compressed, quint32 length)
{
    for (int i = 0; i < 4; ++i)
        compressed[i] = char(length >> (24 - 8 * i));
    return compressed;
}

TEST(SimpleCrypt, DamagedCompressedDataFailsTheIntegrityCheck)
{
    const QByteArray notZlib = QByteArrayLiteral("\x00\x00\x00\x40garbage that is no zlib stream");
    // A stored length of almost 2 GiB over a few bytes: refused before
    // anything is allocated for it.
    const QByteArray hugeLength = QByteArrayLiteral("\x7f\xff\xff\x00\x78\xda\x01\x02\x03");
    // One byte past the cipher's limit; zeros compress to a stream only a few bytes long.
    const QByteArray zeros(SimpleCrypt::maxPlainBytes + 1, '\0');
    const QByteArray compressedZeros = qCompress(zeros, 9);
    struct Case
    {
        const char* name;
        QByteArray data;
    };
    const Case cases[] = {
        {"no zlib stream", notZlib},
        {"stored length past what deflate can reach", hugeLength},
        // Restoring grew its buffer for as long as the stream went on: a
        // small stored length let a few kilobytes inflate to gigabytes.
        {"stream longer than its stored length", withStoredLength(compressedZeros, 64)},
        {"stream shorter than its stored length", withStoredLength(qCompress(QByteArray(1000, 'a')), 2000)},
        {"longer than the cipher restores", compressedZeros},
    };
    for (const Case& c : cases) {
        SimpleCrypt crypt(key);
        // Each case is flagged compressed and checksummed with a matching CRC, so the checksum
        // passes and the failure must come from restoring the stream.
        EXPECT_TRUE(crypt.decryptToByteArray(chainedCypher(key, 0x03, crcField(c.data), c.data)).isEmpty())
            << c.name;
        EXPECT_EQ(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed) << c.name;
    }
}

TEST(SimpleCrypt, FormsWithoutChecksumOrDigestAreRefused)
{
    // Any text starting "AwAA" in base64 would otherwise restore to bytes
    // nobody checked.
    const QByteArray data = "fileName: /Music/song.mp3";
    // A real qCompress stream, so only the missing checksum can cause the refusal.
    const QByteArray compressed = qCompress(QByteArray(400, 'a'));
    struct Case
    {
        const char* name;
        QByteArray cypher;
    };
    const Case cases[] = {
        {"no flag", chainedCypher(key, 0x00, {}, data)},
        {"compressed only", chainedCypher(key, 0x01, {}, compressed)},
        {"unknown flags only", chainedCypher(key, 0x78, {}, data)},
    };
    for (const Case& c : cases) {
        SimpleCrypt crypt(key);
        EXPECT_TRUE(crypt.decryptToByteArray(c.cypher).isEmpty()) << c.name;
        EXPECT_EQ(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion) << c.name;
    }
    SimpleCrypt crypt(key);
    // A text shaped like the start of a cypher text but carrying no checksum or digest is refused,
    // not restored.
    EXPECT_TRUE(crypt.decryptToString(QStringLiteral("AwAAfileName: /Music/song.mp3")).isEmpty());
    EXPECT_EQ(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);
}

// The glance's own decoder reads base64 exactly as Qt's does, whatever
// the line holds: a head it read otherwise would name another recording
// than the full read.
struct Base64Case
{
    const char* name;
    QByteArray text;
};

// Lets gtest print a failing case by its name instead of its bytes.
std::ostream& operator<<(std::ostream& os, const Base64Case& c)
{
    return os << c.name;
}

class Base64Texts : public ::testing::TestWithParam<Base64Case>
{
};

TEST_P(Base64Texts, DecodeAsQtDoes)
{
    const QByteArray& text = GetParam().text;
    // Starts non-empty, so the test shows fromBase64 replaces the buffer's contents rather than
    // appending to them.
    QByteArray decoded("left from before");
    SimpleCrypt::fromBase64(text.constData(), text.size(), decoded);
    EXPECT_EQ(decoded, QByteArray::fromBase64(text));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Base64Texts,
    ::testing::Values(Base64Case{"empty", ""}, Base64Case{"whole_groups", randomBytes(300).toBase64()},
                      Base64Case{"one_byte_padded", QByteArray("a").toBase64()},
                      Base64Case{"two_bytes_padded", QByteArray("ab").toBase64()},
                      Base64Case{"unpadded", randomBytes(301).toBase64(QByteArray::OmitTrailingEquals)},
                      Base64Case{"a_lone_character", "Q"}, Base64Case{"line_feed_after", "QUJD\n"},
                      Base64Case{"padding_inside", "QQ==QUJD"},
                      Base64Case{"blanks_and_feeds_between", "QU JD\r\nRE VG\tR0g="},
                      Base64Case{"url_alphabet", "-_-_QUJD"},
                      Base64Case{"bytes_past_ascii", "QU\xC3\xA9JD\x80\xFFRE"},
                      Base64Case{"a_nul", QByteArray("QUJD\0REVG", 9)},
                      Base64Case{"colons_and_letters", "fileName: /Music/song.mp3"}),
    RowName());

TEST(SimpleCrypt, DecodesAnyBytesAsQtsBase64Does)
{
    // Mostly the alphabet, now and then anything else.
    QRandomGenerator rng(64);
    const QByteArray alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray decoded;
    // 2000 texts of 0 to 63 bytes; roughly one byte in eight is any value, which covers padding,
    // blanks and bytes past ASCII.
    for (int round = 0; round < 2000; ++round) {
        QByteArray text(int(rng.bounded(64)), '\0');
        for (char& c : text)
            c = rng.bounded(8) == 0 ? char(rng.bounded(256)) : alphabet.at(int(rng.bounded(64)));
        SimpleCrypt::fromBase64(text.constData(), text.size(), decoded);
        // Printed in hex because the text can hold unprintable bytes.
        ASSERT_EQ(decoded, QByteArray::fromBase64(text)) << text.toHex().constData();
    }
}

} // namespace
