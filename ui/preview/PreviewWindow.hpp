#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "arc/ArcTypes.hpp"
#include "autotrax/model/Board.hpp"
#include "autotrax/reader/TrackTextReader.hpp"
#include "geometry/BoardIndex.hpp"
#include "geometry/BoardPicking.hpp"
#include "geometry/ChainPicking.hpp"
#include "geometry/CornerPicking.hpp"
#include "preview/CreateSource.hpp"
#include "preview/DrawingLayers.hpp"

class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QTimer;

namespace kelvane::ui {

class CodeWindowReading;
class ElidedLabel;
class LayerLegend;
class PreviewCanvas;

// A window beside the main one that draws the code window's tracks to scale,
// redrawn whenever that text changes, with a legend of the layers shown and
// View > Layers to hide and show each layer, remembered from run to run.
class PreviewWindow : public QWidget {
  Q_OBJECT

 public:
  // Draws the text of `codeWindow`, with the true arc and the coil's ends
  // `created` gives.
  PreviewWindow(QPlainTextEdit* codeWindow, const CreateSource* created, QWidget* parent = nullptr);

  // The tracks and unreadable lines of the text last drawn.
  const TrackTextReading& reading() const { return reading_; }
  bool drawsTrueArc() const { return drawsTrueArc_; }

 public slots:
  // After each Create: draws its text, fitted in view.
  void showArc();
  // Reads the code window's text again and redraws.
  void updateDrawing();
  // Draws `board`, named `name`, behind the tracks; fits both in view unless
  // the board shown before had the same name. Its records are found by
  // `index`, or one made for it where none is given.
  void showBoard(std::shared_ptr<const Board> board, const QString& name,
                 std::shared_ptr<const kelvane::BoardIndex> index = nullptr);
  // The grid's and the pointer's unit, as View > Units has it.
  void setUnit(kelvane::LengthUnit unit);
  // Whether a click picks a track, for a via fence along it.
  void setPicksTracks(bool picksTracks);

 signals:
  // A click on the board shown, in mils, before what it picks.
  void clicked(QPointF mils);
  // A pad, via or component of the board clicked in the drawing.
  void picked(const kelvane::BoardPick& pick);
  // The shared end of two of the board's tracks clicked.
  void cornerPicked(const kelvane::CornerPick& pick);
  // A track clicked, and its chain.
  void chainPicked(const kelvane::PickedChain& chain);
  // The point of a track's centre line clicked, picking tracks.
  void trackPicked(kelvane::MilPoint at);
  // The area dragged over with Shift held.
  void areaPicked(const kelvane::MilBox& area);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void scheduleUpdate();
  void placeBesideMainWindow();
  QMenuBar* createMenuBar();
  QString pointerText(QPointF mils) const;
  void showPointer(QPointF mils);
  void hideLayers(const LayerNumbers& hidden);
  QString notesText(const QString& label, const std::vector<LineNote>& notes) const;
  void showSummary();
  QString summaryText(const QString& boardName) const;

  QPlainTextEdit* codeWindow_;
  const CreateSource* created_;
  CodeWindowReading* codeReading_;
  PreviewCanvas* canvas_;
  LayerLegend* legend_;
  QLabel* summary_;
  ElidedLabel* pointer_;
  QTimer* updateTimer_;
  TrackTextReading reading_;
  QString boardName_;
  bool drawsTrueArc_ = false;
  LengthUnit unit_ = LengthUnit::Mil;
  bool fitPending_ = true;
  bool placed_ = false;
};

}  // namespace kelvane::ui
