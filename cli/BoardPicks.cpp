#include "cli/BoardPicks.hpp"

#include <charconv>

#include "files/SameFile.hpp"
#include "operations/BoardChanges.hpp"
#include "operations/BoardCopper.hpp"
#include "operations/BoardShapes.hpp"

namespace kelvane::cli {

namespace {

// Mils to a thousandth, millimetres to a ten-thousandth: finer than either
// format keeps.
std::string LengthText(Extended mils, LengthUnit unit) {
  char text[64];
  const int decimals = unit == LengthUnit::Mil ? 3 : 4;
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(LengthIn(unit, mils)),
                                 std::chars_format::fixed, decimals)
                       .ptr;
  return std::string(text, end).append(unit == LengthUnit::Mil ? " mil" : " mm");
}

}  // namespace

std::string MeasureText(const Command& command) {
  const BoardFile board = OpenBoard(*command.pickBoard);
  const auto& measure = std::get<ChainMeasure>(command.request.shape);
  const PickedChain chain = MeasureChain(board.board, measure.along, board.path);
  const std::size_t tracks = chain.tracks.size();
  std::string text = LengthText(chain.length, command.request.output.unit);
  text.append(", ").append(std::to_string(tracks)).append(tracks == 1 ? " track" : " tracks");
  return text.append(" on layer ").append(std::to_string(chain.layer)).append("\n");
}

Command LaidOnPickBoard(Command command) {
  if (!command.pickBoard) return command;
  // The file is replaced by the new tracks alone: the board they were
  // picked on would be lost.
  if (command.output == OutputKind::File && WritesMeet(*command.pickBoard, command.outputPath)) {
    throw UsageError("-o: the same file as --on, which is only read; add to it with --into");
  }
  BoardFile board = OpenBoard(*command.pickBoard);
  IndexBoard(board);
  command.request.shape = LaidOnBoard(OnBoard(command.request.shape, command.request.output, board.board, board.path),
                                      board.board, *board.index, command.request.output.threads);
  return command;
}

}  // namespace kelvane::cli
