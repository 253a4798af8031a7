#pragma once

#include <QWidget>
#include <optional>

#include "core/ArcTypes.hpp"
#include "core/PcbReader.hpp"

class QLabel;
class QPlainTextEdit;
class QTimer;

namespace kelvane::ui {

class PreviewCanvas;

// A window beside the main one that draws the code window's tracks to scale,
// redrawn whenever that text changes.
class TPreview : public QWidget {
  Q_OBJECT

 public:
  explicit TPreview(QWidget* parent = nullptr);

  // The code window whose text this window draws.
  void Follow(QPlainTextEdit* codeWindow);
  // Called after each Create: the arc it made (empty after an error). While
  // the code window holds that text unedited, the true arc is drawn over it.
  void ArcCreated(std::optional<ArcParameters> arc);

  // The tracks and unreadable lines of the text last drawn.
  const PcbReading& reading() const { return reading_; }
  bool drawsTrueArc() const { return drawsTrueArc_; }

  PreviewCanvas* Canvas;
  QLabel* Summary;
  QLabel* Pointer;

 public slots:
  // Reads the code window's text again and redraws.
  void UpdateDrawing();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ScheduleUpdate();
  void ShowPointer(QPointF mils);
  QString NotesText(const QString& label, const std::vector<LineNote>& notes) const;
  QString SummaryText() const;

  QPlainTextEdit* codeWindow_ = nullptr;
  QTimer* updateTimer_;
  PcbReading reading_;
  std::optional<ArcParameters> createdArc_;
  bool drawsTrueArc_ = false;
  bool fitPending_ = true;
};

}  // namespace kelvane::ui

extern kelvane::ui::TPreview* Preview;
