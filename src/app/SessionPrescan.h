// What a session file's text is, and whether the XML readers may be given
// it: both run before any reader sees the document (SessionReading's
// parse).
#pragma once

#include "SessionReading.h"

#include <QByteArray>
#include <QString>

namespace session {

// The document's text: by its byte-order mark or first characters, else
// in the encoding its XML declaration names, else UTF-8. False for an
// encoding no codec knows. Both readers are then given this text, not the
// bytes, so they read exactly what was checked.
bool decodeText(const QByteArray& bytes, QString& text);

// The whole text, markup by markup, the way the readers will see it: Ok,
// or why the readers must not see it (not well-formed, a markup
// declaration other than the plain document type, beyond the bounds on
// nodes, attributes and namespace declarations).
ReadStatus prescan(const QString& text);

} // namespace session
