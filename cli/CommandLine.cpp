/*
 * Turns the program's arguments into a Command, from one table of options that also gives the
 * help, the synopsis and the bash completion. ParseCommandLine first stores the raw text of each
 * value in a slot for its option, applying flags on the spot. It then checks which options are
 * present, applies the values with the unit ahead of the lengths, and refuses combinations the
 * chosen output cannot take. Last it fills in the shape: a coil, a rounded corner, or an arc with
 * or without vias or pads. Bad input at these steps leaves as a UsageError that names the option.
 */
#include "cli/CommandLine.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "arc/ChordDeviation.hpp"
#include "cli/ConstantText.hpp"
#include "kicad/KiCadBoard.hpp"
#include "numbers/ExtendedArithmetic.hpp"
#include "numbers/FieldConversion.hpp"
#include "pcb/Layers.hpp"

namespace kelvane::cli {

namespace {

constexpr std::size_t kUsageWidth = 79;
// OptionLines starts the help text at this column, and gives a longer name a line to itself.
constexpr std::size_t kHelpColumn = 21;

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The message reads like "--threads: '0' is not a number of threads from 1 to 1024". Being
// noreturn, it lets callers use the value straight after their check.
[[noreturn]] void Reject(std::string_view option, std::string_view text, std::string_view why) {
  throw UsageError(std::string(option) + ": " + Quoted(text) + " " + std::string(why));
}

// The window's fields take blanks before a number; an option's value is the
// number alone, with no blank on either side.
bool BlankAround(std::string_view text) { return text.starts_with(' ') || text.ends_with(' '); }

// Text with a blank at either end is made to look like a failed conversion, so both faults give
// the same message and the converter never sees such text.
Extended RealValue(std::string_view option, std::string_view text) {
  const std::optional<Extended> value = BlankAround(text) ? std::nullopt : StrictTextToExtended(text);
  if (!value) Reject(option, text, "is not a number in the extended range");
  return *value;
}

// Same scheme as RealValue. A value with a fraction or one past 32 bits is refused here instead of
// being rounded or cut.
std::int32_t IntegerValue(std::string_view option, std::string_view text) {
  const std::optional<std::int32_t> value = BlankAround(text) ? std::nullopt : StrictTextToInt32(text);
  if (!value) Reject(option, text, "is not a 32-bit integer");
  return *value;
}

// A length in mils: as given, or millimetres divided by 0.0254 in extended
// precision.
Extended Length(const Command& command, std::string_view option, std::string_view text) {
  // The unit is read from the command at this moment, so --unit must already be applied;
  // ApplyValues sees to that. With millimetres, "2.54" becomes 100 mils.
  const Extended value = RealValue(option, text);
  return CheckedResult(MilsOf(value, command.unit));
}

// Any layer of the table, or none.
std::int32_t LayerValue(std::string_view option, std::string_view text) {
  const std::int32_t layer = IntegerValue(option, text);
  // The number for no layer is let through before the table is asked, since it stands for the
  // absence of a layer; other numbers must be found in the table.
  if (layer != kNoLayer && LayerOf(layer) == nullptr) {
    Reject(option, text, "is not a layer from " + std::to_string(kNoLayer) + " to " + std::to_string(kHighestLayer));
  }
  return layer;
}

// Built at compile time with static storage, because the table of options keeps only a view of
// this text. The names and numbers come from the layer table, so the help follows it when it
// changes.
constexpr ConstantText<96> kLayerHelp = [] {
  ConstantText<96> text;
  text << "layer number, " << kNoLayer << " to " << kHighestLayer << " (default " << kTopLayer << ", "
       << LayerOf(kTopLayer)->name << "; " << kBottomLayer << " is " << LayerOf(kBottomLayer)->name << ")";
  return text;
}();

// The layer numbers split by blanks, the form in which ChoiceCases hands words to compgen. The
// number for no layer goes first, as --layer takes it too.
constexpr ConstantText<64> kLayerChoices = [] {
  ConstantText<64> text;
  text << kNoLayer;
  for (const Layer& layer : kLayers) text << " " << layer.number;
  return text;
}();

// In mils the width is a whole number, as the PCB text has it; in
// millimetres it is kept exact and rounded to the nearest mil for the text.
void SetWidth(Command& command, std::string_view option, const std::string& text) {
  // In mils "10.5" is refused, because the text goes through the integer reader; in millimetres
  // the same text is a valid width.
  if (command.unit == LengthUnit::Mil) {
    command.request.arc.width = IntegerValue(option, text);
    return;
  }
  if (!SetWidthInMillimetres(command.request, RealValue(option, text))) {
    Reject(option, text, "is beyond a 32-bit number of mils");
  }
}

void SetMaxError(Command& command, std::string_view option, const std::string& text) {
  const Extended error = Length(command, option, text);
  // Written as a negated comparison so that a NaN is refused as well: "error <= 0" would be false
  // for it and let it through.
  if (!(error > 0)) Reject(option, text, "is not a positive length");
  command.maxErrorMils = error;
}

// An empty argument is refused while the command line is read, before it can be used as a path.
std::string FileName(std::string_view option, const std::string& text) {
  if (text.empty()) Reject(option, text, "is not a file name");
  return text;
}

// "-o -" is standard output, as the default is.
void SetOutputFile(Command& command, std::string_view option, const std::string& text) {
  // Leaves the output at its default. The slot of -o stays filled all the same, so "-o -" together
  // with --into is still refused by RejectConflicts.
  if (text == "-") return;
  command.output = OutputKind::File;
  command.outputPath = FileName(option, text);
}

void SetBoard(Command& command, std::string_view option, const std::string& text) {
  // This comes after -o in the table, so when both are given the output ends up as the board.
  // RejectConflicts counts on that order: it looks for -o only when the output is a board. Here
  // "-" has no special meaning and is taken as a file name.
  command.output = OutputKind::Board;
  command.outputPath = FileName(option, text);
}

// As GNU cp, mv and install take it: --backup alone follows VERSION_CONTROL,
// or keeps numbered backups where there are some and simple ones elsewhere.
BackupControl BackupControlOf(std::string_view option, std::string_view text) {
  // The option's name may also be that of an environment variable, so that the message points to
  // where the bad word came from.
  const std::optional<BackupControl> control = BackupControlNamed(text);
  if (!control) Reject(option, text, "is not none, off, simple, never, existing, nil, numbered or t");
  return *control;
}

void SetBackup(Command& command, std::string_view option, const std::string& text) {
  // The value on the command line wins, then a variable that is set and not empty, then the
  // existing style. "--backup=" has an empty value and so acts like plain "--backup". A bad word
  // in the variable is an error only when no value was given, as it is not looked at otherwise.
  const char* fromEnvironment = std::getenv("VERSION_CONTROL");
  if (!text.empty()) command.backup = BackupControlOf(option, text);
  else if (fromEnvironment != nullptr && *fromEnvironment != '\0')
    command.backup = BackupControlOf("VERSION_CONTROL", fromEnvironment);
  else command.backup = BackupControl::Existing;
  // A suffix with a slash would put the backup in another folder.
  const char* suffix = std::getenv("SIMPLE_BACKUP_SUFFIX");
  // An unfit suffix is passed over without an error, and the command keeps the suffix it had.
  if (suffix != nullptr && *suffix != '\0' && std::string_view(suffix).find('/') == std::string_view::npos) {
    command.simpleBackupSuffix = suffix;
  }
}

// KiCad's names are UTF-8; the text is not echoed, as it would garble the terminal.
void SetNet(Command& command, std::string_view option, const std::string& text) {
  if (!IsValidUtf8(text)) throw UsageError(std::string(option) + ": not valid UTF-8");
  command.request.net = text;
}

// SetThreads spells this limit out in its message, so the two must change together.
constexpr std::int32_t kMostThreads = 1024;

void SetThreads(Command& command, std::string_view option, const std::string& text) {
  const std::int32_t threads = IntegerValue(option, text);
  // The range is checked while the number is still signed; after the cast below, -1 would be a
  // huge count.
  if (threads < 1 || threads > kMostThreads) Reject(option, text, "is not a number of threads from 1 to 1024");
  command.request.threads = static_cast<unsigned>(threads);
}

// One worker per core; a system that cannot tell gets one.
unsigned DefaultThreads() { return std::max(1U, std::thread::hardware_concurrency()); }

// "40:20": the fields of one option's value, split at each colon.
std::vector<std::string> Fields(std::string_view option, const std::string& text, std::size_t count) {
  // For "40:20" the colon at index 2 gives "40", the search goes on from index 3, and the rest,
  // "20", is added after the loop. Empty fields are kept and counted, so "40:" has two fields and
  // "40:20:" has three, which is refused where two are wanted.
  std::vector<std::string> fields;
  std::size_t from = 0;
  for (std::size_t colon = text.find(':'); colon != std::string::npos; colon = text.find(':', from)) {
    fields.push_back(text.substr(from, colon - from));
    from = colon + 1;
  }
  fields.push_back(text.substr(from));
  if (fields.size() != count) Reject(option, text, "is not " + std::to_string(count) + " numbers split by colons");
  return fields;
}

// A size in mils, as Length reads it, that rounds to a whole number of
// mils a record holds.
Extended SizeValue(const Command& command, std::string_view option, const std::string& field) {
  // The limits below are tested after the conversion to mils, so they are the same sizes whichever
  // unit is in use.
  const Extended mils = Length(command, option, field);
  // Zero passes, which --pads needs for the drill of a surface pad.
  if (mils < 0) Reject(option, field, "is a negative size");
  // The limit is 2 to the 62nd mils, itself excluded. The negated form refuses a NaN too, which
  // the test for a negative size lets by.
  if (!(mils < 0x1p62L)) Reject(option, field, "is a size beyond what a record holds");
  return mils;
}

void SetVias(Command& command, std::string_view option, const std::string& text) {
  const std::vector<std::string> fields = Fields(option, text, 2);
  // Values in braces are read from left to right, so when both are bad the message is about the
  // diameter.
  command.ring.vias = ViaSize{SizeValue(command, option, fields[0]), SizeValue(command, option, fields[1])};
}

// The shape is a whole number in any unit.
void SetPads(Command& command, std::string_view option, const std::string& text) {
  const std::vector<std::string> fields = Fields(option, text, 4);
  // The shape is read and checked ahead of the sizes, so a bad shape is reported first. It goes
  // through the integer reader and not Length, as --unit mm would otherwise scale it.
  const std::int32_t shape = IntegerValue(option, fields[2]);
  if (shape < 1 || shape > 4) {
    Reject(option, fields[2], "is not a pad shape: 1 round, 2 rectangle, 3 octagon or 4 rounded rectangle");
  }
  command.ring.pads = PadSize{SizeValue(command, option, fields[0]), SizeValue(command, option, fields[1]), shape,
                              SizeValue(command, option, fields[3])};
}

void SetVia(Command& command, std::string_view option, const std::string& text) {
  const std::vector<std::string> fields = Fields(option, text, 2);
  // Kept with the coil and apart from the ring's vias, so ChooseShape does not take it for a
  // request to put vias on the arc's points.
  command.coil.coil.via = ViaSize{SizeValue(command, option, fields[0]), SizeValue(command, option, fields[1])};
}

// "1000:2000": a point, in the unit of --unit.
MilPoint PointValue(const Command& command, std::string_view option, const std::string& text) {
  // Both coordinates go through Length, so with --unit mm "25.4:50.8" is the point at 1000, 2000
  // mils.
  const std::vector<std::string> fields = Fields(option, text, 2);
  return {Length(command, option, fields[0]), Length(command, option, fields[1])};
}

// "1,6": the layers a coil runs through, in order.
void SetLayers(Command& command, std::string_view option, const std::string& text) {
  // Split like Fields, but at commas and with no fixed count: "1,6" gives 1 in the loop and 6
  // after it, and a lone "3" skips the loop. Whether the layers suit a coil is left to ProblemOf,
  // called from ChooseCoil.
  std::vector<std::int32_t> layers;
  std::size_t from = 0;
  for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', from)) {
    layers.push_back(IntegerValue(option, text.substr(from, comma - from)));
    from = comma + 1;
  }
  layers.push_back(IntegerValue(option, text.substr(from)));
  command.coil.coil.layers = std::move(layers);
}

void SetFormat(Command& command, std::string_view option, const std::string& text) {
  // The words are matched exactly, so "KiCad" is refused. They are also listed as choices in the
  // table for the completion, and a new format has to be added in both places.
  if (text == "autotrax") command.request.format = ArcFormat::Autotrax;
  else if (text == "kicad") command.request.format = ArcFormat::KiCad;
  else Reject(option, text, "is not autotrax or kicad");
}

void SetUnit(Command& command, std::string_view option, const std::string& text) {
  // The lengths read after this depend on it, which is why the table marks --unit to be applied in
  // the first pass.
  if (text == "mil") command.unit = LengthUnit::Mil;
  else if (text == "mm") command.unit = LengthUnit::Millimetre;
  else Reject(option, text, "is not mil or mm");
}

// An entry's place in this table is also its slot in Given, the order in which values are applied
// and checked, and its place in the help. Moving an entry can therefore change which error is
// reported first, and --into must stay behind -o. The two entries that end in true, --unit and
// --format, are applied before the others. --points and --max-error name each other as
// alternatives, but only --points is marked as required, and CheckPresence relies on that.
constexpr std::array kOptions{
    Option{"--x", ValueKind::Number, "TEXT", true, "centre X",
           [](Command& c, std::string_view n, const std::string& t) { c.request.arc.centreX = Length(c, n, t); }},
    Option{"--y", ValueKind::Number, "TEXT", true, "centre Y",
           [](Command& c, std::string_view n, const std::string& t) { c.request.arc.centreY = Length(c, n, t); }},
    Option{"--start", ValueKind::Number, "TEXT", true, "start angle in degrees, clockwise from straight up",
           [](Command& c, std::string_view n, const std::string& t) { c.request.arc.startAngle = RealValue(n, t); }},
    Option{"--end", ValueKind::Number, "TEXT", true, "end angle in degrees",
           [](Command& c, std::string_view n, const std::string& t) { c.request.arc.endAngle = RealValue(n, t); }},
    Option{"--radius", ValueKind::Number, "TEXT", true, "radius",
           [](Command& c, std::string_view n, const std::string& t) { c.request.arc.radius = Length(c, n, t); }},
    Option{"--points",
           ValueKind::Number,
           "TEXT",
           true,
           "number of segments (decimal, or hex as $1F, x1F, 0x1F)",
           [](Command& c, std::string_view n, const std::string& t) { c.request.arc.points = IntegerValue(n, t); },
           {},
           "--max-error"},
    Option{"--max-error",
           ValueKind::Number,
           "E",
           false,
           "instead of --points: the fewest segments whose chords\nstay within E of the true arc",
           SetMaxError,
           {},
           "--points"},
    Option{"--width", ValueKind::Number, "TEXT", true, "line width", SetWidth},
    Option{"--layer", ValueKind::Number, "N", false, kLayerHelp.View(),
           [](Command& c, std::string_view n, const std::string& t) { c.request.arc.layer = LayerValue(n, t); },
           kLayerChoices.View()},
    Option{
        "--unit",
        ValueKind::Choice,
        "mil|mm",
        false,
        "the unit of every length (--x, --y, --radius, --width,\n--max-error, --pitch, the points of --corner, --from\n"
        "and --to, the sizes of --vias, --pads and --via):\nthousandths of an inch (the default) or millimetres",
        SetUnit,
        "mil mm",
        {},
        true},
    Option{"--format",
           ValueKind::Choice,
           "autotrax|kicad",
           false,
           "the PCB text (the default), or a KiCad board with one\nsegment or line per chord",
           SetFormat,
           "autotrax kicad",
           {},
           true},
    Option{"--net", ValueKind::Text, "NAME", false, "the net of the KiCad board's copper segments", SetNet},
    Option{"--arcs", ValueKind::None, "", false,
           "a KiCad 6 board with one arc track (or graphic arc)\nin place of the segments, which KiCad 5 cannot read",
           [](Command& c, std::string_view, const std::string&) { c.request.kiCadForm = KiCadForm::Arcs; }},
    Option{"--relative", ValueKind::None, "", false,
           "the KiCad board with the arc's centre at (0, 0), as\nthe window copies it: a paste puts the centre on\n"
           "the cursor",
           [](Command& c, std::string_view, const std::string&) {
             c.request.placement = KiCadPlacement::CentredOnOrigin;
           }},
    Option{"--kicad-frame", ValueKind::None, "", false,
           "--x and --y as KiCad shows them, Y growing down: the\ncentre lands there and the arc still turns\n"
           "clockwise from straight above it",
           [](Command& c, std::string_view, const std::string&) { c.request.kiCadFrame = true; }},
    Option{"--vias", ValueKind::Number, "DIAMETER:DRILL", false,
           "a via on each of the arc's points (without its tracks)", SetVias},
    Option{
        "--pads", ValueKind::Number, "XSIZE:YSIZE:SHAPE:DRILL", false,
        "a pad on each of the arc's points, on its layer, named\n1, 2, ...; SHAPE 1 round, 2 rectangle, 3 octagon, 4\n"
        "rounded rectangle; DRILL 0 for a surface pad",
        SetPads},
    Option{"--tracks", ValueKind::None, "", false, "with --vias or --pads: the arc's tracks as well",
           [](Command& c, std::string_view, const std::string&) { c.ring.tracks = true; }},
    Option{"--turns", ValueKind::Number, "T", false,
           "instead of an arc's --end: a coil of T turns (T need\nnot be whole), its radius growing clockwise from\n"
           "--radius at --start; --points chords a turn",
           [](Command& c, std::string_view n, const std::string& t) { c.coil.coil.turns = RealValue(n, t); }},
    Option{"--pitch", ValueKind::Number, "P", false, "with --turns: the radius grows by P each turn",
           [](Command& c, std::string_view n, const std::string& t) { c.coil.coil.pitch = Length(c, n, t); }},
    Option{"--layers", ValueKind::Number, "L1,L2,...", false,
           "with --turns, in place of --layer: the coil on these\ncopper layers (1 to 6) in series, outward on the\n"
           "first, inward on the next, its field adding up",
           SetLayers},
    Option{"--via", ValueKind::Number, "DIAMETER:DRILL", false, "with --layers: the vias between the coil's layers",
           SetVia},
    Option{"--corner", ValueKind::Number, "X:Y", false,
           "instead of --x, --y, --start and --end: the arc of\n--radius that rounds the corner at X:Y, tangent to\n"
           "its legs to --from and --to",
           [](Command& c, std::string_view n, const std::string& t) { c.corner.corner.corner = PointValue(c, n, t); }},
    Option{"--from", ValueKind::Number, "X1:Y1", false, "with --corner: the far end of the first leg",
           [](Command& c, std::string_view n, const std::string& t) { c.corner.corner.from = PointValue(c, n, t); }},
    Option{"--to", ValueKind::Number, "X2:Y2", false, "with --corner: the far end of the second leg",
           [](Command& c, std::string_view n, const std::string& t) { c.corner.corner.to = PointValue(c, n, t); }},
    Option{
        "--trim", ValueKind::None, "", false,
        "with --corner and --into: move the corner's end of the\nfree track along each leg to where the arc meets it",
        [](Command& c, std::string_view, const std::string&) { c.corner.trim = true; }},
    Option{"-o", ValueKind::File, "FILE", false,
           "write to FILE, replacing it only when the whole text is\nwritten; - or none is standard output",
           SetOutputFile},
    Option{
        "--into", ValueKind::File, "BOARD", false,
        "add the tracks to the board file BOARD, just before its\nENDPCB; a board that does not read is left as it is",
        SetBoard},
    Option{"--backup", ValueKind::Attached, "CONTROL", false,
           "with --into: keep the board as it was beside it, as cp\n"
           "--backup names it: none, simple (BOARD~), numbered\n"
           "(BOARD.~1~) or existing, the default (numbered where\n"
           "numbered backups are, else simple); VERSION_CONTROL and\n"
           "SIMPLE_BACKUP_SUFFIX are followed",
           SetBackup},
    Option{"--records-only", ValueKind::None, "", false,
           "write only the FT records, without the opening and\nclosing lines",
           [](Command& c, std::string_view, const std::string&) { c.request.parts = PcbTextParts::RecordsOnly; }},
    Option{"--threads", ValueKind::Number, "N", false,
           "make a large arc's PCB text on N threads, the same bytes\nfaster (default: one per core; 1 keeps to one;\n"
           "never more than the processors)",
           SetThreads},
    Option{"--help", ValueKind::None, "", false, "show this text",
           [](Command& c, std::string_view, const std::string&) { c.action = CommandAction::ShowHelp; }},
    Option{"--version", ValueKind::None, "", false, "show the version",
           [](Command& c, std::string_view, const std::string&) { c.action = CommandAction::ShowVersion; }},
};

using Given = std::array<std::optional<std::string>, kOptions.size()>;

// An unknown name gives the size of the table, one past the last slot. Code that indexes Given
// with the result must therefore pass a name that is in the table.
std::size_t IndexOf(std::string_view name) {
  for (std::size_t k = 0; k < kOptions.size(); ++k) {
    if (kOptions[k].name == name) return k;
  }
  return kOptions.size();
}

const Option* FindOption(std::string_view name) {
  // The short form is swapped for the long one here, so it needs no entry of its own and does not
  // show in the help or the completion.
  if (name == "-h") name = "--help";
  const std::size_t index = IndexOf(name);
  return index < kOptions.size() ? &kOptions[index] : nullptr;
}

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

[[noreturn]] void Conflict(std::string_view option, std::string_view other) {
  throw UsageError(std::string(option) + ": not together with " + std::string(other));
}

// A shape that stands in place of some of the arc's options: the option
// that chooses it, the arc's options it does without (refused with it), its
// own that it needs, and its own that only it takes.
struct Form {
  std::string_view option;
  // Places left over in these arrays are empty names. Lists may search them freely, as no option
  // in the table has an empty name, but they must not be passed to IndexOf to pick a slot.
  std::array<std::string_view, 4> replaces;
  std::array<std::string_view, 2> needs;
  // The needed options are repeated here: the list above makes them required with this form, and
  // this one refuses them without it.
  std::array<std::string_view, 4> own;
};

// An entry's lists take effect through GivenForm and CheckPresence. With --turns, for example,
// --end is refused and --pitch becomes required, while --radius stays required as the coil's first
// radius. The values themselves are used in ChooseCoil and ChooseCorner.
constexpr std::array kForms{
    Form{"--turns", {"--end"}, {"--pitch"}, {"--pitch", "--layers", "--via"}},
    Form{"--corner", {"--x", "--y", "--start", "--end"}, {"--from", "--to"}, {"--from", "--to", "--trim"}},
};

template <typename Names>
bool Lists(const Names& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

// The shape whose option is given, if any; another's own options refused.
const Form* GivenForm(const Given& given) {
  const Form* chosen = nullptr;
  for (const Form& form : kForms) {
    if (!given[IndexOf(form.option)]) continue;
    // The later form in the table is named first, so --turns with --corner reads "--corner: not
    // together with --turns", in whichever order they were typed.
    if (chosen != nullptr) Conflict(form.option, chosen->option);
    chosen = &form;
  }
  // A second pass, because the chosen form must be known before the options of the others can be
  // refused. With no form chosen, --pitch alone gives "--pitch: for --turns only".
  for (const Form& form : kForms) {
    for (const std::string_view name : form.own) {
      // The test for an empty name has to come before the look-up, which would otherwise index
      // past the end of the slots.
      if (&form != chosen && !name.empty() && given[IndexOf(name)]) {
        throw UsageError(std::string(name) + ": for " + std::string(form.option) + " only");
      }
    }
  }
  return chosen;
}

// Works on the raw slots before a value is read, so a missing option is reported ahead of a
// malformed one. The first fault in the table's order is the one thrown.
void CheckPresence(const Given& given) {
  const Form* form = GivenForm(given);
  for (std::size_t k = 0; k < kOptions.size(); ++k) {
    const Option& option = kOptions[k];
    const bool replaced = form != nullptr && Lists(form->replaces, option.name);
    if (replaced && given[k]) Conflict(option.name, form->option);
    // The form can change the table's answer both ways: --corner lifts the need for --x and
    // creates one for --from.
    const bool required = (option.required && !replaced) || (form != nullptr && Lists(form->needs, option.name));
    const bool alternativeGiven = !option.alternative.empty() && given[IndexOf(option.alternative)];
    // Asking for the required side of a pair reports it from one entry only. With both --points
    // and --max-error given, this throws at --points and names --max-error first.
    if (given[k] && alternativeGiven && required) {
      throw UsageError(std::string(option.alternative) + ": not together with " + std::string(option.name));
    }
    // With --max-error alone, the empty slot of --points is excused by its alternative; with
    // neither, --points is reported as missing.
    if (required && !given[k] && !alternativeGiven) {
      throw UsageError(std::string(option.name) + ": missing (see --help)");
    }
  }
}

// The unit first, then the rest in the table's order.
void ApplyValues(Command& command, const Given& given) {
  // Two passes let "--x 1 --unit mm" mean the same as "--unit mm --x 1", since Length reads the
  // unit at the time it is called.
  for (bool first : {true, false}) {
    for (std::size_t k = 0; k < kOptions.size(); ++k) {
      const Option& option = kOptions[k];
      // Flags are left out because ParseCommandLine applied them when it met them. An attached
      // value that is empty is still applied, as its slot is filled.
      if (option.kind != ValueKind::None && option.readFirst == first && given[k])
        option.apply(command, option.name, *given[k]);
    }
  }
}

// What the chosen output takes: --into writes its board, KiCad boards are
// whole and on a KiCad layer, nets are KiCad's.
void RejectConflicts(const Command& command, const Given& given) {
  // The format and the output are known only once the values are applied, so this must run after
  // ApplyValues. Where a choice leaves no mark in the command, or matches its default, the slots
  // are asked instead.
  const bool kicad = command.request.format == ArcFormat::KiCad;
  if (command.output == OutputKind::Board) {
    if (given[IndexOf("-o")]) Conflict("--into", "-o");
    if ((command.request.parts == PcbTextParts::RecordsOnly)) Conflict("--records-only", "--into");
    if (kicad) Conflict("--into", "--format kicad");
  }
  if (kicad && (command.request.parts == PcbTextParts::RecordsOnly)) Conflict("--records-only", "--format kicad");
  if (given[IndexOf("--backup")] && command.output != OutputKind::Board) throw UsageError("--backup: for --into only");
  // Asked of the slots and not of the command, so that "--net" with an empty name is refused for
  // the PCB text as well.
  for (const char* kiCadOnly : {"--net", "--arcs", "--relative", "--kicad-frame"}) {
    if (!kicad && given[IndexOf(kiCadOnly)]) throw UsageError(std::string(kiCadOnly) + ": for --format kicad only");
  }
  if (given[IndexOf("--vias")] && given[IndexOf("--pads")]) Conflict("--pads", "--vias");
  if (kicad && given[IndexOf("--pads")]) {
    throw UsageError("--pads: not together with --format kicad, where pads need a footprint");
  }
  // The tracks are drawn anyway when there are no vias or pads, so the flag would have nothing to
  // change.
  if (given[IndexOf("--tracks")] && !given[IndexOf("--vias")] && !given[IndexOf("--pads")]) {
    throw UsageError("--tracks: for --vias or --pads only");
  }
  if (given[IndexOf("--trim")] && command.output != OutputKind::Board) throw UsageError("--trim: for --into only");
  // A coil or a corner takes the place of the ring in ParseCommandLine, which returns before
  // ChooseShape; without this check the ring options would be dropped without a word.
  for (const char* shape : {"--turns", "--corner"}) {
    if (!given[IndexOf(shape)]) continue;
    for (const char* ring : {"--vias", "--pads", "--tracks"}) {
      if (given[IndexOf(ring)]) Conflict(ring, shape);
    }
  }
  if (given[IndexOf("--turns")]) {
    // A spiral is no circle: its KiCad board is of segments.
    if (given[IndexOf("--arcs")]) Conflict("--arcs", "--turns");
    // Tested by slot, because the layer has a default and its value cannot tell whether --layer
    // was given.
    if (given[IndexOf("--layers")] && given[IndexOf("--layer")]) Conflict("--layers", "--layer");
  }
  // Comes last, and also covers a layer that was left at its default.
  if (kicad && !FitsKiCad(command.request.arc)) {
    throw UsageError("--layer: " + std::to_string(command.request.arc.layer) + " has no KiCad counterpart");
  }
}

// The coil of the arc's centre, start, radius, width and layer, and of its
// own values; refused with the option whose value keeps it from being made.
void ChooseCoil(Command& command, const Given& given) {
  // A reference into the command: the turns, pitch, layers and via are already there from their
  // own options, and the arc's values are added to them.
  CoilParameters& coil = command.coil.coil;
  const ArcParameters& arc = command.request.arc;
  coil.centreX = arc.centreX;
  coil.centreY = arc.centreY;
  coil.startAngle = arc.startAngle;
  coil.innerRadius = arc.radius;
  coil.width = arc.width;
  // Without --layers the coil lies on the one layer of --layer, or on its default.
  if (!given[IndexOf("--layers")]) coil.layers = {arc.layer};
  if (command.maxErrorMils) {
    // A full turn at the outer radius, where the chords stray the most.
    ArcParameters outerTurn = arc;
    // The span is one whole turn, so the count found is the count per turn: a start of 30 gives an
    // end of 390. A chord strays further the larger the radius is, so a count that holds on the
    // outermost turn holds on the inner ones too.
    outerTurn.endAngle = CheckedAdd(arc.startAngle, 360);
    // Taken from the coil, so the arc's values have to be copied into it before this.
    outerTurn.radius = OuterRadius(coil);
    const std::optional<std::int32_t> points =
        FewestPointsWithin(outerTurn, static_cast<double>(*command.maxErrorMils));
    if (!points) throw UsageError("--max-error: no number of points up to 2147483647 keeps within it");
    coil.pointsPerTurn = *points;
  } else {
    coil.pointsPerTurn = arc.points;
  }
  if (const std::optional<CoilProblem> problem = ProblemOf(coil)) {
    // Indexed by the number of the problem's field, so the order here must match that of
    // CoilField. A field beyond the list makes at() throw instead of reading past the end.
    static constexpr std::array<std::string_view, 6> kOptionOf{"--radius", "--pitch",  "--turns",
                                                               "--points", "--layers", "--via"};
    std::string_view option = kOptionOf.at(static_cast<std::size_t>(problem->field));
    // These two lines blame the option the user typed: the count may have come from --max-error,
    // and the single layer from --layer.
    if (problem->field == CoilField::Points && command.maxErrorMils) option = "--max-error";
    if (problem->field == CoilField::Layers && !given[IndexOf("--layers")]) option = "--layer";
    throw UsageError(std::string(option) + ": " + problem->text);
  }
  // The output settings are copied only after the coil has passed its check, and the shape is set
  // last, when the coil is complete.
  const ArcRequest& request = command.request;
  command.coil.parts = request.parts;
  command.coil.format = request.format;
  command.coil.threads = request.threads;
  command.coil.widthMils = request.widthMils;
  command.coil.net = request.net;
  command.coil.placement = request.placement;
  command.coil.kiCadFrame = request.kiCadFrame;
  command.shape = command.coil;
}

// The fewest points whose chords keep within --max-error.
void ChoosePoints(Command& command) {
  // Without --max-error the count from --points stands. The arc's radius and angles must be final
  // by now, as the count is worked out from them.
  if (!command.maxErrorMils) return;
  const std::optional<std::int32_t> points =
      FewestPointsWithin(command.request.arc, static_cast<double>(*command.maxErrorMils));
  if (!points) throw UsageError("--max-error: no number of points up to 2147483647 keeps within it");
  command.request.arc.points = *points;
}

// The arc that rounds the corner, its radius --radius; refused with the
// option whose value keeps it from being made.
void ChooseCorner(Command& command) {
  CornerRequest& corner = command.corner;
  // The radius comes from --radius, which is not one of the corner's own options, so it is put in
  // before the corner is checked.
  corner.corner.radius = command.request.arc.radius;
  if (const std::optional<CornerProblem> problem = ProblemOf(corner.corner)) {
    // In the order of the problem's field, as in ChooseCoil.
    static constexpr std::array<std::string_view, 3> kOptionOf{"--radius", "--from", "--to"};
    throw UsageError(std::string(kOptionOf.at(static_cast<std::size_t>(problem->field))) + ": " + problem->text);
  }
  // The whole request goes in first, so that the width, layer and output settings are there when
  // ArcOfCorner makes the arc. Its centre and angles are not yet meaningful, since the options for
  // them are refused with --corner.
  corner.arc = command.request;
  // The arc goes back into the request because ChoosePoints works on the request and needs the
  // real angles.
  command.request.arc = ArcOfCorner(corner).arc;
  ChoosePoints(command);
  // The corner's own request was filled before the points were chosen, so a count found from
  // --max-error has to be carried over. With --points the two are already equal.
  corner.arc.arc.points = command.request.arc.points;
  command.shape = corner;
}

// The shape made of the arc, once the arc is whole.
void ChooseShape(Command& command) {
  // With neither vias nor pads the command keeps the shape it started with.
  if (!command.ring.vias && !command.ring.pads) return;
  // Takes in the request with its final number of points, so ChoosePoints must have run before.
  command.ring.arc = command.request;
  command.shape = command.ring;
}

// "--x TEXT", "--backup[=CONTROL]" or "--help".
std::string NameWithValue(const Option& option) {
  std::string text(option.name);
  if (option.kind == ValueKind::Attached) text.append("[=").append(option.valueName).append("]");
  else if (option.kind != ValueKind::None) text.append(" ").append(option.valueName);
  return text;
}

// "--x TEXT", or "--layer N" in brackets for an option that may be left out,
// or the two alternatives together. The pieces are appended one by one: GCC
// 12 warns falsely of overlapping copies in a literal plus a string.
std::string Synopsis(const Option& option) {
  std::string text(option.required ? "" : "[");
  text.append(NameWithValue(option));
  // Gives "--points TEXT|--max-error E". Only the required side of a pair prints both, and
  // SynopsisLines skips the other side.
  if (option.required && !option.alternative.empty()) {
    const Option& other = kOptions[IndexOf(option.alternative)];
    text.append("|").append(other.name).append(" ").append(other.valueName);
  }
  if (!option.required) text.append("]");
  return text;
}

// "Usage: kelvane-arc" and every option that runs an arc, wrapped under itself.
std::string SynopsisLines() {
  const std::string lead = "Usage: kelvane-arc";
  std::string text = lead;
  std::size_t lineStart = 0;
  for (const Option& option : kOptions) {
    if (option.name == "--help" || option.name == "--version") continue;  // they run no arc
    if (!option.required && !option.alternative.empty()) continue;        // shown with the one it stands for
    const std::string part = Synopsis(option);
    // The 1 is the blank before the part. With 70 characters on the line, a part of 8 fills it to
    // exactly 79 and stays, while one of 9 moves to the next line. A part is never split, even if
    // it is wider than a line.
    if (text.size() - lineStart + 1 + part.size() > kUsageWidth) {
      // Set before the break is appended, so the 1 steps over the newline and the indent counts
      // towards the new line's width.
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
  // A name too long for its column stands on a line of its own.
  if (head.size() >= kHelpColumn) text.append(head).append("\n");
  else head.resize(kHelpColumn, ' ');
  std::string_view help = option.help;
  for (bool first = head.size() == kHelpColumn; !help.empty(); first = false) {
    // The last line has no newline, so find returns npos and min turns that into the end of the
    // text.
    const std::size_t end = std::min(help.find('\n'), help.size());
    text.append(first ? head : std::string(kHelpColumn, ' ')).append(help.substr(0, end)).append("\n");
    // Drops the line and its newline. On the last line end + 1 is past the end, and remove_prefix
    // must not be given more than there is.
    help.remove_prefix(std::min(end + 1, help.size()));
  }
  return text;
}

// The names of the options that take a value of this kind and offer no
// choices, as a case pattern: "--x|--y".
std::string NamesOfKind(ValueKind kind) {
  std::string names;
  for (const Option& option : kOptions) {
    // An option with choices, such as --layer, gets a case of its own from ChoiceCases, although
    // its kind is a number.
    if (option.kind != kind || !option.choices.empty()) continue;
    if (!names.empty()) names.append("|");
    names.append(option.name);
  }
  return names;
}

// For --unit this writes a case that offers "mil mm" to compgen. The choices are set between
// double quotes in the script, so they must be plain words split by blanks.
std::string ChoiceCases() {
  std::string cases;
  for (const Option& option : kOptions) {
    if (option.choices.empty()) continue;
    cases.append("    ").append(option.name).append(")\n");
    cases.append("      COMPREPLY=($(compgen -W \"").append(option.choices).append("\" -- \"$cur\"))\n");
    cases.append("      return ;;\n");
  }
  return cases;
}

// Split by blanks for compgen. An option with an attached value appears by its bare name, without
// the equals sign.
std::string AllNames() {
  std::string names;
  for (const Option& option : kOptions) {
    if (!names.empty()) names.append(" ");
    names.append(option.name);
  }
  return names;
}

}  // namespace

// The view stays valid for the whole run, as the table is a constant with static storage.
std::span<const Option> Options() { return kOptions; }

Command ParseCommandLine(std::span<const std::string> arguments) {
  Command command;
  // Defaults go in before the arguments are read, so that --layer and --threads simply overwrite
  // them.
  command.request.arc.layer = kTopLayer;
  command.request.threads = DefaultThreads();
  Given given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const auto [option, attached] = FindOptionIn(argument);
    if (option == nullptr) throw UsageError("unknown option " + Quoted(argument) + " (see --help)");
    // FindOptionIn gives a pointer into the table, so the distance from its start is the option's
    // slot.
    std::optional<std::string>& slot = given[static_cast<std::size_t>(option - kOptions.data())];
    // The next argument is not taken as the value: in "--backup numbered" the second word is read
    // as an option and refused as unknown.
    if (option->kind == ValueKind::Attached) {
      if (slot) throw UsageError(std::string(option->name) + ": given twice");
      // An empty value still fills the slot, which is how plain "--backup" counts as given.
      slot = attached;
      continue;
    }
    if (option->kind == ValueKind::None) {
      if (slot) throw UsageError(argument + ": given twice");
      slot = argument;
      // A flag's function gets the argument only to match the others' signature, and the flags in
      // the table ignore it. They may run before the unit is known because they read no length.
      option->apply(command, option->name, argument);
      // --help and --version answer at once, whatever else is given.
      if (command.action != CommandAction::Generate) return command;
      continue;
    }
    if (i + 1 == arguments.size()) throw UsageError(argument + ": missing its value");
    // Taken as it is, even with a leading dash, so "--x -5" works. In "--x --y 3" the text of --x
    // is "--y", and the 3 is then refused as an unknown option.
    const std::string& text = arguments[++i];
    if (slot) throw UsageError(argument + ": given twice, as " + Quoted(*slot) + " and " + Quoted(text));
    slot = text;
  }
  // These three go in this order: the first needs only the slots, the second reads their text, and
  // the third looks at the resulting command.
  CheckPresence(given);
  ApplyValues(command, given);
  RejectConflicts(command, given);
  // Needs no ChoosePoints: ChooseCoil works out --max-error itself, for the outermost turn and not
  // for the arc.
  if (given[IndexOf("--turns")]) {
    ChooseCoil(command, given);
    return command;
  }
  if (given[IndexOf("--corner")]) {
    ChooseCorner(command);
    return command;
  }
  // The points come first, since ChooseShape hands the request on to the ring as it then stands.
  ChoosePoints(command);
  ChooseShape(command);
  return command;
}

std::string UsageText() {
  std::string text = SynopsisLines() +
                     "\n"
                     "Writes an arc as straight tracks in the PCB text form (\"PCB FILE 4\", one\n"
                     "\"FT\" record per track, \"ENDPCB\"), each line ending in CR LF; adds them to\n"
                     "an Autotrax board; or writes them as a KiCad board. With --vias or --pads,\n"
                     "a via or a pad stands on each of the arc's points. With --turns and --pitch\n"
                     "in place of --end, the tracks make a flat coil, whose ends, length and\n"
                     "inductance are told (\"note: ...\" on standard error). With --corner, --from\n"
                     "and --to in place of --x, --y, --start and --end, the arc rounds a corner.\n"
                     "\n";
  // The options' part of the text comes from the table, while the prose around it is fixed and has
  // to be kept in step by hand.
  for (const Option& option : kOptions) text += OptionLines(option);
  return text +
         "\nWarnings (\"warning: ...\" on standard error) tell of a layer no board has, a\n"
         "width of 0 or less, a negative radius and tracks that round to zero length.\n"
         "\nExit status: 0 done, 1 arithmetic, write or board error, 2 bad command line.\n";
}

// The script looks at the word before the cursor: after a file option it offers files, after an
// option with choices those words, and after other numbers or text nothing. After a flag no case
// matches, and the option names are offered. The number and text names are joined with a bar, so
// each of these kinds must keep at least one option without choices; with --net gone, the pattern
// would end in a stray bar and bash would not read the script.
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
         "  COMPREPLY=($(compgen -W \"" +
         AllNames() +
         "\" -- \"$cur\"))\n"
         "}\n"
         "complete -F _kelvane_arc kelvane-arc\n";
}

}  // namespace kelvane::cli
