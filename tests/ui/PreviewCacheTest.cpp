// The preview's kept image of the grid and the board: what the canvas shows,
// painted through the image, scrolled by a pan and painted only where the pan
// exposed, is pixel for pixel what painting everything directly gives, over a
// board of every kind of record, with the arc's tracks and true arc over it.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <memory>
#include <vector>

#include "arc/ArcTypes.hpp"
#include "autotrax/model/Board.hpp"
#include "geometry/TrackChains.hpp"
#include "pcb/Layers.hpp"
#include "preview/PreviewCanvas.hpp"

using namespace kelvane::ui;

namespace {

constexpr int kTopOverlay = 7;

// A grid of pads, vias and short tracks on the copper layers, with fills,
// arcs, text on the overlay and long tracks reaching far past the view, so
// that strokes are cut at the view's edges.
std::shared_ptr<const kelvane::Board> BoardOfEveryRecord() {
  kelvane::Board board;
  for (int i = 0; i < 400; ++i) {
    const std::int64_t x = 1000 + (i % 20) * 53;
    const std::int64_t y = 1000 + (i / 20) * 47;
    const int layer = 1 + i % 6;
    board.tracks.push_back({x, y, x + 31, y + 17, 8 + i % 7, layer, {}});
    board.pads.push_back({x + 20,
                          y - 10,
                          24 + i % 5,
                          18,
                          1 + i % 5,
                          i % 3 == 0 ? 9 : 0,
                          i % 4 == 0 ? kelvane::kMultiLayer : layer,
                          "1",
                          {}});
    if (i % 3 == 0) board.vias.push_back({x - 12, y + 20, 20, 8, {}});
    if (i % 17 == 0) board.arcs.push_back({x, y, 40 + i % 30, 1 + i % 15, 6, layer, {}});
    if (i % 23 == 0) board.fills.push_back({x, y, x + 70, y + 45, layer, {}});
    // Appended rather than "U" + ..., which GCC 12's -Wrestrict misreads at -O2.
    if (i % 29 == 0)
      board.strings.push_back({x, y, 30, i % 4, 4, kTopOverlay, std::string("U").append(std::to_string(i)), {}});
  }
  board.tracks.push_back({-300000, -200000, 300000, 250000, 9, kelvane::kBottomLayer, {}});
  board.tracks.push_back({1400, -90000, 1401, 90000, 14, 1, {}});
  board.fills.push_back({1700, 1200, 250000, 1260, 2, {}});
  return std::make_shared<const kelvane::Board>(std::move(board));
}

// Enough records to be painted on the worker: the board of every record
// with a field of short tracks about it, on the copper layers from `layer`.
std::shared_ptr<const kelvane::Board> LargeBoard(int layer) {
  kelvane::Board board = *BoardOfEveryRecord();
  for (int i = 0; i < 24000; ++i) {
    const std::int64_t x = 600 + (i % 160) * 13;
    const std::int64_t y = 600 + (i / 160) * 11;
    board.tracks.push_back({x, y, x + 7, y + 5, 3, 1 + (layer + i) % 6, {}});
  }
  return std::make_shared<const kelvane::Board>(std::move(board));
}

kelvane::ArcParameters TheArc() {
  kelvane::ArcParameters arc;
  arc.centreX = 1500;
  arc.centreY = 1450;
  arc.startAngle = -30;
  arc.endAngle = 300;
  arc.radius = 380;
  arc.points = 60;
  arc.width = 10;
  arc.layer = 1;
  return arc;
}

kelvane::TrackChains ArcTracks(const kelvane::ArcParameters& arc) {
  std::vector<kelvane::TrackSegment> tracks;
  for (int i = 0; i < arc.points; ++i) {
    const auto at = [&](int k) {
      const double angle = (-30 + 330.0 * k / arc.points) * 3.14159265358979 / 180;
      return std::pair<std::int64_t, std::int64_t>{std::llround(1500 + 380 * std::sin(angle)),
                                                   std::llround(1450 + 380 * std::cos(angle))};
    };
    const auto [x1, y1] = at(i);
    const auto [x2, y2] = at(i + 1);
    tracks.push_back({x1, y1, x2, y2, arc.width, arc.layer});
  }
  return kelvane::ChainTracks(tracks);
}

QImage PaintedByTheCanvas(PreviewCanvas& canvas) {
  QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::magenta);
  canvas.render(&image);
  return image;
}

QImage PaintedDirectly(const PreviewCanvas& canvas) {
  QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  canvas.paintDirectly(painter);
  return image;
}

// Where the two differ, for the message.
QString Difference(const QImage& one, const QImage& other) {
  int count = 0;
  QPoint first(-1, -1);
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      if (one.pixel(x, y) == other.pixel(x, y)) continue;
      if (count++ == 0) first = {x, y};
    }
  }
  return QStringLiteral("%1 pixels differ, the first at (%2, %3): %4 against %5")
      .arg(count)
      .arg(first.x())
      .arg(first.y())
      .arg(one.pixel(first), 8, 16)
      .arg(other.pixel(first), 8, 16);
}

// The pointer moved to `to` with the button held since a press.
void Drag(PreviewCanvas& canvas, QPoint to) {
  QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&canvas, &move);
}

}  // namespace

class PreviewCacheTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<PreviewCanvas> canvas_;

  // Once the worker's painting has landed.
  void VerifyTheSameAsDirectlyOnceUpToDate(const char* step) {
    PaintedByTheCanvas(*canvas_);
    QTRY_VERIFY_WITH_TIMEOUT(canvas_->backdropUpToDate(), 30000);
    VerifyTheSameAsDirectly(step);
  }

  void VerifyTheSameAsDirectly(const char* step) {
    const QImage cached = PaintedByTheCanvas(*canvas_);
    const QImage direct = PaintedDirectly(*canvas_);
    if (cached == direct) return;
    QFAIL(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(step), Difference(cached, direct))));
  }

  void Press(PreviewCanvas& canvas, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), canvas.mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &press);
  }

 private slots:
  void init() {
    canvas_ = std::make_unique<PreviewCanvas>();
    canvas_->resize(360, 272);
    canvas_->show();
    QVERIFY(QTest::qWaitForWindowExposed(canvas_.get()));
    canvas_->setBoard(BoardOfEveryRecord());
    canvas_->setDrawing(ArcTracks(TheArc()), TheArc());
    // Fitted to the board's small records, the long ones reaching far out.
    canvas_->fitToContents();
    // Then zoomed in about the arc's centre, to about 0.3 pixels a mil.
    const QPointF centre = canvas_->toScreen({1500, 1450});
    QWheelEvent zoom(centre, canvas_->mapToGlobal(centre), QPoint(), QPoint(0, 120 * 35), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas_.get(), &zoom);
    QVERIFY(canvas_->pixelsPerMil() > 0.2 && canvas_->pixelsPerMil() < 0.5);
  }

  void cleanup() { canvas_.reset(); }

  void paintedThroughTheImageAsDirectly() {
    VerifyTheSameAsDirectly("fitted");
    QVERIFY(canvas_->backdropPaints() > 0);
  }

  // A drag a few pixels at a time in each direction, then the arrows' larger
  // steps: each scrolls the image and paints only what it exposed.
  void pannedAsDirectly() {
    VerifyTheSameAsDirectly("before");
    const int paints = canvas_->backdropPaints();
    QPoint at(100, 100);
    Press(*canvas_, at);
    const QPoint steps[] = {{3, 0}, {0, 2}, {-5, 0}, {0, -4}, {2, 3}, {-1, -1}, {7, -6}, {1, 0}, {0, 1}};
    for (const QPoint& step : steps) {
      Drag(*canvas_, at + step);
      at += step;
      VerifyTheSameAsDirectly(qPrintable(QStringLiteral("dragged by %1, %2").arg(step.x()).arg(step.y())));
    }
    QCOMPARE(canvas_->backdropPaints(), paints);
    QCOMPARE(canvas_->backdropScrolls(), 9);
    // The arrows move by an eighth of the canvas, which may bring the edge of
    // the area long strokes are cut to into view and paint the image anew.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}) {
      QTest::keyClick(canvas_.get(), key);
      VerifyTheSameAsDirectly("an arrow");
    }
  }

  void layerHiddenAsDirectly() {
    canvas_->setHiddenLayers({1, kelvane::kMultiLayer});
    VerifyTheSameAsDirectly("hidden");
    Press(*canvas_, {50, 50});
    Drag(*canvas_, {46, 53});
    VerifyTheSameAsDirectly("hidden, then dragged");
    canvas_->setHiddenLayers({});
    VerifyTheSameAsDirectly("shown again");
  }

  void zoomedAndPannedAsDirectly() {
    for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus}) {
      QTest::keyClick(canvas_.get(), key);
      VerifyTheSameAsDirectly("zoomed");
    }
    Press(*canvas_, {200, 100});
    Drag(*canvas_, {196, 104});
    VerifyTheSameAsDirectly("zoomed, then dragged");
  }

  // Many drags of a few pixels each way, at several scales: each pixel the
  // image kept is still the one painting anew gives.
  void manyDragsAsDirectly() {
    std::uint32_t random = 12345;
    const auto next = [&random](int range) {
      random = random * 1664525u + 1013904223u;
      return static_cast<int>((random >> 16) % static_cast<std::uint32_t>(range));
    };
    for (Qt::Key zoom : {Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus}) {
      QTest::keyClick(canvas_.get(), zoom);
      QPoint at(180, 136);
      Press(*canvas_, at);
      for (int i = 0; i < 12; ++i) {
        const QPoint step(next(15) - 7, next(11) - 5);
        Drag(*canvas_, at + step);
        at += step;
        VerifyTheSameAsDirectly(qPrintable(QStringLiteral("dragged by %1, %2").arg(step.x()).arg(step.y())));
      }
    }
    QVERIFY(canvas_->backdropScrolls() > 40);
  }

  // A large board is painted at a new view on the worker: the paint at once
  // shows a stand-in, then the painting as directly. One begun before the
  // board changed is dropped.
  void largeBoardPaintedOnTheWorker() {
    canvas_->setBoard(LargeBoard(0));
    VerifyTheSameAsDirectlyOnceUpToDate("a large board");
    const int paints = canvas_->backdropPaints();
    QTest::keyClick(canvas_.get(), Qt::Key_Plus);
    PaintedByTheCanvas(*canvas_);
    QVERIFY(!canvas_->backdropUpToDate());
    QCOMPARE(canvas_->backdropPaints(), paints);
    VerifyTheSameAsDirectlyOnceUpToDate("zoomed in");
    QTest::keyClick(canvas_.get(), Qt::Key_Minus);
    PaintedByTheCanvas(*canvas_);
    canvas_->setBoard(LargeBoard(3));
    VerifyTheSameAsDirectlyOnceUpToDate("another board while painting");
    QPoint at(100, 100);
    Press(*canvas_, at);
    for (const QPoint& step : {QPoint(-3, 2), QPoint(5, -1), QPoint(-2, -4)}) {
      Drag(*canvas_, at + step);
      at += step;
      VerifyTheSameAsDirectly(qPrintable(QStringLiteral("dragged by %1, %2").arg(step.x()).arg(step.y())));
    }
    QCOMPARE(canvas_->backdropScrolls(), 3);
  }

  // The board drawn through the image gets the arc over it on each paint:
  // a new drawing leaves the image as it was.
  void newDrawingOverTheSameImage() {
    VerifyTheSameAsDirectly("before");
    const int paints = canvas_->backdropPaints();
    kelvane::ArcParameters arc = TheArc();
    arc.radius = 300;
    canvas_->setDrawing(ArcTracks(TheArc()), arc);
    VerifyTheSameAsDirectly("a new drawing");
    QCOMPARE(canvas_->backdropPaints(), paints);
  }
};

QTEST_MAIN(PreviewCacheTest)
#include "PreviewCacheTest.moc"
