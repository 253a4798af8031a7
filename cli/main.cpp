// kelvane-arc: the arc generator for scripts and batch work.

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.hpp"
#include "arc/ArcWarnings.hpp"
#include "operations/BoardFile.hpp"
#include "files/FileError.hpp"
#include "numbers/FloatingPointError.hpp"
#include "kicad/KiCadBoard.hpp"
#include "autotrax/ParallelPcbText.hpp"
#include "files/SafeFileWriter.hpp"
#include "kelvane/Version.hpp"

namespace {

using kelvane::cli::Command;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr std::string_view kCrLf = "\r\n";

void WriteToStandardOutput(std::string_view bytes) {
  kelvane::WriteAll(1, bytes.data(), bytes.size(), "standard output");
}

kelvane::PcbTextParts PartsOf(const Command& command) {
  return command.recordsOnly ? kelvane::PcbTextParts::RecordsOnly : kelvane::PcbTextParts::Whole;
}

kelvane::GenerationSummary Generate(const Command& command, std::string_view lineBreak,
                                    const std::function<void(std::string_view)>& emit, kelvane::PcbTextParts parts) {
  return kelvane::GeneratePcbTextInParallel(command.arc, lineBreak, emit, parts, command.threads);
}

kelvane::GenerationSummary WriteToFile(const Command& command) {
  kelvane::SafeFileWriter file(command.outputPath);
  const kelvane::GenerationSummary summary =
      Generate(command, kCrLf, [&file](std::string_view bytes) { file.Write(bytes); }, PartsOf(command));
  file.Commit();
  return summary;
}

// The records go in just before the board's closing line, with its line ends.
kelvane::GenerationSummary AddToBoard(const Command& command) {
  const kelvane::BoardFile board = kelvane::ReadBoardFile(command.outputPath);
  kelvane::GenerationSummary summary;
  kelvane::AddRecordsToBoardFile(command.outputPath, board, [&](const kelvane::ByteSink& write) {
    summary = Generate(command, board.board.lineEnd, write, kelvane::PcbTextParts::RecordsOnly);
  });
  return summary;
}

kelvane::KiCadArc KiCadArcOf(const Command& command) { return {command.arc, command.widthMils, command.net}; }

void WriteKiCadBoard(const Command& command) {
  if (command.output == kelvane::cli::OutputKind::StandardOutput) {
    kelvane::WriteKiCadBoard(KiCadArcOf(command), WriteToStandardOutput);
    return;
  }
  kelvane::SafeFileWriter file(command.outputPath);
  kelvane::WriteKiCadBoard(KiCadArcOf(command), [&file](std::string_view bytes) { file.Write(bytes); });
  file.Commit();
}

kelvane::GenerationSummary WriteArc(const Command& command) {
  switch (command.output) {
    case kelvane::cli::OutputKind::File:
      return WriteToFile(command);
    case kelvane::cli::OutputKind::Board:
      return AddToBoard(command);
    case kelvane::cli::OutputKind::StandardOutput:
      break;
  }
  return Generate(command, kCrLf, WriteToStandardOutput, PartsOf(command));
}

void Warn(const std::string& warning) { std::cerr << "warning: " << warning << '\n'; }

void GenerateWithWarnings(const Command& command) {
  for (const auto& warning : {kelvane::LayerWarning(command.arc.layer), kelvane::WidthWarning(command.arc.width),
                              kelvane::RadiusWarning(command.arc.radius)}) {
    if (warning) Warn(*warning);
  }
  // A KiCad board leaves out chords of no length, so it has none to warn of.
  if (command.format == kelvane::cli::OutputFormat::KiCad) {
    WriteKiCadBoard(command);
    return;
  }
  const kelvane::GenerationSummary summary = WriteArc(command);
  if (const auto warning = kelvane::ZeroLengthWarning(command.arc, summary.zeroLengthTracks)) Warn(*warning);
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
      GenerateWithWarnings(command);
      break;
  }
}

int Fail(const std::exception& error, int status) {
  std::cerr << "kelvane-arc: " << error.what() << '\n';
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  try {
    Run(kelvane::cli::ParseCommandLine(arguments));
  } catch (const kelvane::cli::UsageError& error) {
    return Fail(error, kExitUsage);
  } catch (const kelvane::FloatingPointError& error) {
    return Fail(error, kExitFailure);
  } catch (const kelvane::FileError& error) {
    return Fail(error, kExitFailure);
  } catch (const kelvane::BoardError& error) {
    return Fail(error, kExitFailure);
  }
  return 0;
}
