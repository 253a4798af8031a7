#include "preview/ElidedLabel.hpp"

#include <QFontMetrics>

namespace kelvane::ui {

ElidedLabel::ElidedLabel(const QString& sample, QWidget* parent) : QLabel(parent), sample_(sample) {}

void ElidedLabel::setWholeText(const QString& text) {
  wholeText_ = text;
  setToolTip(text);
  elide();
}

QSize ElidedLabel::sizeHint() const {
  const QMargins margins = contentsMargins();
  return {fontMetrics().horizontalAdvance(sample_) + margins.left() + margins.right(),
          fontMetrics().height() + margins.top() + margins.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const { return sizeHint(); }

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  elide();
}

void ElidedLabel::elide() { setText(fontMetrics().elidedText(wholeText_, Qt::ElideMiddle, contentsRect().width())); }

}  // namespace kelvane::ui
