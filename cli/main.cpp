// kelvane-arc: the arc generator for scripts and batch work.

#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.hpp"
#include "core/FileError.hpp"
#include "core/FloatingPointError.hpp"
#include "core/PcbTextGeneration.hpp"
#include "core/SafeFileWriter.hpp"
#include "kelvane/Version.hpp"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr std::string_view kCrLf = "\r\n";

void WriteToStandardOutput(std::string_view bytes) {
  kelvane::WriteAll(1, bytes.data(), bytes.size(), "standard output");
}

void WriteArc(const kelvane::cli::Command& command) {
  if (!command.outputPath) {
    kelvane::GeneratePcbText(command.arc, kCrLf, WriteToStandardOutput);
    return;
  }
  kelvane::SafeFileWriter file(*command.outputPath);
  kelvane::GeneratePcbText(command.arc, kCrLf, [&file](std::string_view bytes) { file.Write(bytes); });
  file.Commit();
}

void Run(const kelvane::cli::Command& command) {
  switch (command.action) {
    case kelvane::cli::CommandAction::ShowHelp:
      WriteToStandardOutput(kelvane::cli::UsageText());
      break;
    case kelvane::cli::CommandAction::ShowVersion:
      WriteToStandardOutput(std::string("kelvane-arc ") + kelvane::kVersion + "\n");
      break;
    case kelvane::cli::CommandAction::Generate:
      WriteArc(command);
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
  }
  return 0;
}
