#pragma once

// Temporary files that a stopping signal must not leave behind. Once a
// program has called RemoveTemporaryFilesOnStop, SIGINT, SIGTERM, SIGHUP and
// SIGQUIT remove every registered file and then end the process by that same
// signal, as if no handler had been there. A signal the process ignores (as
// under nohup) stays ignored.
//
// While any StopSignalHold lives, in any thread, such a signal waits: the
// process ends by it, its files removed, once the last hold is let go. So a
// file made and registered under a hold is never left unregistered, and
// work done under one (a file written in place) is never cut short.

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

// Holds the stopping signals back while it lives. Keep holds short, but
// for work that must not stop half done.
class StopSignalHold {
 public:
  StopSignalHold();
  ~StopSignalHold();
  StopSignalHold(const StopSignalHold&) = delete;
  StopSignalHold& operator=(const StopSignalHold&) = delete;
};

// A file for a stopping signal to remove while it is registered. The
// registry holds any number of files at once. Register a name before the
// file exists, under a hold, so that no signal falls between the two.
class TemporaryFileCleanup {
 public:
  explicit TemporaryFileCleanup(const std::string& path);
  ~TemporaryFileCleanup();
  TemporaryFileCleanup(const TemporaryFileCleanup&) = delete;
  TemporaryFileCleanup& operator=(const TemporaryFileCleanup&) = delete;

  struct Entry;  // the registry's own

 private:
  Entry* entry_;
};

}  // namespace kelvane
