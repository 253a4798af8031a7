#pragma once

// The lines of the Autotrax text as the writer, the track text's reader and
// the board reader all know them: their end, the opening and closing lines,
// the track record's keyword and numbers, how a data line's numbers read, and
// what a file whose lines end in CR alone looks like to a reader.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

// Autotrax ends its lines in CR LF, and so does this program's PCB text.
inline constexpr std::string_view kPcbLineEnd = "\r\n";

inline constexpr std::string_view kPcbOpeningLine = "PCB FILE 4";
// Easytrax's, which the board reader takes too.
inline constexpr std::string_view kEasytraxOpeningLine = "PCB FILE 5";
inline constexpr std::string_view kPcbTrackRecordLine = "FT";
inline constexpr std::string_view kPcbViaRecordLine = "FV";
inline constexpr std::string_view kPcbPadRecordLine = "FP";
inline constexpr std::string_view kPcbClosingLine = "ENDPCB";

// DOS programs may end a text file with Ctrl+Z, the end-of-file byte, after
// its last line or right after its last word. A reader reads the text before
// it, and an edit before the closing line leaves it last.
inline constexpr char kDosEndOfFile = '\x1a';
std::string_view WithoutDosEndOfFile(std::string_view text);

// The version a line opens a text of: 4 for kPcbOpeningLine, 5 for
// kEasytraxOpeningLine, none for any other line.
std::optional<int> OpeningVersion(std::string_view trimmedLine);

// A track's data line starts with these: X1 Y1 X2 Y2 width layer. This
// program and Autotrax write a final 1 after them.
inline constexpr std::size_t kTrackNumbers = 6;
// A via's: X Y diameter drill; a pad's: X Y xsize ysize shape drill, the 1 of
// its plane connection, layer.
inline constexpr std::size_t kViaNumbers = 4;
inline constexpr std::size_t kPadNumbers = 8;

// The numbers of one data line, as many as any record has together with the
// fields some writers add.
class DataNumbers {
 public:
  static constexpr std::size_t kMost = 10;

  std::size_t size() const { return count_; }
  std::int64_t operator[](std::size_t index) const { return values_[index]; }
  // Whether any number lay beyond 64 bits and so reads as the nearest that
  // does not, a reader that cannot keep the number as written to refuse it.
  bool Saturated() const { return saturated_; }

  // false when the line holds more than kMost numbers.
  bool Add(std::int64_t value, bool saturated);

 private:
  std::array<std::int64_t, kMost> values_{};
  std::size_t count_ = 0;
  bool saturated_ = false;
};

// The blank-separated integers of a data line, or none when a word is not
// one or there are more than DataNumbers::kMost. A run of digits beyond
// 64 bits reads as INT64_MAX or, after a "-", INT64_MIN, never wrapped.
std::optional<DataNumbers> ReadDataNumbers(std::string_view line);

// Once a line has lost the CR of a CR LF end and the blanks around it, a CR
// still inside it comes from a file whose lines end in CR alone: the one
// "line" is the whole file, and the user must hear that rather than why it
// does not read.
bool HasCrInside(std::string_view trimmedLine);
std::string_view UnreadableReason(bool crInside, std::string_view reason);

// The notes on a text's frame, in the words both readers use:
// 'no opening line "PCB FILE 4"', 'no closing line "ENDPCB"', 'after the
// closing line "ENDPCB"'.
std::string QuotedLine(std::string_view line);
std::string NoOpeningLine();
std::string NoClosingLine();
std::string AfterClosingLine();

}  // namespace kelvane
