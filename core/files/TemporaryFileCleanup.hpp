#pragma once

// Temporary files that a stopping signal must not leave behind. Once a
// program has called RemoveTemporaryFilesOnStop, SIGINT, SIGTERM, SIGHUP and
// SIGQUIT remove every registered file and then end the process by that same
// signal, as if no handler had been there. A signal the process ignores (as
// under nohup) stays ignored.

#include <string>

namespace kelvane {

// Installs the handlers; each program's main calls it once, before any
// file is written.
void RemoveTemporaryFilesOnStop();

// A write past the file size limit (ulimit -f) raises SIGXFSZ, which would
// end the process with its temporary file left; ignored, the write fails
// with EFBIG ("File too large"), which the writer reports as it reports any
// failed write, and its temporary file goes. Called by main at start-up.
void FailWritesPastTheFileSizeLimit();

class TemporaryFileCleanup {
 public:
  // Registers `path`; a path beyond PATH_MAX, or more files at once than the
  // registry holds, go unregistered.
  explicit TemporaryFileCleanup(const std::string& path);
  ~TemporaryFileCleanup();
  TemporaryFileCleanup(const TemporaryFileCleanup&) = delete;
  TemporaryFileCleanup& operator=(const TemporaryFileCleanup&) = delete;

 private:
  int slot_ = -1;
};

}  // namespace kelvane
