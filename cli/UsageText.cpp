#include "cli/UsageText.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "cli/Options.hpp"

namespace kelvane::cli {

namespace {

constexpr std::size_t kUsageWidth = 79;
constexpr std::size_t kHelpColumn = 21;

// What each shape makes, after its synopsis.
std::string_view Description(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::Arc:
      return "Writes an arc as straight tracks in the PCB text form (\"PCB FILE 4\", one\n"
             "\"FT\" record per track, \"ENDPCB\"), each line ending in CR LF; adds them to\n"
             "an Autotrax board; or writes them as a KiCad board.\n";
    case ShapeKind::ViaRing:
      return "Writes a via on each of an arc's points, its tracks too with --tracks.\n";
    case ShapeKind::PadRing:
      return "Writes a pad on each of an arc's points, named 1, 2, ..., its tracks too\nwith --tracks.\n";
    case ShapeKind::Coil:
      return "Writes a flat coil of --turns turns from --radius, --pitch further out each\n"
             "turn, round or of a polygon --outline, on one layer or several in series;\n"
             "or the fewest turns that reach an --inductance. Its ends, vias, length,\n"
             "resistance and inductance, worked out from the copper it writes, are told\n"
             "(\"note: ...\" on standard error), and with --report written as JSON.\n";
    case ShapeKind::Corner:
      return "Writes the arc of --radius that rounds the corner at --corner, tangent to\n"
             "its legs to --from and --to; added to a board with --trim, the tracks\n"
             "along its legs are trimmed back to it.\n";
    case ShapeKind::Bus:
      return "Rounds together the parallel tracks of a board that turn the corner at\n"
             "--corner: every corner on its bisector, about one centre, the innermost at\n"
             "--radius and the others at the tracks' own spacing, each track trimmed back\n"
             "to its arc; added --into BOARD in one write, or with --on BOARD written out.\n";
    case ShapeKind::Meander:
      return "Makes the straight track of a board through --along a meander of rounded\n"
             "bends, its ends where they were, so that its chain of tracks reaches\n"
             "--length, or the length of the chain through --match; added --into BOARD,\n"
             "or with --on BOARD written out (true arcs in KiCad with --arcs).\n";
    case ShapeKind::Measure:
      return "Prints the length of the chain of tracks of BOARD through --along, in the\n"
             "unit of --unit, with its tracks and layer.\n";
    case ShapeKind::Fence:
      return "Adds a fence of vias (FV records) beside the run of a board's tracks\n"
             "through --along, arcs of chords and all: --pitch apart along the path\n"
             "--offset beside the run, round its bends without crowding inside or parting\n"
             "outside. A via within --clearance of the board's other copper is left out;\n"
             "how many and where are told (\"note: ...\" on standard error).\n";
    case ShapeKind::Teardrops:
      return "Adds teardrops where the board's tracks end on its pads and vias: a fan of\n"
             "tracks of the track's width from a point on it to the pad's edge, the\n"
             "outer two tangent to the pad. A junction that has a teardrop, or whose\n"
             "taper would come within --clearance of other copper, is skipped and told.\n";
  }
  return {};
}

bool TakesField(ShapeKind kind, RequestField field) {
  return std::ranges::any_of(FieldsOf(kind), [field](const ShapeField& shapeField) {
    return shapeField.field == field || shapeField.alternative == field;
  });
}

// The options a shape takes: its fields, then every other but --help and
// --version; only a coil tells its figures in a report, only copper that
// follows a board reads one, and that copper stands where the board's does.
bool ShapeTakes(ShapeKind kind, const Option& option) {
  if (option.field) return TakesField(kind, *option.field);
  if (option.name == "--help" || option.name == "--version") return false;
  if (kind == ShapeKind::Measure) return option.name == "--unit";
  const bool follows = kind == ShapeKind::Fence || kind == ShapeKind::Teardrops;
  const bool picked = kind == ShapeKind::Bus || kind == ShapeKind::Meander || follows;
  if (option.name == "--on") return picked;
  // A shape picked on a board stays where the board has it; copper that
  // follows it has no arcs.
  if (picked && (option.name == "--relative" || option.name == "--kicad-frame")) return false;
  if (follows && option.name == "--arcs") return false;
  return kind == ShapeKind::Coil || option.name != "--report";
}

// "--x TEXT", "--backup[=CONTROL]" or "--help".
std::string NameWithValue(const Option& option) {
  std::string text(option.name);
  if (option.kind == ValueKind::Attached) text.append("[=").append(option.valueName).append("]");
  else if (option.kind != ValueKind::None) text.append(" ").append(option.valueName);
  return text;
}

// "--x TEXT", or "[--layer N]" for an option that may be left out, or two
// alternatives together: "--points TEXT|--max-error E". The pieces are
// appended one by one: GCC 12 warns falsely of overlapping copies in a
// literal plus a string.
std::vector<std::string> SynopsisParts(ShapeKind kind) {
  std::vector<std::string> parts;
  for (const ShapeField& field : FieldsOf(kind)) {
    std::string text(field.required ? "" : "[");
    text.append(NameWithValue(OptionOf(field.field)));
    if (field.alternative) text.append("|").append(NameWithValue(OptionOf(*field.alternative)));
    if (!field.required) text.append("]");
    parts.push_back(std::move(text));
  }
  for (const Option& option : Options()) {
    if (option.field || !ShapeTakes(kind, option)) continue;
    parts.push_back(std::string("[").append(NameWithValue(option)).append("]"));
  }
  if (kind == ShapeKind::Measure) parts.emplace_back("BOARD");
  return parts;
}

// The parts after `lead`, wrapped under themselves.
std::string Wrapped(const std::string& lead, const std::vector<std::string>& parts) {
  std::string text = lead;
  std::size_t lineStart = 0;
  for (const std::string& part : parts) {
    if (text.size() - lineStart + 1 + part.size() > kUsageWidth) {
      lineStart = text.size() + 1;
      text.append("\n").append(lead.size(), ' ');
    }
    text.append(" ").append(part);
  }
  return text.append("\n");
}

std::string OptionLines(const Option& option) {
  std::string head("  ");
  head.append(NameWithValue(option));
  std::string text;
  // A name that fills its column stands on a line of its own.
  const bool ownLine = head.size() >= kHelpColumn;
  if (ownLine) text.append(head).append("\n");
  head.resize(kHelpColumn, ' ');
  std::string_view help = option.help;
  for (bool first = !ownLine; !help.empty(); first = false) {
    const std::size_t end = std::min(help.find('\n'), help.size());
    text.append(first ? head : std::string(kHelpColumn, ' ')).append(help.substr(0, end)).append("\n");
    help.remove_prefix(std::min(end + 1, help.size()));
  }
  return text;
}

std::string ShapeWords() {
  std::string words;
  for (const ShapeKind kind : Shapes()) {
    if (!words.empty()) words.append(" ");
    words.append(ShapeWord(kind));
  }
  return words;
}

constexpr std::string_view kStatus =
    "\nWarnings (\"warning: ...\" on standard error) tell of a layer no board has, a\n"
    "width of 0 or less, a negative radius and tracks that round to zero length.\n"
    "\nExit status: 0 done, 1 arithmetic, write or board error, 2 bad command line.\n";

// Every shape: the arc's synopsis, the other shapes by name, and every option.
std::string GeneralUsage() {
  std::string text = Wrapped("Usage: kelvane-arc", SynopsisParts(ShapeKind::Arc));
  text.append(
      "       kelvane-arc SHAPE OPTIONS, SHAPE one of arc (the default), via-ring,\n"
      "                   pad-ring, coil, corner, bus, meander, measure, fence or\n"
      "                   teardrops; kelvane-arc SHAPE --help tells its options\n\n");
  text.append(Description(ShapeKind::Arc));
  text.append(
      "With --vias or --pads (or via-ring, pad-ring), a via or a pad stands on each\n"
      "of the arc's points. With --turns and --pitch in place of --end (or coil), the\n"
      "tracks make a flat coil, whose ends, length and inductance are told (\"note:\n"
      "...\" on standard error). With --corner, --from and --to in place of --x, --y,\n"
      "--start and --end (or corner), the arc rounds a corner. With --length in\n"
      "place of --end, the arc's tracks have that length. bus, meander and measure\n"
      "pick a board's tracks (see kelvane-arc bus --help); fence lays a fence of\n"
      "vias beside a run of them, teardrops widens them where they end on pads.\n\n");
  for (const Option& option : Options()) text += OptionLines(option);
  return text.append(kStatus);
}

std::string ShapeUsage(ShapeKind kind) {
  std::string text = Wrapped("Usage: kelvane-arc " + std::string(ShapeWord(kind)), SynopsisParts(kind));
  text.append("\n").append(Description(kind)).append("\n");
  for (const Option& option : Options()) {
    if (ShapeTakes(kind, option) || option.name == "--help") text += OptionLines(option);
  }
  return text.append(kStatus);
}

// The names of the options that take a value of this kind and offer no
// choices, as a case pattern: "--x|--y".
std::string NamesOfKind(ValueKind kind) {
  std::string names;
  for (const Option& option : Options()) {
    if (option.kind != kind || !option.choices.empty()) continue;
    if (!names.empty()) names.append("|");
    names.append(option.name);
  }
  return names;
}

std::string ChoiceCases() {
  std::string cases;
  for (const Option& option : Options()) {
    if (option.choices.empty()) continue;
    cases.append("    ").append(option.name).append(")\n");
    cases.append("      COMPREPLY=($(compgen -W \"").append(option.choices).append("\" -- \"$cur\"))\n");
    cases.append("      return ;;\n");
  }
  return cases;
}

std::string NamesTaken(std::optional<ShapeKind> kind) {
  std::string names;
  for (const Option& option : Options()) {
    if (kind && !ShapeTakes(*kind, option) && option.name != "--help") continue;
    if (!names.empty()) names.append(" ");
    names.append(option.name);
  }
  return names;
}

// After a shape's name, the options that shape takes.
std::string ShapeCases() {
  std::string cases;
  for (const ShapeKind kind : Shapes()) {
    cases.append("    ").append(ShapeWord(kind)).append(") options=\"").append(NamesTaken(kind)).append("\" ;;\n");
  }
  return cases;
}

}  // namespace

std::string UsageText(std::optional<ShapeKind> shape) { return shape ? ShapeUsage(*shape) : GeneralUsage(); }

std::string BashCompletionScript() {
  return "# bash completion for kelvane-arc\n"
         "_kelvane_arc() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
         "  case $prev in\n"
         "    " +
         NamesOfKind(ValueKind::File) +
         ")\n"
         "      compopt -o filenames 2>/dev/null\n"
         "      COMPREPLY=($(compgen -f -- \"$cur\"))\n"
         "      return ;;\n" +
         ChoiceCases() + "    " + NamesOfKind(ValueKind::Number) + "|" + NamesOfKind(ValueKind::Text) +
         ")\n"
         "      COMPREPLY=()\n"
         "      return ;;\n"
         "  esac\n"
         "  local options=\"" +
         NamesTaken(std::nullopt) +
         "\"\n"
         "  case ${COMP_WORDS[1]} in\n" +
         ShapeCases() +
         "  esac\n"
         "  if [[ $COMP_CWORD -eq 1 ]]; then options=\"" +
         ShapeWords() +
         " $options\"; fi\n"
         "  COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
         "  return 0\n"
         "}\n"
         "complete -F _kelvane_arc kelvane-arc\n";
}

}  // namespace kelvane::cli
