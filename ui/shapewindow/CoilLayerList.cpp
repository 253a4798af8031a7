#include "shapewindow/CoilLayerList.hpp"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "pcb/Layers.hpp"
#include "wording/LayerNames.hpp"

namespace kelvane::ui {

namespace {
constexpr int kLayerRole = Qt::UserRole;
// Below the last row, so that a style's item margins never cut it.
constexpr int kSlackPixels = 4;
}  // namespace

CoilLayerList::CoilLayerList(QWidget* parent) : QWidget(parent) {
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("layerList"));
  list_->setToolTip(
      tr("The copper layers the coil runs through, in their order: tick them, and drag them or use the buttons to "
         "reorder"));
  list_->setDragDropMode(QAbstractItemView::InternalMove);
  list_->setDefaultDropAction(Qt::MoveAction);
  for (int number = kTopLayer; number <= kBottomLayer; ++number) {
    auto* item = new QListWidgetItem(layerListItem(*LayerOf(number)), list_);
    item->setData(kLayerRole, number);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
    item->setCheckState(number == kTopLayer ? Qt::Checked : Qt::Unchecked);
  }
  list_->setCurrentRow(0);
  // All six in view, without a scroll bar.
  int rows = 0;
  for (int row = 0; row < list_->count(); ++row) rows += list_->sizeHintForRow(row);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setFixedHeight(rows + 2 * list_->frameWidth() + kSlackPixels);
  upButton_ = new QPushButton(tr("&Move up"), this);
  upButton_->setObjectName(QStringLiteral("moveLayerUpButton"));
  downButton_ = new QPushButton(tr("Move do&wn"), this);
  downButton_->setObjectName(QStringLiteral("moveLayerDownButton"));
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(upButton_);
  buttons->addWidget(downButton_);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  connect(upButton_, &QPushButton::clicked, this, &CoilLayerList::moveUp);
  connect(downButton_, &QPushButton::clicked, this, &CoilLayerList::moveDown);
  connect(list_, &QListWidget::itemChanged, this, &CoilLayerList::keepOneTicked);
}

std::string CoilLayerList::layersText() const {
  std::string text;
  for (int row = 0; row < list_->count(); ++row) {
    const QListWidgetItem* item = list_->item(row);
    if (item->checkState() != Qt::Checked) continue;
    if (!text.empty()) text += ',';
    text += std::to_string(item->data(kLayerRole).toInt());
  }
  return text;
}

int CoilLayerList::tickedCount() const {
  int ticked = 0;
  for (int row = 0; row < list_->count(); ++row) ticked += list_->item(row)->checkState() == Qt::Checked ? 1 : 0;
  return ticked;
}

void CoilLayerList::moveUp() { moveCurrent(-1); }

void CoilLayerList::moveDown() { moveCurrent(1); }

void CoilLayerList::moveCurrent(int by) {
  const int row = list_->currentRow();
  const int to = row + by;
  // Past the first or last row it stays where it is.
  if (row < 0 || to < 0 || to >= list_->count()) return;
  list_->insertItem(to, list_->takeItem(row));
  list_->setCurrentRow(to);
}

// A coil is on one layer at the least: the last one ticked stays so.
void CoilLayerList::keepOneTicked(QListWidgetItem* changed) {
  if (tickedCount() == 0) {
    const QSignalBlocker blocker(list_);
    changed->setCheckState(Qt::Checked);
  }
  emit tickedChanged();
}

}  // namespace kelvane::ui
