// The window as it reaches a board: another program's lock is waited for
// behind a progress dialog, the window going on meanwhile, and Cancel
// leaves the board; a board that a killed write left part new is asked
// about before anything is read; the add goes into the board the link led
// to when it was read, or nowhere; only a regular file is a board.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <memory>

#include "files/RecoveryCopy.hpp"
#include "interop/PcbRndBoards.hpp"
#include "interop/PcbRndImport.hpp"
#include "mainwindow/MainWindow.hpp"
#include "support/BoardSteps.hpp"
#include "support/InterruptedWrite.hpp"
#include "support/LockHolder.hpp"
#include "support/TempDir.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;
using kelvane::testing_support::ReadBytes;
using kelvane::testing_support::TempDir;
using kelvane::testing_support::WriteBytes;

namespace {

QString Native(const std::string& path) { return QString::fromStdString(path); }

// The next modal window of type T whose object name is `name`.
template <typename T>
std::shared_ptr<bool> OnNextModalNamed(const QString& name, std::function<void(T*)> act) {
  return WatchForModal([name](QWidget* w) { return qobject_cast<T*>(w) != nullptr && w->objectName() == name; },
                       [act](QWidget* w) { act(qobject_cast<T*>(w)); },
                       QStringLiteral("%1 \"%2\"").arg(QLatin1String(T::staticMetaObject.className()), name));
}

}  // namespace

class BoardAccessTest : public WindowTest {
  Q_OBJECT

 private:
  std::unique_ptr<TempDir> dir_;

  std::string Board() const { return dir_->File("board.pcb"); }

  std::string Records() const { return RecordsForABoard(*ui_); }

  // File > Add to Board…, `path` typed into its dialog.
  void AddTo(const std::string& path) {
    const auto typed = AnswerFileDialog(Native(path));
    ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->addToBoardAction);
    QVERIFY(*typed);
  }

  // The add's own question, answered Yes.
  static std::shared_ptr<bool> AnswerTheAddYes(QString* asked = nullptr) {
    return OnNextModalNamed<QMessageBox>(QString(), [asked](QMessageBox* box) {
      if (asked != nullptr) *asked = box->text();
      QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
  }

 private slots:
  void init() {
    QVERIFY2(kelvane::testing_support::PcbRndAvailable(),
             "pcb-rnd, which makes and reads the boards, is not installed");
    dir_ = std::make_unique<TempDir>();
    QVERIFY(kelvane::testing_support::MakeBoardWithPcbRnd(kelvane::testing_support::TypicalBoard(), Board()));
    startProgram();
    CreateArcOnBottom(*ui_, kArcRoundU1);
  }

  void cleanup() {
    stopProgram();
    dir_.reset();
  }

  // The window goes on while it waits: a timer of its own keeps firing
  // with the dialog up. Cancel leaves the board as it was, and says so.
  void aLockHeldElsewhereIsWaitedForUntilCancelled() {
    const std::string board = ReadBytes(Board());
    kelvane::testing_support::LockHolder other(Board());
    int ticks = 0;
    QTimer ticking;
    connect(&ticking, &QTimer::timeout, [&ticks] { ++ticks; });
    ticking.start(10);
    QString told;
    int ticksWhileShown = 0;
    const auto waited =
        OnNextModalNamed<QProgressDialog>(QStringLiteral("lockWaitDialog"), [&](QProgressDialog* dialog) {
          told = dialog->labelText();
          const int shownAt = ticks;
          WaitUntil([&] { return ticks > shownAt; }, QStringLiteral("the window's timer to fire with the dialog up"));
          ticksWhileShown = ticks - shownAt;
          QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        });
    const auto asked = AnswerTheAddYes();
    AddTo(Board());
    QVERIFY(*waited);
    QVERIFY(!*asked);
    QCOMPARE(told, QStringLiteral("Waiting for another program to finish with board.pcb\u2026"));
    QVERIFY2(ticksWhileShown > 0, "the window's timer did not fire while it waited");
    QCOMPARE(ui_->statusLine->text(),
             QStringLiteral("Stopped waiting for another program to finish with board.pcb; it is as it was."));
    QVERIFY(ShownErrors().empty());
    QVERIFY(ReadBytes(Board()) == board);
    QCOMPARE(dir_->EntryCount(), std::size_t{1});
  }

  void theAddGoesOnOnceTheOtherProgramLetsGo() {
    const std::string board = ReadBytes(Board());
    kelvane::testing_support::LockHolder other(Board());
    bool gone = false;
    const auto waited = OnNextModalNamed<QProgressDialog>(QStringLiteral("lockWaitDialog"), [&](QProgressDialog*) {
      other.LetGo();
      gone = true;
    });
    const auto asked = AnswerTheAddYes();
    AddTo(Board());
    QVERIFY(*waited);
    QVERIFY(gone);
    QVERIFY(*asked);
    QVERIFY(ShownErrors().empty());
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("Added 4 tracks to board.pcb."));
    QVERIFY(ReadBytes(Board()) == kelvane::testing_support::InsertedBeforeClosing(board, Records()));
    QVERIFY2(!kelvane::testing_support::PcbRndRecords(Board(), dir_->path().string()).empty(),
             "pcb-rnd did not read the board back");
  }

  void aBoardAKilledWriteLeftPartNewIsAskedAbout_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("finish") << "finishButton";
    QTest::newRow("discard") << "discardButton";
    QTest::newRow("cancel") << "";
  }

  // Each answer does what it says; nothing is read before the answer.
  void aBoardAKilledWriteLeftPartNewIsAskedAbout() {
    QFETCH(QString, button);
    const std::string older = kelvane::file_tests::BoardOfSameSizedTracks('1', 1 << 16);
    const std::string newer = kelvane::file_tests::BoardOfSameSizedTracks('2', 1 << 16);
    WriteBytes(Board(), older);
    std::filesystem::create_hard_link(Board(), dir_->File("link.pcb"));
    QVERIFY2(kelvane::file_tests::KillWriteMidCopy(Board(), newer), "no kill came while the board was copied into");
    const std::string left = ReadBytes(Board());
    const std::string copy = kelvane::RecoveryNameOf(Board());
    QString question;
    QString informative;
    const auto answered = OnNextModalNamed<QMessageBox>(QStringLiteral("recoveryQuestion"), [&](QMessageBox* box) {
      question = box->text();
      informative = box->informativeText();
      QAbstractButton* chosen =
          button.isEmpty() ? box->button(QMessageBox::Cancel) : box->findChild<QPushButton*>(button);
      QTest::mouseClick(chosen, Qt::LeftButton);
    });
    const auto asked = AnswerTheAddYes();
    AddTo(Board());
    QVERIFY(*answered);
    QCOMPARE(question,
             QStringLiteral("The last write to board.pcb stopped before its end. Its whole text is kept in %1.")
                 .arg(Native(copy)));
    QVERIFY(informative.startsWith(QStringLiteral("Finish puts that text into board.pcb")));
    QVERIFY(ShownErrors().empty());
    if (button == QStringLiteral("finishButton")) {
      QVERIFY(*asked);
      QVERIFY(ReadBytes(Board()) == kelvane::testing_support::InsertedBeforeClosing(newer, Records()));
    } else if (button == QStringLiteral("discardButton")) {
      QVERIFY(*asked);
      QVERIFY(ReadBytes(Board()) == kelvane::testing_support::InsertedBeforeClosing(left, Records()));
    } else {
      QVERIFY(!*asked);
      QCOMPARE(
          ui_->statusLine->text(),
          QStringLiteral("Nothing was changed: the whole text of the interrupted write to board.pcb stays beside it."));
      QVERIFY(ReadBytes(Board()) == left);
      QVERIFY(ReadBytes(copy) == newer);
      return;
    }
    QVERIFY(!std::filesystem::exists(copy));
    QVERIFY(ReadBytes(dir_->File("link.pcb")) == ReadBytes(Board()));
  }

  // current.pcb leads to rev3.pcb when it is read, to rev4.pcb by the time
  // the question is answered: rev4 never becomes rev3 with the arc.
  void aLinkTurnedWhileTheQuestionIsOpenIsRefused() {
    const std::string rev3 = ReadBytes(Board());
    std::filesystem::rename(Board(), dir_->File("rev3.pcb"));
    WriteBytes(dir_->File("rev4.pcb"), kResistorBoard.toStdString());
    const std::string current = dir_->File("current.pcb");
    std::filesystem::create_symlink("rev3.pcb", current);
    const auto asked = OnNextModalNamed<QMessageBox>(QString(), [&](QMessageBox* box) {
      std::filesystem::remove(current);
      std::filesystem::create_symlink("rev4.pcb", current);
      QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    AddTo(current);
    QVERIFY(*asked);
    QVERIFY(ReadBytes(dir_->File("rev3.pcb")) == rev3);
    QCOMPARE(ReadBytes(dir_->File("rev4.pcb")), kResistorBoard.toStdString());
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    const QString real = Native(std::filesystem::canonical(dir_->path()).string());
    QCOMPARE(
        ShownErrors()[0].message,
        QStringLiteral("%1: now leads to %2/rev4.pcb, not to %2/rev3.pcb as when it was read; nothing was changed.")
            .arg(Native(current), real));
  }

  void onlyARegularFileOpensAsABoard_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("socket") << "socket";
  }

  void onlyARegularFileOpensAsABoard() {
    QFETCH(QString, kind);
    const std::string path = dir_->File("other.pcb");
    int socket = -1;
    if (kind == QStringLiteral("fifo")) {
      QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
    } else {
      socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
      QCOMPARE(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    const auto typed = AnswerFileDialog(Native(path));
    ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->openBoardAction);
    if (socket >= 0) ::close(socket);
    QVERIFY(*typed);
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].message, QStringLiteral("%1: not a board file.").arg(Native(path)));
  }
};

QTEST_MAIN(BoardAccessTest)
#include "BoardAccessTest.moc"
