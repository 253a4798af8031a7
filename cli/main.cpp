// kelvane-arc: the arc generator for scripts and batch work.

#include <iostream>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/BoardPicks.hpp"
#include "cli/BoardWait.hpp"
#include "cli/CommandLine.hpp"
#include "cli/Options.hpp"
#include "cli/Printable.hpp"
#include "cli/ReportFile.hpp"
#include "cli/UsageText.hpp"
#include "files/FileError.hpp"
#include "files/PipeSize.hpp"
#include "files/TemporaryFileCleanup.hpp"
#include "kelvane/Version.hpp"
#include "kicad/KiCadBoard.hpp"
#include "numbers/FloatingPointError.hpp"
#include "operations/BoardChanges.hpp"
#include "operations/BoardCopper.hpp"
#include "operations/CoilReading.hpp"
#include "operations/CoilReport.hpp"
#include "operations/FailureCause.hpp"
#include "operations/MemoryShortfall.hpp"
#include "operations/ShapeText.hpp"

namespace {

using kelvane::cli::Command;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void WriteToStandardOutput(std::string_view bytes) {
  kelvane::WriteAll(1, bytes.data(), bytes.size(), "standard output");
}

void Warn(const kelvane::ArcWarning& warning) { std::cerr << "warning: " << warning.text << '\n'; }

using kelvane::cli::Failure;

// A board or file that a write left part new is refused until --recover
// says what becomes of the whole text kept beside it: `choices` tells it.
template <typename Write>
kelvane::MadeShape Recovering(Write write, std::string_view choices) {
  try {
    return write();
  } catch (const kelvane::RecoveryPending& pending) {
    throw Failure(std::string(pending.what()).append("; ").append(choices));
  }
}

kelvane::MadeShape AddToBoard(const Command& command) {
  const kelvane::BoardAccess access{kelvane::cli::WaitTelling(command.outputPath, command.wait), command.recovery};
  return kelvane::AddShapeToBoard(command.outputPath,
                                  {command.request, command.backup, command.simpleBackupSuffix, access}, Warn)
      .made;
}

kelvane::MadeShape MakeShapeTo(const Command& command) {
  switch (command.output) {
    case kelvane::cli::OutputKind::StandardOutput:
      return kelvane::MakeShapeText(command.request, WriteToStandardOutput, Warn);
    case kelvane::cli::OutputKind::File:
      return Recovering(
          [&] { return kelvane::WriteShapeToFile(command.request, command.outputPath, Warn, command.recovery); },
          "--recover finish puts that text into the file, --recover discard removes that copy; either way the "
          "new text then replaces the file");
    case kelvane::cli::OutputKind::Board:
      return Recovering([&] { return AddToBoard(command); },
                        "--recover finish puts that text into the board, --recover discard keeps the board as it is");
  }
  return {};
}

kelvane::MadeShape MakeShape(const Command& command) {
  try {
    return MakeShapeTo(kelvane::cli::LaidOnPickBoard(command));
  } catch (const kelvane::CoilRefused& refused) {
    const kelvane::RequestField field = kelvane::FieldOfCoil(refused.problem().field);
    throw kelvane::cli::UsageError(std::string(kelvane::cli::OptionOf(field).name) + ": " + refused.what());
  } catch (const kelvane::RequestError& refused) {
    // What the board leaves no room for: a fence's point on no track.
    throw Failure(std::string(kelvane::cli::OptionOf(refused.problem().field).name) + ": " + refused.what());
  } catch (const kelvane::FloatingPointError& fault) {
    const std::optional<kelvane::FailureCause> cause = kelvane::CauseOfFailure(command.request.shape);
    if (!cause) throw;
    // As the window's status line says it.
    throw Failure(std::string(kelvane::cli::OptionOf(cause->field).name) + ": " + cause->reason);
  } catch (const std::bad_alloc&) {
    // Unwound this far, the text's blocks are freed, which leaves room for
    // the few bytes of the reason; where even they do not fit, main's
    // literal says it.
    throw Failure(kelvane::NotEnoughMemoryReason(command.request.shape));
  }
}

// How many corners the bus took is told, as the board's tracks chose them;
// on a board only read, its legs keep their corners.
void TellBus(const Command& command, const kelvane::MadeShape& made) {
  if (made.busCorners == 0) return;
  std::cerr << "note: " << made.busCorners << (made.busCorners == 1 ? " corner" : " corners") << " rounded\n";
  if (command.pickBoard) {
    std::cerr << "note: the legs' trims to the arcs are not in the output; --into BOARD trims them as it adds the arcs\n";
  }
}

// What a shape tells of itself, such as a coil's ends, comes after its text.
void Run(const Command& command) {
  switch (command.action) {
    case kelvane::cli::CommandAction::ShowHelp:
      WriteToStandardOutput(kelvane::cli::UsageText(command.namedShape));
      return;
    case kelvane::cli::CommandAction::ShowVersion:
      WriteToStandardOutput(std::string("kelvane-arc ") + kelvane::kVersion + "\n");
      return;
    case kelvane::cli::CommandAction::Generate:
      break;
  }
  if (std::holds_alternative<kelvane::ChainMeasure>(command.request.shape)) {
    WriteToStandardOutput(kelvane::cli::MeasureText(command));
    return;
  }
  kelvane::cli::ReportFile report(command);
  const kelvane::MadeShape made = MakeShape(command);
  TellBus(command, made);
  for (const std::string& line : kelvane::DescribeOnBoard(made)) std::cerr << "note: " << line << '\n';
  if (!made.coil) return;
  for (const std::string& line : kelvane::DescribeCoil(*made.coil)) std::cerr << "note: " << line << '\n';
  report.Write(kelvane::CoilReportJson(std::get<kelvane::CoilParameters>(command.request.shape), *made.coil));
}

int Fail(const std::exception& error, int status) {
  std::cerr << "kelvane-arc: " << kelvane::cli::Printable(error.what()) << '\n';
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // A stopped run leaves no temporary file beside its target, and neither
  // does a write past the file size limit.
  kelvane::RemoveTemporaryFilesOnStop();
  kelvane::FailWritesPastTheFileSizeLimit();
  kelvane::EnlargePipe(1);
  try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    Run(kelvane::cli::ParseCommandLine(arguments));
  } catch (const kelvane::cli::UsageError& error) {
    return Fail(error, kExitUsage);
  } catch (const kelvane::FloatingPointError& error) {
    return Fail(error, kExitFailure);
  } catch (const Failure& error) {
    return Fail(error, kExitFailure);
  } catch (const kelvane::FileError& error) {
    return Fail(error, kExitFailure);
  } catch (const kelvane::BoardError& error) {
    return Fail(error, kExitFailure);
  } catch (const kelvane::KiCadRangeError& error) {
    return Fail(error, kExitFailure);
  } catch (const kelvane::KiCadEmptyError& error) {
    return Fail(error, kExitFailure);
  } catch (const std::bad_alloc&) {
    // Unwound this far, every writer has removed its temporary file. The
    // message is a literal: there may be no memory to make one in, and
    // before the command is read there is no count to tell.
    std::cerr << "kelvane-arc: out of memory\n";
    return kExitFailure;
  }
  return 0;
}
