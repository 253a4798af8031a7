#pragma once

#include <QObject>

class QWidget;

namespace kelvane::ui {

// The preview's place and size from one run to the next: kept in the
// settings as it closes, or as the program ends with it open, and given back
// the first time it opens in a run. Until then, and when nothing is kept,
// the preview places itself.
class PreviewPlace : public QObject {
  Q_OBJECT

 public:
  explicit PreviewPlace(QWidget* preview);

  // After each showing of the preview.
  void shown();
  // Keeps where the preview is, if it is open.
  void keepIfOpen();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* preview_;
  bool restored_ = false;
};

}  // namespace kelvane::ui
