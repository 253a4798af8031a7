#include "operations/BoardCopper.hpp"

#include <array>
#include <map>
#include <span>

#include "operations/RequestReading.hpp"

namespace kelvane {

namespace {

// The places told of a kind, before "and N more".
constexpr std::size_t kPlacesTold = 8;

std::string Counted(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count).append(" ").append(count == 1 ? one : many);
}

std::string PointText(const BoardPoint& at) { return std::to_string(at.x).append(":").append(std::to_string(at.y)); }

std::string NearWords(const LeftOutVia& via) {
  static constexpr std::array<std::string_view, 6> kKinds{"a fill", "a track", "an arc", "a pad", "a via", "a text"};
  std::string words(kKinds[via.near]);
  if (via.near != BoardItem::Via) words.append(" on layer ").append(std::to_string(via.layer));
  return words;
}

// "at 100:200 (a track on layer 1), at 300:200 (a via) and 4 more".
template <typename Item, typename Words>
std::string Places(std::span<const Item> items, Words&& words) {
  std::string text;
  for (std::size_t k = 0; k < items.size() && k < kPlacesTold; ++k) {
    if (k > 0) text.append(", ");
    text.append("at ").append(PointText(items[k].at));
    const std::string said = words(items[k]);
    if (!said.empty()) text.append(" (").append(said).append(")");
  }
  if (items.size() > kPlacesTold)
    text.append(" and ").append(std::to_string(items.size() - kPlacesTold)).append(" more");
  return text;
}

std::vector<std::string> DescribeFence(const FenceOnBoard& laid) {
  std::vector<std::string> lines{Counted(laid.vias.size(), "via", "vias") + " beside " +
                                 Counted(laid.runTracks, "track", "tracks") +
                                 (laid.closed ? ", round a closed run" : "")};
  if (laid.leftOut.empty()) return lines;
  lines.push_back(Counted(laid.leftOut.size(), "via", "vias") + " left out, within the clearance of other copper: " +
                  Places(std::span<const LeftOutVia>(laid.leftOut), NearWords));
  return lines;
}

constexpr std::string_view SkipWords(TeardropSkip why) {
  switch (why) {
    case TeardropSkip::AlreadyThere:
      return "a teardrop is there already";
    case TeardropSkip::Crowded:
      return "other copper is within the clearance";
    case TeardropSkip::NoRoom:
      return "the pad is no wider than the track, or the track too short";
  }
  return {};
}

std::vector<std::string> DescribeTeardrops(const TeardropsOnBoard& laid) {
  std::vector<std::string> lines{Counted(laid.made, "teardrop", "teardrops") + " of " +
                                 Counted(laid.tracks.size(), "track", "tracks")};
  std::map<TeardropSkip, std::vector<SkippedJunction>> skipped;
  for (const SkippedJunction& junction : laid.skipped) skipped[junction.why].push_back(junction);
  for (const auto& [why, junctions] : skipped) {
    lines.push_back(
        Counted(junctions.size(), "junction", "junctions") + " skipped, " + std::string(SkipWords(why)) + ": " +
        Places(std::span<const SkippedJunction>(junctions), [](const SkippedJunction&) { return std::string(); }));
  }
  return lines;
}

RequestError Refusal(const FenceRefused& refused) {
  const bool noTrack = refused.cause() == FenceRefused::Cause::NoTrack;
  return RequestError(FieldProblem{
      noTrack ? RequestField::Along : RequestField::Offset, FieldProblemKind::ShapeCannotBeMade, {}, refused.what()});
}

}  // namespace

bool FollowsBoard(const ShapeRequest& shape) {
  return std::holds_alternative<FenceShape>(shape) || std::holds_alternative<TeardropShape>(shape);
}

bool NothingLaid(const ShapeRequest& shape) {
  if (const auto* fence = std::get_if<FenceShape>(&shape)) return fence->onBoard && fence->onBoard->vias.empty();
  if (const auto* drops = std::get_if<TeardropShape>(&shape)) return drops->onBoard && drops->onBoard->tracks.empty();
  return false;
}

ShapeRequest LaidOnBoard(const ShapeRequest& shape, const Board& board, const BoardIndex& index, unsigned threads) {
  if (const auto* fence = std::get_if<FenceShape>(&shape)) {
    FenceShape laid = *fence;
    FenceValues values = fence->values;
    values.threads = threads;
    try {
      laid.onBoard = LayFenceOnBoard(board, index, values);
    } catch (const FenceRefused& refused) {
      throw Refusal(refused);
    }
    return laid;
  }
  if (const auto* drops = std::get_if<TeardropShape>(&shape)) {
    TeardropShape laid = *drops;
    TeardropValues values = drops->values;
    values.threads = threads;
    laid.onBoard = LayTeardrops(board, index, values);
    return laid;
  }
  return shape;
}

std::vector<std::string> DescribeOnBoard(const MadeShape& made) {
  if (made.fence) return DescribeFence(*made.fence);
  if (made.teardrops) return DescribeTeardrops(*made.teardrops);
  return {};
}

}  // namespace kelvane
