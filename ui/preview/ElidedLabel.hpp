#pragma once

#include <QLabel>

namespace kelvane::ui {

// A line of text as wide as a sample of it, so that it keeps its width as its
// text changes. A text too long for it is shown with an ellipsis in the
// middle, and in whole in the tooltip; text() is what is shown.
class ElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(const QString& sample, QWidget* parent = nullptr);

  void setWholeText(const QString& text);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void elide();

  QString sample_;
  QString wholeText_;
};

}  // namespace kelvane::ui
