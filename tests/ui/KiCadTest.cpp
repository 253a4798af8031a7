// KiCad from the window: Edit > Copy for KiCad and File > Export KiCad
// Board take the arc of the last Create, as kelvane-arc --format kicad
// writes it, and KiCad's own reader loads the exported board.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "interop/KiCadImport.hpp"
#include "mainwindow/MainWindow.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;
using kelvane::testing_support::ReadBytes;
using kelvane::testing_support::TempDir;
using kelvane::testing_support::WriteBytes;

namespace {

// The quarter arc of the example, on the bottom layer.
const QStringList kFields{"1000", "1000", "0", "90", "500", "8", "10"};

// The same board from kelvane-arc, with its options added.
std::string ToolsBoard(const std::vector<std::string>& options = {}) {
  std::vector<std::string> arguments{"--x",     "1000", "--y",      "1000", "--start",  "0",
                                     "--end",   "90",   "--radius", "500",  "--points", "8",
                                     "--width", "10",   "--layer",  "6",    "--format", "kicad"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return kelvane::testing_support::RunProcess(KELVANE_ARC_PATH, arguments).out;
}

const QString kPasteNote = QStringLiteral(" In KiCad, paste with Ctrl+V: the arc's centre follows the cursor.");

}  // namespace

class KiCadTest : public WindowTest {
  Q_OBJECT

 private:
  std::unique_ptr<TempDir> dir_;

  // Chooses File > Export KiCad Board… and types the name.
  void Export(const QString& name) {
    const auto typed = AnswerFileDialog(name);
    ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->exportKiCadAction);
    QVERIFY(*typed);
  }

 private slots:
  void init() {
    QSettings().remove(QStringLiteral("kicad"));  // each test starts from the defaults
    dir_ = std::make_unique<TempDir>();
    startProgram();
    ui_->kiCadDialog->setDirectory(QString::fromStdString(dir_->path().string()));
  }

  void cleanup() {
    stopProgram();
    dir_.reset();
  }

  // The copy has the arc's centre at the origin, which a paste puts on the cursor.
  void copyForKiCadIsTheToolsRelativeBoard() {
    CreateArcOnBottom(*ui_, kFields);
    QTest::keyClick(ui_->window->windowHandle(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text().toStdString(), ToolsBoard({"--relative"}));
    QCOMPARE(ui_->statusLine->text(), "Copied the last Create's arc as a KiCad board." + kPasteNote);
  }

  // pcbnew loads the clipboard's text, its segments on a circle about (0, 0).
  void theCopyLoadsInKiCadCentredOnTheOrigin() {
    CreateArcOnBottom(*ui_, kFields);
    ChooseMenuItem(ui_->window, ui_->editMenu, ui_->copyForKiCadAction);
    WriteBytes(dir_->File("clipboard.kicad_pcb"), QApplication::clipboard()->text().toStdString());
    QVERIFY2(kelvane::testing_support::PcbnewAvailable(), kelvane::testing_support::kPcbnewMissing);
    const auto imported = kelvane::testing_support::ImportWithKiCad(dir_->File("clipboard.kicad_pcb"));
    QVERIFY2(imported.ran, imported.log.c_str());
    QCOMPARE(imported.items.size(), std::size_t{8});
    for (const auto& item : imported.items) {
      QVERIFY(std::abs(std::hypot(double(item.x1), double(item.y1)) - 500 * 25400) <= 1);
      QVERIFY(std::abs(std::hypot(double(item.x2), double(item.y2)) - 500 * 25400) <= 1);
    }
  }

  // The dialog adds ".kicad_pcb"; KiCad's reader finds the eight chords.
  void exportWritesTheBoardKiCadReads() {
    CreateArcOnBottom(*ui_, kFields);
    const auto typed = AnswerFileDialog(QStringLiteral("arc"));
    QTest::keyClick(ui_->window->windowHandle(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(*typed);
    QCOMPARE(ReadBytes(dir_->File("arc.kicad_pcb")), ToolsBoard());
    QCOMPARE(ui_->kiCadDialog->defaultSuffix(), QStringLiteral("kicad_pcb"));
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("Exported the last Create's arc to arc.kicad_pcb."));
    QVERIFY2(kelvane::testing_support::PcbnewAvailable(), kelvane::testing_support::kPcbnewMissing);
    const auto imported = kelvane::testing_support::ImportWithKiCad(dir_->File("arc.kicad_pcb"));
    QVERIFY2(imported.ran, imported.log.c_str());
    QCOMPARE(imported.items.size(), std::size_t{8});
    QCOMPARE(imported.items.front().layer, std::string("B.Cu"));
    QCOMPARE(imported.items.front().width, std::int64_t{254000});
  }

  void anExistingBoardIsReplacedOnlyWhenAllowed() {
    WriteBytes(dir_->File("arc.kicad_pcb"), "earlier");
    CreateArcOnBottom(*ui_, kFields);
    QString asked;
    const auto answered = AnswerQuestion(Answer::No, &asked);
    Export(QStringLiteral("arc.kicad_pcb"));
    QVERIFY(*answered);
    QCOMPARE(asked, QStringLiteral("Confirm|File exists, Replace?|%1").arg(int(QMessageBox::Question)));
    QCOMPARE(ReadBytes(dir_->File("arc.kicad_pcb")), std::string("earlier"));
    const auto replaced = AnswerQuestion(Answer::Yes, &asked);
    Export(QStringLiteral("arc.kicad_pcb"));
    QVERIFY(*replaced);
    QCOMPARE(ReadBytes(dir_->File("arc.kicad_pcb")), ToolsBoard());
  }

  // Fields typed since and the code window's edits are not taken; the
  // status line says so of the edits.
  void theLastCreatesArcNotWhatWasTypedSince() {
    CreateArcOnBottom(*ui_, kFields);
    TypeInto(ui_->radiusEdit, QStringLiteral("900"));
    ui_->codeEdit->setFocus();
    QTest::keyClicks(ui_->codeEdit, QStringLiteral("an edit"));
    ChooseMenuItem(ui_->window, ui_->editMenu, ui_->copyForKiCadAction);
    QCOMPARE(QApplication::clipboard()->text().toStdString(), ToolsBoard({"--relative"}));
    QCOMPARE(ui_->statusLine->text(),
             "Copied the last Create's arc as a KiCad board. "
             "The code window's text since is not in it." +
                 kPasteNote);
  }

  // The net and the options go into the copy as kelvane-arc's options do.
  void optionsAndNetShapeTheCopy_data() {
    QTest::addColumn<bool>("frame");
    QTest::addColumn<bool>("arcs");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("net") << false << false << "GND" << QStringList{"--net", "GND"};
    QTest::newRow("KiCad's frame") << true << false << "" << QStringList{"--kicad-frame"};
    QTest::newRow("true arcs with a net") << false << true << "V\u00b5+" << QStringList{"--arcs", "--net", "V\u00b5+"};
  }

  void optionsAndNetShapeTheCopy() {
    QFETCH(bool, frame);
    QFETCH(bool, arcs);
    QFETCH(QString, net);
    QFETCH(QStringList, options);
    ui_->kiCadFrameAction->setChecked(frame);
    ui_->kiCadArcsAction->setChecked(arcs);
    TypeInto(ui_->netEdit, net);
    CreateArcOnBottom(*ui_, kFields);
    ChooseMenuItem(ui_->window, ui_->editMenu, ui_->copyForKiCadAction);
    std::vector<std::string> arguments{"--relative"};
    for (const QString& option : options) arguments.push_back(option.toStdString());
    QCOMPARE(QApplication::clipboard()->text().toStdString(), ToolsBoard(arguments));
    const QString netNote = net.isEmpty() ? QString()
                                          : QStringLiteral(
                                                " KiCad keeps the net %1 on a paste only if the board has it "
                                                "already; File > Append Board adds it.")
                                                .arg(net);
    QCOMPARE(ui_->statusLine->text(), "Copied the last Create's arc as a KiCad board." + netNote + kPasteNote);
  }

  void anInnerLayerIsNoted() {
    TypeInto(ui_->layerCombo, QStringLiteral("3 - 2nd mid"));
    CreateArc(*ui_, kFields);
    ChooseMenuItem(ui_->window, ui_->editMenu, ui_->copyForKiCadAction);
    QCOMPARE(ui_->statusLine->text(),
             "Copied the last Create's arc as a KiCad board. In2.Cu is an inner layer: KiCad "
             "refuses to paste these tracks into a board without it." +
                 kPasteNote);
  }

  // The options are kept from one run to the next.
  void optionsAreRemembered() {
    ui_->kiCadArcsAction->setChecked(true);
    ui_->kiCadFrameAction->setChecked(false);
    restartProgram();
    QVERIFY(ui_->kiCadArcsAction->isChecked());
    QVERIFY(!ui_->kiCadFrameAction->isChecked());
  }

  void refusals_data() {
    QTest::addColumn<bool>("create");
    QTest::addColumn<QString>("layer");
    QTest::addColumn<QString>("message");
    QTest::newRow("no Create yet") << false << "1 - Top"
                                   << "Create an arc first: the KiCad board is made of the last Create that ran to "
                                      "its end.";
    QTest::newRow("ground plane") << true << "9 - Ground plane"
                                  << "Layer 9 has no KiCad counterpart.";
    QTest::newRow("no layer") << true << "Top"
                              << "Layer -1 has no KiCad counterpart.";
  }

  void refusals() {
    QFETCH(bool, create);
    QFETCH(QString, layer);
    QFETCH(QString, message);
    TypeInto(ui_->layerCombo->lineEdit(), layer);
    if (create) CreateArc(*ui_, kFields);
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    ChooseMenuItem(ui_->window, ui_->editMenu, ui_->copyForKiCadAction);
    ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->exportKiCadAction);
    QCOMPARE(ShownErrors().size(), std::size_t{2});
    QCOMPARE(ShownErrors()[0].message, message);
    QCOMPARE(ShownErrors()[1].message, message);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(dir_->EntryCount(), std::size_t{0});
  }
};

QTEST_MAIN(KiCadTest)
#include "KiCadTest.moc"
