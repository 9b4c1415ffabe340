/*
 * Reads a session file in three stages that the caller runs in order. First, readFile fetches at
 * most maxFileBytes from a regular file. Second, parse decodes and prescans the text, checks depth
 * and value lengths in a stream pass, then builds the document model and checks the root's name.
 * Third, walk hands the root's children either to the WorkingSet or to a WalkHandler. The private
 * helpers under walk each read one level into the set, matching elements by exact tag name and
 * skipping the rest.
 */
#include "SessionReading.h"

#include "FileSafety.h"
#include "SessionPrescan.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <array>

namespace session {

ReadStatus readFile(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    if (path.isEmpty())
        return ReadStatus::NotAFile;
    // A session follows links (FileSafety.h says why); a FIFO named by one
    // must not hang the window.
    QFile file;
    if (FileSafety::openForReading(path, FileSafety::Links::Followed, file) != FileSafety::Opening::Opened)
        return ReadStatus::NotAFile;
    // The size is checked before reading so a large file is never read, but it can change before
    // the read, so the bytes are checked again afterwards.
    if (file.size() > maxFileBytes)
        return ReadStatus::TooLarge;
    // Up to one byte past the limit, in case the file grows meanwhile.
    bytes = file.read(maxFileBytes + 1);
    // On a read error, whatever part was read is discarded, so the caller never holds partial
    // bytes alongside a failure status.
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return ReadStatus::Unreadable;
    }
    if (bytes.size() > maxFileBytes) {
        bytes.clear();
        return ReadStatus::TooLarge;
    }
    return ReadStatus::Ok;
}

ReadStatus parse(const QByteArray& bytes, QDomDocument& document)
{
    // The bound is repeated here, so bytes that did not come from readFile are held to it too.
    if (bytes.size() > maxFileBytes)
        return ReadStatus::TooLarge;
    QString text;
    if (!decodeText(bytes, text))
        return ReadStatus::NotXml;
    // Any refusal from prescan, such as DocumentType or TooManyNodes, is returned as it is, before
    // either XML reader runs.
    const ReadStatus scanned = prescan(text);
    if (scanned != ReadStatus::Ok)
        return scanned;

    // A first pass with the stream reader checks well-formedness, depth and
    // the length of every value before the document model builds (and
    // later frees) its tree.
    QXmlStreamReader scan(text);
    // Text length is counted per open element, indexed by depth. Index 0 holds text outside the
    // root, so maxDepth + 1 slots cover every depth the check below allows. A parent's count keeps
    // growing around its children: <a>xx<b/>yyy</a> counts 5 for a.
    std::array<int, maxDepth + 1> textChars{};
    int depth = 0;
    while (!scan.atEnd()) {
        const QXmlStreamReader::TokenType token = scan.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Depth is checked before it is used as an index, which keeps textChars in range.
            if (++depth > maxDepth)
                return ReadStatus::TooDeep;
            // Each new element starts from zero, so two sibling steps of 3000 characters each are
            // counted separately rather than as 6000.
            textChars[size_t(depth)] = 0;
            for (const QXmlStreamAttribute& attribute : scan.attributes()) {
                if (attribute.value().size() > maxFieldChars)
                    return ReadStatus::FieldTooLong;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::Characters) {
            // A value may come in several pieces (text, CDATA, references).
            textChars[size_t(depth)] += scan.text().size();
            // The pieces add up: <x>ab<![CDATA[cd]]></x> counts 4 for x.
            if (textChars[size_t(depth)] > maxFieldChars)
                return ReadStatus::FieldTooLong;
        }
    }
    // An error also ends the loop through atEnd, so only hasError tells it apart from a clean end.
    if (scan.hasError())
        return ReadStatus::NotXml;

    // The model is built from the same decoded text, not the bytes, and only after every check
    // above has passed.
    document = QDomDocument(QLatin1String(documentType));
    if (!document.setContent(text))
        return ReadStatus::NotXml;
    // A well-formed document with another root is NotASession rather than NotXml.
    if (document.documentElement().tagName() != QLatin1String(rootName))
        return ReadStatus::NotASession;
    return ReadStatus::Ok;
}

// One value per name, each starting at initial, so the two lists always line up index for index.
HeldTexts::HeldTexts(QStringList names, const QString& initial) : names_(std::move(names))
{
    for (int i = 0; i < names_.size(); ++i)
        values_.append(initial);
}

bool HeldTexts::set(const QString& name, const QString& value)
{
    // An unknown name changes nothing; the readers below ignore the false this returns.
    const int i = names_.indexOf(name);
    if (i < 0)
        return false;
    values_[i] = value;
    return true;
}

QString HeldTexts::value(const QString& name) const
{
    const int i = names_.indexOf(name);
    // An unknown name gives an empty string, not the initial value.
    return i < 0 ? QString() : values_.at(i);
}

int riffIdOf(const QString& id)
{
    bool ok = false;
    const qlonglong value = id.toLongLong(&ok);
    // A parsed number inside 0 … riffCount-1 is that riff; any other, such as -1 or 6, names none.
    if (ok)
        return value >= 0 && value < riffCount ? int(value) : -1;
    // Digits beyond the integer range are still a number outside 0 … 5.
    static const QRegularExpression integer(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    // Without digits (an empty or missing id, or "abc"), the id falls back to riff 0. A string of
    // twenty nines fails to convert but matches, so it gives -1.
    return integer.match(id).hasMatch() ? -1 : 0;
}

namespace {

QString valueOf(const QDomElement& element)
{
    // An empty element, or one whose first child is an element, yields an empty string.
    return element.firstChild().nodeValue();
}

int intOf(const QDomElement& element)
{
    // A value that is no number converts to 0.
    return valueOf(element).toInt();
}

// A frame position, or -1 for anything but a whole number from 0.
int frameOf(const QDomElement& element)
{
    bool ok = false;
    // "12" gives 12, while "-3" and "abc" both give -1.
    const int value = valueOf(element).toInt(&ok);
    return ok && value >= 0 ? value : -1;
}

// Calls f for every child element of parent, in document order.
template <class F>
void forEachChild(const QDomElement& parent, F f)
{
    // Only element siblings are visited, so text and comments between them are skipped.
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        f(child);
}

void readLeaves(const QDomElement& group, HeldTexts& held)
{
    // Names outside the group are dropped silently by set.
    forEachChild(group, [&](const QDomElement& child) { held.set(child.tagName(), valueOf(child)); });
}

void readStep(const QDomElement& element, StepTexts& step)
{
    forEachChild(element, [&](const QDomElement& child) {
        const QString name = child.tagName();
        const QString value = valueOf(child);
        if (name == QLatin1String("beat"))
            step.beat = value;
        else if (name == QLatin1String("state"))
            step.state = value;
        else if (name == QLatin1String("startSample"))
            step.startSample = value;
        else if (name == QLatin1String("endSample"))
            step.endSample = value;
        else if (name == QLatin1String("semitone"))
            step.semitone = value;
        else if (name == QLatin1String("interp"))
            step.interp = value;
    });
}

void readRiff(const QDomElement& element, RiffTexts& riff)
{
    // Every step child advances the counter, including those past stepCount that are not stored.
    // Other children, such as riffLength, do not advance it.
    int step = 0;
    forEachChild(element, [&](const QDomElement& child) {
        const QString name = child.tagName();
        if (name == QLatin1String("riffLength")) {
            riff.riffLength = valueOf(child);
        } else if (name == QLatin1String("riffLengthMax")) {
            riff.riffLengthMax = valueOf(child);
        } else if (name == QLatin1String("step")) {
            // A step past stepCount is read into nothing, so the fixed array never grows.
            if (step < stepCount)
                readStep(child, riff.steps[size_t(step)]);
            ++step;
        }
    });
}

void readSong(const QDomElement& element, WorkingSet& set)
{
    // Counts song step children only; every other child is tried against the song-length names.
    int slot = 0;
    forEachChild(element, [&](const QDomElement& child) {
        if (child.tagName() == QLatin1String("step")) {
            if (slot < songSlotCount)
                set.song[size_t(slot)] = valueOf(child);
            ++slot;
        } else {
            set.songLengths.set(child.tagName(), valueOf(child));
        }
    });
}

void readRiffsTab(const QDomElement& element, WorkingSet& set)
{
    forEachChild(element, [&](const QDomElement& child) {
        const QString name = child.tagName();
        if (name == QLatin1String("riff")) {
            // A missing id attribute reads as an empty string, which means riff 0.
            const int id = riffIdOf(child.attribute(QStringLiteral("id")));
            if (id >= 0)
                readRiff(child, set.riffs[size_t(id)]);
        } else if (name == QLatin1String("song")) {
            readSong(child, set);
        } else {
            // Any other child of riffsTab is tried against the jam names.
            set.jam.set(name, valueOf(child));
        }
    });
}

void readToolsTab(const QDomElement& element, WorkingSet& set)
{
    forEachChild(element, [&](const QDomElement& child) {
        const QString name = child.tagName();
        if (name == QLatin1String("tempo"))
            readLeaves(child, set.tempo);
        else if (name == QLatin1String("pitch"))
            readLeaves(child, set.pitch);
        else if (name == QLatin1String("sourceSep"))
            readLeaves(child, set.sourceSep);
    });
}

} // namespace

bool walk(const QDomElement& root, WorkingSet& set, WalkHandler& handler)
{
    // Only the first fileName reaches the handler, even when a later one differs.
    bool fileNameMet = false;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (name == QLatin1String("fileName")) {
            if (fileNameMet)
                continue;
            fileNameMet = true;
            // When the handler stops the walk, the elements after this one are not read, but the
            // set keeps what came before.
            if (!handler.fileName(valueOf(child)))
                return false;
        } else if (name == QLatin1String("looped")) {
            // These values go to the handler at once, in document order; the fields below wait in
            // the set.
            handler.looped(intOf(child));
        } else if (name == QLatin1String("currentTab")) {
            handler.currentTab(intOf(child));
        } else if (name == QLatin1String("scrollButton")) {
            handler.scrollButton(intOf(child));
        } else if (name == QLatin1String("loopStart")) {
            set.loopStart = intOf(child);
        } else if (name == QLatin1String("loopEnd")) {
            set.loopEnd = intOf(child);
        } else if (name == QLatin1String("loopStartFrame")) {
            // Unlike loopStart, which reads a non-number as 0, the frame fields read it as -1.
            set.loopStartFrame = frameOf(child);
        } else if (name == QLatin1String("loopEndFrame")) {
            set.loopEndFrame = frameOf(child);
        } else if (name == QLatin1String("playbackPos")) {
            set.playbackPos = intOf(child);
        } else if (name == QLatin1String("toolsTab")) {
            readToolsTab(child, set);
        } else if (name == QLatin1String("chordsTab")) {
            readLeaves(child, set.chords);
        } else if (name == QLatin1String("riffsTab")) {
            readRiffsTab(child, set);
        } else if (name == QLatin1String("plot")) {
            readLeaves(child, set.plot);
        }
    }
    // The walk returns true even when no child matched any name.
    return true;
}

} // namespace session
