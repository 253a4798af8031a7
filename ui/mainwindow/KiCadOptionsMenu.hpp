#pragma once

#include <QMenu>

#include "kicad/KiCadBoard.hpp"

class QAction;

namespace kelvane::ui {

// Edit > KiCad Options: how Copy for KiCad and Export KiCad Board write the
// board, each choice kept in the settings from one run to the next.
class KiCadOptionsMenu : public QMenu {
  Q_OBJECT

 public:
  explicit KiCadOptionsMenu(QWidget* parent);

  // The choices, with the net and where the arc goes.
  KiCadOptions options(const QString& net, KiCadPlacement placement) const;

 private:
  QAction* addChoice(const QString& text, const char* name, const QString& settingsKey);

  QAction* kiCadFrameAction_;
  QAction* arcsAction_;
};

}  // namespace kelvane::ui
