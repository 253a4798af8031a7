#pragma once

#include <optional>

#include "operations/Request.hpp"
#include "preview/TrueArcSource.hpp"

class QPlainTextEdit;

namespace kelvane::ui {

// The whole request of the window's last Create, and whether the code
// window still holds the text it made. A KiCad board, a copy and an add are
// made of it, as kelvane-arc makes them of the same values; never of the
// code window's edits.
class LastCreate : public TrueArcSource {
 public:
  explicit LastCreate(const QPlainTextEdit* codeWindow) : codeWindow_(codeWindow) {}

  void created(Request request) {
    lastWhole_ = std::move(request);
    textIsItsOwn_ = true;
    cutShort_ = false;
  }
  // A Create cut short by an error: the text is not the last request's any more.
  void cutShort() {
    textIsItsOwn_ = false;
    cutShort_ = true;
  }
  // Whether the code window holds, unedited, the text of a Create cut short.
  bool shownCutShort() const;

  // The request whose text the code window holds, unless it has been edited.
  const Request* shown() const;
  // The last Create that ran to its end; throws std::runtime_error, saying
  // why, when there has been none.
  const Request& lastWhole() const;

  // An arc's, or a rounded corner's, while its text is shown.
  std::optional<ArcParameters> trueArc() const override;

 private:
  const QPlainTextEdit* codeWindow_;
  std::optional<Request> lastWhole_;
  bool textIsItsOwn_ = false;
  bool cutShort_ = false;
};

}  // namespace kelvane::ui
