#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arc/ArcTypes.hpp"
#include "arc/ArcWarnings.hpp"
#include "autotrax/model/Board.hpp"
#include "geometry/BoardPicking.hpp"
#include "geometry/CornerPicking.hpp"
#include "mainwindow/FieldProblems.hpp"
#include "operations/ArcText.hpp"
#include "operations/BoardChanges.hpp"
#include "operations/CreatedArc.hpp"
#include "operations/ShapeText.hpp"

class QAction;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kelvane::ui {

class AboutBox;
class HelpWindow;
class PreviewPlace;
class KiCadOptionsMenu;
class PreviewWindow;
class RecentBoardsMenu;
class ShapeDock;
class UnitsMenu;

// The main window: the arc's fields and layer, the code window that holds the
// PCB text, Create and Save. It owns the help window, the about box and the
// preview, made with it and kept hidden until asked for.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Create refuses more points than this: the code window could not hold
  // their text. kelvane-arc takes any number.
  static constexpr std::int32_t kMostCodeWindowPoints = 100000;

  explicit MainWindow(QWidget* parent = nullptr);

 signals:
  // After each Create, once the code window holds its text, whole or cut
  // short by an error.
  void arcCreated();
  // After Open Board and Add to Board: the board as it now is, and its name.
  void boardShown(std::shared_ptr<const kelvane::Board> board, const QString& name);

 public slots:
  // Each action's work; connected through reportingErrors(), which shows its errors.
  void createTracks();
  void save();
  void showHelp();
  void showAbout();
  void showPreview();
  void copyTracks();
  void copyForKiCad();
  void exportKiCadBoard();
  void openBoard();
  // Reads the board at `path` and draws it in the preview, as Open Board
  // does with the board chosen in its dialog.
  void openBoardFile(const QString& path);
  void addToBoard();
  void undoAddToBoard();
  // Puts a pad's, via's or component's centre into the offset fields.
  void useCentre(const kelvane::BoardPick& pick);
  // Makes the picked corner the shape to create: its corner, its tracks' far
  // ends and its layer go into the fields, the Radius field rounds it.
  void useCorner(const kelvane::CornerPick& pick);
  // View > Shape: the choice of shape and its own fields.
  void showShapeWindow();
  // Shows the lengths in `unit`: the labels and prompts say it, and the
  // numbers typed are the same lengths in it.
  void setUnit(kelvane::LengthUnit unit);
  // The file dialogs, each made the first time it is wanted, so that the
  // window starts without them.
  QFileDialog* saveDialog();
  QFileDialog* kiCadDialog();
  QFileDialog* boardDialog();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void createFields();
  void createShapeWindow();
  void createCodeWindow();
  void createButtons();
  void createActionsAndMenus();
  void setTabOrders();
  void showLengthsIn(LengthUnit unit);
  void fitOuterSize();
  void setMinimumToShowEveryControl();
  void growCodeWindow();

  // The shape's Create, and what the last one gives while the code window
  // holds its text unedited (MainWindowShapes.cpp).
  void createShape(const ArcRequest& arc, const QString& fieldWarning);
  bool shapeShown() const;
  void copyShapeRecords();
  void addShapeToBoard();
  void makeKiCadText(const KiCadOptions& options, const ByteSink& out, const WarningSink& warn) const;

  ArcRequest readArcRequest() const;
  Extended lengthInMils(const QLineEdit* field) const;
  int selectedLayer() const;
  QString markFieldProblems();
  void showCreated(std::string text, const QString& status);
  QString createdStatus(const QString& fieldWarning, const ArcParameters& arc,
                        const std::vector<ArcWarning>& warnings) const;
  struct KiCadBoardText {
    std::string board;
    QString notes;  // for the status line, each starting with a blank
  };
  KiCadBoardText kiCadBoard(KiCadPlacement placement) const;
  QString kiCadNote() const;
  bool confirmAdding(const QString& path, std::size_t tracks, std::size_t alreadyThere);
  bool askToAdd(const QString& question);
  std::optional<QString> chooseBoard(const QString& title, const QString& accept);
  void showBoard(const QString& path, Board board);

  // A number field with its label, for the warnings after Create.
  struct NumberFieldLayout;
  struct NumberField {
    QLineEdit* edit;
    QLabel* label;
    FieldKind kind;
    const NumberFieldLayout* layout;
  };
  static const NumberFieldLayout kNumberFields[];

  std::vector<NumberField> numberFields_;
  QLineEdit* xOffsetEdit_;
  QLineEdit* yOffsetEdit_;
  QLineEdit* startAngleEdit_;
  QLineEdit* endAngleEdit_;
  QLineEdit* radiusEdit_;
  QLineEdit* pointsEdit_;
  QLineEdit* widthEdit_;
  QLineEdit* netEdit_;
  QComboBox* layerCombo_;
  QPlainTextEdit* codeEdit_;
  QPushButton* createButton_;
  QPushButton* saveButton_;
  QLabel* statusLine_;
  QFileDialog* saveDialog_ = nullptr;
  QFileDialog* boardDialog_ = nullptr;
  QFileDialog* kiCadDialog_ = nullptr;
  QAction* createAction_;
  QAction* exitAction_;
  QAction* saveAction_;
  QAction* openBoardAction_;
  RecentBoardsMenu* recentBoardsMenu_;
  QAction* addToBoardAction_;
  QAction* undoAddAction_;
  QAction* copyTracksAction_;
  QAction* copyForKiCadAction_;
  KiCadOptionsMenu* kiCadOptionsMenu_;
  UnitsMenu* unitsMenu_;
  QAction* exportKiCadAction_;
  QAction* previewAction_;
  QAction* aboutAction_;
  QAction* helpAction_;
  HelpWindow* helpWindow_;
  AboutBox* aboutBox_;
  PreviewWindow* preview_;
  PreviewPlace* previewPlace_;

  QString lastSaveName_;
  QString lastKiCadName_;
  CreatedArc createdArc_;
  ShapeDock* shapeDock_;
  // The shape of the last Create, none after an arc's.
  std::optional<ShapeRequest> createdShape_;
  LengthUnit unit_ = LengthUnit::Mil;
  // The last add, for Undo Add to Board.
  std::optional<BoardAddition> lastAddition_;
  bool shownBefore_ = false;
};

}  // namespace kelvane::ui
