#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace kelvane::ui {

class BevelPanel;

// The about box: the program's picture, name, version and copyright.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  BevelPanel* panel_;
  QLabel* programIcon_;
  QLabel* productName_;
  QLabel* version_;
  QLabel* copyright_;
  QPushButton* okButton_;
  bool shownBefore_ = false;
};

// "1.0" of "1.0.0": the version as the about box gives it.
QString shortVersion(const QString& version);

}  // namespace kelvane::ui
