#pragma once

#include <optional>
#include <string>

#include "arc/ArcTypes.hpp"
#include "operations/ArcText.hpp"

namespace kelvane {

// The arc of the window's last Create, and whether the code window still
// holds the text that Create made. A KiCad board is made of the last arc
// that was created whole, never of the code window's edits; the preview
// draws the true arc only while the text is that arc's own.
// How the window writes a KiCad board: the net of its copper (empty for
// none), its form, where it puts the arc, and whether X and Y are KiCad's.
struct KiCadOptions {
  std::string net;
  KiCadForm form = KiCadForm::Segments;
  KiCadPlacement placement = KiCadPlacement::AsGiven;
  bool kiCadFrame = false;
};

class CreatedArc {
 public:
  void Created(const ArcParameters& arc) {
    last_ = arc;
    textIsItsOwn_ = true;
  }
  // A Create cut short by an error: the text is not the last arc's any more.
  void CutShort() { textIsItsOwn_ = false; }

  // The arc whose text the code window holds, unless it has been edited.
  std::optional<ArcParameters> Shown(bool textEdited) const {
    return textIsItsOwn_ && !textEdited ? last_ : std::nullopt;
  }

  // The KiCad board of the last arc created whole, with its fields as they
  // were read then, placed and written as `options` say; throws
  // std::runtime_error, saying why, when there has been none.
  ArcRequest KiCadBoardRequest(const KiCadOptions& options) const;

 private:
  std::optional<ArcParameters> last_;
  bool textIsItsOwn_ = false;
};

}  // namespace kelvane
