// The preview's layers: the legend of those the drawing holds, View > Layers
// to hide and show each, what a hidden layer leaves undrawn and unpicked, and
// the hidden layers remembered in the settings from one run to the next.

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

#include "app/ProgramIdentity.hpp"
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

constexpr int kTopOverlay = 7;

// A pad of U1 on Multi at (1050, 1050), a via at (1250, 950), a track on
// Bottom along Y 1250 and one on Top Overlay along Y 850, each clear of the
// quarter arc's tracks and of the grid's lines where the tests look.
std::shared_ptr<const kelvane::Board> HandMadeBoard() {
  kelvane::Board board;
  board.components.push_back({"U1", "SO1", "", 1000, 1000, {}});
  board.pads.push_back({1050, 1050, 80, 80, 1, 0, kelvane::kMultiLayer, "1", {{}, 0}});
  board.vias.push_back({1250, 950, 60, 0, {}});
  board.tracks.push_back({1000, 1250, 1300, 1250, 20, kelvane::kBottomLayer, {}});
  board.tracks.push_back({1000, 850, 1500, 850, 20, kTopOverlay, {}});
  return std::make_shared<const kelvane::Board>(std::move(board));
}

QString LayerName(int layer) {
  const std::string_view name = kelvane::LayerOf(layer)->name;
  return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

struct LegendEntry {
  QString name;
  QColor colour;
  friend bool operator==(const LegendEntry&, const LegendEntry&) = default;
};

}  // namespace

class PreviewLayersTest : public WindowTest {
  Q_OBJECT

 private:
  void ShowHandMadeBoard() { ui_->preview->showBoard(HandMadeBoard(), QStringLiteral("hand.pcb")); }

  // The legend as the user reads it: each swatch's colour and the name after it.
  std::vector<LegendEntry> Legend() const {
    auto* legend = Find<QLabel>(ui_->preview, "legend");
    if (!legend->isVisible()) return {};
    QTextDocument document;
    document.setHtml(legend->text());
    std::vector<LegendEntry> entries;
    for (QTextBlock::iterator it = document.begin().begin(); !it.atEnd(); ++it) {
      const QString text = it.fragment().text();
      if (text.trimmed() == QStringLiteral("\u25A0")) {
        entries.push_back({{}, it.fragment().charFormat().foreground().color()});
      } else if (!entries.empty()) {
        entries.back().name += text;
      }
    }
    for (LegendEntry& entry : entries) entry.name = entry.name.simplified();
    return entries;
  }

  static std::vector<LegendEntry> EntriesOf(const QList<int>& layers) {
    std::vector<LegendEntry> entries;
    for (int layer : layers) entries.push_back({LayerName(layer), layerColour(layer)});
    return entries;
  }

  QAction* LayerItem(int layer) const {
    return Find<QAction>(ui_->preview, qPrintable(QStringLiteral("layer%1Action").arg(layer)));
  }

  // View > Layers > the layer's item, with the mouse.
  void ClickLayerItem(int layer) {
    auto* bar = Find<QMenuBar>(ui_->preview, "previewMenuBar");
    auto* view = Find<QMenu>(ui_->preview, "previewViewMenu");
    auto* layers = Find<QMenu>(ui_->preview, "layersMenu");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(view->menuAction()).center());
    QVERIFY(QTest::qWaitFor([view] { return view->isVisible(); }));
    QTest::mouseClick(view, Qt::LeftButton, {}, view->actionGeometry(layers->menuAction()).center());
    QVERIFY(QTest::qWaitFor([layers] { return layers->isVisible(); }));
    QTest::mouseClick(layers, Qt::LeftButton, {}, layers->actionGeometry(LayerItem(layer)).center());
    QVERIFY(QTest::qWaitFor([view] { return !view->isVisible(); }));
  }

  QColor CanvasPixelAt(QPointF mils) const {
    return ui_->canvas->grab().toImage().pixelColor(ui_->canvas->toScreen(mils).toPoint());
  }

 private slots:
  void initTestCase() {
    RecordErrorsInsteadOfShowing();
    kelvane::app::setProgramIdentity();
    QVERIFY2(QSettings().fileName().contains(QStringLiteral(".qttest")), qPrintable(QSettings().fileName()));
  }

  void init() {
    QSettings().remove(QStringLiteral("preview"));
    startProgram();
  }

  void cleanup() {
    stopProgram();
    QSettings().remove(QStringLiteral("preview"));
  }

  // The layers in the layer table's order, the board's and the arc's.
  void legendNamesTheLayersTheDrawingHolds_data() {
    QTest::addColumn<bool>("onBoard");
    QTest::addColumn<bool>("onBottom");
    QTest::addColumn<QList<int>>("layers");
    QTest::newRow("the arc alone") << false << false << QList<int>{kelvane::kTopLayer};
    QTest::newRow("the arc over a board")
        << true << false << QList<int>{kelvane::kTopLayer, kelvane::kBottomLayer, kTopOverlay, kelvane::kMultiLayer};
    QTest::newRow("the arc on a board's layer")
        << true << true << QList<int>{kelvane::kBottomLayer, kTopOverlay, kelvane::kMultiLayer};
  }

  void legendNamesTheLayersTheDrawingHolds() {
    QFETCH(bool, onBoard);
    QFETCH(bool, onBottom);
    QFETCH(QList<int>, layers);
    OpenPreview(*ui_);
    QVERIFY(Legend().empty());
    if (onBoard) ShowHandMadeBoard();
    if (onBottom) CreateArcOnBottom(*ui_, kQuarterArcFields);
    else CreateQuarterArc(*ui_);
    QTRY_VERIFY(ui_->preview->drawsTrueArc());
    QCOMPARE(Legend(), EntriesOf(layers));
  }

  void layersMenuHasEveryBoardLayerCheckedAtFirst() {
    auto* layers = Find<QMenu>(ui_->preview, "layersMenu");
    QStringList items;
    for (const QAction* item : layers->actions()) {
      QVERIFY(item->isCheckable());
      QVERIFY(item->isChecked());
      items << item->text();
    }
    QCOMPARE(items, (QStringList{"1 - Top", "2 - 1st mid", "3 - 2nd mid", "4 - 3rd mid", "5 - 4th mid", "6 - Bottom",
                                 "7 - Top Overlay", "8 - Bottom Overlay", "9 - Ground plane", "10 - Power plane",
                                 "11 - Board", "12 - Keep out", "13 - Multi"}));
  }

  // A point on something of the layer; whether a click there picks it.
  void aHiddenLayerIsNeitherDrawnNorPicked_data() {
    QTest::addColumn<int>("layer");
    QTest::addColumn<QPointF>("on");
    QTest::addColumn<bool>("picks");
    QTest::newRow("the arc's Top") << kelvane::kTopLayer << QPointF(1177, 1427) << false;
    QTest::newRow("Bottom") << kelvane::kBottomLayer << QPointF(1130, 1250) << false;
    QTest::newRow("Top Overlay") << kTopOverlay << QPointF(1130, 850) << false;
    QTest::newRow("Multi's pad") << kelvane::kMultiLayer << QPointF(1060, 1060) << true;
    QTest::newRow("Multi's via") << kelvane::kMultiLayer << QPointF(1255, 945) << true;
  }

  void aHiddenLayerIsNeitherDrawnNorPicked() {
    QFETCH(int, layer);
    QFETCH(QPointF, on);
    QFETCH(bool, picks);
    OpenPreview(*ui_);
    ShowHandMadeBoard();
    CreateQuarterArc(*ui_);
    QTRY_VERIFY(ui_->preview->drawsTrueArc());
    QSignalSpy picked(ui_->preview, &PreviewWindow::picked);
    const auto click = [&] { QTest::mouseClick(ui_->canvas, Qt::LeftButton, {}, ui_->canvas->toScreen(on).toPoint()); };
    QVERIFY(CanvasPixelAt(on) != previewBackground());
    click();
    QCOMPARE(picked.size(), picks ? 1 : 0);

    ClickLayerItem(layer);
    QVERIFY(!LayerItem(layer)->isChecked());
    QCOMPARE(CanvasPixelAt(on), previewBackground());
    click();
    QCOMPARE(picked.size(), picks ? 1 : 0);
    for (const LegendEntry& entry : Legend()) QVERIFY(entry.name != LayerName(layer));

    ClickLayerItem(layer);
    QVERIFY(LayerItem(layer)->isChecked());
    QVERIFY(CanvasPixelAt(on) != previewBackground());
    click();
    QCOMPARE(picked.size(), picks ? 2 : 0);
    QCOMPARE(Legend(), EntriesOf({kelvane::kTopLayer, kelvane::kBottomLayer, kTopOverlay, kelvane::kMultiLayer}));
  }

  void hiddenLayersAreRememberedFromRunToRun() {
    OpenPreview(*ui_);
    ClickLayerItem(kelvane::kBottomLayer);
    ClickLayerItem(kelvane::kMultiLayer);
    QCOMPARE(QSettings().value(QStringLiteral("preview/hiddenLayers")).toStringList(), (QStringList{"6", "13"}));

    ui_.reset();
    window_ = StartProgram();
    ui_ = std::make_unique<Program>(window_.get());
    for (const kelvane::Layer& layer : kelvane::kLayers) {
      if (!layer.onBoard) continue;
      const bool hidden = layer.number == kelvane::kBottomLayer || layer.number == kelvane::kMultiLayer;
      QCOMPARE(LayerItem(layer.number)->isChecked(), !hidden);
    }
    OpenPreview(*ui_);
    ShowHandMadeBoard();
    CreateQuarterArc(*ui_);
    QTRY_VERIFY(ui_->preview->drawsTrueArc());
    QCOMPARE(Legend(), EntriesOf({kelvane::kTopLayer, kTopOverlay}));
    QCOMPARE(CanvasPixelAt({1130, 1250}), previewBackground());
  }

  // Numbers that are no layer a board keeps are left out when read back.
  void onlyBoardLayersAreReadBack() {
    ui_.reset();
    window_.reset();
    QSettings().setValue(QStringLiteral("preview/hiddenLayers"), QStringList{"0", "x", "12", "14", "-1"});
    window_ = StartProgram();
    ui_ = std::make_unique<Program>(window_.get());
    for (const QAction* item : Find<QMenu>(ui_->preview, "layersMenu")->actions()) {
      QCOMPARE(item->isChecked(), item->data().toInt() != 12);
    }
  }
};

QTEST_MAIN(PreviewLayersTest)
#include "PreviewLayersTest.moc"
