// The window and kelvane-arc given the same values make the same bytes: the
// PCB text saved, the KiCad board exported (segments and true arcs) and
// copied, and the board after Add to Board, for every shape, in mils and in
// millimetres with a width whole mils cannot hold. The window is driven by
// keys and clicks; the boards added to are made by pcb-rnd.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "interop/PcbRndBoards.hpp"
#include "operations/RequestReading.hpp"
#include "pcb/Layers.hpp"
#include "shapewindow/ShapeDock.hpp"
#include "support/BoardSteps.hpp"
#include "support/RunProcess.hpp"
#include "support/ShapeSteps.hpp"
#include "support/TempDir.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;
using kelvane::ShapeKind;
using kelvane::testing_support::ReadBytes;
using kelvane::testing_support::TempDir;
using kelvane::testing_support::WriteBytes;

namespace {

using Arguments = std::vector<std::string>;

// One set of values as each front end takes them: the window's arc fields
// (X, Y, start, end, radius, points, width) and the Shape window's own,
// typed into the fields of those names, the items of its lists of those
// names chosen and a coil's layers ticked in order; kelvane-arc's options for
// the same.
struct Values {
  bool millimetres = false;
  QStringList arcFields;
  ShapeKind shape = ShapeKind::Arc;
  std::vector<std::pair<const char*, QString>> shapeFields;
  bool tracksAsWell = false;
  Arguments options;
  std::vector<std::pair<const char*, int>> choices = {};
  std::vector<int> coilLayers = {kelvane::kTopLayer};
};

}  // namespace

Q_DECLARE_METATYPE(Values)

namespace {

Arguments Joined(Arguments first, const Arguments& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

kelvane::testing_support::ProcessResult RunTool(const Arguments& arguments) {
  return kelvane::testing_support::RunProcess(KELVANE_ARC_PATH, arguments);
}

void AddRows() {
  QTest::addColumn<Values>("values");
  const QStringList arcInMils{"1000", "1000", "0", "90", "500", "8", "10"};
  const Arguments arcOptionsInMils{"--x", "1000",     "--y", "1000",     "--start", "0",       "--end",
                                   "90",  "--radius", "500", "--points", "8",       "--width", "10"};
  // 0.25 mm is 9.84 mils: the PCB text has 10, a KiCad board 0.25.
  const QStringList arcInMillimetres{"25.4", "50.8", "-30", "240", "12.7", "12", "0.25"};
  const Arguments arcOptionsInMillimetres{"--unit", "mm",  "--x",      "25.4", "--y",      "50.8", "--start", "-30",
                                          "--end",  "240", "--radius", "12.7", "--points", "12",   "--width", "0.25"};
  // A coil has no end angle: its turns stand in for it.
  const auto withoutEnd = [](Arguments options) {
    const auto end = std::find(options.begin(), options.end(), "--end");
    options.erase(end, end + 2);
    return options;
  };
  QTest::newRow("arc, mils") << Values{false, arcInMils, ShapeKind::Arc, {}, false, arcOptionsInMils};
  QTest::newRow("arc, millimetres") << Values{true,  arcInMillimetres,       ShapeKind::Arc, {},
                                              false, arcOptionsInMillimetres};
  QTest::newRow("via ring, mils") << Values{false,
                                            arcInMils,
                                            ShapeKind::ViaRing,
                                            {{"viaEdit", "24:12"}},
                                            false,
                                            Joined(arcOptionsInMils, {"--vias", "24:12"})};
  QTest::newRow("via ring and tracks, millimetres")
      << Values{true,
                arcInMillimetres,
                ShapeKind::ViaRing,
                {{"viaEdit", "0.6:0.3"}},
                true,
                Joined({"via-ring"}, Joined(arcOptionsInMillimetres, {"--vias", "0.6:0.3", "--tracks"}))};
  QTest::newRow("pad ring and tracks, mils")
      << Values{false,
                arcInMils,
                ShapeKind::PadRing,
                {{"padXSizeEdit", "60"}, {"padYSizeEdit", "40"}, {"padDrillEdit", "0"}},
                true,
                Joined(arcOptionsInMils, {"--pads", "60:40:1:0", "--tracks"})};
  QTest::newRow("coil on one layer, mils")
      << Values{false,           arcInMils,
                ShapeKind::Coil, {{"turnsEdit", "2.5"}, {"pitchEdit", "30"}},
                false,           Joined(withoutEnd(arcOptionsInMils), {"--turns", "2.5", "--pitch", "30"})};
  QTest::newRow("coil on two layers, millimetres")
      << Values{true,
                arcInMillimetres,
                ShapeKind::Coil,
                {{"turnsEdit", "3"}, {"pitchEdit", "0.8"}, {"viaEdit", "0.6:0.3"}},
                false,
                Joined(withoutEnd(arcOptionsInMillimetres),
                       {"--turns", "3", "--pitch", "0.8", "--layers", "1,6", "--via", "0.6:0.3"}),
                {},
                {1, 6}};
  // Four layers out of their order, both ends inside, on a thinner board of
  // thicker copper.
  QTest::newRow("square coil on four layers, ends inside, mils")
      << Values{false,
                arcInMils,
                ShapeKind::Coil,
                {{"turnsEdit", "3"},
                 {"pitchEdit", "30"},
                 {"viaEdit", "24:12"},
                 {"copperEdit", "2.8"},
                 {"boardThicknessEdit", "31.5"}},
                false,
                Joined(withoutEnd(arcOptionsInMils),
                       {"--turns", "3", "--pitch", "30", "--outline", "square", "--layers", "6,1,3,2", "--via",
                        "24:12", "--ends", "inside", "--copper", "2.8", "--board-thickness", "31.5"}),
                {{"outlineCombo", 1}, {"endsCombo", 1}},
                {6, 1, 3, 2}};
  QTest::newRow("rounded rectangle coil on two layers, millimetres")
      << Values{true,
                arcInMillimetres,
                ShapeKind::Coil,
                {{"turnsEdit", "2"},
                 {"pitchEdit", "0.8"},
                 {"halfHeightEdit", "7.62"},
                 {"roundingEdit", "1.27"},
                 {"viaEdit", "0.6:0.3"},
                 {"copperEdit", "0.07"},
                 {"boardThicknessEdit", "0.8"}},
                false,
                Joined(withoutEnd(arcOptionsInMillimetres),
                       {"--turns", "2", "--pitch", "0.8", "--outline", "rectangle", "--half-height", "7.62",
                        "--rounding", "1.27", "--layers", "2,5", "--via", "0.6:0.3", "--copper", "0.07",
                        "--board-thickness", "0.8"}),
                {{"outlineCombo", 2}},
                {2, 5}};
  QTest::newRow("corner, mils") << Values{
      false,
      {"0", "0", "0", "0", "200", "8", "12"},
      ShapeKind::Corner,
      {{"cornerEdit", "3500:3000"}, {"fromEdit", "3500:2000"}, {"toEdit", "4500:3000"}},
      false,
      {"--corner", "3500:3000", "--from", "3500:2000", "--to", "4500:3000", "--radius", "200", "--points", "8",
       "--width", "12"}};
  QTest::newRow("corner, millimetres") << Values{
      true,
      {"0", "0", "0", "0", "5.08", "8", "0.25"},
      ShapeKind::Corner,
      {{"cornerEdit", "88.9:76.2"}, {"fromEdit", "88.9:50.8"}, {"toEdit", "114.3:76.2"}},
      false,
      {"corner", "--unit", "mm", "--corner", "88.9:76.2", "--from", "88.9:50.8", "--to", "114.3:76.2", "--radius",
       "5.08", "--points", "8", "--width", "0.25"}};
}

// Every error shown so far, for a failing check to tell.
QString ShownErrorsText() {
  QStringList messages;
  for (const ShownError& error : ShownErrors()) messages << error.message;
  return messages.join(u'\n');
}

Arguments ToolArguments(const Values& values, const Arguments& more) { return Joined(values.options, more); }

}  // namespace

class FrontEndsTest : public WindowTest {
  Q_OBJECT

 private:
  std::unique_ptr<TempDir> dir_;

  std::string File(const char* name) const { return dir_->File(name); }

  // The values typed as a user types them, the unit and shape chosen from
  // the menus and the shape's list, then Create.
  void Create(const Values& values) {
    auto* units = Find<QMenu>(ui_->window, "unitsMenu");
    const char* unit = values.millimetres ? "millimetreAction" : "milAction";
    ChooseSubmenuItem(ui_->window, ui_->viewMenu, units, Find<QAction>(ui_->window, unit));
    FillInFields(*ui_, values.arcFields);
    if (values.shape != ShapeKind::Arc) {
      ChooseShape(*ui_, values.shape);
      // The layers before the ends, which an even number of them takes, and
      // the outline before the fields of its sizes, which it shows.
      if (values.shape == ShapeKind::Coil) ChooseCoilLayers(*ui_, values.coilLayers);
      for (const auto& [name, index] : values.choices) ChooseItem(Find<QComboBox>(ui_->window, name), index);
      for (const auto& [name, text] : values.shapeFields) TypeInto(Find<QLineEdit>(ui_->window, name), text);
      auto* tracks = Find<QCheckBox>(ui_->window, "tracksCheck");
      if (tracks->isChecked() != values.tracksAsWell) QTest::mouseClick(tracks, Qt::LeftButton);
    }
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    QVERIFY2(ShownErrors().empty(), qPrintable(ShownErrorsText()));
  }

  void Export(const std::string& path) {
    const auto typed = AnswerFileDialog(QString::fromStdString(path));
    ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->exportKiCadAction);
    QVERIFY(*typed);
  }

  void ExpectTheToolsBytes(const std::string& windows, const Arguments& toolArguments, const std::string& toolFile) {
    const auto tool = RunTool(toolArguments);
    QVERIFY2(tool.exitStatus == 0, tool.err.c_str());
    QCOMPARE(ReadBytes(windows), ReadBytes(toolFile));
  }

 private slots:
  void init() {
    dir_ = std::make_unique<TempDir>();
    QSettings().remove(QStringLiteral("kicad"));  // segments, Y up, as the tool's defaults
    startProgram();
    for (QFileDialog* dialog : {ui_->saveDialog, ui_->kiCadDialog, ui_->boardDialog}) {
      dialog->setDirectory(QString::fromStdString(dir_->path().string()));
    }
  }

  void cleanup() {
    stopProgram();
    dir_.reset();
  }

  void pcbText_data() { AddRows(); }
  void pcbText() {
    QFETCH(Values, values);
    Create(values);
    const auto typed = AnswerFileDialog(QString::fromStdString(File("window.pcb")));
    QTest::mouseClick(ui_->saveButton, Qt::LeftButton);
    QVERIFY(*typed);
    ExpectTheToolsBytes(File("window.pcb"), ToolArguments(values, {"-o", File("tool.pcb")}), File("tool.pcb"));
  }

  // Segments and true arcs exported, with a net; the copy centred for a
  // paste. Pads, which need a footprint, are refused by both.
  void kiCadBoards_data() { AddRows(); }
  void kiCadBoards() {
    QFETCH(Values, values);
    Create(values);
    ui_->netEdit->setFocus();
    QTest::keyClicks(ui_->netEdit, "GND");
    if (values.shape == ShapeKind::PadRing) {
      ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->exportKiCadAction);
      QCOMPARE(ShownErrors().size(), std::size_t{1});
      QCOMPARE(RunTool(ToolArguments(values, {"--format", "kicad"})).exitStatus, 2);
      return;
    }
    const Arguments kicad{"--format", "kicad", "--net", "GND"};
    Export(File("window.kicad_pcb"));
    // The width as typed, not the whole mils the PCB text rounds it to.
    if (values.millimetres) QVERIFY(ReadBytes(File("window.kicad_pcb")).find("(width 0.25)") != std::string::npos);
    ExpectTheToolsBytes(File("window.kicad_pcb"), ToolArguments(values, Joined(kicad, {"-o", File("tool.kicad_pcb")})),
                        File("tool.kicad_pcb"));

    ChooseSubmenuItem(ui_->window, ui_->editMenu, ui_->kiCadOptionsMenu, ui_->kiCadArcsAction);
    // A spiral is no circle: the window writes a coil's segments whatever the
    // form, true arcs only on its rounded corners, where kelvane-arc refuses
    // --arcs for a coil without them.
    const bool rounded = std::ranges::find(values.options, "--rounding") != values.options.end();
    const Arguments arcs = values.shape == ShapeKind::Coil && !rounded ? kicad : Joined(kicad, {"--arcs"});
    Export(File("window-arcs.kicad_pcb"));
    ExpectTheToolsBytes(File("window-arcs.kicad_pcb"),
                        ToolArguments(values, Joined(arcs, {"-o", File("arcs.kicad_pcb")})), File("arcs.kicad_pcb"));

    ChooseMenuItem(ui_->window, ui_->editMenu, ui_->copyForKiCadAction);
    const auto copied = RunTool(ToolArguments(values, Joined(arcs, {"--relative"})));
    QCOMPARE(copied.exitStatus, 0);
    QCOMPARE(QApplication::clipboard()->text().toStdString(), copied.out);
    QVERIFY2(ShownErrors().empty(), qPrintable(ShownErrorsText()));
  }

  // The same board as pcb-rnd made it, with two tracks meeting in a corner,
  // added to by each; a corner's legs are trimmed by both.
  void boardAfterAdd_data() { AddRows(); }
  void boardAfterAdd() {
    QFETCH(Values, values);
    const std::string made = File("made.pcb");
    QVERIFY(kelvane::testing_support::MakeBoardWithCorner(made));
    const std::string board = ReadBytes(made);
    WriteBytes(File("window-board.pcb"), board);
    WriteBytes(File("tool-board.pcb"), board);
    Create(values);
    AddToBoard(*ui_, QString::fromStdString(File("window-board.pcb")), Answer::Yes);
    QVERIFY2(ShownErrors().empty(), qPrintable(ShownErrorsText()));
    QVERIFY(ReadBytes(File("window-board.pcb")) != board);
    const Arguments into = values.shape == ShapeKind::Corner ? Arguments{"--into", File("tool-board.pcb"), "--trim"}
                                                             : Arguments{"--into", File("tool-board.pcb")};
    ExpectTheToolsBytes(File("window-board.pcb"), ToolArguments(values, into), File("tool-board.pcb"));
  }
};

QTEST_MAIN(FrontEndsTest)
#include "FrontEndsTest.moc"
