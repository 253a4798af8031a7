#pragma once

#include <QObject>

#include "operations/RequestReading.hpp"

class QComboBox;
class QLineEdit;
class QWidget;

namespace kelvane::ui {

class CoilLayerList;
class FormRows;

// The coil's own rows of the Shape window: its outline and the sizes that
// outline takes, the turns or a target inductance in their place, the pitch,
// the layers and where the ends go, and the board its figures are worked
// out for. Only the rows the outline and the other choices use are shown,
// or can be typed into.
class CoilFields : public QObject {
  Q_OBJECT

 public:
  // Adds the rows to `rows`, with their widgets on `panel`.
  CoilFields(FormRows* rows, QWidget* panel);

  // The fields' texts for the request: the turns, or the target inductance
  // and its outer radius where an inductance is typed.
  void describe(std::map<RequestField, std::string>& texts) const;
  // The widget that holds the field, or null for a field of another shape.
  QWidget* widgetOf(RequestField field) const;
  void setShown(bool shown);

 signals:
  // Rows shown or hidden as the outline changes.
  void rowsChanged();

 private slots:
  void showOutlineRows();
  void useTurnsOrTarget();
  void useEndsWithEvenLayers();

 private:
  bool hasTarget() const;

  FormRows* rows_;
  bool shown_ = false;
  QComboBox* outline_;
  QLineEdit* halfHeight_;
  QLineEdit* rounding_;
  QLineEdit* turns_;
  QLineEdit* inductance_;
  QLineEdit* outer_;
  QLineEdit* pitch_;
  CoilLayerList* layers_;
  QComboBox* ends_;
  QLineEdit* copper_;
  QLineEdit* boardThickness_;
};

}  // namespace kelvane::ui
