#include "interop/CoilReadBack.hpp"

#include <cmath>
#include <numbers>
#include <regex>

namespace kelvane::testing_support {

std::vector<CoilEndNote> EndsFromNotes(const std::string& notes) {
  static const std::regex ends(
      R"(note: coil ends: (inner|outer) at (-?\d+) (-?\d+) on layer (\d+); (inner|outer) at (-?\d+) (-?\d+) on layer (\d+))");
  std::smatch match;
  if (!std::regex_search(notes, match, ends)) return {{}, {}};
  const auto end = [&match](int first) {
    return CoilEndNote{{std::stod(match[first + 1]), std::stod(match[first + 2])},
                       std::stoi(match[first + 3]),
                       match[first] == "outer"};
  };
  return {end(1), end(5)};
}

double DegreesTurned(const std::vector<CoilPiece>& layer, CoilPoint centre) {
  const auto angle = [&centre](CoilPoint p) {
    return std::atan2(p.x - centre.x, p.y - centre.y) * 180 / std::numbers::pi;
  };
  double turned = 0;
  for (const CoilPiece& piece : layer) turned += std::remainder(angle(piece.to) - angle(piece.from), 360.0);
  return turned;
}

double Distance(CoilPoint a, CoilPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool IsChained(const std::vector<CoilPiece>& layer, double tolerance) {
  for (std::size_t i = 1; i < layer.size(); ++i) {
    if (Distance(layer[i].from, layer[i - 1].to) > tolerance) return false;
  }
  return true;
}

std::vector<std::string> CoilArguments(const std::vector<std::string>& more) {
  std::vector<std::string> arguments{"coil",     "--x",     "2000",    "--y",   "1500",    "--start", "45",
                                     "--radius", "300",     "--turns", "3",     "--pitch", "30",      "--points",
                                     "24",       "--width", "12",      "--via", "40:20"};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

std::vector<std::string> ArgumentsOf(const CoilCase& coil, const std::vector<std::string>& more) {
  std::string layers;
  for (const int layer : coil.layers) layers.append(layers.empty() ? "" : ",").append(std::to_string(layer));
  std::vector<std::string> arguments = coil.arguments;
  arguments.insert(arguments.end(), {"--layers", layers});
  arguments.insert(arguments.end(), more.begin(), more.end());
  return CoilArguments(arguments);
}

}  // namespace kelvane::testing_support
