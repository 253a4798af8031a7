// kelvane-arc: the arc generator for scripts and batch work.

#include <iostream>
#include <string>
#include <vector>

#include "cli/ArcTextStream.hpp"
#include "cli/CommandLine.hpp"
#include "core/SafeFileWriter.hpp"
#include "core/FileError.hpp"
#include "core/FloatingPointError.hpp"
#include "kelvane/Version.hpp"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void WriteToStandardOutput(std::string_view bytes) {
  kelvane::WriteAll(1, bytes.data(), bytes.size(), "standard output");
}

void WriteArc(const kelvane::cli::Command& command) {
  if (!command.outputPath) {
    kelvane::cli::StreamArcText(command.arc, WriteToStandardOutput);
    return;
  }
  kelvane::SafeFileWriter file(*command.outputPath);
  kelvane::cli::StreamArcText(command.arc, [&file](std::string_view bytes) { file.Write(bytes); });
  file.Commit();
}

int Fail(const std::exception& error, int status) {
  std::cerr << "kelvane-arc: " << error.what() << '\n';
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  kelvane::cli::Command command;
  try {
    command = kelvane::cli::ParseCommandLine(arguments);
  } catch (const kelvane::cli::UsageError& error) {
    return Fail(error, kExitUsage);
  }
  try {
    if (command.action == kelvane::cli::CommandAction::ShowHelp) {
      WriteToStandardOutput(kelvane::cli::UsageText());
    } else if (command.action == kelvane::cli::CommandAction::ShowVersion) {
      WriteToStandardOutput(std::string("kelvane-arc ") + kelvane::kVersion + "\n");
    } else {
      WriteArc(command);
    }
  } catch (const kelvane::FloatingPointError& error) {
    return Fail(error, kExitFailure);
  } catch (const kelvane::FileError& error) {
    return Fail(error, kExitFailure);
  }
  return 0;
}
