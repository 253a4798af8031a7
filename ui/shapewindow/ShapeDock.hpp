#pragma once

#include <QDockWidget>
#include <QList>

#include "numbers/Lengths.hpp"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;

namespace kelvane::ui {

// The shapes beside the arc, in the order the choice lists them.
enum class ShapeKind { Arc, ViaRing, PadRing, Coil, Corner };

// The fields a shape has beyond the arc's, each named for the tests.
struct ShapeFields {
  QLineEdit* via;  // "DIAMETER:DRILL", a via ring's and a coil's between layers
  QLineEdit* padXSize;
  QLineEdit* padYSize;
  QComboBox* padShape;  // its index + 1 is the pad's shape number
  QLineEdit* padDrill;
  QCheckBox* tracks;  // a ring's arc tracks as well
  QLineEdit* turns;
  QLineEdit* pitch;
  QLineEdit* layers;  // "1,6"
  QLineEdit* corner;  // "X:Y", as a click on a board's corner fills them
  QLineEdit* from;
  QLineEdit* to;
};

// The choice of shape and its own few fields, in a window of their own
// beside the main one, whose Arc form stays as it is; the shapes take the
// arc's fields where they mean the same. Only the chosen shape's fields show.
class ShapeDock : public QDockWidget {
  Q_OBJECT

 public:
  explicit ShapeDock(QWidget* parent = nullptr);

  ShapeKind shape() const;
  void setShape(ShapeKind shape);
  const ShapeFields& fields() const { return fields_; }
  // The fields that hold lengths, alone or as pairs "A:B", in the unit the
  // labels say.
  QList<QLineEdit*> lengthFields() const;
  void setUnit(LengthUnit unit);
  // Shows the window, the first time below the main window's frame
  // `beneath` (the preview takes the room to its right), within the screen.
  void showBelow(const QRect& beneath);

 signals:
  void shapeChosen(kelvane::ui::ShapeKind shape);

 private:
  void showFieldsOf(ShapeKind shape);
  void addLengthRow(const char* label, QLineEdit* field);
  void keepOnScreen(QPoint topLeft);

  struct LengthRow {
    const char* label;
    QLineEdit* field;
  };

  QComboBox* choice_;
  QFormLayout* form_;
  ShapeFields fields_;
  QList<LengthRow> lengthRows_;
  bool placed_ = false;
};

}  // namespace kelvane::ui
