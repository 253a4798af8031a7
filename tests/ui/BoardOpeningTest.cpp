// Boards opened as the desktop hands them over: a .pcb file dropped
// anywhere on the main window opens into the preview, and nothing else
// dropped is taken.

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "support/UiTestSupport.hpp"
#include "mainwindow/MainWindow.hpp"
#include "preview/PreviewWindow.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

namespace {

// A resistor's two pads, as Autotrax writes a board.
const QByteArray kBoard =
    "PCB FILE 4\r\n"
    "COMP\r\nR1\r\nAXIAL0.4\r\n10k\r\n1000 1100 60 0 10 7\r\n1000 900 60 0 10 7\r\n1000 1000 1 1 1\r\n"
    "CP\r\n1000 1000 60 60 1 32 1 13\r\n1\r\n"
    "CP\r\n1400 1000 60 60 1 32 1 13\r\n2\r\n"
    "ENDCOMP\r\n"
    "ENDPCB\r\n";

}  // namespace

class BoardOpeningTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<Program> ui_;
  std::unique_ptr<QTemporaryDir> dir_;

  QString WriteBoard(const QString& name) {
    QFile file(dir_->filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(kBoard) != kBoard.size()) qFatal("cannot write the board");
    return file.fileName();
  }

  QWidget* Target(const QString& name) const {
    if (name == QStringLiteral("mainWindow")) return ui_->window;
    if (name == QStringLiteral("codeEdit")) return ui_->codeEdit->viewport();
    if (name == QStringLiteral("layerCombo")) return ui_->layerCombo->lineEdit();
    return Find<QWidget>(ui_->window, name.toLatin1().constData());
  }

  // A drag of `urls` onto `target` from another program, entered and then
  // dropped; whether the drag was taken.
  static bool DragAndDrop(QWidget* target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    data.setText(urls.isEmpty() ? QString() : urls.constFirst().toLocalFile());
    const QPoint middle = target->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
  }

 private slots:
  void initTestCase() { RecordErrorsInsteadOfShowing(); }

  void init() {
    ShownErrors().clear();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    window_ = StartProgram();
    ui_ = std::make_unique<Program>(window_.get());
  }

  void cleanup() {
    StopWatchingForModals();
    ui_.reset();
    window_.reset();
    dir_.reset();
  }

  void droppedBoardOpensIntoThePreview_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("on the window") << "mainWindow";
    QTest::newRow("on the code window") << "codeEdit";
    QTest::newRow("on a field") << "radiusEdit";
    QTest::newRow("on the layer box") << "layerCombo";
  }

  void droppedBoardOpensIntoThePreview() {
    QFETCH(QString, target);
    const QString path = WriteBoard(QStringLiteral("dropped.PCB"));
    QVERIFY(DragAndDrop(Target(target), {QUrl::fromLocalFile(path)}));
    QTRY_COMPARE(ui_->statusLine->text(), QStringLiteral("Opened dropped.PCB: 1 components, 2 pads."));
    QVERIFY(ui_->preview->isVisible());
    QTRY_VERIFY(ui_->summary->text().contains(QStringLiteral("over dropped.PCB")));
    QCOMPARE(ui_->codeEdit->toPlainText(), QStringLiteral("\n"));
    QCOMPARE(ui_->radiusEdit->text(), QStringLiteral("Radius - in 1/1000s"));
    QVERIFY(ShownErrors().empty());
  }

  void onlyOneLocalBoardIsTaken_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::newRow("another kind of file") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))};
    QTest::newRow("two boards") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/a.pcb")),
                                               QUrl::fromLocalFile(QStringLiteral("/tmp/b.pcb"))};
    QTest::newRow("a board on the web") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/board.pcb"))};
  }

  void onlyOneLocalBoardIsTaken() {
    QFETCH(QList<QUrl>, urls);
    QVERIFY(!DragAndDrop(ui_->window, urls));
    QCoreApplication::processEvents();
    QCOMPARE(ui_->statusLine->text(), QString());
    QVERIFY(!ui_->preview->isVisible());
    QVERIFY(ShownErrors().empty());
  }

  // The error box tells of a dropped board that does not read; the window
  // goes on as before.
  void droppedBoardThatDoesNotReadIsToldInTheErrorBox() {
    QFile file(dir_->filePath(QStringLiteral("broken.pcb")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a board\r\n");
    file.close();
    QVERIFY(DragAndDrop(ui_->window, {QUrl::fromLocalFile(file.fileName())}));
    QTRY_COMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].title, QStringLiteral("Kelvane"));
    QVERIFY(!ui_->preview->isVisible());
  }
};

QTEST_MAIN(BoardOpeningTest)
#include "BoardOpeningTest.moc"
