#include "cli/CommandLine.hpp"

#include <algorithm>
#include <initializer_list>
#include <thread>
#include <vector>

#include "cli/Options.hpp"

namespace kelvane::cli {

namespace {

using F = RequestField;

// Each option's text as given, by its place in Options().
using Given = std::vector<std::optional<std::string>>;

std::string Name(const Option& option) { return std::string(option.name); }

[[noreturn]] void Conflict(std::string_view option, std::string_view other) {
  throw UsageError(std::string(option) + ": not together with " + std::string(other));
}

// One worker per core; a system that cannot tell gets one.
unsigned DefaultThreads() { return std::max(1U, std::thread::hardware_concurrency()); }

bool IsGiven(const Given& given, RequestField field) { return given[IndexOf(OptionOf(field))].has_value(); }
bool IsGiven(const Given& given, std::string_view name) { return given[IndexOf(*FindOption(name))].has_value(); }

// The option is null when the argument names none. The value is empty both for "--backup" and for
// "--backup=".
struct NamedOption {
  const Option* option;
  std::string value;  // attached after "="
};

// "--backup=numbered" names --backup with its value; only an option that
// takes an attached value is named so.
NamedOption FindOptionIn(std::string_view argument) {
  // The argument is tried whole first; only when that fails is it split at its first equals sign,
  // so a value may hold further ones.
  if (const Option* option = FindOption(argument)) return {option, {}};
  const std::size_t equals = argument.find('=');
  if (!argument.starts_with("--") || equals == std::string_view::npos) return {nullptr, {}};
  const Option* option = FindOption(argument.substr(0, equals));
  // "--radius=5" ends here and is reported as an unknown option, since --radius takes its value
  // from the next argument.
  if (option == nullptr || option->kind != ValueKind::Attached) return {nullptr, {}};
  return {option, std::string(argument.substr(equals + 1))};
}

// measure's BOARD, the one argument of it that is not an option.
bool IsMeasuredBoard(const CommandDraft& draft, const std::string& argument, const Given& given) {
  return draft.command.namedShape == ShapeKind::Measure && !argument.starts_with('-') &&
         !IsGiven(given, std::string_view("--on"));
}

// Reads every argument into its option's place; --help and --version answer
// at once, whatever else is given.
void ReadArguments(std::span<const std::string> arguments, CommandDraft& draft, Given& given) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const auto [option, attached] = FindOptionIn(argument);
    if (option == nullptr && IsMeasuredBoard(draft, argument, given)) {
      given[IndexOf(*FindOption("--on"))] = argument;
      continue;
    }
    if (option == nullptr) throw UsageError("unknown option " + Quoted(argument) + " (see --help)");
    std::optional<std::string>& slot = given[IndexOf(*option)];
    if (option->kind == ValueKind::Attached) {
      if (slot) throw UsageError(Name(*option) + ": given twice");
      slot = attached;
      continue;
    }
    if (option->kind == ValueKind::None) {
      if (slot) throw UsageError(argument + ": given twice");
      slot = argument;
      if (option->apply == nullptr) continue;
      option->apply(draft, option->name, argument);
      if (draft.command.action != CommandAction::Generate) return;
      continue;
    }
    if (i + 1 == arguments.size()) throw UsageError(argument + ": missing its value");
    const std::string& text = arguments[++i];
    if (slot) throw UsageError(argument + ": given twice, as " + Quoted(*slot) + " and " + Quoted(text));
    slot = text;
  }
}

// The shape a command line without a shape's name makes: the one whose
// option is given, the first in this order, or the arc.
ShapeKind ChosenShape(const Given& given) {
  for (const ShapeKind kind :
       {ShapeKind::Coil, ShapeKind::Corner, ShapeKind::Fence, ShapeKind::ViaRing, ShapeKind::PadRing}) {
    if (IsGiven(given, *ChoosingOption(kind))) return kind;
  }
  return ShapeKind::Arc;
}

std::optional<ShapeField> FieldOfShape(ShapeKind kind, RequestField field) {
  for (const ShapeField& shapeField : FieldsOf(kind)) {
    if (shapeField.field == field || shapeField.alternative == field) return shapeField;
  }
  return std::nullopt;
}

// "for --vias or --pads only": the options that choose the shapes taking the field.
std::string ShapesTaking(RequestField field) {
  std::string options;
  for (const ShapeKind kind : Shapes()) {
    if (kind == ShapeKind::Arc || !FieldOfShape(kind, field)) continue;
    if (!options.empty()) options += " or ";
    options += ChoosingOption(kind).value_or(ShapeWord(kind));
  }
  return options;
}

// How the messages name the shape: by its word where it was named, else by
// the option that chose it.
std::string ShapeNameIn(const Command& command, ShapeKind kind) {
  return command.namedShape ? std::string(ShapeWord(kind)) : std::string(ChoosingOption(kind).value_or("--end"));
}

std::string SeeHelp(const Command& command) {
  return command.namedShape ? "(see kelvane-arc " + std::string(ShapeWord(*command.namedShape)) + " --help)"
                            : "(see --help)";
}

// A field the shape does not take is refused, as is a needed one missing
// or one given together with the one it stands in for.
void CheckShapeFields(const Command& command, ShapeKind kind, const Given& given) {
  for (const Option& option : Options()) {
    if (!option.field || !given[IndexOf(option)] || FieldOfShape(kind, *option.field)) continue;
    if (command.namedShape) {
      throw UsageError(Name(option) + ": not an option of " + std::string(ShapeWord(kind)) + " " + SeeHelp(command));
    }
    if (kind == ShapeKind::Arc) throw UsageError(Name(option) + ": for " + ShapesTaking(*option.field) + " only");
    Conflict(option.name, ShapeNameIn(command, kind));
  }
  for (const ShapeField& field : FieldsOf(kind)) {
    const bool alternativeGiven = field.alternative && IsGiven(given, *field.alternative);
    if (alternativeGiven && IsGiven(given, field.field)) {
      Conflict(OptionOf(*field.alternative).name, OptionOf(field.field).name);
    }
    if (field.required && !alternativeGiven && !IsGiven(given, field.field)) {
      throw UsageError(Name(OptionOf(field.field)) + ": missing " + SeeHelp(command));
    }
  }
}

// Options that serve another, refused where it is not `chosen`.
void OnlyWith(bool chosen, std::string_view other, std::initializer_list<const char*> options, const Given& given) {
  for (const char* option : options) {
    if (!chosen && IsGiven(given, option))
      throw UsageError(std::string(option) + ": for " + std::string(other) + " only");
  }
}

// A bus, a meander, a via fence and teardrops are picked on a board: the
// one they go into, or the one --on names; a measure only reads its board
// and prints. Copper that follows the board has no arcs.
void RejectBoardPickConflicts(const CommandDraft& draft, ShapeKind kind, const Given& given) {
  const bool follows = kind == ShapeKind::Fence || kind == ShapeKind::Teardrops;
  const bool picked = kind == ShapeKind::Bus || kind == ShapeKind::Meander || follows;
  const bool on = IsGiven(given, "--on");
  const std::string word(ShapeWord(kind));
  if (kind == ShapeKind::Measure) {
    for (const Option& option : Options()) {
      if (option.field || option.name == "--unit" || option.name == "--on" || !given[IndexOf(option)]) continue;
      throw UsageError(Name(option) + ": not an option of measure (see kelvane-arc measure --help)");
    }
    if (!on) throw UsageError("measure: missing its BOARD (see kelvane-arc measure --help)");
    return;
  }
  if (on && !picked) throw UsageError("--on: for bus, meander, measure, fence or teardrops only");
  if (!picked) return;
  for (const char* placement : {"--relative", "--kicad-frame"}) {
    if (IsGiven(given, placement)) {
      throw UsageError(std::string(placement) + ": not for " + word + ", which stays where the board has it");
    }
  }
  if (follows && IsGiven(given, "--arcs")) throw UsageError("--arcs: not an option of " + word);
  if (on && draft.command.output == OutputKind::Board) Conflict("--on", "--into");
  if (!on && draft.command.output != OutputKind::Board) {
    throw UsageError(word + ": needs the board its tracks are picked on: --into BOARD, or --on BOARD " +
                     SeeHelp(draft.command));
  }
}

// What the chosen output takes: --into writes its board, KiCad boards are
// whole, its options are KiCad's, a spiral is no circle.
void RejectOutputConflicts(const CommandDraft& draft, ShapeKind kind, const Given& given) {
  const bool kicad = draft.output.format == OutputFormat::KiCad;
  const bool recordsOnly = draft.output.parts == PcbTextParts::RecordsOnly;
  const bool board = draft.command.output == OutputKind::Board;
  if (board) {
    if (IsGiven(given, "-o")) Conflict("--into", "-o");
    if (recordsOnly) Conflict("--records-only", "--into");
    if (kicad) Conflict("--into", "--format kicad");
  }
  if (kicad && recordsOnly) Conflict("--records-only", "--format kicad");
  OnlyWith(board, "--into", {"--backup", "--wait"}, given);
  OnlyWith(board || draft.command.output == OutputKind::File, "-o or --into", {"--recover"}, given);
  OnlyWith(kicad, "--format kicad", {"--net", "--arcs", "--relative", "--kicad-frame"}, given);
  if (IsGiven(given, F::Trim) && !board) throw UsageError("--trim: for --into only");
  if (kind == ShapeKind::Coil && IsGiven(given, "--arcs") && !IsGiven(given, F::Rounding)) {
    throw UsageError("--arcs: for a coil's rounded corners only (--rounding)");
  }
  if (kind != ShapeKind::Coil && IsGiven(given, "--report")) throw UsageError("--report: for a coil only");
  RejectBoardPickConflicts(draft, kind, given);
}

// The unit first, then the rest in the table's order.
void ApplyValues(CommandDraft& draft, const Given& given) {
  for (bool first : {true, false}) {
    for (const Option& option : Options()) {
      const std::optional<std::string>& text = given[IndexOf(option)];
      if (!text || option.readFirst != first) continue;
      if (option.field) draft.shape.texts[*option.field] = *text;
      else if (option.kind != ValueKind::None) option.apply(draft, option.name, *text);
    }
  }
}

// A problem of the values, said with the option that holds it.
[[noreturn]] void RefuseValue(const FieldProblem& problem) {
  if (problem.kind == FieldProblemKind::PadsInKiCad) {
    throw UsageError("--pads: not together with --format kicad, where pads need a footprint");
  }
  throw UsageError(Name(OptionOf(problem.field)) + ": " + problem.reason);
}

// The word before the options that is no option: a shape's name.
ShapeKind NamedShape(const std::string& word) {
  if (const std::optional<ShapeKind> named = ShapeNamed(word)) return *named;
  std::string shapes;
  for (const ShapeKind kind : Shapes()) shapes.append(shapes.empty() ? "" : ", ").append(ShapeWord(kind));
  throw UsageError(std::string("unknown shape ").append(Quoted(word)).append(" (").append(shapes).append(")"));
}

}  // namespace

Command ParseCommandLine(std::span<const std::string> arguments) {
  CommandDraft draft;
  draft.output.threads = DefaultThreads();
  if (!arguments.empty() && !arguments.front().starts_with('-')) {
    draft.command.namedShape = NamedShape(arguments.front());
    arguments = arguments.subspan(1);
  }
  Given given(Options().size());
  ReadArguments(arguments, draft, given);
  if (draft.command.action != CommandAction::Generate) return draft.command;
  const ShapeKind kind = draft.command.namedShape.value_or(ChosenShape(given));
  CheckShapeFields(draft.command, kind, given);
  ApplyValues(draft, given);
  RejectOutputConflicts(draft, kind, given);
  draft.shape.kind = kind;
  draft.shape.reading = FieldReading::Strict;
  RequestReading reading = ReadRequest(draft.shape, draft.output);
  if (reading.problem) RefuseValue(*reading.problem);
  draft.command.request = std::move(*reading.request);
  return draft.command;
}

}  // namespace kelvane::cli
