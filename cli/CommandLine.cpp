#include "cli/CommandLine.hpp"

#include <array>
#include <vector>

#include "core/FieldConversion.hpp"
#include "core/Layers.hpp"

namespace kelvane::cli {

namespace {

constexpr std::size_t kUsageWidth = 79;
constexpr std::size_t kHelpColumn = 19;

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

[[noreturn]] void Reject(std::string_view option, std::string_view text, std::string_view why) {
  throw UsageError(std::string(option) + ": " + Quoted(text) + " " + std::string(why));
}

Extended RealValue(std::string_view option, std::string_view text) {
  const std::optional<Extended> value = StrictTextToExtended(text);
  if (!value) Reject(option, text, "is not a number in the extended range");
  return *value;
}

std::int32_t IntegerValue(std::string_view option, std::string_view text) {
  const std::optional<std::int32_t> value = StrictTextToInt32(text);
  if (!value) Reject(option, text, "is not a 32-bit integer");
  return *value;
}

std::int32_t LayerValue(std::string_view option, std::string_view text) {
  const std::int32_t layer = IntegerValue(option, text);
  if (layer < kNoLayer || layer > kHighestBoardLayer) Reject(option, text, "is not a layer from -1 to 13");
  return layer;
}

std::string FileName(std::string_view option, const std::string& text) {
  if (text.empty()) Reject(option, text, "is not a file name");
  return text;
}

// "-o -" is standard output, as the default is.
void SetOutputFile(Command& command, std::string_view option, const std::string& text) {
  if (text == "-") return;
  command.output = OutputKind::File;
  command.outputPath = FileName(option, text);
}

void SetBoard(Command& command, std::string_view option, const std::string& text) {
  command.output = OutputKind::Board;
  command.outputPath = FileName(option, text);
}

constexpr std::array kOptions{
    OptionSpec{"--x", ValueKind::Number, "TEXT", true, "centre X, in thousandths of an inch",
               [](Command& c, std::string_view n, const std::string& t) { c.arc.centreX = RealValue(n, t); }},
    OptionSpec{"--y", ValueKind::Number, "TEXT", true, "centre Y, in thousandths of an inch",
               [](Command& c, std::string_view n, const std::string& t) { c.arc.centreY = RealValue(n, t); }},
    OptionSpec{"--start", ValueKind::Number, "TEXT", true, "start angle in degrees, clockwise from straight up",
               [](Command& c, std::string_view n, const std::string& t) { c.arc.startAngle = RealValue(n, t); }},
    OptionSpec{"--end", ValueKind::Number, "TEXT", true, "end angle in degrees",
               [](Command& c, std::string_view n, const std::string& t) { c.arc.endAngle = RealValue(n, t); }},
    OptionSpec{"--radius", ValueKind::Number, "TEXT", true, "radius, in thousandths of an inch",
               [](Command& c, std::string_view n, const std::string& t) { c.arc.radius = RealValue(n, t); }},
    OptionSpec{"--points", ValueKind::Number, "TEXT", true, "number of segments (decimal, or hex as $1F, x1F, 0x1F)",
               [](Command& c, std::string_view n, const std::string& t) { c.arc.points = IntegerValue(n, t); }},
    OptionSpec{"--width", ValueKind::Number, "TEXT", true, "line width, in thousandths of an inch",
               [](Command& c, std::string_view n, const std::string& t) { c.arc.width = IntegerValue(n, t); }},
    OptionSpec{"--layer", ValueKind::Layer, "N", false, "layer number, -1 to 13 (default 1, Top; 6 is Bottom)",
               [](Command& c, std::string_view n, const std::string& t) { c.arc.layer = LayerValue(n, t); },
               "-1 0 1 2 3 4 5 6 7 8 9 10 11 12 13"},
    OptionSpec{"-o", ValueKind::File, "FILE", false,
               "write to FILE, replacing it only when the whole text is\nwritten; - or none is standard output",
               SetOutputFile},
    OptionSpec{"--into", ValueKind::File, "BOARD", false,
               "add the tracks to the board file BOARD, just before its\nENDPCB; a board that does not read is left as it is",
               SetBoard},
    OptionSpec{"--records-only", ValueKind::None, "", false,
               "write only the FT records, without the opening and\nclosing lines",
               [](Command& c, std::string_view, const std::string&) { c.recordsOnly = true; }},
    OptionSpec{"--help", ValueKind::None, "", false, "show this text",
               [](Command& c, std::string_view, const std::string&) { c.action = CommandAction::ShowHelp; }},
    OptionSpec{"--version", ValueKind::None, "", false, "show the version",
               [](Command& c, std::string_view, const std::string&) { c.action = CommandAction::ShowVersion; }},
};

std::size_t IndexOf(std::string_view name) {
  for (std::size_t k = 0; k < kOptions.size(); ++k) {
    if (kOptions[k].name == name) return k;
  }
  return kOptions.size();
}

// --into writes to its board: it takes neither -o nor --records-only.
void RejectConflicts(const Command& command, const std::array<std::optional<std::string>, kOptions.size()>& given) {
  if (command.output != OutputKind::Board) return;
  if (given[IndexOf("-o")]) throw UsageError("--into: not together with -o");
  if (command.recordsOnly) throw UsageError("--records-only: not together with --into");
}

const OptionSpec* FindOption(std::string_view name) {
  if (name == "-h") name = "--help";
  for (const OptionSpec& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// "--x TEXT", or "--layer N" in brackets for an option that may be left out.
// The pieces are appended one by one: GCC 12 warns falsely of overlapping
// copies in a literal plus a string.
std::string Synopsis(const OptionSpec& option) {
  std::string text(option.required ? "" : "[");
  text.append(option.name);
  if (option.kind != ValueKind::None) text.append(" ").append(option.valueName);
  if (!option.required) text.append("]");
  return text;
}

// "Usage: kelvane-arc" and every option that runs an arc, wrapped under itself.
std::string SynopsisLines() {
  const std::string lead = "Usage: kelvane-arc";
  std::string text = lead;
  std::size_t lineStart = 0;
  for (const OptionSpec& option : kOptions) {
    if (option.kind == ValueKind::None) continue;
    const std::string part = Synopsis(option);
    if (text.size() - lineStart + 1 + part.size() > kUsageWidth) {
      lineStart = text.size() + 1;
      text.append("\n").append(lead.size(), ' ');
    }
    text.append(" ").append(part);
  }
  return text.append("\n");
}

std::string OptionLines(const OptionSpec& option) {
  std::string head("  ");
  head.append(option.name);
  if (option.kind != ValueKind::None) head.append(" ").append(option.valueName);
  head.resize(std::max(head.size() + 1, kHelpColumn), ' ');
  std::string text;
  std::string_view help = option.help;
  for (bool first = true; !help.empty(); first = false) {
    const std::size_t end = std::min(help.find('\n'), help.size());
    text.append(first ? head : std::string(kHelpColumn, ' ')).append(help.substr(0, end)).append("\n");
    help.remove_prefix(std::min(end + 1, help.size()));
  }
  return text;
}

// The names of the options of one kind, as a case pattern: "--x|--y".
std::string NamesOfKind(ValueKind kind) {
  std::string names;
  for (const OptionSpec& option : kOptions) {
    if (option.kind != kind || !option.choices.empty()) continue;
    if (!names.empty()) names.append("|");
    names.append(option.name);
  }
  return names;
}

std::string ChoiceCases() {
  std::string cases;
  for (const OptionSpec& option : kOptions) {
    if (option.choices.empty()) continue;
    cases.append("    ").append(option.name).append(")\n");
    cases.append("      COMPREPLY=($(compgen -W \"").append(option.choices).append("\" -- \"$cur\"))\n");
    cases.append("      return ;;\n");
  }
  return cases;
}

std::string AllNames() {
  std::string names;
  for (const OptionSpec& option : kOptions) {
    if (!names.empty()) names.append(" ");
    names.append(option.name);
  }
  return names;
}

}  // namespace

std::span<const OptionSpec> Options() { return kOptions; }

std::string BashCompletionScript() {
  return "# bash completion for kelvane-arc\n"
         "_kelvane_arc() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
         "  case $prev in\n"
         "    " + NamesOfKind(ValueKind::File) + ")\n"
         "      compopt -o filenames 2>/dev/null\n"
         "      COMPREPLY=($(compgen -f -- \"$cur\"))\n"
         "      return ;;\n" +
         ChoiceCases() +
         "    " + NamesOfKind(ValueKind::Number) + ")\n"
         "      COMPREPLY=()\n"
         "      return ;;\n"
         "  esac\n"
         "  COMPREPLY=($(compgen -W \"" + AllNames() + "\" -- \"$cur\"))\n"
         "}\n"
         "complete -F _kelvane_arc kelvane-arc\n";
}

Command ParseCommandLine(std::span<const std::string> arguments) {
  Command command;
  command.arc.layer = kTopLayer;
  std::array<std::optional<std::string>, kOptions.size()> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const OptionSpec* option = FindOption(argument);
    if (option == nullptr) throw UsageError("unknown option " + Quoted(argument) + " (see --help)");
    std::optional<std::string>& slot = given[static_cast<std::size_t>(option - kOptions.data())];
    if (option->kind == ValueKind::None) {
      if (slot) throw UsageError(argument + ": given twice");
      slot = argument;
      option->apply(command, option->name, argument);
      // --help and --version answer at once, whatever else is given.
      if (command.action != CommandAction::Generate) return command;
      continue;
    }
    if (i + 1 == arguments.size()) throw UsageError(argument + ": missing its value");
    const std::string& text = arguments[++i];
    if (slot) throw UsageError(argument + ": given twice, as " + Quoted(*slot) + " and " + Quoted(text));
    slot = text;
  }
  for (std::size_t k = 0; k < kOptions.size(); ++k) {
    if (kOptions[k].kind == ValueKind::None) continue;
    if (given[k]) kOptions[k].apply(command, kOptions[k].name, *given[k]);
    else if (kOptions[k].required) throw UsageError(std::string(kOptions[k].name) + ": missing (see --help)");
  }
  RejectConflicts(command, given);
  return command;
}

std::string UsageText() {
  std::string text = SynopsisLines() +
                     "\n"
                     "Writes an arc as straight tracks in the PCB text form (\"PCB FILE 4\", one\n"
                     "\"FT\" record per track, \"ENDPCB\"), each line ending in CR LF.\n"
                     "\n";
  for (const OptionSpec& option : kOptions) text += OptionLines(option);
  return text +
         "\nWarnings (\"warning: ...\" on standard error) tell of a layer no board has, a\n"
         "width of 0 or less, a negative radius and tracks that round to zero length.\n"
         "\nExit status: 0 done, 1 arithmetic, write or board error, 2 bad command line.\n";
}

}  // namespace kelvane::cli
