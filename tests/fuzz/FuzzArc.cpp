// libFuzzer target over the field conversions and the generator. The input is
// up to eight field texts separated by newlines: the five real fields, the two
// integer fields and a layer.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "arc/ArcGenerator.hpp"
#include "autotrax/model/PcbGrammar.hpp"
#include "autotrax/writer/PcbText.hpp"
#include "numbers/FieldConversion.hpp"

namespace {

constexpr std::int32_t kMostPoints = 2000;  // keeps each run short

void CheckStrictAgreesWithLenient(std::string_view text) {
  if (const std::optional<kelvane::Extended> real = kelvane::StrictTextToExtended(text)) {
    const kelvane::Extended lenient = kelvane::TextToExtended(text);
    if (std::memcmp(&*real, &lenient, 10) != 0) std::abort();
  }
  if (const std::optional<std::int32_t> integer = kelvane::StrictTextToInt32(text)) {
    if (*integer != kelvane::TextToInt32(text)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::array<std::string_view, 8> fields{};
  for (std::string_view& field : fields) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    field = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
    CheckStrictAgreesWithLenient(field);
  }

  kelvane::ArcParameters arc;
  arc.centreX = kelvane::TextToExtended(fields[0]);
  arc.centreY = kelvane::TextToExtended(fields[1]);
  arc.startAngle = kelvane::TextToExtended(fields[2]);
  arc.endAngle = kelvane::TextToExtended(fields[3]);
  arc.radius = kelvane::TextToExtended(fields[4]);
  arc.points = std::min(kelvane::TextToInt32(fields[5]), kMostPoints);
  arc.width = kelvane::TextToInt32(fields[6]);
  arc.layer = kelvane::TextToInt32(fields[7]);
  std::string text;
  kelvane::PcbTextWriter pcb(text, kelvane::kPcbLineEnd);
  try {
    pcb.Begin();
    kelvane::GenerateArc(arc, [&](const kelvane::TrackSegment& track) { pcb.Track(track); });
    pcb.End();
  } catch (const kelvane::FloatingPointError&) {
    // An arithmetic error is a result like any other.
  }
  return 0;
}
