#pragma once

// The one way the code window's text turns into bytes and back, for Create,
// the preview's reading and Save alike: the system's 8-bit encoding, the
// encoding saved files have.

#include <QString>
#include <string>
#include <string_view>

class QPlainTextEdit;

namespace kelvane::ui {

std::string codeTextBytes(const QString& text);
QString codeTextFromBytes(std::string_view bytes);

// Whether the text opens as PCB text ("PCB FILE 4") but its last line with
// anything on it is not the closing "ENDPCB", as after a Create cut short.
bool lacksClosingLine(const QString& text);

// The document stores and lays out each block at a cost of its own, so
// Create's text goes in with this many lines to a block, parted by Unicode
// line separators. The code window shows, edits and gives back those as it
// does line breaks: toPlainText and copying turn them into "\n".
inline constexpr int kLinesPerBlock = 64;

// The text as Create puts it into the code window: every line break but
// each kLinesPerBlock-th, and the last, turned into a line separator.
QString codeWindowText(std::string_view bytes);

// Puts Create's text into the code window, holding no more at once than it
// must: the old document is cleared first, the bytes are freed once they are
// the QString, and after a large text what the allocator keeps of the copies
// freed goes back to the system.
void putCreatedText(QPlainTextEdit* codeEdit, std::string bytes);

}  // namespace kelvane::ui
