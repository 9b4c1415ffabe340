#include "CacheNames.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace AnalysisCache {

namespace {

// The base of a hashed name in at most maxBytes bytes, cut between two
// characters: a pair of surrogates (a character beyond U+FFFF) stays
// whole; every other unit, the file-name codec's escapes of bytes that are
// no UTF-8 included, is one character.
QString baseWithin(const QString& base, int maxBytes)
{
    int length = base.size();
    while (length > 0 && QFile::encodeName(base.left(length)).size() > maxBytes) {
        --length;
        if (length > 0 && base.at(length - 1).isHighSurrogate())
            --length;
    }
    return base.left(length);
}

// The file name's base plus "-", the hex digits of hashed and ".tbm".
QString hashedPath(const QString& cacheFolder, const QString& audioPath, const QByteArray& hashed, int hexDigits)
{
    const QString suffix = QLatin1Char('-')
        + QString::fromLatin1(QCryptographicHash::hash(hashed, QCryptographicHash::Sha1).toHex().left(hexDigits))
        + QStringLiteral(".tbm");
    const QString base =
        baseWithin(QFileInfo(audioPath).completeBaseName(), maxFileNameBytes - int(suffix.size()));
    return cacheFolder + QLatin1Char('/') + base + suffix;
}

} // namespace

QString folder(const QString& saveLocation)
{
    return saveLocation + QStringLiteral("/metadata");
}

QString filePath(const QString& cacheFolder, const QString& audioPath)
{
    // completeBaseName looks at the file name only: the folders above may
    // hold dots (~/.local).
    const QString name = QFileInfo(audioPath).completeBaseName() + QStringLiteral(".tbm");
    if (QFile::encodeName(name).size() > maxFileNameBytes)
        return QString();
    return cacheFolder + QLatin1Char('/') + name;
}

QString ownFilePath(const QString& cacheFolder, const QString& audioPath, int hexDigits)
{
    return hashedPath(cacheFolder, audioPath, QFile::encodeName(audioPath), hexDigits);
}

QString musicFilePath(const QString& cacheFolder, const QString& audioPath, const QByteArray& print, int attempt,
                      quint64 file)
{
    if (print.isEmpty())
        return QString();
    QByteArray hashed = QFile::encodeName(audioPath) + '\0' + print + '\0' + QByteArray::number(attempt);
    if (file != 0)
        hashed += "\0file " + QByteArray::number(file);
    return hashedPath(cacheFolder, audioPath, hashed, musicHashDigits);
}

} // namespace AnalysisCache
