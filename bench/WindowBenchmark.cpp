// Create in the real (offscreen) main window against the floor of that work:
// putting the same text into the code window.

#include <benchmark/benchmark.h>

#include "MinimumStatistic.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstdlib>

#include "ui/ApplicationForms.hpp"
#include "ui/PreviewCanvas.hpp"

namespace {

void FillInArc(kelvane::ui::TForm1& window, std::int64_t points) {
  window.Edit1->setText(QStringLiteral("1000"));
  window.Edit2->setText(QStringLiteral("1000"));
  window.Edit3->setText(QStringLiteral("-30"));
  window.Edit4->setText(QStringLiteral("300"));
  window.Edit5->setText(QStringLiteral("500"));
  window.Edit6->setText(QString::number(points));
  window.Edit7->setText(QStringLiteral("10"));
}

void BM_Create(benchmark::State& state) {
  FillInArc(*Form1, state.range(0));
  for (auto _ : state) {
    Form1->Button1Click();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_Create)->Arg(100000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

void BM_SetPlainText(benchmark::State& state) {
  FillInArc(*Form1, state.range(0));
  Form1->Button1Click();
  const QString text = Form1->Memo1->toPlainText();
  for (auto _ : state) {
    Form1->Memo1->setPlainText(text);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SetPlainText)->Arg(100000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

// Reading the code window's text again and painting the preview, as after
// each edit of a code window holding the largest text Create makes.
void BM_PreviewUpdate(benchmark::State& state) {
  FillInArc(*Form1, state.range(0));
  Form1->Button1Click();
  Preview->show();
  QApplication::processEvents();
  for (auto _ : state) {
    Preview->UpdateDrawing();
    Preview->Canvas->repaint();
  }
}
BENCHMARK(BM_PreviewUpdate)->Arg(100000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  kelvane::ui::ApplicationForms forms;
  forms.mainWindow().show();
  QApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
