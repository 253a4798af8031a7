#pragma once

#include <QDockWidget>
#include <QList>
#include <QStringList>
#include <optional>
#include <vector>

#include "numbers/Lengths.hpp"
#include "operations/RequestReading.hpp"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kelvane::ui {

class CoilFields;
class FollowingFields;
class FormRows;
class MeanderFields;

// The fields a shape has beyond the arc's, each named for the tests.
struct ShapeFields {
  QLineEdit* via;  // "DIAMETER:DRILL", a via ring's and a coil's between layers
  QLineEdit* padXSize;
  QLineEdit* padYSize;
  QComboBox* padShape;  // its index + 1 is the pad's shape number
  QLineEdit* padDrill;
  QCheckBox* tracks;  // a ring's arc tracks as well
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

  // The shape chosen; the choice lists them in ShapeKind's order.
  ShapeKind shape() const;
  void setShape(ShapeKind shape);
  // The chosen shape's own fields' texts, for the request. A corner made here
  // is trimmed into a board's tracks when it is added.
  void describe(ShapeDescription& description) const;
  // Marks the fields the request's reading noted or refused, unmarks the
  // rest, and names them: "Turns (read as 0)".
  QStringList markFields(const std::vector<FieldNote>& notes, const std::optional<FieldProblem>& problem);
  // The field's name as its label says it; empty for one not in this window.
  QString fieldName(RequestField field, const std::string& given = {}) const;
  // Shows the lengths in `to`: the labels say it, and the numbers typed in
  // `from` are the same lengths in it.
  void showLengthsIn(LengthUnit from, LengthUnit to);
  // Chooses the rounded corner with these texts in its fields, as a click on
  // a board's corner picks them; a bus chosen takes the corner alone.
  void setCorner(const QString& corner, const QString& from, const QString& to);
  // Chooses the via fence along the track at "X:Y", or teardrops at the pad
  // or via there, as a click on a board picks them.
  void setFenceAlong(const QString& point);
  void setTeardropsAt(const QString& point);
  void setTeardropsWithin(const QString& area);
  // A meander chosen is laid on the track through this point.
  void setAlong(const QString& point);
  // Shows the window, the first time below the main window's frame
  // `beneath` (the preview takes the room to its right), within the screen.
  void showBelow(const QRect& beneath);

 signals:
  void shapeChosen(kelvane::ShapeKind shape);

 private:
  void showFieldsOf(ShapeKind shape);
  // The window's size fitted to the rows shown, within the screen.
  void fitToRows();
  // The widgets that hold a field, the pads' three sizes for Pads.
  QList<QWidget*> widgetsOf(RequestField field) const;
  void keepOnScreen(QPoint topLeft);

  QComboBox* choice_;
  FormRows* rows_;
  CoilFields* coil_;
  FollowingFields* following_;
  MeanderFields* meander_;
  ShapeFields fields_;
  bool placed_ = false;
};

}  // namespace kelvane::ui
