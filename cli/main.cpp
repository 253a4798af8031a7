// kelvane-arc: the arc generator for scripts and batch work.

#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/CommandLine.hpp"
#include "files/FileError.hpp"
#include "files/PipeSize.hpp"
#include "files/TemporaryFileCleanup.hpp"
#include "kelvane/Version.hpp"
#include "kicad/KiCadBoard.hpp"
#include "numbers/FloatingPointError.hpp"
#include "operations/ArcText.hpp"
#include "operations/BoardChanges.hpp"
#include "operations/ShapeText.hpp"

namespace {

using kelvane::cli::Command;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void WriteToStandardOutput(std::string_view bytes) {
  kelvane::WriteAll(1, bytes.data(), bytes.size(), "standard output");
}

void Warn(const kelvane::ArcWarning& warning) { std::cerr << "warning: " << warning.text << '\n'; }

kelvane::ShapeResult MakeShapeTo(const Command& command, const kelvane::ShapeRequest& shape) {
  switch (command.output) {
    case kelvane::cli::OutputKind::StandardOutput:
      return kelvane::MakeShapeText(shape, WriteToStandardOutput, Warn);
    case kelvane::cli::OutputKind::File:
      return kelvane::WriteShapeTextToFile(shape, command.outputPath, Warn);
    case kelvane::cli::OutputKind::Board:
      return kelvane::AddShapeToBoard(command.outputPath, {shape, command.backup, command.simpleBackupSuffix}, Warn);
  }
  return {};
}

// What a shape tells of itself, such as a coil's ends, comes after its text.
void MakeShape(const Command& command, const kelvane::ShapeRequest& shape) {
  const kelvane::ShapeResult result = MakeShapeTo(command, shape);
  if (result.coil) {
    for (const std::string& line : kelvane::DescribeCoil(*result.coil)) std::cerr << "note: " << line << '\n';
  }
}

void MakeArc(const Command& command) {
  if (command.shape) {
    MakeShape(command, *command.shape);
    return;
  }
  const kelvane::ArcRequest& request = command.request;
  switch (command.output) {
    case kelvane::cli::OutputKind::StandardOutput:
      kelvane::MakeArcText(request, WriteToStandardOutput, Warn);
      break;
    case kelvane::cli::OutputKind::File:
      kelvane::WriteArcTextToFile(request, command.outputPath, Warn);
      break;
    case kelvane::cli::OutputKind::Board:
      kelvane::AddArcToBoard(command.outputPath, {request, command.backup, command.simpleBackupSuffix}, Warn);
      break;
  }
}

void Run(const Command& command) {
  switch (command.action) {
    case kelvane::cli::CommandAction::ShowHelp:
      WriteToStandardOutput(kelvane::cli::UsageText());
      break;
    case kelvane::cli::CommandAction::ShowVersion:
      WriteToStandardOutput(std::string("kelvane-arc ") + kelvane::kVersion + "\n");
      break;
    case kelvane::cli::CommandAction::Generate:
      MakeArc(command);
      break;
  }
}

int Fail(const std::exception& error, int status) {
  std::cerr << "kelvane-arc: " << error.what() << '\n';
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
  } catch (const kelvane::FileError& error) {
    return Fail(error, kExitFailure);
  } catch (const kelvane::BoardError& error) {
    return Fail(error, kExitFailure);
  } catch (const kelvane::KiCadRangeError& error) {
    return Fail(error, kExitFailure);
  } catch (const std::bad_alloc&) {
    // Unwound this far, every writer has removed its temporary file. The
    // message is a literal: there may be no memory to make one in.
    std::cerr << "kelvane-arc: out of memory\n";
    return kExitFailure;
  }
  return 0;
}
