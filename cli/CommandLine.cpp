#include "cli/CommandLine.hpp"

#include <array>
#include <string_view>

#include "core/FieldConversion.hpp"
#include "core/Layers.hpp"

namespace kelvane::cli {

namespace {

constexpr std::int32_t kLowestLayer = kNoLayer;
constexpr std::int32_t kHighestLayer = static_cast<std::int32_t>(kLayerItems.size()) - 1;

enum class ValueKind { Real, Integer, Layer, Path };

struct OptionDefinition {
  std::string_view name;
  ValueKind kind;
  bool required;
};

constexpr std::array<OptionDefinition, 9> kOptions{{
    {"--x", ValueKind::Real, true},
    {"--y", ValueKind::Real, true},
    {"--start", ValueKind::Real, true},
    {"--end", ValueKind::Real, true},
    {"--radius", ValueKind::Real, true},
    {"--points", ValueKind::Integer, true},
    {"--width", ValueKind::Integer, true},
    {"--layer", ValueKind::Layer, false},
    {"-o", ValueKind::Path, false},
}};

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
  if (layer < kLowestLayer || layer > kHighestLayer) Reject(option, text, "is not a layer from -1 to 13");
  return layer;
}

void Assign(Command& command, std::string_view option, const std::string& text) {
  ArcParameters& arc = command.arc;
  if (option == "--x") arc.centreX = RealValue(option, text);
  else if (option == "--y") arc.centreY = RealValue(option, text);
  else if (option == "--start") arc.startAngle = RealValue(option, text);
  else if (option == "--end") arc.endAngle = RealValue(option, text);
  else if (option == "--radius") arc.radius = RealValue(option, text);
  else if (option == "--points") arc.points = IntegerValue(option, text);
  else if (option == "--width") arc.width = IntegerValue(option, text);
  else if (option == "--layer") arc.layer = LayerValue(option, text);
  else if (text.empty()) Reject(option, text, "is not a file name");
  else command.outputPath = text;
}

const OptionDefinition* FindOption(std::string_view name) {
  for (const OptionDefinition& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

Command ParseCommandLine(std::span<const std::string> arguments) {
  Command command;
  command.arc.layer = kTopLayer;
  std::array<std::optional<std::string>, kOptions.size()> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") return {CommandAction::ShowHelp, {}, {}};
    if (argument == "--version") return {CommandAction::ShowVersion, {}, {}};
    const OptionDefinition* option = FindOption(argument);
    if (option == nullptr) throw UsageError("unknown option " + Quoted(argument) + " (see --help)");
    if (i + 1 == arguments.size()) throw UsageError(argument + ": missing its value");
    std::optional<std::string>& slot = given[static_cast<std::size_t>(option - kOptions.data())];
    const std::string& text = arguments[++i];
    if (slot) throw UsageError(argument + ": given twice, as " + Quoted(*slot) + " and " + Quoted(text));
    slot = text;
  }
  for (std::size_t k = 0; k < kOptions.size(); ++k) {
    if (given[k]) Assign(command, kOptions[k].name, *given[k]);
    else if (kOptions[k].required) throw UsageError(std::string(kOptions[k].name) + ": missing (see --help)");
  }
  return command;
}

std::string UsageText() {
  return "Usage: kelvane-arc --x TEXT --y TEXT --start TEXT --end TEXT --radius TEXT\n"
         "                   --points TEXT --width TEXT [--layer N] [-o FILE]\n"
         "\n"
         "Writes an arc as straight tracks in the PCB text form (\"PCB FILE 4\", one\n"
         "\"FT\" record per track, \"ENDPCB\"), each line ending in CR LF.\n"
         "\n"
         "  --x, --y         centre, in thousandths of an inch\n"
         "  --start, --end   angles in degrees, clockwise from straight up\n"
         "  --radius         radius, in thousandths of an inch\n"
         "  --points         number of segments (decimal, or hex as $1F, x1F, 0x1F)\n"
         "  --width          line width, in thousandths of an inch\n"
         "  --layer N        layer number, -1 to 13 (default 1, Top; 6 is Bottom)\n"
         "  -o FILE          write to FILE, replacing it only when the whole text is\n"
         "                   written (default: standard output)\n"
         "  --help           show this text\n"
         "  --version        show the version\n"
         "\n"
         "Exit status: 0 done, 1 arithmetic or write error, 2 bad command line.\n";
}

}  // namespace kelvane::cli
