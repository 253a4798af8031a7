// Why Create fails, told in the status line under the error box: the cause
// found from the fields for each way the arithmetic fails, each checked to
// fail as said, and the window's status line after a failed Create; and
// memory running out, told in words.

#include <sys/resource.h>
#include <unistd.h>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <memory>
#include <stdexcept>

#include "mainwindow/CreateFailure.hpp"
#include "mainwindow/MainWindow.hpp"
#include "numbers/FloatingPointError.hpp"
#include "operations/ShapeText.hpp"
#include "support/UiTestSupport.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

namespace {

// Holds a failed Create to account from two sides. The rows of the first test build arcs with Arc
// and pass each one to createFailureCause and, through ArithmeticFails, to MakeArcText, so that a
// named cause and a real failure must come together or not at all. The second test runs CreateArc
// in a fresh window for each row, then compares the recorded error and the status line. The
// recorded errors outlive a row, so they are cleared before the window starts.
kelvane::ArcParameters Arc(kelvane::Extended x, kelvane::Extended y, kelvane::Extended start, kelvane::Extended end,
                           kelvane::Extended radius, int points) {
  kelvane::ArcParameters arc;
  arc.centreX = x;
  arc.centreY = y;
  arc.startAngle = start;
  arc.endAngle = end;
  arc.radius = radius;
  arc.points = points;
  arc.width = 10;
  arc.layer = 1;
  return arc;
}

bool ArithmeticFails(const kelvane::ArcParameters& arc) {
  try {
    kelvane::MakeShapeText({arc, {}}, [](std::string_view) {});
  } catch (const kelvane::FloatingPointError&) {
    return true;
  }
  return false;
}

// The address space the process holds now, in bytes.
rlim_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// While it lives, the process may take no more than `room` bytes of address
// space beyond what it holds.
class AddressSpaceLimit {
 public:
  explicit AddressSpaceLimit(rlim_t room) {
    getrlimit(RLIMIT_AS, &old_);
    rlimit limited = old_;
    limited.rlim_cur = AddressSpaceInUse() + room;
    setrlimit(RLIMIT_AS, &limited);
  }
  ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &old_); }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

 private:
  rlimit old_{};
};

}  // namespace

// addColumn and QFETCH need the type known to Qt's meta-type system. The macro has to stand
// outside any namespace and ahead of their first use.
Q_DECLARE_METATYPE(kelvane::ArcParameters)

class CreateFailureTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RecordErrorsInsteadOfShowing(); }

  void causeFoundFromTheFields_data() {
    QTest::addColumn<kelvane::ArcParameters>("arc");
    QTest::addColumn<QString>("cause");
    QTest::newRow("every field 0") << Arc(0, 0, 0, 0, 0, 0) << "Number of points must be at least 1.";
    QTest::newRow("0 points over a sweep") << Arc(1000, 1000, 0, 90, 500, 0) << "Number of points must be at least 1.";
    QTest::newRow("X beyond") << Arc(1e19L, 0, 0, 90, 500, 2) << "X Offset is beyond what the format can hold.";
    QTest::newRow("Y beyond") << Arc(0, -1e19L, 0, 90, 500, 2) << "Y Offset is beyond what the format can hold.";
    QTest::newRow("radius beyond") << Arc(0, 0, 0, 90, 1e19L, 2) << "Radius is beyond what the format can hold.";
    // At 0 degrees the whole radius adds to X: 8.5e18 + 1e18 = 9.5e18 fails, while 4e18 + 4e18 =
    // 8e18 in the last row passes.
    QTest::newRow("X and radius") << Arc(8.5e18L, 0, 0, 90, 1e18L, 2)
                                  << "X Offset and Radius together reach beyond what the format can hold.";
    QTest::newRow("Y and radius") << Arc(0, -8.5e18L, 90, 180, 1e18L, 2)
                                  << "Y Offset and Radius together reach beyond what the format can hold.";
    QTest::newRow("start angle") << Arc(0, 0, 1e21L, 1e21L, 500, 2)
                                 << "Start Degrees is too large an angle to work with.";
    QTest::newRow("end angle") << Arc(0, 0, 0, 1e21L, 500, 2) << "End Degrees is too large an angle to work with.";
    // This row and the next fix which cause wins: with start angle, X and points all bad the angle
    // is named, and with the angle good the points come before X.
    QTest::newRow("the start angle first")
        << Arc(1e19L, 0, -1e21L, 0, 500, 0) << "Start Degrees is too large an angle to work with.";
    QTest::newRow("then the points") << Arc(1e19L, 0, 0, 90, 500, 0) << "Number of points must be at least 1.";
    QTest::newRow("a good arc") << Arc(1000, 1000, 0, 90, 500, 2) << "";
    // X is as far out as in the failing rows, but with -1 points the arithmetic does not fail, so
    // no cause may be named.
    QTest::newRow("no chords at all") << Arc(1e19L, 0, 0, 90, 500, -1) << "";
    QTest::newRow("a large arc in range") << Arc(4e18L, 4e18L, 0, 360, 4e18L, 8) << "";
  }

  // Each cause named is one the arithmetic fails on, and it fails on no
  // values that have none.
  void causeFoundFromTheFields() {
    QFETCH(kelvane::ArcParameters, arc);
    QFETCH(QString, cause);
    QCOMPARE(createFailureCause(arc), cause);
    QCOMPARE(ArithmeticFails(arc), !cause.isEmpty());
  }

  // The error box keeps its own text; the status line begins with the cause
  // and goes on with the fields not read in full.
  void statusLineSaysWhyAfterTheErrorBox_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("begins");
    // Sweep and points are both read as 0 here, and 0 / 0 is an invalid operation; in the next row
    // 90 / 0 is a division by zero.
    QTest::newRow("every prompt") << QStringList() << "Invalid floating point operation."
                                  << "Number of points must be at least 1. Not a number: X Offset (read as 0)";
    QTest::newRow("0 points") << QStringList{"1000", "1000", "0", "90", "500", "0", "10"}
                              << "Floating point division by zero."
                              << "Number of points must be at least 1.";
    QTest::newRow("X beyond") << QStringList{"1e19", "0", "0", "90", "500", "2", "10"}
                              << "Invalid floating point operation."
                              << "X Offset is beyond what the format can hold.";
  }

  void statusLineSaysWhyAfterTheErrorBox() {
    QFETCH(QStringList, fields);
    QFETCH(QString, box);
    QFETCH(QString, begins);
    ShownErrors().clear();
    const std::unique_ptr<MainWindow> window = StartProgram();
    const Program ui(window.get());
    CreateArc(ui, fields);
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].message, box);
    // The box says why under its own text, as the status line does.
    QVERIFY2(begins.startsWith(ShownErrors()[0].details), qPrintable(ShownErrors()[0].details));
    QVERIFY(!ShownErrors()[0].details.isEmpty());
    QVERIFY2(ui.statusLine->text().startsWith(begins), qPrintable(ui.statusLine->text()));
    if (fields.isEmpty()) QVERIFY(ui.statusLine->text().contains(QStringLiteral("Line Width (read as 0)")));
    else QCOMPARE(ui.statusLine->text(), begins);
  }

  // A full circle of 100000 points far from the origin, some 40 bytes of
  // text each, given less room than its text takes: the error box says so
  // in words, the count grouped as kelvane-arc groups it, and so does the
  // status line; the code window keeps what it held. Given more, the same Create is made.
  void runningOutOfMemoryIsToldInWords() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves more address space than any limit here");
#endif
    ShownErrors().clear();
    const std::unique_ptr<MainWindow> window = StartProgram();
    const Program ui(window.get());
    CreateQuarterArc(ui);
    FillInFields(ui, {"0", "0", "0", "360", "80000", "100000", "10"});
    int told = 0;
    for (const rlim_t megabytes : {1, 2, 3}) {
      ShownErrors().clear();
      const QString before = ui.codeEdit->toPlainText();
      {
        const AddressSpaceLimit limit(megabytes << 20);
        QTest::mouseClick(ui.createButton, Qt::LeftButton);
      }
      if (ShownErrors().empty()) continue;
      QCOMPARE(ShownErrors().size(), std::size_t{1});
      QCOMPARE(ShownErrors()[0].message, QStringLiteral("Not enough memory to make 100 000 points."));
      QCOMPARE(ui.statusLine->text(), ShownErrors()[0].message);
      QCOMPARE(ui.codeEdit->toPlainText(), before);
      ++told;
    }
    QVERIFY2(told > 0, "no room given ran Create out of memory");
    ShownErrors().clear();
    QTest::mouseClick(ui.createButton, Qt::LeftButton);
    QVERIFY(ShownErrors().empty());
    QCOMPARE(ui.codeEdit->toPlainText().count(QStringLiteral("FT")), qsizetype{100001});
  }

  // A Create refused after a good one leaves none of the good one's figures
  // in the status line: it says what the box says.
  void statusLineTellsARefusalAfterASuccess() {
    ShownErrors().clear();
    const std::unique_ptr<MainWindow> window = StartProgram();
    const Program ui(window.get());
    CreateArc(ui, {"1000", "1000", "0", "90", "500", "8", "10"});
    QVERIFY(ShownErrors().empty());
    QVERIFY(!ui.statusLine->text().isEmpty());
    CreateArc(ui, {"1000", "1000", "0", "90", "500", "2000000", "10"});
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QVERIFY(ShownErrors()[0].message.startsWith(QStringLiteral("More than ")));
    QCOMPARE(ui.statusLine->text(), ShownErrors()[0].message);
  }
};

QTEST_MAIN(CreateFailureTest)
#include "CreateFailureTest.moc"
