#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace kelvane::ui {

// The help window: a fixed text the user may edit until the program ends.
class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

 private:
  QPlainTextEdit* helpText_;
  QPushButton* closeButton_;
};

}  // namespace kelvane::ui
