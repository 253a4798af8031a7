// Create in the real (offscreen) main window against the floor of that work:
// putting the same text into the code window.

#include <benchmark/benchmark.h>

#include "MinimumStatistic.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstdlib>
#include <memory>

#include "ui/MainWindow.hpp"
#include "ui/PreviewCanvas.hpp"
#include "ui/PreviewWindow.hpp"

namespace {

std::unique_ptr<kelvane::ui::MainWindow> window;

template <typename T>
T* Part(const char* name) {
  return window->findChild<T*>(QString::fromLatin1(name));
}

void FillInArc(std::int64_t points) {
  Part<QLineEdit>("xOffsetEdit")->setText(QStringLiteral("1000"));
  Part<QLineEdit>("yOffsetEdit")->setText(QStringLiteral("1000"));
  Part<QLineEdit>("startAngleEdit")->setText(QStringLiteral("-30"));
  Part<QLineEdit>("endAngleEdit")->setText(QStringLiteral("300"));
  Part<QLineEdit>("radiusEdit")->setText(QStringLiteral("500"));
  Part<QLineEdit>("pointsEdit")->setText(QString::number(points));
  Part<QLineEdit>("widthEdit")->setText(QStringLiteral("10"));
}

void BM_Create(benchmark::State& state) {
  FillInArc(state.range(0));
  for (auto _ : state) {
    window->createTracks();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_Create)->Arg(100000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

void BM_SetPlainText(benchmark::State& state) {
  FillInArc(state.range(0));
  window->createTracks();
  auto* codeEdit = Part<QPlainTextEdit>("codeEdit");
  const QString text = codeEdit->toPlainText();
  for (auto _ : state) {
    codeEdit->setPlainText(text);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SetPlainText)->Arg(100000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

// Reading the code window's text again and painting the preview, as after
// each edit of a code window holding the largest text Create makes.
void BM_PreviewUpdate(benchmark::State& state) {
  FillInArc(state.range(0));
  window->createTracks();
  auto* preview = Part<kelvane::ui::PreviewWindow>("previewWindow");
  preview->show();
  QApplication::processEvents();
  for (auto _ : state) {
    preview->updateDrawing();
    Part<kelvane::ui::PreviewCanvas>("canvas")->repaint();
  }
  preview->hide();
}
BENCHMARK(BM_PreviewUpdate)->Arg(100000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  window = std::make_unique<kelvane::ui::MainWindow>();
  window->show();
  QApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  window.reset();
  return 0;
}
