// Save driven through the real file dialog and question: the bytes written,
// replacing, cancelling and every failure with the earlier file intact.

#include <sys/stat.h>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <memory>

#include "interop/PcbRndImport.hpp"
#include "mainwindow/MainWindow.hpp"
#include "messages/FileErrorMessage.hpp"
#include "support/FileSizeLimit.hpp"
#include "support/TempDir.hpp"
#include "support/UiTestSupport.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;
using kelvane::testing_support::FileSizeLimit;
using kelvane::testing_support::ReadBytes;
using kelvane::testing_support::TempDir;
using kelvane::testing_support::WriteBytes;

namespace {

const QByteArray kQuarterArcFile =
    "PCB FILE 4\r\nFT\r\n1000 1500 1000 1500 10 1 1\r\nFT\r\n1354 1354 1000 1500 10 1 1\r\n"
    "FT\r\n1500 1000 1354 1354 10 1 1\r\nENDPCB\r\n";

}  // namespace

class SaveTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<Program> ui_;
  std::unique_ptr<TempDir> dir_;

  QString Path(const QString& name) const { return QString::fromStdString(dir_->File(name.toStdString())); }

  // Saves through the button, typing `name` into the dialog.
  void SaveAs(const QString& name) {
    const auto typed = AnswerFileDialog(name);
    QTest::mouseClick(ui_->saveButton, Qt::LeftButton);
    QVERIFY(*typed);
  }

  QByteArray Saved(const QString& name) const {
    return QByteArray::fromStdString(ReadBytes(dir_->File(name.toStdString())));
  }

  // The errors shown when the quarter arc is saved over "arc.pcb", which is
  // there already, and Yes is answered to replacing it.
  QStringList ErrorsOfReplacing() {
    CreateQuarterArc(*ui_);
    QString asked;
    const auto answered = AnswerQuestion(Answer::Yes, &asked);
    SaveAs(Path("arc.pcb"));
    QStringList errors;
    if (!*answered) errors << QStringLiteral("the replacing was not asked about");
    for (const ShownError& error : ShownErrors()) errors << error.message;
    return errors;
  }

 private slots:
  void initTestCase() { RecordErrorsInsteadOfShowing(); }

  void init() {
    ShownErrors().clear();
    dir_ = std::make_unique<TempDir>();
    window_ = std::make_unique<MainWindow>();
    ui_ = std::make_unique<Program>(window_.get());
    ui_->saveDialog->setDirectory(QString::fromStdString(dir_->path().string()));
    ui_->window->show();
    QVERIFY(QTest::qWaitForWindowActive(ui_->window));
  }

  void cleanup() {
    StopWatchingForModals();
    ui_.reset();
    window_.reset();
    dir_.reset();
  }

  void quarterArcIsSavedByteForByte() {
    CreateQuarterArc(*ui_);
    SaveAs(Path("arc.pcb"));
    QCOMPARE(Saved("arc.pcb"), kQuarterArcFile);
    QVERIFY(ShownErrors().empty());
  }

  // pcb-rnd, an independent reader of the format, finds every track saved.
  void savedFileReadsBackInPcbRnd() {
    QVERIFY2(kelvane::testing_support::PcbRndAvailable(), kelvane::testing_support::kPcbRndMissing);
    CreateQuarterArc(*ui_);
    SaveAs(Path("arc.pcb"));
    const auto imported = kelvane::testing_support::ImportWithPcbRnd(dir_->File("arc.pcb"), dir_->path().string());
    QVERIFY2(imported.ran, imported.log.c_str());
    QCOMPARE(imported.tracks.size(), std::size_t{3});
    const double expected[3][4] = {{1000, 1500, 1000, 1500}, {1354, 1354, 1000, 1500}, {1500, 1000, 1354, 1354}};
    for (std::size_t i = 0; i < 3; ++i) {
      const auto& track = imported.tracks[i];
      QCOMPARE(track.layer, std::string("top copper"));
      QVERIFY(qAbs(track.x1 - expected[i][0]) < 0.01 && qAbs(track.y1 - expected[i][1]) < 0.01);
      QVERIFY(qAbs(track.x2 - expected[i][2]) < 0.01 && qAbs(track.y2 - expected[i][3]) < 0.01);
      QVERIFY(qAbs(track.width - 10) < 0.01);
    }
  }

  void savedBytesFollowTheCodeWindow_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("before any Create") << QString() << QByteArray("\r\n");
    QTest::newRow("emptied") << "" << QByteArray();
    QTest::newRow("no final break") << "FT\nENDPCB" << QByteArray("FT\r\nENDPCB\r\n");
    QTest::newRow("blank lines kept") << "a\n\nb\n\n" << QByteArray("a\r\n\r\nb\r\n\r\n");
    QTest::newRow("long line saved whole") << QString(400, 'x') << QByteArray(400, 'x') + "\r\n";
  }

  void savedBytesFollowTheCodeWindow() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    if (!text.isNull()) {
      ui_->codeEdit->setFocus();
      QTest::keyClick(ui_->codeEdit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(ui_->codeEdit, Qt::Key_Delete);
      for (const QString& piece : text.split('\n', Qt::KeepEmptyParts)) {
        QTest::keyClicks(ui_->codeEdit, piece);
        QTest::keyClick(ui_->codeEdit, Qt::Key_Return);
      }
      QTest::keyClick(ui_->codeEdit, Qt::Key_Backspace);  // the last Return
    }
    SaveAs(Path("arc.pcb"));
    QCOMPARE(Saved("arc.pcb"), bytes);
  }

  // A Create cut short leaves its opening line alone: Save writes it, and
  // says what it lacks.
  void saveOfATextCutShortSaysSo() {
    CreateArc(*ui_, {"1000", "1000", "0", "90", "500", "0", "10"});
    ShownErrors().clear();
    SaveAs(Path("broken.pcb"));
    QCOMPARE(Saved("broken.pcb"), QByteArray("PCB FILE 4\r\n"));
    QCOMPARE(ui_->statusLine->text(),
             QStringLiteral("Saved broken.pcb. It has no closing ENDPCB: the last Create stopped short."));
    CreateQuarterArc(*ui_);
    SaveAs(Path("whole.pcb"));
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("Saved whole.pcb."));
  }

  // A name with a line break in it is saved as it is and told escaped, on
  // the one line.
  void namesAreToldWithTheirControlCharactersEscaped() {
    CreateQuarterArc(*ui_);
    SaveAs(Path("two\nlines.pcb"));
    QCOMPARE(Saved("two\nlines.pcb"), kQuarterArcFile);
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("Saved two\\nlines.pcb."));
  }

  void menuSaveAndTheFirstFilterAddPcb() {
    CreateQuarterArc(*ui_);
    const auto typed = AnswerFileDialog(QStringLiteral("arc"));
    ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->saveAction);
    QVERIFY(*typed);
    QCOMPARE(Saved("arc.pcb"), kQuarterArcFile);
    QCOMPARE(ui_->saveDialog->selectedNameFilter(), QStringLiteral("pcb files (*.pcb)"));
  }

  void controlSSaves() {
    CreateQuarterArc(*ui_);
    const auto typed = AnswerFileDialog(Path("keys.pcb"));
    QTest::keyClick(ui_->window->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(*typed);
    QCOMPARE(Saved("keys.pcb"), kQuarterArcFile);
  }

  void dialogIsPreparedBeforeEachShowing() {
    SaveAs(Path("first.pcb"));
    ui_->saveDialog->setDefaultSuffix(QString());
    ui_->saveDialog->selectNameFilter(QStringLiteral("all files (*)"));
    QString initialName;
    QString filter;
    const auto seen = OnNextModal<QFileDialog>([&](QFileDialog* dialog) {
      initialName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
      filter = dialog->selectedNameFilter();
      QCOMPARE(dialog->defaultSuffix(), QStringLiteral("pcb"));
      QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
      QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(ui_->saveButton, Qt::LeftButton);
    QVERIFY(*seen);
    QCOMPARE(initialName, QStringLiteral("first.pcb"));
    QCOMPARE(filter, QStringLiteral("pcb files (*.pcb)"));
  }

  void cancelledDialogDoesNothing() {
    const auto cancelled = CancelFileDialog();
    QTest::mouseClick(ui_->saveButton, Qt::LeftButton);
    QVERIFY(*cancelled);
    QCOMPARE(dir_->EntryCount(), std::size_t{0});
    QVERIFY(ShownErrors().empty());
  }

  void existingFileIsReplacedOnlyWhenAllowed_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Yes") << int(Answer::Yes) << true;
    QTest::newRow("Enter picks Yes") << int(Answer::Enter) << true;
    QTest::newRow("No") << int(Answer::No) << false;
    QTest::newRow("Escape picks No") << int(Answer::Escape) << false;
  }

  void existingFileIsReplacedOnlyWhenAllowed() {
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    WriteBytes(dir_->File("arc.pcb"), "earlier");
    CreateQuarterArc(*ui_);
    QString asked;
    const auto answered = AnswerQuestion(static_cast<Answer>(answer), &asked);
    SaveAs(Path("arc.pcb"));
    QVERIFY(QTest::qWaitFor([&] { return *answered; }));
    QCOMPARE(asked, QStringLiteral("Confirm|File exists, Replace?|%1").arg(int(QMessageBox::Question)));
    QCOMPARE(Saved("arc.pcb"), replaced ? kQuarterArcFile : QByteArray("earlier"));
    QCOMPARE(dir_->EntryCount(), std::size_t{1});
  }

  void pathThroughAFileIsAnInvalidFilename() {
    WriteBytes(dir_->File("plain"), "x");
    SaveAs(Path("plain/arc.pcb"));
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].message, QStringLiteral("Invalid filename."));
  }

  void failedWriteKeepsTheEarlierFile() {
    WriteBytes(dir_->File("arc.pcb"), "earlier");
    CreateQuarterArc(*ui_);
    QString asked;
    const auto answered = AnswerQuestion(Answer::Yes, &asked);
    {
      FileSizeLimit limit(10);
      SaveAs(Path("arc.pcb"));
    }
    QVERIFY(*answered);
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].message, QStringLiteral("I/O error %1.").arg(EFBIG));
    QCOMPARE(Saved("arc.pcb"), QByteArray("earlier"));
    QCOMPARE(dir_->EntryCount(), std::size_t{1});
  }

  // The window does not wait for a reader that may never come: the save
  // returns with the refusal, and the FIFO stays.
  void fifoWithoutReaderIsRefusedAtOnce() {
    QCOMPARE(::mkfifo(dir_->File("arc.pcb").c_str(), 0600), 0);
    QCOMPARE(ErrorsOfReplacing(), QStringList{QStringLiteral("no program is reading %1.").arg(Path("arc.pcb"))});
    QVERIFY(std::filesystem::is_fifo(dir_->File("arc.pcb")));
    QCOMPARE(dir_->EntryCount(), std::size_t{1});
  }

  // Root too is refused a file without any write bit, and told which file.
  void writeProtectedFileIsNamed() {
    WriteBytes(dir_->File("arc.pcb"), "earlier");
    std::filesystem::permissions(dir_->File("arc.pcb"), std::filesystem::perms::owner_read);
    QCOMPARE(ErrorsOfReplacing(), QStringList{QStringLiteral("%1: write-protected.").arg(Path("arc.pcb"))});
    QCOMPARE(Saved("arc.pcb"), QByteArray("earlier"));
    QCOMPARE(dir_->EntryCount(), std::size_t{1});
  }

  // sysfs lets no one create a file, root included.
  void folderThatTakesNoFileIsAccessDenied() {
    QVERIFY2(std::filesystem::is_directory("/sys/kernel"), "no /sys/kernel here to try saving into");
    SaveAs(QStringLiteral("/sys/kernel/arc.pcb"));
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].message, QStringLiteral("File access denied."));
  }

  void errorCodesGiveTheirMessages_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    for (int code : {EACCES, EPERM, EROFS}) QTest::addRow("%d", code) << code << "File access denied";
    for (int code : {ENOSPC, EDQUOT}) QTest::addRow("%d", code) << code << "Disk full";
    for (int code : {ENOENT, ENOTDIR, EISDIR, ENAMETOOLONG, EINVAL})
      QTest::addRow("%d", code) << code << "Invalid filename";
    QTest::newRow("EIO") << EIO << "I/O error 5";
  }

  void errorCodesGiveTheirMessages() {
    QFETCH(int, code);
    QFETCH(QString, message);
    QCOMPARE(fileErrorMessage(code), message);
  }
};

QTEST_MAIN(SaveTest)
#include "SaveTest.moc"
