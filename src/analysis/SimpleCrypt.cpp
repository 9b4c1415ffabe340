#include "SimpleCrypt.h"

#include "AnalysisLog.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <zlib.h>

#include <algorithm>
#include <array>

namespace {

constexpr char version = 0x03;
constexpr char flagCompressed = 0x01;
constexpr char flagChecksum = 0x02;
constexpr char flagHash = 0x04;
constexpr int sha1Size = 20;
// Deflate cannot shrink data by more than about 1032:1. A stored length above
// that bound is damage, and is not allocated.
constexpr qint64 maxDeflateRatio = 1032;

quint16 checksum(const QByteArray& data)
{
    return qChecksum(data.constData(), uint(data.size()));
}

// The length qCompress's form says it restores to: its first 4 bytes,
// most significant first; -1 when there are fewer.
qint64 storedLength(const QByteArray& data)
{
    if (data.size() < 4)
        return -1;
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    return (qint64(p[0]) << 24) | (qint64(p[1]) << 16) | (qint64(p[2]) << 8) | p[3];
}

// Whether the stored length of qCompress's form can be true: from 1 to
// what deflate can shrink the stream from, and no more than the cipher
// restores.
bool possibleLength(const QByteArray& data)
{
    const qint64 stored = storedLength(data);
    return stored > 0 && stored <= SimpleCrypt::maxPlainBytes
        && stored <= (qint64(data.size()) - 4) * maxDeflateRatio + 64;
}

// qCompress's form: the length, then a zlib stream. Restored into exactly
// that length, which qCompress always writes: qUncompress would keep
// doubling its buffer (up to 2 GB) for a stream that inflates past it.
// Empty on any failure.
QByteArray uncompressBounded(const QByteArray& data)
{
    if (!possibleLength(data))
        return QByteArray();
    const qint64 stored = storedLength(data);
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    QByteArray restored(int(stored), Qt::Uninitialized);
    uLongf length = uLongf(stored);
    const int result =
        ::uncompress(reinterpret_cast<Bytef*>(restored.data()), &length, p + 4, uLong(data.size() - 4));
    if (result != Z_OK || qint64(length) != stored)
        return QByteArray();
    return restored;
}

// Undoes the chaining of the payload in place.
void unchain(QByteArray& data, const QVector<char>& keyParts)
{
    // By pointer: indexing checks for sharing at every byte.
    char* bytes = data.data();
    const char* key = keyParts.constData();
    char last = 0;
    for (int i = 0; i < data.size(); ++i) {
        const char current = bytes[i];
        bytes[i] = char(current ^ last ^ key[i % 8]);
        last = current;
    }
}

} // namespace

SimpleCrypt::SimpleCrypt(quint64 key) : m_key(key)
{
    splitKey();
}

void SimpleCrypt::splitKey()
{
    m_keyParts.clear();
    m_keyParts.resize(8);
    for (int i = 0; i < 8; ++i)
        m_keyParts[i] = char((m_key >> (8 * i)) & 0xFF);
}

QByteArray SimpleCrypt::encryptToByteArray(QByteArray plain)
{
    char flags = flagChecksum;

    const QByteArray compressed = qCompress(plain, 9);
    if (compressed.size() < plain.size()) {
        plain = compressed;
        flags |= flagCompressed;
    }

    const quint16 crc = checksum(plain);
    QByteArray payload;
    payload.reserve(plain.size() + 3);
    payload.append(char(QRandomGenerator::global()->generate() & 0xFF));
    payload.append(char(crc >> 8));
    payload.append(char(crc & 0xFF));
    payload.append(plain);

    char last = 0;
    for (int i = 0; i < payload.size(); ++i) {
        payload[i] = char(payload.at(i) ^ m_keyParts.at(i % 8) ^ last);
        last = payload.at(i);
    }

    QByteArray result;
    result.reserve(payload.size() + 2);
    result.append(version);
    result.append(flags);
    result.append(payload);
    m_lastError = ErrorNoError;
    return result;
}

QByteArray SimpleCrypt::decryptToByteArray(QByteArray cypher, int maxBytes)
{
    if (cypher.size() < 3)
        return QByteArray();

    const char flags = cypher.at(1);
    if (cypher.at(0) != version || !(flags & (flagChecksum | flagHash))) {
        qCWarning(lcAnalysis) << "Invalid version or not a cyphertext.";
        m_lastError = ErrorUnknownVersion;
        return QByteArray();
    }
    QByteArray data = cypher.mid(2);
    unchain(data, m_keyParts);
    data.remove(0, 1); // the random byte

    if (flags & flagChecksum) {
        if (data.size() < 2) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const quint16 stored = quint16((uchar(data.at(0)) << 8) | uchar(data.at(1)));
        data.remove(0, 2);
        if (stored != checksum(data)) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    } else if (flags & flagHash) {
        if (data.size() < sha1Size) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const QByteArray stored = data.left(sha1Size);
        data.remove(0, sha1Size);
        if (stored != QCryptographicHash::hash(data, QCryptographicHash::Sha1)) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    }

    const bool compressed = flags & flagCompressed;
    if (maxBytes >= 0 && (!compressed || possibleLength(data))
        && (compressed ? storedLength(data) : data.size()) > maxBytes) {
        m_lastError = ErrorTooLong;
        return QByteArray();
    }
    if (compressed) {
        // Only data that got shorter is stored compressed, so a compressed
        // block never restores to nothing: empty means it was damaged.
        QByteArray restored = uncompressBounded(data);
        if (restored.isEmpty()) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        data = restored;
    }

    m_lastError = ErrorNoError;
    return data;
}

QByteArray SimpleCrypt::decryptStart(const QByteArray& cypherStart, int maxBytes) const
{
    if (cypherStart.size() < 3 || cypherStart.at(0) != version || maxBytes <= 0)
        return QByteArray();
    const char flags = cypherStart.at(1);
    const int integrityBytes = (flags & flagChecksum) ? 2 : (flags & flagHash) ? sha1Size : 0;
    if (integrityBytes == 0)
        return QByteArray();
    // Rooms of the thread, kept from start to start: a folder's scan
    // restores thousands, and fresh arrays of these sizes are slow to get
    // from a heap that a scan has broken up.
    thread_local QByteArray data;
    thread_local QByteArray restored;
    if (data.capacity() < cypherStart.size())
        data.reserve(cypherStart.size());
    data.resize(0);
    data.append(cypherStart.constData() + 2, cypherStart.size() - 2);
    unchain(data, m_keyParts);
    data.remove(0, 1 + integrityBytes); // the random byte and the check
    if (!(flags & flagCompressed))
        return data.left(maxBytes);

    // The stored length, then as much of the zlib stream as there is.
    if (data.size() <= 4)
        return QByteArray();
    // One inflater per thread, reset for each start: a folder's scan
    // restores thousands, and a fresh one allocates its window each time.
    struct Inflater
    {
        z_stream stream{};
        bool ready = inflateInit(&stream) == Z_OK;
        ~Inflater()
        {
            if (ready)
                inflateEnd(&stream);
        }
    };
    thread_local Inflater inflater;
    z_stream& stream = inflater.stream;
    if (!inflater.ready || inflateReset(&stream) != Z_OK)
        return QByteArray();
    if (restored.capacity() < maxBytes)
        restored.reserve(maxBytes);
    // Its last start may still be held by the caller: then this one is a
    // fresh copy.
    restored.resize(maxBytes);
    stream.next_in = reinterpret_cast<Bytef*>(data.data() + 4);
    stream.avail_in = uInt(data.size() - 4);
    stream.next_out = reinterpret_cast<Bytef*>(restored.data());
    stream.avail_out = uInt(maxBytes);
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    const int length = int(stream.total_out);
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
        return QByteArray();
    restored.resize(length);
    return restored;
}

QString SimpleCrypt::encryptToString(const QString& plain)
{
    return encryptToString(plain.toUtf8());
}

QString SimpleCrypt::encryptToString(QByteArray plain)
{
    return QString::fromLatin1(encryptToByteArray(plain).toBase64());
}

QString SimpleCrypt::decryptToString(const QString& cypher)
{
    return QString::fromUtf8(decryptToByteArray(QByteArray::fromBase64(cypher.toUtf8())));
}

void SimpleCrypt::fromBase64(const char* base64, int size, QByteArray& bytes)
{
    // Each character's six bits; -1 outside the alphabet.
    static const std::array<signed char, 256> values = [] {
        std::array<signed char, 256> table{};
        table.fill(-1);
        const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            table[uchar(alphabet[i])] = static_cast<signed char>(i);
        return table;
    }();
    const auto* text = reinterpret_cast<const uchar*>(base64);
    bytes.resize(int(qint64(std::max(size, 0)) * 3 / 4 + 1));
    char* out = bytes.data();
    int length = 0;
    int i = 0;
    // Whole groups of four while none is skipped: three bytes each.
    for (; i + 4 <= size; i += 4) {
        const int a = values[text[i]];
        const int b = values[text[i + 1]];
        const int c = values[text[i + 2]];
        const int d = values[text[i + 3]];
        if ((a | b | c | d) < 0)
            break;
        const quint32 group = quint32(a) << 18 | quint32(b) << 12 | quint32(c) << 6 | quint32(d);
        out[length++] = char(group >> 16);
        out[length++] = char(group >> 8);
        out[length++] = char(group);
    }
    // The rest one by one, bits left over at the end dropped.
    quint32 buffer = 0;
    int bits = 0;
    for (; i < size; ++i) {
        const int value = values[text[i]];
        if (value < 0)
            continue;
        buffer = buffer << 6 | quint32(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out[length++] = char(buffer >> bits);
            buffer &= (1u << bits) - 1;
        }
    }
    bytes.resize(length);
}
