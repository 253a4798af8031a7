#pragma once

#include <QMainWindow>
#include <optional>
#include <string>

#include "core/ArcTypes.hpp"

class QAction;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace kelvane::ui {

// The main window: the arc's fields and layer, the code window that holds the
// PCB text, Create and Save.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Create refuses more points than this: the code window could not hold
  // their text. kelvane-arc takes any number.
  static constexpr std::int32_t kMostCodeWindowPoints = 100000;

  explicit TForm1(QWidget* parent = nullptr);

  QPushButton* Button1;
  QPushButton* Button3;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  QLineEdit* Edit6;
  QLineEdit* Edit7;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QComboBox* ComboBox1;
  QPlainTextEdit* Memo1;
  QFileDialog* SaveDialog1;
  QMenuBar* MainMenu1;
  QMenu* File1;
  QAction* Create1;
  QAction* Exit1;
  QAction* Save1;
  QMenu* View1;
  QAction* Preview1;
  QMenu* Help1;
  QAction* About1;
  QAction* Help2;
  // The line at the foot of the window that reports on the last Create.
  QLabel* StatusLine;

 public slots:
  void Button1Click();
  void Button3Click();
  void Exit1Click();
  void About1Click();
  void Help2Click();
  void Preview1Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void CreateMenus();
  void SetTabOrder();
  void FitOuterSize();

  void Create();
  ArcParameters ReadArcParameters() const;
  int SelectedLayer() const;
  QString MarkFieldProblems();
  void ShowCreated(const std::string& text, const std::optional<ArcParameters>& arc, const QString& status);
  void Save();
  bool ConfirmReplace();

  QString lastSaveName_;
  bool shownBefore_ = false;
};

}  // namespace kelvane::ui

extern kelvane::ui::TForm1* Form1;
