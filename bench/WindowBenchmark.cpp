// The window's work against its floor, in the real (offscreen) windows:
// Create against putting the same text into the code window the toolkit's
// plain way, and the preview following one keystroke in the code window.

#include <benchmark/benchmark.h>

#include "MinimumStatistic.hpp"

#include <unistd.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "LargeBoard.hpp"
#include "autotrax/reader/BoardReader.hpp"
#include "mainwindow/MainWindow.hpp"
#include "preview/PreviewCanvas.hpp"
#include "preview/PreviewWindow.hpp"

namespace {

std::unique_ptr<kelvane::ui::MainWindow> window;

template <typename T>
T* Find(const char* name) {
  return window->findChild<T*>(QString::fromLatin1(name));
}

void CreateArc(std::int64_t points) {
  Find<QLineEdit>("xOffsetEdit")->setText(QStringLiteral("1000"));
  Find<QLineEdit>("yOffsetEdit")->setText(QStringLiteral("1000"));
  Find<QLineEdit>("startAngleEdit")->setText(QStringLiteral("-30"));
  Find<QLineEdit>("endAngleEdit")->setText(QStringLiteral("300"));
  Find<QLineEdit>("radiusEdit")->setText(QStringLiteral("500"));
  Find<QLineEdit>("pointsEdit")->setText(QString::number(points));
  Find<QLineEdit>("widthEdit")->setText(QStringLiteral("10"));
  window->createTracks();
  QApplication::processEvents();
}

// The process's resident memory now, from the second field of statm (pages).
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// The shown window before any text, for what a Create adds to it.
double residentAtStart = 0;

// Runs first: rss_MB is the program after Create, text_MB what the code
// window's text and the arc added to the empty window.
void BM_Create(benchmark::State& state) {
  CreateArc(state.range(0));
  for (auto _ : state) {
    window->createTracks();
    QApplication::processEvents();
  }
  state.counters["rss_MB"] = ResidentMegabytes();
  state.counters["text_MB"] = ResidentMegabytes() - residentAtStart;
}
BENCHMARK(BM_Create)->Arg(100000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

// What five Creates leave held: rss_above_MB is the process's resident memory
// above the shown window before any text, utf16_MB the code window's text as
// a QString, and held_per_text their ratio. Best run alone, in a process of
// its own.
void BM_CreateMemory(benchmark::State& state) {
  for (auto _ : state) CreateArc(state.range(0));
  const double above = ResidentMegabytes() - residentAtStart;
  const double text = static_cast<double>(Find<QPlainTextEdit>("codeEdit")->toPlainText().size()) * 2 / (1024 * 1024);
  state.counters["rss_above_MB"] = above;
  state.counters["utf16_MB"] = text;
  state.counters["held_per_text"] = above / text;
}
BENCHMARK(BM_CreateMemory)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);

// The reference: the same text, one line to a block, the toolkit's way.
void BM_SetPlainText(benchmark::State& state) {
  CreateArc(state.range(0));
  auto* codeEdit = Find<QPlainTextEdit>("codeEdit");
  const QString text = codeEdit->toPlainText();
  for (auto _ : state) {
    codeEdit->setPlainText(text);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SetPlainText)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", kelvane::bench::Minimum);

void Press(QWidget* widget, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

// The caret at the end of the data line in the middle of the text, or after
// its first number.
void PlaceCaretInTheMiddle(QPlainTextEdit* codeEdit, std::int64_t points, bool afterFirstNumber) {
  QTextCursor cursor(codeEdit->document());
  cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, static_cast<int>(points / 2 * 2 + 2));
  cursor.movePosition(afterFirstNumber ? QTextCursor::StartOfLine : QTextCursor::EndOfLine);
  if (afterFirstNumber) cursor.movePosition(QTextCursor::EndOfWord);
  codeEdit->setTextCursor(cursor);
}

// Waits out the events until the canvas has painted what `act` changed.
template <typename Act>
void AndWaitForThePaint(kelvane::ui::PreviewCanvas* canvas, Act act) {
  bool painted = false;
  const QMetaObject::Connection watching =
      QObject::connect(canvas, &kelvane::ui::PreviewCanvas::painted, [&painted] { painted = true; });
  act();
  while (!painted) QApplication::processEvents();
  QObject::disconnect(watching);
}

// One keystroke in the code window, then the events until the preview has
// drawn it: a digit typed, or taken away again, in turn.
void TypeAndWaitForThePreview(QPlainTextEdit* codeEdit, kelvane::ui::PreviewCanvas* canvas, bool type,
                              const QString& digit) {
  AndWaitForThePaint(canvas, [&] {
    if (type) Press(codeEdit, Qt::Key_0, digit);
    else Press(codeEdit, Qt::Key_Backspace, QString());
  });
}

void ShowPreview() {
  Find<kelvane::ui::PreviewWindow>("previewWindow")->show();
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
}

// Creates the arc and shows it in the preview, fitted to it.
QPlainTextEdit* CreateArcInThePreview(std::int64_t points) {
  CreateArc(points);
  ShowPreview();
  return Find<QPlainTextEdit>("codeEdit");
}

// Types `digit` at the caret and takes it away again, in turn, until the
// preview has drawn each keystroke; then hides the preview.
void TypeWithThePreviewShown(benchmark::State& state, QPlainTextEdit* codeEdit, const QString& digit) {
  auto* canvas = Find<kelvane::ui::PreviewCanvas>("canvas");
  bool type = true;
  for (auto _ : state) {
    TypeAndWaitForThePreview(codeEdit, canvas, type, digit);
    type = !type;
  }
  Find<kelvane::ui::PreviewWindow>("previewWindow")->hide();
}

// Typing into the last field of a data line in the middle: the drawing is
// read again, with the track where it was.
void BM_PreviewEdit(benchmark::State& state) {
  QPlainTextEdit* codeEdit = CreateArcInThePreview(state.range(0));
  PlaceCaretInTheMiddle(codeEdit, state.range(0), false);
  TypeWithThePreviewShown(state, codeEdit, QStringLiteral("7"));
}
BENCHMARK(BM_PreviewEdit)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", kelvane::bench::Minimum);

// The same, but the track's first X becomes 1000000000 mils and back: a
// track reaching far off the screen.
void BM_PreviewFarEdit(benchmark::State& state) {
  QPlainTextEdit* codeEdit = CreateArcInThePreview(state.range(0));
  PlaceCaretInTheMiddle(codeEdit, state.range(0), true);
  QTextCursor field = codeEdit->textCursor();
  field.movePosition(QTextCursor::StartOfWord, QTextCursor::KeepAnchor);
  field.insertText(QStringLiteral("100000000"));
  codeEdit->setTextCursor(field);
  TypeWithThePreviewShown(state, codeEdit, QStringLiteral("0"));
}
BENCHMARK(BM_PreviewFarEdit)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", kelvane::bench::Minimum);

// The board of 200000 records in the preview behind an arc of 1000 points,
// as the window shows a board after Open Board.
kelvane::ui::PreviewCanvas* ShowLargeBoard(int records = 200000) {
  CreateArcInThePreview(1000);
  auto board = std::make_shared<const kelvane::Board>(kelvane::ReadBoard(kelvane::bench::LargeBoard(records)).board);
  Find<kelvane::ui::PreviewWindow>("previewWindow")->showBoard(board, QStringLiteral("large.pcb"));
  auto* canvas = Find<kelvane::ui::PreviewCanvas>("canvas");
  // Painted on the worker first.
  while (!canvas->backdropUpToDate()) AndWaitForThePaint(canvas, [] {});
  return canvas;
}

void HideLargeBoard() {
  Find<kelvane::ui::PreviewWindow>("previewWindow")->showBoard(nullptr, QString());
  Find<kelvane::ui::PreviewWindow>("previewWindow")->hide();
}

// A keystroke in the code window with the board shown behind the arc.
void BM_PreviewEditOverBoard(benchmark::State& state) {
  ShowLargeBoard(static_cast<int>(state.range(0)));
  auto* codeEdit = Find<QPlainTextEdit>("codeEdit");
  PlaceCaretInTheMiddle(codeEdit, 1000, false);
  TypeWithThePreviewShown(state, codeEdit, QStringLiteral("7"));
  HideLargeBoard();
}
BENCHMARK(BM_PreviewEditOverBoard)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", kelvane::bench::Minimum);

// A key of the preview's, then the events until it has painted: a repaint
// alone, a zoom in and out (whose first paint shows the last image scaled
// while the worker paints the board), a pan there and back.
void PressInThePreview(benchmark::State& state, std::initializer_list<Qt::Key> keys) {
  kelvane::ui::PreviewCanvas* canvas = ShowLargeBoard();
  std::size_t next = 0;
  for (auto _ : state) {
    AndWaitForThePaint(canvas, [&] {
      if (keys.size() == 0) canvas->update();
      else Press(canvas, keys.begin()[next++ % keys.size()], QString());
    });
  }
  HideLargeBoard();
}

void BM_PreviewPaintOverBoard(benchmark::State& state) { PressInThePreview(state, {}); }
BENCHMARK(BM_PreviewPaintOverBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

void BM_PreviewZoomOverBoard(benchmark::State& state) { PressInThePreview(state, {Qt::Key_Plus, Qt::Key_Minus}); }
BENCHMARK(BM_PreviewZoomOverBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

void BM_PreviewPanOverBoard(benchmark::State& state) { PressInThePreview(state, {Qt::Key_Left, Qt::Key_Right}); }
BENCHMARK(BM_PreviewPanOverBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

void SendMouse(kelvane::ui::PreviewCanvas* canvas, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), canvas->mapToGlobal(QPointF(at)),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(canvas, &event);
}

// The whole board painted at a new view: a zoom in or out by a notch, in
// turn, as the + and - keys do, until the worker's painting is on the
// screen.
void BM_BoardPaint(benchmark::State& state) {
  kelvane::ui::PreviewCanvas* canvas = ShowLargeBoard(static_cast<int>(state.range(0)));
  bool in = true;
  for (auto _ : state) {
    Press(canvas, in ? Qt::Key_Plus : Qt::Key_Minus, QString());
    AndWaitForThePaint(canvas, [] {});
    while (!canvas->backdropUpToDate()) AndWaitForThePaint(canvas, [] {});
    in = !in;
  }
  HideLargeBoard();
}
BENCHMARK(BM_BoardPaint)->Arg(200000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

// One step of a drag over the board, a few pixels as the pointer moves: to
// and fro, so that the view stays over the board.
void BM_BoardPan(benchmark::State& state) {
  kelvane::ui::PreviewCanvas* canvas = ShowLargeBoard(static_cast<int>(state.range(0)));
  QPoint at = canvas->rect().center();
  SendMouse(canvas, QEvent::MouseButtonPress, at, Qt::LeftButton);
  const QPoint steps[] = {{4, 2}, {3, 3}, {-4, -2}, {-3, -3}};
  std::size_t next = 0;
  for (auto _ : state) {
    at += steps[next++ % std::size(steps)];
    AndWaitForThePaint(canvas, [&] { SendMouse(canvas, QEvent::MouseMove, at, Qt::LeftButton); });
  }
  SendMouse(canvas, QEvent::MouseButtonRelease, at, Qt::NoButton);
  HideLargeBoard();
}
BENCHMARK(BM_BoardPan)->Arg(200000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

// Notes the first paint a window gets.
class PaintWatch : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

// From nothing to the window's first paint, then gone again untimed.
template <typename Window>
void StartAndPaint(benchmark::State& state) {
  for (auto _ : state) {
    PaintWatch watch;
    auto started = std::make_unique<Window>();
    started->installEventFilter(&watch);
    started->show();
    while (!watch.painted) QApplication::processEvents();
    state.PauseTiming();
    started.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

// The program's window against an empty QMainWindow: start-up to first paint.
void BM_StartUp(benchmark::State& state) { StartAndPaint<kelvane::ui::MainWindow>(state); }
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

void BM_EmptyMainWindow(benchmark::State& state) { StartAndPaint<QMainWindow>(state); }
BENCHMARK(BM_EmptyMainWindow)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  window = std::make_unique<kelvane::ui::MainWindow>();
  window->show();
  QApplication::processEvents();
  residentAtStart = ResidentMegabytes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  window.reset();
  return 0;
}
