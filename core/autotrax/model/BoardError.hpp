#pragma once

// Why a board cannot be used or changed as asked.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kelvane {

// The refusals, each with the values its message holds, in this order.
enum class BoardRefusal {
  Unreadable,                  // the line's number, the reader's reason
  NotABoardFile,               // none: a device, a FIFO, a socket or a folder
  LinkMoved,                   // the file the path leads to now, the one it led to
  LayerDropped,                // "tracks" or "pads", the layer
  AddedTracksGone,             // the tracks added
  MovedEndsChanged,            // none
  NoTrackAlongLeg,             // the corner, the point towards, the layer
  TracksAlongLeg,              // how many, the corner, the point towards, the layer
  LegTooShort,                 // the corner, the point towards, the layer, its length, the tangent length
  RecoveryCopyUnreadable,      // the recovery copy, the line's number, the reader's reason
  OnlyTheRecoveryCopyIsWhole,  // the recovery copy, the board's line's number, the reader's reason
  GoneButRecoveryCopyLeft,     // the recovery copy
  NoTrackNear,                 // the point, how near a track must pass
  NoCornerNear,                // the point, the track end nearest it
  TrackNotParallel,            // the track, its layer
  TrackOnOtherLayer,           // the track, its layer, the bus's layer
  TrackTooShortForArc,         // the track, its layer, its length, the tangent length of its arc
  LengthOutOfReach,            // the length asked, the longest the chain reaches, the shortest, the track, its layer
  SpacingNotPastWidth,         // the spacing, the track, its layer, its width
  AmplitudeBelowBends,         // the amplitude, the track, its layer, the least amplitude its bends need
  TrackTooShortForMeander,     // the track, its layer, its length, the least a meander of its spacing needs
};

// A board file that cannot be used or changed as asked: what() names the
// file and the reason, such as the first line that does not read; the
// refusal and its values let a window say the same in its own words.
class BoardError : public std::runtime_error {
 public:
  BoardError(BoardRefusal refusal, std::string path, std::vector<std::string> values, const std::string& reason)
      : std::runtime_error(path + ": " + reason),
        refusal_(refusal),
        path_(std::move(path)),
        values_(std::move(values)) {}

  BoardRefusal refusal() const { return refusal_; }
  const std::string& path() const { return path_; }
  const std::vector<std::string>& values() const { return values_; }

 private:
  BoardRefusal refusal_;
  std::string path_;
  std::vector<std::string> values_;
};

}  // namespace kelvane
