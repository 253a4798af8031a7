#pragma once

// The one way the code window's text turns into bytes and back, for Create,
// the preview's reading and Save alike: the system's 8-bit encoding, the
// encoding saved files have.

#include <QString>
#include <string>
#include <string_view>

namespace kelvane::ui {

std::string codeTextBytes(const QString& text);
QString codeTextFromBytes(std::string_view bytes);

// The document stores and lays out each block at a cost of its own, so
// Create's text goes in with this many lines to a block, parted by Unicode
// line separators. The code window shows, edits and gives back those as it
// does line breaks: toPlainText and copying turn them into "\n".
inline constexpr int kLinesPerBlock = 64;

// The text as Create puts it into the code window: every line break but
// each kLinesPerBlock-th, and the last, turned into a line separator.
QString codeWindowText(std::string_view bytes);

}  // namespace kelvane::ui
