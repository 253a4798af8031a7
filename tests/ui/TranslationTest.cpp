// The window in German and in English: the translations installed as the
// program installs them at start, German menus, labels, field problems and
// layer names under a German locale, the same PCB text written whatever the
// language, Qt's own buttons in German, and the English of today under the
// C locale, where the core's warnings read as the command line tells them.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <vector>

#include "arc/ArcWarnings.hpp"
#include "dialogs/HelpText.hpp"
#include "dialogs/HelpWindow.hpp"
#include "geometry/BoardPicking.hpp"
#include "kicad/KiCadText.hpp"
#include "mainwindow/ChordStatement.hpp"
#include "mainwindow/MainWindow.hpp"
#include "messages/ErrorReporting.hpp"
#include "messages/FaultMessage.hpp"
#include "numbers/FloatingPointError.hpp"
#include "operations/BoardChanges.hpp"
#include "operations/ShapeText.hpp"
#include "shapes/Coil.hpp"
#include "shapes/Ring.hpp"
#include "support/TempDir.hpp"
#include "support/UiTestSupport.hpp"
#include "translation/Translations.hpp"
#include "wording/CoilDescriptions.hpp"
#include "wording/PickDescriptions.hpp"
#include "wording/RecordWords.hpp"
#include "wording/WarningSentences.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

namespace {

// An arc with a field that is not a number in full, on the layer picked by
// typing its item's text in the window's language.
const QStringList kArcWithATypo{"1000x", "1000", "0", "90", "500", "4", "10"};

struct Written {
  QString codeText;
  QString status;
};

Written createOnBottom(const QLocale& locale, const QString& bottomItem) {
  QLocale::setDefault(locale);
  installTranslations(QLocale());
  const std::unique_ptr<MainWindow> window = StartProgram();
  const Program program(window.get());
  TypeInto(program.layerCombo->lineEdit(), bottomItem);
  CreateArc(program, kArcWithATypo);
  return {program.codeEdit->toPlainText(), program.statusLine->text()};
}

QString sentenceOf(const std::string& text) {
  const QString sentence = QString::fromStdString(text);
  return sentence.left(1).toUpper() + sentence.mid(1) + '.';
}

kelvane::ArcParameters arcWith(int points, kelvane::Extended radius) {
  kelvane::ArcParameters arc;
  arc.endAngle = 90;
  arc.radius = radius;
  arc.points = points;
  arc.width = 10;
  arc.layer = 2;
  return arc;
}

// Every warning the core gives, as the core makes it.
std::vector<kelvane::ArcWarning> everyWarning() {
  using kelvane::LengthUnit;
  std::vector<kelvane::ArcWarning> warnings;
  for (std::optional<kelvane::ArcWarning> warning :
       {kelvane::LayerWarning(0), kelvane::WidthWarning({0, LengthUnit::Mil, false}, 0),
        kelvane::WidthWarning({-3.937L, LengthUnit::Millimetre, false}, -4),
        kelvane::WidthWarning({0.3937L, LengthUnit::Millimetre, false}, 0), kelvane::RadiusWarning(-1),
        kelvane::ZeroLengthWarning(arcWith(20, 1), 1), kelvane::ZeroLengthWarning(arcWith(2000, 100), 7),
        kelvane::ZeroLengthWarning(arcWith(20, 0.5L), 5)}) {
    warnings.push_back(warning.value());
  }
  kelvane::Request kiCad{arcWith(4, 500), {}};
  kiCad.output.format = kelvane::OutputFormat::KiCad;
  kelvane::MakeShapeText(
      kiCad, [](std::string_view) {}, [&warnings](const kelvane::ArcWarning& warning) { warnings.push_back(warning); });
  warnings.push_back({kelvane::ArcWarningKind::AlreadyOnBoard, "3 of 4 tracks are already on the board", {"3", "4"}});
  warnings.push_back({kelvane::ArcWarningKind::AlreadyOnBoard, "1 of 4 tracks is already on the board", {"1", "4"}});
  // Vias with no count that keeps them apart, pads with several and with one.
  for (const auto& [arc, reach] : {std::pair{arcWith(3, 10), kelvane::RingReach{40, "vias", "diameter"}},
                                   std::pair{arcWith(4, 100), kelvane::RingReach{60, "pads", "larger size"}},
                                   std::pair{arcWith(2, 100), kelvane::RingReach{100, "pads", "larger size"}}}) {
    warnings.push_back(kelvane::RingOverlapWarning(arc, reach).value());
  }
  return warnings;
}

}  // namespace

Q_DECLARE_METATYPE(kelvane::RecordCount)

class TranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RecordErrorsInsteadOfShowing(); }

  void cleanup() {
    StopWatchingForModals();
    QLocale::setDefault(QLocale::c());
    installTranslations(QLocale::c());
  }

  void englishUnderTheCLocale() {
    installTranslations(QLocale::c());
    const std::unique_ptr<MainWindow> window = StartProgram();
    const Program program(window.get());
    QCOMPARE(window->windowTitle(), QStringLiteral("Create Kelvane"));
    QCOMPARE(program.fileMenu->title(), QStringLiteral("&File"));
    QCOMPARE(program.openBoardAction->text(), QStringLiteral("&Open Board\u2026"));
    QCOMPARE(program.xOffsetEdit->text(), QStringLiteral("X offset -in 1/1000s"));
    QCOMPARE(program.radiusLabel->text(), QStringLiteral("Radius 1/1000s"));
    QCOMPARE(program.createButton->text(), QStringLiteral("Create"));
    QStringList items;
    for (int i = 0; i < program.layerCombo->count(); ++i) items << program.layerCombo->itemText(i);
    QCOMPARE(items, (QStringList{"0 - Select one", "1 - Top", "2 - 1st mid", "3 - 2nd mid", "4 - 3rd mid",
                                 "5 - 4th mid", "6 - Bottom", "7 - Top Overlay", "8 - Bottom Overlay",
                                 "9 - Ground plane", "10 - Power plane", "11 - Board", "12 - Keep out", "13 - Multi"}));
    CreateArc(program, kArcWithATypo);
    QVERIFY(program.statusLine->text().startsWith(QStringLiteral("Not a number: X Offset (read as 1000).")));
  }

  // The window's sentences and the command line's texts are one English.
  void warningsReadAsTheCoreTellsThem() {
    for (const kelvane::ArcWarning& warning : everyWarning()) {
      QCOMPARE(warningSentence(warning), sentenceOf(warning.text));
    }
    for (const kelvane::CoilFigures& figures :
         {kelvane::CoilFigures{{-10, 20}, 1, {30, 40}, 6, false, 1234.56L, 500, 662.5L, 6.42e-6L},
          kelvane::CoilFigures{{0, 0}, 2, {-5, 7}, 1, true, 0.04L, 10, 20, std::nullopt}}) {
      QStringList lines;
      for (const std::string& line : kelvane::DescribeCoil(figures)) lines << sentenceOf(line);
      QCOMPARE(coilDescription(figures), lines);
    }
    try {
      kelvane::NanometresOf(1e9L);
      QFAIL("a billion mils is within KiCad's reach");
    } catch (const kelvane::KiCadRangeError& error) {
      QCOMPARE(errorMessageOf(error), QString::fromStdString(error.what()));
    }
    for (kelvane::FloatingPointFault fault :
         {kelvane::FloatingPointFault::DivisionByZero, kelvane::FloatingPointFault::InvalidOperation,
          kelvane::FloatingPointFault::Overflow}) {
      QCOMPARE(faultMessage(fault), QString::fromLatin1(kelvane::FloatingPointFaultMessage(fault)));
    }
  }

  // A count of one and of more, in the plural forms of each language.
  void countsHaveTheirPluralForms_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<kelvane::RecordCount>("records");
    QTest::addColumn<QString>("words");
    QTest::newRow("one of each") << "C" << kelvane::RecordCount{1, 1, 1} << "1 track, 1 via, 1 pad";
    QTest::newRow("more") << "C" << kelvane::RecordCount{362, 2, 0} << "362 tracks, 2 vias";
    QTest::newRow("German one") << "de_DE" << kelvane::RecordCount{1, 1, 1} << "1 Leiterbahn, 1 Via, 1 Pad";
    QTest::newRow("German more") << "de_DE" << kelvane::RecordCount{2, 0, 5} << "2 Leiterbahnen, 5 Pads";
  }

  void countsHaveTheirPluralForms() {
    QFETCH(QString, locale);
    QFETCH(kelvane::RecordCount, records);
    QFETCH(QString, words);
    installTranslations(QLocale(locale));
    QCOMPARE(recordsText(records), words);
    // One point for a sweep too small for two chords, and more for more.
    const bool german = locale != QLatin1String("C");
    QVERIFY2(
        chordStatement({0, 0, 0, 1, 100, 4, 10, 1}, kelvane::LengthUnit::Mil)
            .contains(german ? QStringLiteral("1 Punkt bleibt innerhalb") : QStringLiteral("1 point keeps within")),
        qPrintable(chordStatement({0, 0, 0, 1, 100, 4, 10, 1}, kelvane::LengthUnit::Mil)));
    QVERIFY(chordStatement({0, 0, 0, 90, 500, 4, 10, 1}, kelvane::LengthUnit::Mil)
                .contains(german ? QStringLiteral("13 Punkte bleiben innerhalb")
                                 : QStringLiteral("13 points keep within")));
  }

  // Each way a board is refused, met for real, reads in the window as the
  // core's English has it.
  void boardErrorsReadAsTheCoreTellsThem() {
    using namespace kelvane;
    const testing_support::TempDir dir;
    const std::string board = dir.File("board.pcb");
    const std::string empty = "PCB FILE 4\r\nENDPCB\r\n";
    const TrackSegment track{0, 0, 100, 0, 10, 1};
    const std::vector<std::function<void()>> refusals{
        [&] {
          testing_support::WriteBytes(board, "hello\r\n");
          OpenBoard(board);
        },
        [&] {
          testing_support::WriteBytes(board, "PCB FILE 4\r\nXYZ\r\nENDPCB\r\n");
          OpenBoard(board);
        },
        [&] { OpenBoard(dir.path().string()); },
        [&] { CheckBoardLayer(board, 0); },
        [&] { CheckBoardLayer(board, 0, "pads"); },
        [&] {
          testing_support::WriteBytes(board, empty);
          const AddedShape added = AddShapeToBoard(board, {{TrackList{{track}}, {}}});
          testing_support::WriteBytes(board, empty);
          TakeOutAddition(added.addition);
        },
        [&] {
          testing_support::WriteBytes(board, empty);
          CornerShape corner;
          corner.arc = {0, 0, 0, 0, 0, 8, 10, 1};
          corner.corner = {{1000, 1000}, {1000, 0}, {2000, 1000}, 100};
          corner.trim = true;
          AddShapeToBoard(board, {{corner, {}}});
        },
    };
    for (std::size_t i = 0; i < refusals.size(); ++i) {
      try {
        refusals[i]();
        QFAIL(qPrintable(QStringLiteral("refusal %1 took the board").arg(i)));
      } catch (const BoardError& error) {
        QCOMPARE(errorMessageOf(error), QString::fromStdString(error.what()));
      }
    }
  }

  // The status line's name for what a click picked.
  void picksReadAsBefore() {
    using kelvane::PickKind;
    QCOMPARE(pickDescription({PickKind::Pad, {}, "1", "U1"}), QStringLiteral("pad 1 of U1"));
    QCOMPARE(pickDescription({PickKind::Pad, {}, "A", ""}), QStringLiteral("pad A"));
    QCOMPARE(pickDescription({PickKind::Via, {}, "", ""}), QStringLiteral("via"));
    QCOMPARE(pickDescription({PickKind::Component, {}, "U1", "dip(8)"}), QStringLiteral("U1 (dip(8))"));
  }

  // The help in German has the English's lines, each on one line of the
  // window as the English is.
  void germanHelpFitsLineByLine() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    installTranslations(QLocale());
    const std::unique_ptr<MainWindow> window = StartProgram();
    const Program program(window.get());
    QStringList lines;
    QStringList wrapped;
    const auto read = OnNextModal<HelpWindow>([&](HelpWindow* help) {
      const QTextDocument* document = program.helpText->document();
      for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // A block is laid out once it is scrolled into view.
        program.helpText->setTextCursor(QTextCursor(block));
        program.helpText->ensureCursorVisible();
        lines << block.text();
        if (block.layout()->lineCount() != 1) wrapped << block.text();
      }
      help->close();
    });
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    QVERIFY(*read);
    QCOMPARE(lines.size(), static_cast<qsizetype>(kHelpLines.size()));
    QCOMPARE(lines.at(4), QStringLiteral("Gebrauch:"));
    QVERIFY2(wrapped.isEmpty(), qPrintable(wrapped.join(u'\n')));
  }

  void germanWindow() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    installTranslations(QLocale());
    const std::unique_ptr<MainWindow> window = StartProgram();
    const Program program(window.get());
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelvane erzeugen"));
    QCOMPARE(program.fileMenu->title(), QStringLiteral("&Datei"));
    QCOMPARE(program.editMenu->title(), QStringLiteral("&Bearbeiten"));
    QCOMPARE(program.copyTracksAction->text(), QStringLiteral("&Leiterbahnen kopieren"));
    QCOMPARE(program.xOffsetLabel->text(), QStringLiteral("X-Versatz"));
    QCOMPARE(program.widthEdit->text(), QStringLiteral("Leiterbreite in 1/1000 Zoll"));
    QCOMPARE(program.createButton->text(), QStringLiteral("Erzeugen"));
    QCOMPARE(program.layerCombo->currentText(), QStringLiteral("1 - Oberseite"));
    QCOMPARE(program.layerCombo->itemText(7), QStringLiteral("7 - Bestückungsdruck oben"));
  }

  // The layer is read from the item picked, in either language.
  void sameTextWrittenInEitherLanguage() {
    const Written english = createOnBottom(QLocale::c(), QStringLiteral("6 - Bottom"));
    const Written german = createOnBottom(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("6 - Unterseite"));
    QVERIFY2(english.codeText.contains(QStringLiteral("1191 1462 1000 1500 10 6 1\n")), qPrintable(english.codeText));
    QCOMPARE(german.codeText, english.codeText);
    QVERIFY2(german.status.contains(QStringLiteral("Keine Zahl: X-Versatz (gelesen als 1000).")),
             qPrintable(german.status));
  }

  void germanWarningsAndQtsOwnButtons() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    installTranslations(QLocale());
    QCOMPARE(warningSentence(*kelvane::RadiusWarning(-1)),
             QStringLiteral("Ein negativer Radius spiegelt den Bogen an seinem Mittelpunkt."));
    QCOMPARE(faultMessage(kelvane::FloatingPointFault::InvalidOperation),
             QStringLiteral("Ungültige Gleitkomma-Operation"));
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
  }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
