#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "files/Backup.hpp"
#include "operations/BoardAccess.hpp"
#include "operations/Request.hpp"
#include "operations/RequestReading.hpp"

namespace kelvane::cli {

enum class CommandAction { Generate, ShowHelp, ShowVersion };

enum class OutputKind {
  StandardOutput,
  File,   // replaced whole
  Board,  // the records added before its closing line
};

// What a command line asks for, once read.
struct Command {
  CommandAction action = CommandAction::Generate;
  // The shape named before the options, if any: its own help, its own words.
  std::optional<ShapeKind> namedShape;
  Request request;
  OutputKind output = OutputKind::StandardOutput;
  std::string outputPath;  // for a file or a board
  // --backup: how the board's backup is named, with the suffix of a simple one.
  BackupControl backup = BackupControl::None;
  std::string simpleBackupSuffix = "~";
  // --report: the coil's figures as JSON, to this file or "-", standard error.
  std::optional<std::string> reportPath;
  // --wait: how long another program's lock on the board is waited for.
  std::chrono::seconds wait{30};
  // --on, or measure's BOARD: the board a bus, a meander or a measure is
  // picked on, read and left as it is.
  std::optional<std::string> pickBoard;
  // --recover: what becomes of a recovery copy beside the board.
  std::optional<RecoveryChoice> recovery;
};

// What the options give while they are read: the shape's fields as texts,
// for ReadRequest, and the rest straight into the command.
struct CommandDraft {
  Command command;
  ShapeDescription shape;
  OutputOptions output;
};

// A command line that cannot be run; what() is the one line for stderr.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failure said in kelvane-arc's own words: the option to change and why.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kelvane::cli
