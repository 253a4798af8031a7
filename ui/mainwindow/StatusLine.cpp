#include "mainwindow/StatusLine.hpp"

#include <QHelpEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>

namespace kelvane::ui {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// Wrapped at word boundaries as the label wraps; the last line that can be
// shown takes the rest of the text, elided.
QStringList StatusLine::linesAt(int width) const {
  const QString whole = text();
  if (whole.isEmpty() || width <= 0) return {};
  QTextLayout layout(whole, font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QStringList lines;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    if (lines.size() == kMostLines - 1) {
      const QString rest = whole.mid(line.textStart());
      lines << fontMetrics().elidedText(rest.simplified(), Qt::ElideRight, width);
      break;
    }
    lines << whole.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return lines;
}

QStringList StatusLine::shownLines() const { return linesAt(contentsRect().width()); }

bool StatusLine::isCutShort() const {
  const QStringList lines = shownLines();
  return !lines.isEmpty() && lines.join(' ').simplified() != text().simplified();
}

int StatusLine::heightOf(qsizetype lines) const {
  const QMargins margins = contentsMargins();
  return static_cast<int>(std::max<qsizetype>(lines, 1)) * fontMetrics().lineSpacing() + margins.top() +
         margins.bottom();
}

// The status bar takes its height from here, anew each time the text
// changes: the lines the text takes at the present width, two at most.
QSize StatusLine::sizeHint() const { return {QLabel::sizeHint().width(), heightForWidth(width())}; }

QSize StatusLine::minimumSizeHint() const { return {0, heightForWidth(width())}; }

bool StatusLine::hasHeightForWidth() const { return true; }

int StatusLine::heightForWidth(int width) const {
  const QMargins margins = contentsMargins();
  return heightOf(linesAt(width - margins.left() - margins.right()).size());
}

bool StatusLine::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    if (isCutShort()) QToolTip::showText(help->globalPos(), text(), this);
    else QToolTip::hideText();
    return true;
  }
  return QLabel::event(event);
}

void StatusLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  const QRect area = contentsRect();
  const int lineSpacing = fontMetrics().lineSpacing();
  const QStringList lines = shownLines();
  // Centred in the height the line has, as a label centres its text.
  int top = area.top() + (area.height() - static_cast<int>(lines.size()) * lineSpacing) / 2;
  for (const QString& line : lines) {
    painter.drawText(QRect(area.left(), top, area.width(), lineSpacing), Qt::AlignLeft | Qt::AlignVCenter, line);
    top += lineSpacing;
  }
}

}  // namespace kelvane::ui
