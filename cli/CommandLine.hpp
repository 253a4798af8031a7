#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "files/Backup.hpp"
#include "operations/ArcText.hpp"
#include "operations/ShapeText.hpp"

namespace kelvane::cli {

enum class CommandAction { Generate, ShowHelp, ShowVersion };

enum class OutputKind {
  StandardOutput,
  File,   // replaced whole
  Board,  // the tracks added before its closing line
};

struct Command {
  CommandAction action = CommandAction::Generate;
  // The arc, its format and parts, the threads, and a KiCad board's net and
  // width: the width in mils as given, whole in the PCB text (arc.width),
  // exact in a KiCad board when given in millimetres.
  ArcRequest request;
  LengthUnit unit = LengthUnit::Mil;
  // --max-error, in mils, in place of --points.
  std::optional<Extended> maxErrorMils;
  // The values of a shape made of the arc, as they are read; and the shape
  // itself, in place of the plain arc, once every value is in.
  RingRequest ring;
  CoilRequest coil;
  CornerRequest corner;
  std::optional<ShapeRequest> shape;
  OutputKind output = OutputKind::StandardOutput;
  std::string outputPath;  // for a file or a board
  // --backup: how the board's backup is named, with the suffix of a simple one.
  BackupControl backup = BackupControl::None;
  std::string simpleBackupSuffix = "~";
};

// A command line that cannot be run; what() is the one line for stderr.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What an option's value is: it decides how the value is read, how --help
// names it and what the shell offers to complete it with.
// Attached is a value that may follow the name after "=", as in
// --backup=numbered, or be left out.
enum class ValueKind { None, Number, Choice, Text, File, Attached };

// One option of the command line, declared once for parsing, --help and the
// shell's completion.
struct Option {
  std::string_view name;
  ValueKind kind;
  std::string_view valueName;  // in --help: "TEXT", "N", "FILE"
  bool required;
  std::string_view help;  // lines after the first are indented under it
  void (*apply)(Command& command, std::string_view name, const std::string& text);
  std::string_view choices = {};  // the values the shell offers, blank-separated
  // The option that may stand in the place of this one, but not with it.
  std::string_view alternative = {};
  // Read before the others, whose values depend on it (the unit).
  bool readFirst = false;
};

std::span<const Option> Options();

// Parses the arguments after the program name.
Command ParseCommandLine(std::span<const std::string> arguments);

std::string UsageText();

// A bash completion script for every option, made from the same table.
std::string BashCompletionScript();

}  // namespace kelvane::cli
