#include "SessionPrescan.h"

#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>
#include <cstring>

namespace session {

namespace {

bool startsWithAt(const QString& text, int at, const char* what)
{
    return QStringRef(&text, at, text.size() - at).startsWith(QLatin1String(what));
}

// White space as XML has it: not the wider Unicode kind.
bool isXmlSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// The whole text, markup by markup, the way the readers will see it, before
// they see it: what lies in comments, CDATA sections, processing
// instructions and quoted attribute values is skipped as they skip it.
// Anything it cannot follow is not well-formed, and refused as such; the
// readers would refuse it too, but only after reading what came before.
class Prescan
{
public:
    explicit Prescan(const QString& text) : text_(text), n_(text.size()) { }

    ReadStatus run()
    {
        for (;;) {
            i_ = text_.indexOf(QLatin1Char('<'), i_);
            if (i_ < 0)
                return ReadStatus::Ok;
            const ReadStatus status = markup();
            if (status != ReadStatus::Ok)
                return status;
        }
    }

private:
    // The markup at i_, which it passes.
    ReadStatus markup()
    {
        if (startsWithAt(text_, i_, "<!--"))
            return skipPast(4, "-->");
        if (startsWithAt(text_, i_, "<![CDATA["))
            return depth_ > 0 ? skipPast(9, "]]>") : ReadStatus::NotXml;
        if (startsWithAt(text_, i_, "<?"))
            return skipPast(2, "?>");
        if (startsWithAt(text_, i_, "<!"))
            return plainDocumentType() ? ReadStatus::Ok : ReadStatus::DocumentType;
        if (startsWithAt(text_, i_, "</"))
            return endTag();
        return startTag();
    }

    ReadStatus skipPast(int opening, const char* closing)
    {
        if (++nodes_ > maxNodes)
            return ReadStatus::TooManyNodes;
        const int end = text_.indexOf(QLatin1String(closing), i_ + opening);
        if (end < 0)
            return ReadStatus::NotXml;
        i_ = end + int(qstrlen(closing));
        return ReadStatus::Ok;
    }

    void skipSpace()
    {
        while (i_ < n_ && isXmlSpace(text_.at(i_)))
            ++i_;
    }

    // Passes a name: up to white space or one of the characters given.
    int name(const char* stops)
    {
        const int start = i_;
        while (i_ < n_ && !isXmlSpace(text_.at(i_)) && text_.at(i_) != QLatin1Char('<')
               && (text_.at(i_).unicode() > 127 || std::strchr(stops, text_.at(i_).toLatin1()) == nullptr))
            ++i_;
        return i_ - start;
    }

    // <!DOCTYPE name>, the first in a prolog that has none yet. Its name
    // holds no bracket and no quote, so no reader can find a subset or an
    // external identifier in it.
    bool plainDocumentType()
    {
        if (typeSeen_ || elementSeen_ || !startsWithAt(text_, i_, "<!DOCTYPE"))
            return false;
        i_ += 9;
        const int spaceFrom = i_;
        skipSpace();
        if (i_ == spaceFrom || name(">[\"'%&") == 0)
            return false;
        skipSpace();
        if (i_ >= n_ || text_.at(i_) != QLatin1Char('>'))
            return false;
        ++i_;
        typeSeen_ = true;
        return true;
    }

    ReadStatus endTag()
    {
        i_ += 2;
        if (name(">") == 0)
            return ReadStatus::NotXml;
        skipSpace();
        if (i_ >= n_ || text_.at(i_) != QLatin1Char('>'))
            return ReadStatus::NotXml;
        ++i_;
        --depth_;
        return ReadStatus::Ok;
    }

    ReadStatus startTag()
    {
        if (++nodes_ > maxNodes)
            return ReadStatus::TooManyNodes;
        elementSeen_ = true;
        ++i_;
        if (name(">/=\"'") == 0)
            return ReadStatus::NotXml;
        int attributes = 0;
        for (;;) {
            skipSpace();
            if (i_ >= n_)
                return ReadStatus::NotXml;
            if (text_.at(i_) == QLatin1Char('>')) {
                ++i_;
                return ++depth_ > maxDepth ? ReadStatus::TooDeep : ReadStatus::Ok;
            }
            if (startsWithAt(text_, i_, "/>")) {
                i_ += 2;
                return ReadStatus::Ok;
            }
            const int nameFrom = i_;
            const int nameLength = name(">/=\"'");
            if (nameLength == 0)
                return ReadStatus::NotXml;
            const QStringRef attribute(&text_, nameFrom, nameLength);
            if (attribute == QLatin1String("xmlns") || attribute.startsWith(QLatin1String("xmlns:"))) {
                if (++namespaces_ > maxNamespaceDeclarations)
                    return ReadStatus::TooManyNamespaces;
            }
            if (++attributes > maxAttributes)
                return ReadStatus::TooManyAttributes;
            skipSpace();
            if (i_ >= n_ || text_.at(i_) != QLatin1Char('='))
                return ReadStatus::NotXml;
            ++i_;
            skipSpace();
            if (i_ >= n_ || (text_.at(i_) != QLatin1Char('"') && text_.at(i_) != QLatin1Char('\'')))
                return ReadStatus::NotXml;
            const int end = text_.indexOf(text_.at(i_), i_ + 1);
            // XML allows no '<' in a value: a reader stops there.
            if (end < 0 || QStringRef(&text_, i_ + 1, end - i_ - 1).contains(QLatin1Char('<')))
                return ReadStatus::NotXml;
            i_ = end + 1;
        }
    }

    const QString& text_;
    const int n_;
    int i_ = 0;
    int depth_ = 0;
    int nodes_ = 0;
    int namespaces_ = 0;
    bool typeSeen_ = false;
    bool elementSeen_ = false;
};

// The codec a byte-order mark or the first characters name; none for an
// unmarked document in an ASCII-compatible encoding.
QTextCodec* codecByFirstBytes(const QByteArray& bytes)
{
    if (QTextCodec* marked = QTextCodec::codecForUtfText(bytes, nullptr))
        return marked;
    const QByteArray head = bytes.left(4);
    if (head == QByteArray("<\0\0\0", 4))
        return QTextCodec::codecForName("UTF-32LE");
    if (head == QByteArray("\0\0\0<", 4))
        return QTextCodec::codecForName("UTF-32BE");
    if (head.startsWith(QByteArray("<\0", 2)))
        return QTextCodec::codecForName("UTF-16LE");
    if (head.startsWith(QByteArray("\0<", 2)))
        return QTextCodec::codecForName("UTF-16BE");
    return nullptr;
}

} // namespace

// The document's text: by its byte-order mark or first characters, else
// in the encoding its XML declaration names, else UTF-8. False for an
// encoding no codec knows. Both readers are then given this text, not the
// bytes, so they read exactly what was checked.
bool decodeText(const QByteArray& bytes, QString& text)
{
    if (QTextCodec* marked = codecByFirstBytes(bytes)) {
        text = marked->toUnicode(bytes);
        return true;
    }
    text = QString::fromUtf8(bytes);
    static const QRegularExpression declared(
        QStringLiteral("^\\x{feff}?\\s*<\\?xml[^>]*?encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const QRegularExpressionMatch match = declared.match(QStringRef(&text, 0, std::min(text.size(), 512)));
    if (!match.hasMatch())
        return true;
    QTextCodec* named = QTextCodec::codecForName(match.captured(1).toLatin1());
    if (named == nullptr)
        return false;
    if (named->mibEnum() != 106) // not UTF-8
        text = named->toUnicode(bytes);
    return true;
}

ReadStatus prescan(const QString& text)
{
    return Prescan(text).run();
}

} // namespace session
