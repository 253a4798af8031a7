#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace kelvane::ui {

// The help window: a fixed text the user may edit until the program ends.
class TForm2 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  QPlainTextEdit* Memo1;
  QPushButton* Button1;

 public slots:
  void Button1Click();
};

}  // namespace kelvane::ui

extern kelvane::ui::TForm2* Form2;
