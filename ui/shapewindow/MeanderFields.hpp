#pragma once

#include <QObject>
#include <map>
#include <string>

#include "operations/RequestReading.hpp"

class QLineEdit;
class QString;
class QWidget;

namespace kelvane::ui {

class FormRows;

// The meander's own rows of the Shape window: the track it is laid on, as a
// click on a board's track fills it, the length its chain reaches or the
// chain it matches, and its amplitude and spacing, left empty for those the
// track's width gives. The arc takes the length row too, in place of its
// end angle.
class MeanderFields : public QObject {
  Q_OBJECT

 public:
  // Adds the rows to `rows`, with their widgets on `panel`.
  MeanderFields(FormRows* rows, QWidget* panel);

  // The fields' texts for the request: the chain to match in place of the
  // length where one is typed. An arc takes the length alone, where it is
  // typed, in place of its end angle.
  void describe(ShapeKind shape, std::map<RequestField, std::string>& texts) const;
  // The widget that holds the field, or null for a field of another shape.
  QWidget* widgetOf(RequestField field) const;
  // The rows of the shape: all of them for a meander, the length for an arc.
  void showRowsOf(ShapeKind shape);
  void setAlong(const QString& point);

 private:
  FormRows* rows_;
  QLineEdit* along_;
  QLineEdit* length_;
  QLineEdit* match_;
  QLineEdit* amplitude_;
  QLineEdit* spacing_;
};

}  // namespace kelvane::ui
