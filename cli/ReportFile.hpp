#pragma once

#include <optional>
#include <string_view>

#include "cli/Command.hpp"
#include "files/SafeFileWriter.hpp"

namespace kelvane::cli {

// --report's file, made ready before the shape's output or board is touched,
// so that a report that cannot be written stops the run before any change,
// and written once the shape is made. A report that would land on the
// output, on the board or on the backup the add makes of it is refused
// (UsageError) before anything is written: it would take their place. Its
// file's errors throw Failure, naming --report.
class ReportFile {
 public:
  explicit ReportFile(const Command& command);

  // To the file, or to standard error for "-"; nothing where none is asked for.
  void Write(std::string_view json);

 private:
  bool toStandardError_ = false;
  std::optional<SafeFileWriter> file_;
};

}  // namespace kelvane::cli
