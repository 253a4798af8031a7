#include "mainwindow/ShapeReading.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <array>

#include "look/MarkedField.hpp"
#include "mainwindow/FieldProblems.hpp"
#include "messages/UserError.hpp"
#include "numbers/FieldConversion.hpp"
#include "wording/CoilDescriptions.hpp"
#include "wording/WarningSentences.hpp"

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct ShapeReadingText {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::ShapeReading)
};

// Reads the dock's fields, marking and noting those not read in full.
class FieldReader {
 public:
  FieldReader(LengthUnit unit, QStringList& notes) : unit_(unit), notes_(notes) {}

  // The numbers of a field of `count` parted by `separator`, "24:12"; a
  // field of other parts reads as that many zeros.
  std::vector<Extended> numbers(QLineEdit* field, const QString& name, qsizetype count, QChar separator, FieldKind kind,
                                bool lengths) {
    const QStringList parts = field->text().split(separator);
    std::vector<Extended> values(static_cast<std::size_t>(count), 0);
    bool whole = parts.size() == count;
    for (qsizetype i = 0; whole && i < count; ++i) {
      whole = isNumberInFull(parts[i], kind);
      const Extended value = TextToExtended(fieldTextBytes(parts[i]));
      values[static_cast<std::size_t>(i)] = lengths ? MilsOf(value, unit_) : value;
    }
    mark(field, name, whole);
    return values;
  }

  Extended length(QLineEdit* field, const QString& name) {
    return numbers(field, name, 1, QChar(), FieldKind::Real, true).front();
  }

  MilPoint point(QLineEdit* field, const QString& name) {
    const std::vector<Extended> xy = numbers(field, name, 2, u':', FieldKind::Real, true);
    return {xy[0], xy[1]};
  }

  std::vector<std::int32_t> layers(QLineEdit* field, const QString& name) {
    const QStringList parts = field->text().split(u',');
    std::vector<std::int32_t> layers;
    bool whole = true;
    for (const QString& part : parts) {
      whole = whole && isNumberInFull(part.trimmed(), FieldKind::Integer);
      layers.push_back(TextToInt32(fieldTextBytes(part.trimmed())));
    }
    mark(field, name, whole);
    return layers;
  }

 private:
  void mark(QLineEdit* field, const QString& name, bool whole) {
    markField(field, !whole);
    if (!whole) notes_ << ShapeReadingText::tr("%1 (not read in full: \"%2\")").arg(name, field->text());
  }

  LengthUnit unit_;
  QStringList& notes_;
};

// What keeps a shape from being made, said with the field that holds it.
[[noreturn]] void refuseField(const char* field, const std::string& why) {
  throw UserError(ShapeReadingText::tr("%1: %2.").arg(ShapeReadingText::tr(field), QString::fromStdString(why)));
}

ViaSize readVia(const ShapeDock& dock, FieldReader& reader) {
  const std::vector<Extended> via =
      reader.numbers(dock.fields().via, ShapeReadingText::tr("Via diameter:drill"), 2, u':', FieldKind::Real, true);
  return {via[0], via[1]};
}

RingRequest readRing(const ShapeDock& dock, const ArcRequest& arc, FieldReader& reader) {
  RingRequest ring;
  ring.arc = arc;
  ring.tracks = dock.fields().tracks->isChecked();
  if (dock.shape() == ShapeKind::ViaRing) {
    ring.vias = readVia(dock, reader);
    return ring;
  }
  const ShapeFields& f = dock.fields();
  ring.pads = PadSize{reader.length(f.padXSize, ShapeReadingText::tr("Pad X size")),
                      reader.length(f.padYSize, ShapeReadingText::tr("Pad Y size")), f.padShape->currentIndex() + 1,
                      reader.length(f.padDrill, ShapeReadingText::tr("Pad drill"))};
  return ring;
}

CoilRequest readCoil(const ShapeDock& dock, const ArcRequest& arc, FieldReader& reader) {
  const ShapeFields& f = dock.fields();
  CoilRequest request;
  CoilParameters& coil = request.coil;
  coil.centreX = arc.arc.centreX;
  coil.centreY = arc.arc.centreY;
  coil.startAngle = arc.arc.startAngle;
  coil.innerRadius = arc.arc.radius;
  coil.pointsPerTurn = arc.arc.points;
  coil.width = arc.arc.width;
  coil.turns = reader.numbers(f.turns, ShapeReadingText::tr("Turns"), 1, QChar(), FieldKind::Real, false).front();
  coil.pitch = reader.length(f.pitch, ShapeReadingText::tr("Pitch"));
  coil.layers = reader.layers(f.layers, ShapeReadingText::tr("Layers"));
  coil.via = readVia(dock, reader);
  request.lineBreak = arc.lineBreak;
  request.threads = arc.threads;
  if (const std::optional<CoilProblem> problem = ProblemOf(coil)) {
    static const std::array<const char*, 6> kFieldOf{
        QT_TRANSLATE_NOOP("kelvane::ui::ShapeReading", "Radius"),
        QT_TRANSLATE_NOOP("kelvane::ui::ShapeReading", "Pitch"),
        QT_TRANSLATE_NOOP("kelvane::ui::ShapeReading", "Turns"),
        QT_TRANSLATE_NOOP("kelvane::ui::ShapeReading", "Number of points"),
        QT_TRANSLATE_NOOP("kelvane::ui::ShapeReading", "Layers"),
        QT_TRANSLATE_NOOP("kelvane::ui::ShapeReading", "Via diameter:drill")};
    refuseField(kFieldOf.at(static_cast<std::size_t>(problem->field)), problem->text);
  }
  return request;
}

CornerRequest readCorner(const ShapeDock& dock, const ArcRequest& arc, FieldReader& reader) {
  const ShapeFields& f = dock.fields();
  CornerRequest request;
  request.arc = arc;
  request.corner.corner = reader.point(f.corner, ShapeReadingText::tr("Corner"));
  request.corner.from = reader.point(f.from, ShapeReadingText::tr("From"));
  request.corner.to = reader.point(f.to, ShapeReadingText::tr("To"));
  request.corner.radius = arc.arc.radius;
  // Added to a board, the tracks along its legs are trimmed back to it.
  request.trim = true;
  if (const std::optional<CornerProblem> problem = ProblemOf(request.corner)) {
    static const std::array<const char*, 3> kFieldOf{QT_TRANSLATE_NOOP("kelvane::ui::ShapeReading", "Radius"),
                                                     QT_TRANSLATE_NOOP("kelvane::ui::ShapeReading", "From"),
                                                     QT_TRANSLATE_NOOP("kelvane::ui::ShapeReading", "To")};
    refuseField(kFieldOf.at(static_cast<std::size_t>(problem->field)), problem->text);
  }
  return request;
}

}  // namespace

ShapeReading readShape(const ShapeDock& dock, const ArcRequest& arc, LengthUnit unit) {
  ShapeReading reading;
  FieldReader reader(unit, reading.notNumbers);
  switch (dock.shape()) {
    case ShapeKind::Arc:
    case ShapeKind::ViaRing:
    case ShapeKind::PadRing:
      reading.request = readRing(dock, arc, reader);
      break;
    case ShapeKind::Coil:
      reading.request = readCoil(dock, arc, reader);
      break;
    case ShapeKind::Corner:
      reading.request = readCorner(dock, arc, reader);
      break;
  }
  return reading;
}

QString shapeStatus(const ShapeRequest& request, const ShapeResult& result, const std::vector<ArcWarning>& warnings) {
  QStringList parts;
  for (const ArcWarning& warning : warnings) parts << warningSentence(warning);
  if (result.coil) {
    parts << coilDescription(*result.coil);
  } else if (std::holds_alternative<CornerRequest>(request)) {
    parts << ShapeReadingText::tr("The corner's arc, tangent to both legs.");
  }
  return parts.join(u' ');
}

QString recordsText(std::size_t tracks, std::size_t vias, std::size_t pads) {
  QStringList parts;
  if (tracks > 0) parts << ShapeReadingText::tr("%1 tracks").arg(tracks);
  if (vias > 0) parts << ShapeReadingText::tr("%1 vias").arg(vias);
  if (pads > 0) parts << ShapeReadingText::tr("%1 pads").arg(pads);
  return parts.join(QStringLiteral(", "));
}

}  // namespace kelvane::ui
