#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace kelvane::ui {

class BevelPanel;

// The about box: the program's picture, name, version and copyright.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  BevelPanel* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* Copyright;
  QPushButton* OKButton;

 public slots:
  void OKButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool shownBefore_ = false;
};

}  // namespace kelvane::ui

extern kelvane::ui::TAboutBox* AboutBox;
