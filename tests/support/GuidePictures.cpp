// kelvane_guide_pictures FOLDER [QTEST OPTIONS]: the guide's pictures, made
// from the real window on Qt's offscreen platform. For each scene of
// GuideScenes() the program starts afresh, opens a copy of the board pcb-rnd
// makes with File > Open Board, chooses the shape, takes the scene's steps
// with keys and clicks
// and saves the main window, the Shape window below it and the preview
// beside them as FOLDER/NAME.png. A step that fails fails its scene, as a
// test fails, and the program ends with a status other than 0.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <memory>
#include <vector>

#include "interop/PcbRndBoards.hpp"
#include "interop/PcbRndImport.hpp"
#include "mainwindow/MainWindow.hpp"
#include "preview/PreviewCanvas.hpp"
#include "preview/PreviewWindow.hpp"
#include "shapewindow/ShapeDock.hpp"
#include "support/BoardSteps.hpp"
#include "support/GuideScenes.hpp"
#include "support/ShapeSteps.hpp"
#include "support/TempDir.hpp"
#include "support/UiTestSupport.hpp"
#include "translation/Translations.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

Q_DECLARE_METATYPE(const Scene*)

namespace {

constexpr int kMargin = 12;
const QColor kBackground(0xd6, 0xd9, 0xde);

// The windows as they stand, without the desktop's frames: the main window,
// the Shape window below it where it is open, the preview to their right.
QImage Composed(QWidget& main, QWidget* shape, QWidget& preview) {
  const QPixmap mainPicture = main.grab();
  const QPixmap shapePicture = shape != nullptr ? shape->grab() : QPixmap();
  const QPixmap previewPicture = preview.grab();
  const int left = std::max(mainPicture.width(), shapePicture.width());
  const int leftHeight = mainPicture.height() + (shape != nullptr ? kMargin + shapePicture.height() : 0);
  const qreal ratio = mainPicture.devicePixelRatio();
  QImage picture(
      QSize(left + previewPicture.width() + 3 * kMargin, std::max(leftHeight, previewPicture.height()) + 2 * kMargin) *
          ratio,
      QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  picture.fill(kBackground);
  QPainter painter(&picture);
  painter.drawPixmap(kMargin, kMargin, mainPicture);
  if (shape != nullptr) painter.drawPixmap(kMargin, kMargin * 2 + mainPicture.height(), shapePicture);
  painter.drawPixmap(left + 2 * kMargin, kMargin, previewPicture);
  return picture;
}

// Every error shown so far, for a failing scene to tell.
QString ShownErrorsText() {
  QStringList messages;
  for (const ShownError& error : ShownErrors()) messages << error.message;
  return messages.join(u'\n');
}

}  // namespace

class GuidePictures : public QObject {
  Q_OBJECT

 public:
  explicit GuidePictures(QString folder) : folder_(std::move(folder)) {}

 private:
  QString folder_;
  std::unique_ptr<kelvane::testing_support::TempDir> work_;
  std::string board_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<Program> ui_;

  QString SceneBoard(const Scene& scene) const {
    const QString folder = QString::fromStdString(work_->File(scene.picture));
    QDir().mkpath(folder);
    return WriteFile(folder + QStringLiteral("/board.pcb"), QByteArray::fromStdString(board_));
  }

  void OpenBoard(const QString& path) {
    const auto typed = AnswerFileDialog(path);
    ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->openBoardAction);
    QVERIFY(*typed);
    WaitUntil([this] { return ui_->summary->text().contains(QStringLiteral("board.pcb")); },
              QStringLiteral("the preview to draw board.pcb"));
  }

  void Pick(QPointF mils) { QTest::mouseClick(ui_->canvas, Qt::LeftButton, {}, ui_->canvas->toScreen(mils).toPoint()); }

  // The Shape window opened on the scene's shape, where it is not the arc.
  void ChooseShapeOf(const Scene& scene) {
    if (scene.shape != kelvane::ShapeKind::Arc) ChooseShape(*ui_, scene.shape);
  }

  // The scene's values typed as a user types them (an empty one left as
  // it is), the Shape window's own, then Create.
  void Create(const Scene& scene) {
    if (!scene.layer.isEmpty()) TypeInto(ui_->layerCombo->lineEdit(), scene.layer);
    QLineEdit* const fields[] = {ui_->xOffsetEdit, ui_->yOffsetEdit, ui_->startAngleEdit, ui_->endAngleEdit,
                                 ui_->radiusEdit,  ui_->pointsEdit,  ui_->widthEdit};
    for (qsizetype i = 0; i < scene.arcFields.size(); ++i) {
      if (!scene.arcFields[i].isEmpty()) TypeInto(fields[i], scene.arcFields[i]);
    }
    if (scene.shape != kelvane::ShapeKind::Arc) {
      if (scene.shape == kelvane::ShapeKind::Coil) ChooseCoilLayers(*ui_, scene.coilLayers);
      for (const auto& [name, index] : scene.choices) ChooseItem(Find<QComboBox>(ui_->window, name), index);
      for (const auto& [name, text] : scene.shapeFields) TypeInto(Find<QLineEdit>(ui_->window, name), text);
      auto* tracks = Find<QCheckBox>(ui_->window, "tracksCheck");
      if (tracks->isVisible() && tracks->isChecked() != scene.tracksAsWell) QTest::mouseClick(tracks, Qt::LeftButton);
    }
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
  }

  void After(const Scene& scene, const QString& board) {
    if (scene.then == AfterCreate::AddToBoard || scene.then == AfterCreate::UndoTheAdd) {
      AddToBoard(*ui_, board, Answer::Yes);
    }
    if (scene.then == AfterCreate::UndoTheAdd) ChooseMenuItem(ui_->window, ui_->editMenu, ui_->undoAddAction);
    if (scene.then == AfterCreate::CopyForKiCad) ChooseMenuItem(ui_->window, ui_->editMenu, ui_->copyForKiCadAction);
  }

  // The point dragged to the middle of the preview, then the wheel turned
  // over it, as a user brings a small shape up close.
  void ZoomIn(const Zoom& zoom) {
    const QPoint middle = ui_->canvas->rect().center();
    const QPoint from = ui_->canvas->toScreen(zoom.at).toPoint();
    QTest::mousePress(ui_->canvas, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 10; ++step) QTest::mouseMove(ui_->canvas, from + (middle - from) * step / 10);
    QTest::mouseRelease(ui_->canvas, Qt::LeftButton, {}, middle);
    for (int notch = 0; notch < zoom.notches; ++notch) {
      QWheelEvent wheel(middle, ui_->canvas->mapToGlobal(QPointF(middle)), QPoint(),
                        QPoint(0, QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                        false);
      QApplication::sendEvent(ui_->canvas, &wheel);
    }
  }

  void Save(const QString& name) {
    if (!WaitUntil([this] { return ui_->canvas->backdropUpToDate(); }, QStringLiteral("the board to be painted")))
      return;
    auto* shape = Find<ShapeDock>(ui_->window, "shapeDock");
    const QImage picture = Composed(*ui_->window, shape->isVisible() ? shape : nullptr, *ui_->preview);
    const QString path = QDir(folder_).filePath(name + QStringLiteral(".png"));
    QVERIFY2(picture.save(path), qPrintable(QStringLiteral("cannot write %1").arg(path)));
  }

 private slots:
  void initTestCase() {
    RecordErrorsInsteadOfShowing();
    QVERIFY2(kelvane::testing_support::PcbRndAvailable(), kelvane::testing_support::kPcbRndMissing);
    QVERIFY2(QDir().mkpath(folder_), qPrintable(folder_));
    work_ = std::make_unique<kelvane::testing_support::TempDir>();
    const std::string made = work_->File("made.pcb");
    QVERIFY2(kelvane::testing_support::MakeExamplesBoard(made), "pcb-rnd did not make the board");
    board_ = kelvane::testing_support::ReadBytes(made);
  }

  void scene_data() {
    QTest::addColumn<const Scene*>("scene");
    for (const Scene& scene : GuideScenes()) QTest::newRow(scene.picture) << &scene;
  }

  void scene() {
    QFETCH(const Scene*, scene);
    ShownErrors().clear();
    window_ = StartProgram();
    ui_ = std::make_unique<Program>(window_.get());
    const QString board = SceneBoard(*scene);
    OpenBoard(board);
    ChooseShapeOf(*scene);
    if (scene->pick) Pick(*scene->pick);
    if (scene->creates()) {
      const QString before = ui_->summary->text();
      Create(*scene);
      WaitUntil([&] { return ui_->summary->text() != before; }, QStringLiteral("the preview to draw what Create made"));
    }
    After(*scene, board);
    if (scene->zoom) ZoomIn(*scene->zoom);
    QVERIFY2(ShownErrors().empty(), qPrintable(ShownErrorsText()));
    Save(QString::fromLatin1(scene->picture));
  }

  void cleanup() {
    StopWatchingForModals();
    ui_.reset();
    window_.reset();
  }
};

int main(int argc, char** argv) {
  QApplication::setAttribute(Qt::AA_Use96Dpi, true);
  QApplication application(argc, argv);
  // English as the program speaks it, its plural forms and all.
  installTranslations(QLocale::c());
  if (argc < 2 || argv[1][0] == '-') {
    qCritical("usage: kelvane_guide_pictures FOLDER [QTEST OPTIONS]");
    return 2;
  }
  GuidePictures pictures(QString::fromLocal8Bit(argv[1]));
  std::vector<char*> testArguments{argv[0]};
  testArguments.insert(testArguments.end(), argv + 2, argv + argc);
  return QTest::qExec(&pictures, static_cast<int>(testArguments.size()), testArguments.data());
}

#include "GuidePictures.moc"
