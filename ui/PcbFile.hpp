#pragma once

#include <QByteArray>
#include <QString>

namespace kelvane::ui {

// The bytes of a saved file: the code window's text divided into lines at its
// line breaks (a break at the very end starts no further line, an empty text
// has none), each line followed by CR LF, in the local 8-bit encoding.
QByteArray CodeWindowFileBytes(const QString& text);

// Writes those bytes to `path`, replacing an existing file only once all of
// them are on disk. Throws FileError.
void SavePcbFile(const QString& path, const QString& text);

}  // namespace kelvane::ui
