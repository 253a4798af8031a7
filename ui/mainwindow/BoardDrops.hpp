#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QMainWindow;
class QMimeData;

namespace kelvane::ui {

// The one local .pcb file a drag carries, if it carries that and nothing else.
std::optional<QString> draggedBoard(const QMimeData* data);

// Takes a .pcb board dropped anywhere on the window. The text fields and the
// code window would each take a dropped file as its name in text; a board
// dropped on them is taken as a board all the same.
class BoardDrops : public QObject {
  Q_OBJECT

 public:
  explicit BoardDrops(QMainWindow* window);

 signals:
  void boardDropped(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kelvane::ui
