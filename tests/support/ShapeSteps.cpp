#include "support/ShapeSteps.hpp"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "mainwindow/MainWindow.hpp"
#include "shapewindow/ShapeDock.hpp"

namespace kelvane::ui::testing {

namespace {

// The list's current row moved to `row` from the keyboard.
void goToRow(QListWidget* list, int row) {
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < row; ++i) QTest::keyClick(list, Qt::Key_Down);
}

int rowOfLayer(const QListWidget* list, int layer) {
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->text().startsWith(QString::number(layer) + QStringLiteral(" - "))) return row;
  }
  FailTest("a copper layer in the coil's list");
  return 0;
}

// Space on the row, where its tick is not as wanted.
void tick(QListWidget* list, int row, bool ticked) {
  if ((list->item(row)->checkState() == Qt::Checked) == ticked) return;
  goToRow(list, row);
  QTest::keyClick(list, Qt::Key_Space);
}

}  // namespace

void ChooseItem(QComboBox* choice, int index) {
  choice->setFocus();
  QTest::keyClick(choice, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(choice, Qt::Key_Down);
}

void ChooseShape(const Program& program, ShapeKind shape) {
  ChooseMenuItem(program.window, program.viewMenu, Find<QAction>(program.window, "shapeAction"));
  ChooseItem(Find<QComboBox>(program.window, "shapeChoice"), static_cast<int>(shape));
  if (Find<ShapeDock>(program.window, "shapeDock")->shape() != shape) FailTest("the shape chosen");
}

void ChooseCoilLayers(const Program& program, const std::vector<int>& layers) {
  auto* list = Find<QListWidget>(program.window, "layerList");
  auto* up = Find<QPushButton>(program.window, "moveLayerUpButton");
  const int count = static_cast<int>(layers.size());
  for (int place = 0; place < count; ++place) {
    int row = rowOfLayer(list, layers[static_cast<std::size_t>(place)]);
    goToRow(list, row);
    for (; row > place; --row) QTest::mouseClick(up, Qt::LeftButton);
  }
  // Those wanted first, so that one is always ticked.
  for (int row = 0; row < count; ++row) tick(list, row, true);
  for (int row = count; row < list->count(); ++row) tick(list, row, false);
}

}  // namespace kelvane::ui::testing
