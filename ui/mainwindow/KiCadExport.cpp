#include "mainwindow/KiCadExport.hpp"

#include <QCoreApplication>
#include <stdexcept>

#include "kicad/KiCadBoard.hpp"

namespace kelvane::ui {

namespace {
QString tr(const char* text) { return QCoreApplication::translate("kelvane::ui::KiCadExport", text); }
}  // namespace

std::string kiCadBoardOf(const std::optional<ArcParameters>& createdArc) {
  if (!createdArc) throw std::runtime_error(tr("Create an arc first: the KiCad board is made of the last Create that ran to its end").toStdString());
  if (!KiCadLayerOf(createdArc->layer)) {
    throw std::runtime_error(tr("Layer %1 has no KiCad counterpart").arg(createdArc->layer).toStdString());
  }
  std::string board;
  WriteKiCadBoard({*createdArc, static_cast<Extended>(createdArc->width), {}},
                  [&board](std::string_view chunk) { board.append(chunk); });
  return board;
}

}  // namespace kelvane::ui
