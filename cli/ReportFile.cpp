#include "cli/ReportFile.hpp"

#include <iostream>

#include "files/FileError.hpp"
#include "files/FileTarget.hpp"
#include "files/SameFile.hpp"

namespace kelvane::cli {

namespace {

// The backup is made of the file the board's links lead to, by that name.
void RefuseClashes(const Command& command, const std::string& report) {
  if (command.output == OutputKind::StandardOutput) return;
  const std::string_view option = command.output == OutputKind::Board ? "--into" : "-o";
  if (WritesMeet(report, command.outputPath)) {
    throw UsageError(std::string("--report: the same file as ").append(option));
  }
  if (command.output != OutputKind::Board) return;
  const std::optional<std::string> backup =
      BackupName(PathBehindLinks(command.outputPath), command.backup, command.simpleBackupSuffix);
  if (backup && WriteLandsOn(report, *backup)) {
    throw UsageError(std::string("--report: the name of the board's backup, ").append(*backup));
  }
}

[[noreturn]] void Fail(const FileError& error) { throw Failure(std::string("--report: ").append(error.what())); }

}  // namespace

ReportFile::ReportFile(const Command& command) {
  if (!command.reportPath) return;
  if (*command.reportPath == "-") {
    toStandardError_ = true;
    return;
  }
  try {
    RefuseClashes(command, *command.reportPath);
    file_.emplace(*command.reportPath);
  } catch (const RecoveryPending& pending) {
    // A report left part new by a write cut short is replaced all the same
    // once that copy is gone.
    throw Failure(std::string("--report: ")
                      .append(pending.what())
                      .append("; remove ")
                      .append(pending.copy())
                      .append(" for the report to be written"));
  } catch (const FileError& error) {
    Fail(error);
  }
}

void ReportFile::Write(std::string_view json) {
  if (toStandardError_) std::cerr << json;
  if (!file_) return;
  try {
    file_->Write(json);
    file_->Commit();
  } catch (const FileError& error) {
    Fail(error);
  }
}

}  // namespace kelvane::cli
