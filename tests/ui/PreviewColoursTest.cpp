// The preview's colours as the canvas paints them: every layer, a board's
// muted records and the code window's tracks alike, at a contrast of at least
// 3:1 against the background (WCAG's ratio for graphics), and the layers
// told apart from each other.

#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "autotrax/model/Board.hpp"
#include "mainwindow/MainWindow.hpp"
#include "pcb/Layers.hpp"
#include "preview/LayerColours.hpp"
#include "preview/PreviewCanvas.hpp"
#include "preview/PreviewWindow.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

namespace {

// Each layer a board keeps gets a square fill at a step of 300 mils along X,
// and a track 100 mils wide above it. The points looked at lie off the
// grid's lines at the fitted scale.
constexpr int kStep = 300;
constexpr int kTrackY = 500;

QPointF FillPoint(int layer) { return {layer * kStep + 70.0, 70.0}; }
QPointF TrackPoint(int layer) { return {layer * kStep + 70.0, double(kTrackY)}; }

std::shared_ptr<const kelvane::Board> FillOnEveryLayer() {
  kelvane::Board board;
  for (const kelvane::Layer& layer : kelvane::kLayers) {
    if (!layer.onBoard) continue;
    board.fills.push_back({layer.number * kStep, 0, layer.number * kStep + 200, 200, layer.number, {}});
  }
  return std::make_shared<const kelvane::Board>(std::move(board));
}

QString TrackOnEveryLayer() {
  QString text = QStringLiteral("PCB FILE 4\n");
  for (const kelvane::Layer& layer : kelvane::kLayers) {
    if (!layer.onBoard) continue;
    text += QStringLiteral("FT\n%1 %2 %3 %2 100 %4 1\n")
                .arg(layer.number * kStep)
                .arg(kTrackY)
                .arg(layer.number * kStep + 200)
                .arg(layer.number);
  }
  return text + QStringLiteral("ENDPCB\n");
}

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double one = RelativeLuminance(a);
  const double other = RelativeLuminance(b);
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

struct Lab {
  double l, a, b;
};

// CIE L*a*b* under D65, from sRGB.
Lab LabOf(const QColor& colour) {
  const double r = Linear(colour.redF());
  const double g = Linear(colour.greenF());
  const double b = Linear(colour.blueF());
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  const double fx = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
  const double fy = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
  const double fz = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// CIE76: about 2.3 is a difference just seen; 10 is plain at a glance.
double ColourDifference(const QColor& one, const QColor& other) {
  const Lab x = LabOf(one);
  const Lab y = LabOf(other);
  return std::hypot(x.l - y.l, x.a - y.a, x.b - y.b);
}

QString NameOf(int layer) {
  const std::string_view name = kelvane::LayerOf(layer)->name;
  return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

}  // namespace

class PreviewColoursTest : public WindowTest {
  Q_OBJECT

 private:
  QImage painted_;

  QColor PaintedAt(QPointF mils) const { return painted_.pixelColor(ui_->canvas->toScreen(mils).toPoint()); }

 private slots:
  void init() {
    startProgram();
    OpenPreview(*ui_);
    ui_->preview->showBoard(FillOnEveryLayer(), QStringLiteral("layers.pcb"));
    ui_->codeEdit->setPlainText(TrackOnEveryLayer());
    QTRY_COMPARE(ui_->preview->reading().tracks.size(), std::size_t{13});
    ui_->canvas->fitToContents();
    painted_ = ui_->canvas->grab().toImage();
  }

  // A point on the layer's fill, muted as a board is, or on its track.
  void everyLayerStandsOutOnTheBackground_data() {
    QTest::addColumn<QPointF>("point");
    for (const kelvane::Layer& layer : kelvane::kLayers) {
      if (!layer.onBoard) continue;
      QTest::addRow("%s on a board", qPrintable(NameOf(layer.number))) << FillPoint(layer.number);
      QTest::addRow("%s as tracks", qPrintable(NameOf(layer.number))) << TrackPoint(layer.number);
    }
  }

  void everyLayerStandsOutOnTheBackground() {
    QFETCH(QPointF, point);
    QCOMPARE(PaintedAt({kStep + 250, 130}), previewBackground());
    const QColor painted = PaintedAt(point);
    const double contrast = ContrastRatio(painted, previewBackground());
    QVERIFY2(contrast >= 3, qPrintable(QStringLiteral("%1: %2").arg(painted.name()).arg(contrast)));
  }

  void theLayersAreToldApart() {
    for (const kelvane::Layer& one : kelvane::kLayers) {
      for (const kelvane::Layer& other : kelvane::kLayers) {
        if (!one.onBoard || !other.onBoard || other.number <= one.number) continue;
        const double difference =
            ColourDifference(PaintedAt(FillPoint(one.number)), PaintedAt(FillPoint(other.number)));
        const QString pair = NameOf(one.number) + QStringLiteral(" and ") + NameOf(other.number);
        QVERIFY2(difference >= 10, qPrintable(QStringLiteral("%1: %2").arg(pair).arg(difference)));
      }
    }
  }
};

QTEST_MAIN(PreviewColoursTest)
#include "PreviewColoursTest.moc"
