// The main window's work for the shapes beside the arc: Create of the shape
// chosen in the Shape window, and what the last Create's shape gives to Copy
// Tracks, Add to Board and the KiCad board; the corner a click on a board
// picks.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "autotrax/model/PcbGrammar.hpp"
#include "autotrax/reader/TrackTextReader.hpp"
#include "codewindow/CodeText.hpp"
#include "mainwindow/ChordStatement.hpp"
#include "mainwindow/CreateFailure.hpp"
#include "mainwindow/LengthText.hpp"
#include "mainwindow/MainWindow.hpp"
#include "mainwindow/RecentBoardsMenu.hpp"
#include "mainwindow/ShapeReading.hpp"
#include "messages/UserError.hpp"
#include "numbers/FloatingPointError.hpp"
#include "operations/Overloaded.hpp"
#include "pcb/Layers.hpp"
#include "shapewindow/ShapeDock.hpp"
#include "wording/LayerNames.hpp"

namespace kelvane::ui {

namespace {

// The arc each shape stands on, for the chords' figures; a coil has none.
std::optional<ArcParameters> arcOf(const ShapeRequest& shape) {
  return std::visit(Overloaded{[](const RingRequest& ring) { return std::optional(ring.arc.arc); },
                               [](const CoilRequest&) { return std::optional<ArcParameters>(); },
                               [](const CornerRequest& corner) { return std::optional(ArcOfCorner(corner).arc); }},
                    shape);
}

// The shape's records alone, as a board file has them.
ShapeRequest asBoardRecords(ShapeRequest shape) {
  const auto records = [](auto& parts, auto& lineBreak) {
    parts = PcbTextParts::RecordsOnly;
    lineBreak = kPcbLineEnd;
  };
  std::visit(Overloaded{[&](RingRequest& ring) { records(ring.arc.parts, ring.arc.lineBreak); },
                        [&](CoilRequest& coil) { records(coil.parts, coil.lineBreak); },
                        [&](CornerRequest& corner) { records(corner.arc.parts, corner.arc.lineBreak); }},
             shape);
  return shape;
}

// The arc of a shape as the KiCad options write it, its own values kept.
ArcRequest asKiCad(const ArcRequest& arc, const KiCadOptions& options) {
  CreatedArc created;
  created.Created(arc.arc);
  return created.KiCadBoardRequest(options);
}

// The coil as the KiCad options place it; a spiral is written as segments
// whatever the form.
CoilRequest asKiCad(CoilRequest coil, const KiCadOptions& options) {
  coil.format = ArcFormat::KiCad;
  coil.net = options.net;
  coil.placement = options.placement;
  coil.kiCadFrame = options.kiCadFrame;
  return coil;
}

std::string fileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString recordsOf(std::string_view text) {
  const TrackTextReading reading = ReadTrackText(text);
  return recordsText(reading.tracks.size(), reading.vias.size(), reading.pads.size());
}

}  // namespace

void MainWindow::createShapeWindow() {
  shapeDock_ = new ShapeDock(this);
  shapeDock_->hide();
}

void MainWindow::showShapeWindow() { shapeDock_->showBelow(frameGeometry()); }

bool MainWindow::shapeShown() const { return createdShape_ && !codeEdit_->document()->isModified(); }

void MainWindow::createShape(const ArcRequest& arc, const QString& fieldWarning) {
  ShapeReading reading = readShape(*shapeDock_, arc, unit_);
  if (const auto* coil = std::get_if<CoilRequest>(&reading.request)) {
    const auto chords = static_cast<double>(ChordsPerLayer(coil->coil)) * static_cast<double>(coil->coil.layers.size());
    if (chords > kMostCodeWindowPoints) {
      throw UserError(tr("More than %1 chords: the code window holds at most %1. Use kelvane-arc for larger coils")
                          .arg(kMostCodeWindowPoints));
    }
  }
  QStringList told{fieldWarning};
  if (!reading.notNumbers.isEmpty()) told << tr("Not read in full: %1.").arg(reading.notNumbers.join(tr(", ")));
  std::string text;
  std::vector<ArcWarning> warnings;
  ShapeResult result;
  createdShape_.reset();
  createdArc_.CutShort();
  try {
    result = MakeShapeText(
        reading.request, [&text](std::string_view chunk) { text.append(chunk); },
        [&warnings](const ArcWarning& warning) {
          if (warning.kind != ArcWarningKind::Layer) warnings.push_back(warning);
        });
  } catch (const FloatingPointError&) {
    const std::optional<ArcParameters> shapeArc = arcOf(reading.request);
    if (shapeArc) told.prepend(createFailureCause(*shapeArc));
    told.removeAll(QString());
    showCreated(std::move(text), told.join(u' '));
    throw;
  }
  createdShape_ = reading.request;
  told << shapeStatus(reading.request, result, warnings);
  if (const std::optional<ArcParameters> shapeArc = arcOf(reading.request)) told << chordStatement(*shapeArc, unit_);
  told.removeAll(QString());
  showCreated(std::move(text), told.join(u' '));
}

void MainWindow::copyShapeRecords() {
  std::string records;
  MakeShapeText(asBoardRecords(*createdShape_), [&records](std::string_view chunk) { records.append(chunk); });
  QApplication::clipboard()->setText(codeTextFromBytes(records));
  statusLine_->setText(tr("Copied %1.").arg(recordsOf(records)));
}

// One lock and one write: a corner's legs are trimmed as its arc goes in.
void MainWindow::addShapeToBoard() {
  const QString records = recordsOf(codeTextBytes(codeEdit_->toPlainText()));
  const std::optional<QString> path = chooseBoard(tr("Add to Board"), tr("&Add"));
  if (!path) return;
  OpenBoardToAdd(fileName(*path));
  const QString name = QFileInfo(*path).fileName();
  QString question = tr("Add %1 to %2?").arg(records, name);
  if (std::holds_alternative<CornerRequest>(*createdShape_)) {
    question += tr(" The two tracks along the corner's legs are trimmed back to its arc.");
  }
  if (!askToAdd(question)) {
    statusLine_->setText(tr("Nothing was added."));
    return;
  }
  ShapeResult added = AddShapeToBoard(fileName(*path), {*createdShape_});
  recentBoardsMenu_->add(*path);
  lastAddition_ = std::move(added.addition);
  undoAddAction_->setEnabled(true);
  showBoard(*path, OpenBoard(fileName(*path)).board);
  statusLine_->setText(tr("Added %1 to %2.").arg(records, name));
}

void MainWindow::makeKiCadText(const KiCadOptions& options, const ByteSink& out, const WarningSink& warn) const {
  if (!createdShape_) {
    MakeArcText(createdArc_.KiCadBoardRequest(options), out, warn);
    return;
  }
  ShapeRequest shape = *createdShape_;
  std::visit(Overloaded{[&](RingRequest& ring) { ring.arc = asKiCad(ring.arc, options); },
                        [&](CoilRequest& coil) { coil = asKiCad(coil, options); },
                        [&](CornerRequest& corner) { corner.arc = asKiCad(corner.arc, options); }},
             shape);
  MakeShapeText(shape, out, warn);
}

// The corner's legs are its tracks' far ends; its layer theirs.
void MainWindow::useCorner(const CornerPick& pick) {
  const ShapeFields& fields = shapeDock_->fields();
  const auto pointText = [this](const BoardPoint& point) {
    return lengthText(static_cast<Extended>(point.x), unit_) + u':' + lengthText(static_cast<Extended>(point.y), unit_);
  };
  fields.corner->setText(pointText(pick.corner));
  fields.from->setText(pointText(pick.from));
  fields.to->setText(pointText(pick.to));
  const bool listed = pick.layer >= 0 && static_cast<std::size_t>(pick.layer) < kLayers.size();
  const QString layer =
      listed ? layerListItem(kLayers[static_cast<std::size_t>(pick.layer)]) : QString::number(pick.layer);
  if (listed) layerCombo_->setCurrentIndex(pick.layer);
  shapeDock_->setShape(ShapeKind::Corner);
  showShapeWindow();
  statusLine_->setText(tr("Corner at %1, %2 between two tracks on %3")
                           .arg(lengthText(static_cast<Extended>(pick.corner.x), unit_),
                                lengthText(static_cast<Extended>(pick.corner.y), unit_), layer));
}

}  // namespace kelvane::ui
