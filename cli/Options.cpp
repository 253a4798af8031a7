#include "cli/Options.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "cli/ConstantText.hpp"
#include "kicad/KiCadText.hpp"
#include "numbers/FieldConversion.hpp"
#include "pcb/Layers.hpp"

namespace kelvane::cli {

namespace {

using F = RequestField;

[[noreturn]] void Reject(std::string_view option, std::string_view text, std::string_view why) {
  throw UsageError(std::string(option) + ": " + Quoted(text) + " " + std::string(why));
}

constexpr ConstantText<96> kLayerHelp = [] {
  ConstantText<96> text;
  text << "layer number, " << kNoLayer << " to " << kHighestLayer << " (default " << kTopLayer << ", "
       << LayerOf(kTopLayer)->name << "; " << kBottomLayer << " is " << LayerOf(kBottomLayer)->name << ")";
  return text;
}();

constexpr ConstantText<64> kLayerChoices = [] {
  ConstantText<64> text;
  text << kNoLayer;
  for (const Layer& layer : kLayers) text << " " << layer.number;
  return text;
}();

std::string FileName(std::string_view option, const std::string& text) {
  if (text.empty()) Reject(option, text, "is not a file name");
  return text;
}

// "-o -" is standard output, as the default is.
void SetOutputFile(CommandDraft& draft, std::string_view option, const std::string& text) {
  if (text == "-") return;
  draft.command.output = OutputKind::File;
  draft.command.outputPath = FileName(option, text);
}

void SetBoard(CommandDraft& draft, std::string_view option, const std::string& text) {
  draft.command.output = OutputKind::Board;
  draft.command.outputPath = FileName(option, text);
}

void SetPickBoard(CommandDraft& draft, std::string_view option, const std::string& text) {
  draft.command.pickBoard = FileName(option, text);
}

// As GNU cp, mv and install take it: --backup alone follows VERSION_CONTROL,
// or keeps numbered backups where there are some and simple ones elsewhere.
BackupControl BackupControlOf(std::string_view option, std::string_view text) {
  const std::optional<BackupControl> control = BackupControlNamed(text);
  if (!control) Reject(option, text, "is not none, off, simple, never, existing, nil, numbered or t");
  return *control;
}

void SetBackup(CommandDraft& draft, std::string_view option, const std::string& text) {
  Command& command = draft.command;
  const char* fromEnvironment = std::getenv("VERSION_CONTROL");
  if (!text.empty()) command.backup = BackupControlOf(option, text);
  else if (fromEnvironment != nullptr && *fromEnvironment != '\0')
    command.backup = BackupControlOf("VERSION_CONTROL", fromEnvironment);
  else command.backup = BackupControl::Existing;
  // A suffix with a slash would put the backup in another folder.
  const char* suffix = std::getenv("SIMPLE_BACKUP_SUFFIX");
  if (suffix != nullptr && *suffix != '\0' && std::string_view(suffix).find('/') == std::string_view::npos) {
    command.simpleBackupSuffix = suffix;
  }
}

// "-" is standard error, where the notes go.
void SetReport(CommandDraft& draft, std::string_view option, const std::string& text) {
  draft.command.reportPath = text == "-" ? text : FileName(option, text);
}

// KiCad's names are UTF-8; the text is not echoed, as it would garble the terminal.
void SetNet(CommandDraft& draft, std::string_view option, const std::string& text) {
  if (!IsValidUtf8(text)) throw UsageError(std::string(option) + ": not valid UTF-8");
  draft.output.kicad.net = text;
}

std::int32_t WholeNumber(std::string_view option, const std::string& text) {
  const bool blank = text.starts_with(' ') || text.ends_with(' ');
  const std::optional<std::int32_t> number = blank ? std::nullopt : StrictTextToInt32(text);
  if (!number) Reject(option, text, "is not a 32-bit integer");
  return *number;
}

constexpr std::int32_t kMostThreads = 1024;

void SetThreads(CommandDraft& draft, std::string_view option, const std::string& text) {
  const std::int32_t threads = WholeNumber(option, text);
  if (threads < 1 || threads > kMostThreads) Reject(option, text, "is not a number of threads from 1 to 1024");
  draft.output.threads = static_cast<unsigned>(threads);
}

void SetWait(CommandDraft& draft, std::string_view option, const std::string& text) {
  const std::int32_t seconds = WholeNumber(option, text);
  if (seconds < 0) Reject(option, text, "is not a number of seconds, 0 or more");
  draft.command.wait = std::chrono::seconds(seconds);
}

void SetRecovery(CommandDraft& draft, std::string_view option, const std::string& text) {
  if (text == "finish") draft.command.recovery = RecoveryChoice::Finish;
  else if (text == "discard") draft.command.recovery = RecoveryChoice::Discard;
  else Reject(option, text, "is not finish or discard");
}

void SetFormat(CommandDraft& draft, std::string_view option, const std::string& text) {
  if (text == "autotrax") draft.output.format = OutputFormat::Autotrax;
  else if (text == "kicad") draft.output.format = OutputFormat::KiCad;
  else Reject(option, text, "is not autotrax or kicad");
}

void SetUnit(CommandDraft& draft, std::string_view option, const std::string& text) {
  if (text == "mil") draft.shape.unit = LengthUnit::Mil;
  else if (text == "mm") draft.shape.unit = LengthUnit::Millimetre;
  else Reject(option, text, "is not mil or mm");
}

constexpr std::array kOptions{
    Option{"--x", ValueKind::Number, "TEXT", "centre X", F::X},
    Option{"--y", ValueKind::Number, "TEXT", "centre Y", F::Y},
    Option{"--start", ValueKind::Number, "TEXT", "start angle in degrees, clockwise from straight up", F::StartAngle},
    Option{"--end", ValueKind::Number, "TEXT", "end angle in degrees", F::EndAngle},
    Option{
        "--length", ValueKind::Number, "L",
        "instead of --end: the arc whose tracks, as written,\nare L long; of a meander, the length its chain reaches",
        F::Length},
    Option{"--radius", ValueKind::Number, "TEXT", "radius", F::Radius},
    Option{"--points", ValueKind::Number, "TEXT", "number of segments (decimal, or hex as $1F, x1F, 0x1F)", F::Points},
    Option{"--max-error", ValueKind::Number, "E",
           "instead of --points: the fewest segments whose chords\nstay within E of the true arc", F::MaxError},
    Option{"--width", ValueKind::Number, "TEXT", "line width", F::Width},
    Option{"--layer", ValueKind::Number, "N", kLayerHelp.View(), F::Layer, nullptr, kLayerChoices.View()},
    Option{"--unit", ValueKind::Choice, "mil|mm",
           "the unit of every length (--x, --y, --radius, --width,\n--max-error, --pitch, --half-height, --rounding,\n"
           "--outer, --copper, --board-thickness, --length,\n--amplitude, --spacing, --offset, --clearance,\n"
           "--teardrop-length, the points of --corner, --from,\n--to, --along, --match, --at and --within, the sizes\n"
           "of --vias, --pads and --via, a measured length):\nthousandths of an inch (the default) or millimetres",
           std::nullopt, SetUnit, "mil mm", true},
    Option{"--format", ValueKind::Choice, "autotrax|kicad",
           "the PCB text (the default), or a KiCad board with one\nsegment or line per chord", std::nullopt, SetFormat,
           "autotrax kicad", true},
    Option{"--net", ValueKind::Text, "NAME", "the net of the KiCad board's copper segments", std::nullopt, SetNet},
    Option{"--arcs", ValueKind::None, "",
           "a KiCad 6 board with one arc track (or graphic arc)\nin place of the segments, which KiCad 5 cannot read",
           std::nullopt,
           [](CommandDraft& d, std::string_view, const std::string&) { d.output.kicad.form = KiCadForm::Arcs; }},
    Option{"--relative", ValueKind::None, "",
           "the KiCad board with the arc's centre at (0, 0), as\nthe window copies it: a paste puts the centre on\n"
           "the cursor",
           std::nullopt,
           [](CommandDraft& d, std::string_view, const std::string&) {
             d.output.kicad.placement = KiCadPlacement::CentredOnOrigin;
           }},
    Option{"--kicad-frame", ValueKind::None, "",
           "--x and --y as KiCad shows them, Y growing down: the\ncentre lands there and the arc still turns\n"
           "clockwise from straight above it",
           std::nullopt,
           [](CommandDraft& d, std::string_view, const std::string&) { d.output.kicad.kiCadFrame = true; }},
    Option{"--vias", ValueKind::Number, "DIAMETER:DRILL", "a via on each of the arc's points (without its tracks)",
           F::Vias},
    Option{
        "--pads", ValueKind::Number, "XSIZE:YSIZE:SHAPE:DRILL",
        "a pad on each of the arc's points, on its layer, named\n1, 2, ...; SHAPE 1 round, 2 rectangle, 3 octagon, 4\n"
        "rounded rectangle; DRILL 0 for a surface pad",
        F::Pads},
    Option{"--tracks", ValueKind::None, "", "with --vias or --pads: the arc's tracks as well", F::Tracks},
    Option{"--turns", ValueKind::Number, "T",
           "instead of an arc's --end: a coil of T turns on each\nlayer (T need not be whole), clockwise from --start\n"
           "--radius from its centre, each turn a --pitch outside\nthe one before; --points chords a turn",
           F::Turns},
    Option{"--pitch", ValueKind::Number, "P",
           "with --turns: each turn lies P outside the one before;\nwith fence: its vias P apart, measured "
           "along\n"
           "the path they stand on",
           F::Pitch},
    Option{"--outline", ValueKind::Choice, "circle|square|rectangle|hexagon|octagon",
           "with --turns: the outline every turn follows (default\ncircle), turned by --start; each side of a polygon\n"
           "one straight track, --radius from the centre",
           F::Outline, nullptr, "circle square rectangle hexagon octagon"},
    Option{"--half-height", ValueKind::Number, "H",
           "with --outline rectangle: its first turn H from the\ncentre across --start, --radius along it",
           F::HalfHeight},
    Option{
        "--rounding", ValueKind::Number, "R",
        "with a polygon --outline: its corners rounded by arcs\nof radius R, of --points chords a turn (true arcs in\n"
        "KiCad with --arcs)",
        F::Rounding},
    Option{
        "--layers", ValueKind::Number, "L1,L2,...",
        "with --turns, in place of --layer: the coil on these\ncopper layers (1 to 6) in series, its current turning\n"
        "clockwise on every one, its field adding up",
        F::Layers},
    Option{"--via", ValueKind::Number, "DIAMETER:DRILL",
           "with --layers: the vias between the coil's layers,\ninside its innermost turn or outside its outermost;\n"
           "with fence: its vias",
           F::Via},
    Option{"--ends", ValueKind::Choice, "outside|inside",
           "with an even number of --layers: both ends outside\n(the default; the first layer runs inward) or "
           "both\ninside",
           F::Ends, nullptr, "outside inside"},
    Option{"--lead-angle", ValueKind::Number, "DEGREES",
           "with --layers: the last layer runs on DEGREES beyond\nthe others (below 0, stops short), so that the ends\n"
           "stand apart (default: the fewest whole degrees that\npart them by a pitch, clear of the vias)",
           F::LeadAngle},
    Option{"--inductance", ValueKind::Number, "L",
           "in place of --turns: the fewest turns whose inductance,\nworked out from the copper, reaches L (4.7uH, "
           "330nH,\n"
           "1mH) within --outer",
           F::Inductance},
    Option{"--outer", ValueKind::Number, "R", "with --inductance: the largest outer radius the coil\nmay take",
           F::Outer},
    Option{"--copper", ValueKind::Number, "T", "for a coil's figures: the copper T thick (default\n35 um)", F::Copper},
    Option{"--board-thickness", ValueKind::Number, "T",
           "for a coil's figures: the board T thick from top to\nbottom copper, its layers evenly between "
           "(default\n1.6 mm)",
           F::BoardThickness},
    Option{"--temperature", ValueKind::Number, "C",
           "for a coil's resistance: the copper at C degrees\nCelsius (default 20)", F::Temperature},
    Option{"--report", ValueKind::File, "FILE",
           "with --turns or --inductance: write what was made as\nJSON, every figure in SI units, to FILE (- for\n"
           "standard error)",
           std::nullopt, SetReport},
    Option{"--corner", ValueKind::Number, "X:Y",
           "instead of --x, --y, --start and --end: the arc of\n--radius that rounds the corner at X:Y, tangent to\n"
           "its legs to --from and --to; of a bus, the board's\ncorner nearest X:Y and those on its bisector",
           F::Corner},
    Option{"--from", ValueKind::Number, "X1:Y1", "with --corner: the far end of the first leg", F::From},
    Option{"--to", ValueKind::Number, "X2:Y2", "with --corner: the far end of the second leg", F::To},
    Option{
        "--trim", ValueKind::None, "",
        "with --corner and --into: move the corner's end of the\nfree track along each leg to where the arc meets it",
        F::Trim},
    Option{
        "--along", ValueKind::Number, "X:Y",
        "the board's track nearest X:Y and its chain of tracks;\nwith fence, the run of tracks the vias stand beside,\n"
        "--pitch apart along the path --offset beside its\ncentre line, stopping an offset before each open end",
        F::Along},
    Option{"--match", ValueKind::Number, "X:Y",
           "instead of a meander's --length: the length of the\nchain of tracks through X:Y", F::Match},
    Option{"--amplitude", ValueKind::Number, "A",
           "the farthest a meander's runs reach from the track\n(default three times the spacing)", F::Amplitude},
    Option{"--spacing", ValueKind::Number, "S",
           "between a meander's runs, centre to centre (default\nthree times the track's width)", F::Spacing},
    Option{"--on", ValueKind::File, "BOARD",
           "pick the tracks on BOARD, which is read and left as\nit is, and write what is made of them", std::nullopt,
           SetPickBoard},
    Option{"--offset", ValueKind::Number, "O", "with fence: the vias' centres O from the run's centre\nline",
           F::Offset},
    Option{"--side", ValueKind::Choice, "both|left|right",
           "with fence: the fence on both sides of the run (the\ndefault), or on its left or right going from its "
           "end\nfarthest left (a closed run's left is its inside)",
           F::Side, nullptr, "both left right"},
    Option{"--wrap", ValueKind::None, "",
           "with fence: the fence goes round each open end of the\nrun, one loop of vias about it, in place of "
           "stopping\nan offset short of its ends",
           F::Wrap},
    Option{"--clearance", ValueKind::Number, "C",
           "with fence or teardrops: new copper within C of the\nboard's other copper is left out and told "
           "(default\n8 mil)",
           F::Clearance},
    Option{"--at", ValueKind::Number, "X:Y",
           "with teardrops: only the junctions of the pad or via\nunder X:Y (default: every junction of the board)",
           F::At},
    Option{
        "--within", ValueKind::Number, "X1:Y1:X2:Y2",
        "with teardrops, in place of --at: the junctions of the\npads and vias whose centres lie in the box between\n"
        "the two corners",
        F::Within},
    Option{"--teardrop-length", ValueKind::Number, "L",
           "with teardrops: the taper reaches L along the track\nfrom its end on the pad (default: the pad's size)",
           F::TeardropLength},
    Option{"-o", ValueKind::File, "FILE",
           "write to FILE, replacing it only when the whole text is\nwritten; - or none is standard output",
           std::nullopt, SetOutputFile},
    Option{"--into", ValueKind::File, "BOARD",
           "add the tracks to the board file BOARD, a regular file,\n"
           "just before its ENDPCB; a board that does not read is\n"
           "left as it is",
           std::nullopt, SetBoard},
    Option{"--backup", ValueKind::Attached, "CONTROL",
           "with --into: keep the board as it was beside it, as cp\n"
           "--backup names it: none, simple (BOARD~), numbered\n"
           "(BOARD.~1~) or existing, the default (numbered where\n"
           "numbered backups are, else simple); VERSION_CONTROL and\n"
           "SIMPLE_BACKUP_SUFFIX are followed",
           std::nullopt, SetBackup},
    Option{"--wait", ValueKind::Number, "SECONDS",
           "with --into: how long to wait for another program to\n"
           "finish with the board before giving up (default 30;\n"
           "0 does not wait)",
           std::nullopt, SetWait},
    Option{"--recover", ValueKind::Choice, "finish|discard",
           "with --into or -o, where a write to the board or file\n"
           "stopped before its end: finish puts the whole text it\n"
           "was writing, kept beside it, into it; discard keeps it\n"
           "as it is and removes that copy",
           std::nullopt, SetRecovery, "finish discard"},
    Option{"--records-only", ValueKind::None, "", "write only the FT records, without the opening and\nclosing lines",
           std::nullopt,
           [](CommandDraft& d, std::string_view, const std::string&) { d.output.parts = PcbTextParts::RecordsOnly; }},
    Option{"--threads", ValueKind::Number, "N",
           "make a large arc's PCB text on N threads, the same bytes\nfaster (default: one per core; 1 keeps to one;\n"
           "never more than the processors)",
           std::nullopt, SetThreads},
    Option{"--help", ValueKind::None, "", "show this text", std::nullopt,
           [](CommandDraft& d, std::string_view, const std::string&) { d.command.action = CommandAction::ShowHelp; }},
    Option{
        "--version", ValueKind::None, "", "show the version", std::nullopt,
        [](CommandDraft& d, std::string_view, const std::string&) { d.command.action = CommandAction::ShowVersion; }},
};

struct ShapeName {
  ShapeKind kind;
  std::string_view word;
  std::string_view choosingOption;
};

constexpr std::array kShapeNames{
    ShapeName{ShapeKind::Arc, "arc", ""},
    ShapeName{ShapeKind::ViaRing, "via-ring", "--vias"},
    ShapeName{ShapeKind::PadRing, "pad-ring", "--pads"},
    ShapeName{ShapeKind::Coil, "coil", "--turns"},
    ShapeName{ShapeKind::Corner, "corner", "--corner"},
    ShapeName{ShapeKind::Bus, "bus", ""},
    ShapeName{ShapeKind::Meander, "meander", ""},
    ShapeName{ShapeKind::Measure, "measure", ""},
    ShapeName{ShapeKind::Fence, "fence", ""},
    ShapeName{ShapeKind::Teardrops, "teardrops", ""},
};

constexpr std::array kShapes{ShapeKind::Arc,    ShapeKind::ViaRing,  ShapeKind::PadRing, ShapeKind::Coil,
                             ShapeKind::Corner, ShapeKind::Bus,      ShapeKind::Meander, ShapeKind::Measure,
                             ShapeKind::Fence,  ShapeKind::Teardrops};

const ShapeName& NameOf(ShapeKind kind) { return *std::ranges::find(kShapeNames, kind, &ShapeName::kind); }

}  // namespace

std::span<const Option> Options() { return kOptions; }

const Option* FindOption(std::string_view name) {
  if (name == "-h") name = "--help";
  const auto found = std::ranges::find(kOptions, name, &Option::name);
  return found == kOptions.end() ? nullptr : &*found;
}

const Option& OptionOf(RequestField field) {
  return *std::ranges::find(kOptions, std::optional(field), &Option::field);
}

std::size_t IndexOf(const Option& option) { return static_cast<std::size_t>(&option - kOptions.data()); }

std::string_view ShapeWord(ShapeKind kind) { return NameOf(kind).word; }

std::optional<ShapeKind> ShapeNamed(std::string_view word) {
  const auto found = std::ranges::find(kShapeNames, word, &ShapeName::word);
  return found == kShapeNames.end() ? std::nullopt : std::optional(found->kind);
}

std::span<const ShapeKind> Shapes() { return kShapes; }

std::optional<std::string_view> ChoosingOption(ShapeKind kind) {
  const std::string_view option = NameOf(kind).choosingOption;
  return option.empty() ? std::nullopt : std::optional(option);
}

}  // namespace kelvane::cli
