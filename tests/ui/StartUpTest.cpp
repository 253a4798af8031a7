// The program's start: --help and --version answered with no display at
// all, an option it does not know refused, and a board named on the command
// line opened into the preview.

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/StartUp.hpp"
#include "mainwindow/MainWindow.hpp"
#include "preview/PreviewWindow.hpp"
#include "support/BoardSteps.hpp"
#include "support/UiTestSupport.hpp"
#include "translation/Translations.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

namespace {

struct Run {
  int status;
  QByteArray out;
  QByteArray err;
};

// The program run with `arguments`, with or without a display, keeping
// whatever settings it writes in `configFolder`, never in the user's.
Run RunKelvane(const QStringList& arguments, bool display, const QString& configFolder) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  if (display) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(KELVANE_PATH), arguments);
  if (!process.waitForFinished(60000)) {
    process.kill();
    FailTest(qPrintable(QStringLiteral("kelvane %1 did not end within a minute").arg(arguments.join(u' '))));
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
          process.readAllStandardError()};
}

}  // namespace

class StartUpTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  // The start as the program makes it, with the arguments it is given.
  static void Start(MainWindow& window, const QStringList& arguments) {
    const kelvane::app::Start start = kelvane::app::readStart(arguments);
    QCOMPARE(start.exitStatus, std::optional<int>());
    kelvane::app::showWindow(window, start.board);
  }

  QString WriteBoard(const QString& name) const { return WriteFile(dir_.filePath(name), kResistorBoard); }

 private slots:
  // The program's English, as main() installs it before the start.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    RecordErrorsInsteadOfShowing();
    installTranslations(QLocale::c());
  }

  void init() { ShownErrors().clear(); }

  void answeredWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("begins");
    QTest::newRow("--version") << QStringList{"--version"} << QByteArray("kelvane " KELVANE_VERSION "\n");
    QTest::newRow("-v") << QStringList{"-v"} << QByteArray("kelvane " KELVANE_VERSION "\n");
    QTest::newRow("--help") << QStringList{"--help"} << QByteArray("Usage: kelvane [BOARD]\n");
    QTest::newRow("-h") << QStringList{"-h"} << QByteArray("Usage: kelvane [BOARD]\n");
    QTest::newRow("help past a board") << QStringList{"board.pcb", "--help"} << QByteArray("Usage: kelvane [BOARD]\n");
    QTest::newRow("help past Qt's option")
        << QStringList{"-style", "fusion", "--help"} << QByteArray("Usage: kelvane [BOARD]\n");
  }

  void answeredWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, begins);
    const Run run = RunKelvane(arguments, false, dir_.path());
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.startsWith(begins), run.out.constData());
    QCOMPARE(run.err, QByteArray());
  }

  void usageErrorsEndWithStatus2_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("error");
    QTest::addColumn<bool>("display");
    for (const bool display : {true, false}) {
      const char* where = display ? "" : ", no display";
      QTest::addRow("unknown option%s", where)
          << QStringList{"--bogus"} << QByteArray("kelvane: unknown option '--bogus' (see --help)\n") << display;
      QTest::addRow("two boards%s", where)
          << QStringList{"a.pcb", "b.pcb"} << QByteArray("kelvane: one board at most, not also 'b.pcb' (see --help)\n")
          << display;
      QTest::addRow("unknown past Qt's option%s", where)
          << QStringList{"-style", "fusion", "--bogus"}
          << QByteArray("kelvane: unknown option '--bogus' (see --help)\n") << display;
    }
  }

  // Before any window is made: the program writes nothing, settings
  // included.
  void usageErrorsEndWithStatus2() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, error);
    QFETCH(bool, display);
    const Run run = RunKelvane(arguments, display, dir_.path());
    QCOMPARE(run.status, kelvane::app::kUsageErrorStatus);
    // After whatever Qt itself has to say about the machine.
    QVERIFY2(run.err.endsWith(error), run.err.constData());
    QCOMPARE(run.out, QByteArray());
    QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("QtProject.conf"))));
    const kelvane::app::Start start = kelvane::app::readStart(QStringList{"kelvane"} + arguments);
    QCOMPARE(start.exitStatus, std::optional<int>(kelvane::app::kUsageErrorStatus));
    QCOMPARE(start.board, std::optional<QString>());
  }

  // As File > Open Board opens it: into the preview, with the status line's
  // word on it. "--" lets a board's name begin with a dash.
  void boardGivenOpensIntoThePreview_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("afterDashes");
    QTest::newRow("board") << "board.pcb" << false;
    QTest::newRow("after --") << "-board.pcb" << true;
  }

  void boardGivenOpensIntoThePreview() {
    QFETCH(QString, name);
    QFETCH(bool, afterDashes);
    const QString path = WriteBoard(name);
    MainWindow window;
    const Program ui(&window);
    const QStringList arguments = afterDashes ? QStringList{"kelvane", "--", path} : QStringList{"kelvane", path};
    Start(window, arguments);
    QVERIFY(window.isVisible());
    QVERIFY(ShownErrors().empty());
    QCOMPARE(ui.statusLine->text(), QStringLiteral("Opened %1: 1 component, 2 pads.").arg(name));
    QVERIFY(ui.preview->isVisible());
    QTRY_VERIFY(ui.summary->text().contains(QStringLiteral("over %1").arg(name)));
  }

  void boardThatDoesNotOpenIsToldInTheErrorBox() {
    MainWindow window;
    const Program ui(&window);
    Start(window, {"kelvane", dir_.filePath("missing.pcb")});
    QVERIFY(window.isVisible());
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].title, QStringLiteral("Kelvane"));
    QVERIFY(!ui.preview->isVisible());
  }

  void withoutArgumentsOnlyTheWindowShows() {
    MainWindow window;
    const Program ui(&window);
    Start(window, {"kelvane"});
    QVERIFY(window.isVisible());
    QVERIFY(!ui.preview->isVisible());
    QCOMPARE(ui.statusLine->text(), QString());
  }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
