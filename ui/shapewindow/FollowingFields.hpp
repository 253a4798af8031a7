#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <string>

#include "operations/RequestReading.hpp"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace kelvane::ui {

class FormRows;

// The rows of the Shape window's copper that follows the board: a via
// fence's point on a track, pitch, offset and side (its vias' size in the
// window's via row), the pad or via of teardrops and their length, and the
// clearance of both.
class FollowingFields : public QObject {
  Q_OBJECT

 public:
  FollowingFields(FormRows* rows, QWidget* panel);

  void describe(ShapeKind shape, std::map<RequestField, std::string>& texts) const;
  // The widget that holds the field, or null for a field of another shape;
  // the fence's pitch, which shares its field with the coil's, is pitchField.
  QWidget* widgetOf(RequestField field) const;
  QLineEdit* pitchField() const { return pitch_; }
  void showFieldsOf(ShapeKind shape);
  // "X:Y" of a track clicked for a fence, or of a pad or via for teardrops.
  void setAlong(const QString& point);
  void setAt(const QString& point);
  // "X1:Y1:X2:Y2" of an area dragged for teardrops, in place of a point.
  void setWithin(const QString& area);

 private:
  FormRows* rows_;
  QLineEdit* along_;
  QLineEdit* pitch_;
  QLineEdit* offset_;
  QComboBox* side_;
  QCheckBox* wrap_;
  QLineEdit* at_;
  QLineEdit* within_;
  QLineEdit* length_;
  QLineEdit* clearance_;
};

}  // namespace kelvane::ui
