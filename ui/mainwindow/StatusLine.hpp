#pragma once

#include <QLabel>
#include <QStringList>

namespace kelvane::ui {

// The line at the foot of the main window. It wraps its text over two lines
// at most, so that a long warning never pushes the fields out of view; what
// does not fit ends in an ellipsis, and the tooltip then shows the whole.
// text() is always the whole text.
class StatusLine : public QLabel {
  Q_OBJECT

 public:
  static constexpr int kMostLines = 2;

  explicit StatusLine(QWidget* parent);

  // The lines as the user sees them at the present width.
  QStringList shownLines() const;
  bool isCutShort() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QStringList linesAt(int width) const;
  int heightOf(qsizetype lines) const;
};

}  // namespace kelvane::ui
