// Where the preview opens: beside the main window when the main window's
// screen has room, else within that screen's available geometry, shrunk if
// need be, at any scale. The offscreen platform is given screens of its own
// here: a wide one at 1x, and two at 2x, whose device-independent sizes are
// half their pixels.

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/ProgramIdentity.hpp"
#include "mainwindow/MainWindow.hpp"
#include "preview/PreviewWindow.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

namespace {

// Qt scales a screen by its logical DPI over the base of 96.
constexpr char kScreens[] = R"({"windowFrameMargins": true, "screens": [
  {"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96},
  {"name": "double", "x": 1920, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 192, "logicalBaseDpi": 96},
  {"name": "small double", "x": 3840, "y": 0, "width": 1366, "height": 768, "logicalDpi": 192, "logicalBaseDpi": 96}
]})";

QScreen* ScreenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == name) return screen;
  }
  qFatal("no screen named %s", qPrintable(name));
}

}  // namespace

class PreviewPlacementTest : public WindowTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    RecordErrorsInsteadOfShowing();
    kelvane::app::setProgramIdentity();
  }

  // Nothing kept from an earlier test's window: the preview places itself.
  void init() {
    QSettings().clear();
    startProgram();
  }

  // The main window's screen and where on it the main window stands; the
  // side of it the preview takes, or "over" where there is room on neither.
  void opensWithinTheMainWindowsScreen_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QString>("side");
    QTest::newRow("room on the right") << "wide" << QPoint(192, 107) << "right";
    QTest::newRow("room on the left only") << "wide" << QPoint(1000, 300) << "left";
    QTest::newRow("no room beside at 2x") << "double" << QPoint(192, 107) << "over";
    QTest::newRow("a small screen at 2x") << "small double" << QPoint(0, 0) << "over";
  }

  void opensWithinTheMainWindowsScreen() {
    QFETCH(QString, screen);
    QFETCH(QPoint, offset);
    QFETCH(QString, side);
    QScreen* onScreen = ScreenNamed(screen);
    ui_->window->move(onScreen->geometry().topLeft() + offset);
    QTRY_COMPARE(ui_->window->screen(), onScreen);
    OpenPreview(*ui_);
    const QRect preview = ui_->preview->frameGeometry();
    const QRect mainWindow = ui_->window->frameGeometry();
    QCOMPARE(ui_->preview->screen(), onScreen);
    QVERIFY2(onScreen->availableGeometry().contains(preview), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                             .arg(preview.x())
                                                                             .arg(preview.y())
                                                                             .arg(preview.width())
                                                                             .arg(preview.height())));
    QVERIFY(ui_->preview->width() >= ui_->preview->minimumSizeHint().width());
    QVERIFY(ui_->preview->height() >= ui_->preview->minimumSizeHint().height());
    if (side == QStringLiteral("over")) return;
    QVERIFY(!preview.intersects(mainWindow));
    QCOMPARE(preview.top(), mainWindow.top());
    QCOMPARE(preview.center().x() > mainWindow.center().x(), side == QStringLiteral("right"));
    QCOMPARE(ui_->preview->size(), QSize(480, 420));
  }

  // Where the user moves it, it stays when closed and opened again.
  void staysWhereTheUserPutsIt() {
    OpenPreview(*ui_);
    const QPoint moved = ui_->preview->pos() + QPoint(-40, 30);
    ui_->preview->move(moved);
    ui_->preview->close();
    OpenPreview(*ui_);
    QCOMPARE(ui_->preview->pos(), moved);
  }
};

// The screens are the platform's, read as the application starts.
int main(int argc, char** argv) {
  QTemporaryDir folder;
  const QString screens = folder.filePath(QStringLiteral("screens.json"));
  QFile file(screens);
  if (!file.open(QIODevice::WriteOnly) || file.write(kScreens) < 0) return 1;
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
  QApplication application(argc, argv);
  PreviewPlacementTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "PreviewPlacementTest.moc"
