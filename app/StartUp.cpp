#include "app/StartUp.hpp"

#include <cstdio>

#include "app/ProgramIdentity.hpp"
#include "kelvane/Version.hpp"
#include "mainwindow/MainWindow.hpp"
#include "messages/ErrorReporting.hpp"

namespace kelvane::app {

namespace {

constexpr char kHelp[] =
    "Usage: kelvane [BOARD]\n"
    "\n"
    "Opens the window that turns an arc of any centre, radius and angles into\n"
    "straight PCB tracks. BOARD, an Autotrax .pcb board, opens into the preview\n"
    "as File > Open Board opens it.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Qt's own options, such as -style NAME, are taken as well.\n";

// The arguments after the program's name, as the program reads them. "--"
// ends the options: what follows is a board, whatever its name.
struct CommandLine {
  enum class Answer { None, Help, Version };
  Answer answer = Answer::None;
  QStringList unknownOptions;
  QStringList boards;
};

CommandLine readCommandLine(const QStringList& arguments) {
  CommandLine line;
  bool optionsEnded = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    const bool option = !optionsEnded && argument.startsWith('-') && argument != QStringLiteral("-");
    if (!option) {
      line.boards << argument;
    } else if (argument == QStringLiteral("--")) {
      optionsEnded = true;
    } else if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help")) {
      if (line.answer == CommandLine::Answer::None) line.answer = CommandLine::Answer::Help;
    } else if (argument == QStringLiteral("-v") || argument == QStringLiteral("--version")) {
      if (line.answer == CommandLine::Answer::None) line.answer = CommandLine::Answer::Version;
    } else {
      line.unknownOptions << argument;
    }
  }
  return line;
}

int usageError(const QString& problem) {
  std::fprintf(stderr, "%s: %s (see --help)\n", kProgramName, problem.toLocal8Bit().constData());
  return kUsageErrorStatus;
}

// The options Qt's application takes out of the arguments, with one dash or
// two, and whether each takes a value after it.
struct QtOption {
  const char* name;
  bool takesValue;
};
constexpr QtOption kQtOptions[] = {{"platform", true},      {"platformpluginpath", true},
                                   {"platformtheme", true}, {"plugin", true},
                                   {"qmljsdebugger", true}, {"qwindowgeometry", true},
                                   {"qwindowicon", true},   {"qwindowtitle", true},
                                   {"reverse", false},      {"session", true},
                                   {"style", true},         {"stylesheet", true},
                                   {"widgetcount", false},  {"display", true},
                                   {"geometry", true},      {"title", true},
                                   {"name", true},          {"visual", true},
                                   {"ncols", true},         {"cmap", false},
                                   {"nograb", false},       {"dograb", false},
                                   {"sync", false}};

const QtOption* qtOptionNamed(const QString& argument) {
  QString name = argument;
  if (name.startsWith(QStringLiteral("--"))) name.remove(0, 1);
  if (!name.startsWith('-')) return nullptr;
  name.remove(0, 1);
  for (const QtOption& option : kQtOptions) {
    if (name == QLatin1String(option.name)) return &option;
  }
  return nullptr;
}

// The arguments without Qt's own options, as the application leaves them.
QStringList withoutQtOptions(const QStringList& arguments) {
  QStringList left;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == QStringLiteral("--")) {
      left << arguments.mid(i);
      break;
    }
    const QtOption* option = i > 0 ? qtOptionNamed(arguments[i]) : nullptr;
    if (option == nullptr) left << arguments[i];
    else if (option->takesValue) ++i;
  }
  return left;
}

}  // namespace

std::optional<int> answerHelpOrVersion(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  switch (readCommandLine(arguments).answer) {
    case CommandLine::Answer::Help:
      std::fputs(kHelp, stdout);
      return 0;
    case CommandLine::Answer::Version:
      std::printf("%s %s\n", kProgramName, kVersion);
      return 0;
    case CommandLine::Answer::None:
      break;
  }
  // A usage error needs no display either: an application made without one
  // would only abort.
  return readStart(withoutQtOptions(arguments)).exitStatus;
}

Start readStart(const QStringList& arguments) {
  const CommandLine line = readCommandLine(arguments);
  if (!line.unknownOptions.isEmpty()) {
    return {usageError(QStringLiteral("unknown option '%1'").arg(line.unknownOptions[0])), std::nullopt};
  }
  if (line.boards.size() > 1) {
    return {usageError(QStringLiteral("one board at most, not also '%1'").arg(line.boards[1])), std::nullopt};
  }
  if (line.boards.isEmpty()) return {};
  return {std::nullopt, line.boards[0]};
}

void showWindow(ui::MainWindow& window, const std::optional<QString>& board) {
  window.show();
  if (board) ui::reportingErrors(&window, &ui::MainWindow::openBoardFile)(*board);
}

}  // namespace kelvane::app
