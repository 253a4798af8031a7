#include "mainwindow/LastCreate.hpp"

#include <QPlainTextEdit>
#include <stdexcept>

namespace kelvane::ui {

const Request* LastCreate::shown() const {
  return textIsItsOwn_ && lastWhole_ && !codeWindow_->document()->isModified() ? &*lastWhole_ : nullptr;
}

bool LastCreate::shownCutShort() const { return cutShort_ && !codeWindow_->document()->isModified(); }

const Request& LastCreate::lastWhole() const {
  if (!lastWhole_) {
    throw std::runtime_error("Create an arc first: the KiCad board is made of the last Create that ran to its end");
  }
  return *lastWhole_;
}

// The arc's own chords stand on it; a ring's items and a coil's spiral do not.
std::optional<ArcParameters> LastCreate::trueArc() const {
  const Request* request = shown();
  if (request == nullptr) return std::nullopt;
  const ShapeRequest& shape = request->shape;
  if (!std::holds_alternative<ArcParameters>(shape) && !std::holds_alternative<CornerShape>(shape)) return std::nullopt;
  return ArcOf(shape);
}

}  // namespace kelvane::ui
