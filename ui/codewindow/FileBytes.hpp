#pragma once

#include <QString>
#include <string>

namespace kelvane::ui {

// The bytes of a saved file: the code window's text divided into lines at its
// line breaks (a break at the very end starts no further line, an empty text
// has none), each line followed by CR LF, in the code window's encoding.
std::string codeWindowFileBytes(const QString& text);

}  // namespace kelvane::ui
