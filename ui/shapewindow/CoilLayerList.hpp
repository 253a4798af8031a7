#pragma once

#include <QWidget>
#include <string>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kelvane::ui {

// The copper layers a coil runs through, in the order it runs through them:
// each layer ticked or not, moved up or down by drag and drop or by its
// buttons. At least one stays ticked.
class CoilLayerList : public QWidget {
  Q_OBJECT

 public:
  explicit CoilLayerList(QWidget* parent = nullptr);

  // The list, which its label's key reaches and a problem marks.
  QListWidget* list() const { return list_; }
  // "1,6": the ticked layers in order, as the request takes them.
  std::string layersText() const;
  int tickedCount() const;

 signals:
  // A layer ticked or unticked.
  void tickedChanged();

 private slots:
  void moveUp();
  void moveDown();
  void keepOneTicked(QListWidgetItem* changed);

 private:
  void moveCurrent(int by);

  QListWidget* list_;
  QPushButton* upButton_;
  QPushButton* downButton_;
};

}  // namespace kelvane::ui
