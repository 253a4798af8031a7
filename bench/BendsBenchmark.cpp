// A bus of 64 tracks rounded together, and a meander that reaches a length,
// each added to a board of 200000 records under its lock and in one write,
// against Open Board of the same board.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "LargeBoard.hpp"
#include "MinimumStatistic.hpp"
#include "operations/BoardChanges.hpp"
#include "operations/RequestReading.hpp"

namespace {

constexpr int kBusTracks = 64;

// The large board, its tracks and pads as a routed board has them, with the
// bus beyond them: corner i at (30000 - 20 i, 30000 + 20 i), its legs down to
// Y 20000 and right to X 40000; and a straight track of 4000 mils.
std::string BoardWithBends() {
  std::string board = kelvane::bench::LargeBoard();
  std::string records;
  for (int i = 0; i < kBusTracks; ++i) {
    const std::string x = std::to_string(30000 - 20 * i), y = std::to_string(30000 + 20 * i);
    records += "FT\r\n" + x + " " + y + " " + x + " 20000 10 1 1\r\n";
    records += "FT\r\n40000 " + y + " " + x + " " + y + " 10 1 1\r\n";
  }
  records += "FT\r\n30000 50000 34000 50000 10 1 1\r\n";
  return board.insert(board.rfind("ENDPCB"), records);
}

class BoardFile {
 public:
  BoardFile()
      : folder_(std::filesystem::temp_directory_path() / ("kelvane-bends-bench-" + std::to_string(::getpid()))),
        bytes_(BoardWithBends()) {
    std::filesystem::create_directories(folder_);
    Restore();
  }
  ~BoardFile() { std::filesystem::remove_all(folder_); }
  BoardFile(const BoardFile&) = delete;
  BoardFile& operator=(const BoardFile&) = delete;

  std::string Path() const { return (folder_ / "board.pcb").string(); }
  void Restore() const {
    const int fd = ::open(Path().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes_.data(), bytes_.size()) != static_cast<ssize_t>(bytes_.size()) ||
        ::close(fd) != 0) {
      throw std::runtime_error("cannot write " + Path());
    }
  }

 private:
  std::filesystem::path folder_;
  std::string bytes_;
};

kelvane::Request RequestOf(kelvane::ShapeKind kind, std::map<kelvane::RequestField, std::string> texts) {
  kelvane::ShapeDescription description;
  description.kind = kind;
  description.texts = std::move(texts);
  kelvane::RequestReading reading = kelvane::ReadRequest(description, {});
  if (reading.problem) throw std::runtime_error(reading.problem->reason);
  return *reading.request;
}

void AddAgainAndAgain(benchmark::State& state, const kelvane::Request& request) {
  const BoardFile file;
  for (auto _ : state) {
    kelvane::AddShapeToBoard(file.Path(), {request});
    state.PauseTiming();
    file.Restore();
    state.ResumeTiming();
  }
}

void BM_BusOnLargeBoard(benchmark::State& state) {
  AddAgainAndAgain(state, RequestOf(kelvane::ShapeKind::Bus, {{kelvane::RequestField::Corner, "30010:29990"},
                                                              {kelvane::RequestField::Radius, "200"}}));
}
BENCHMARK(BM_BusOnLargeBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

void BM_MeanderOnLargeBoard(benchmark::State& state) {
  AddAgainAndAgain(state, RequestOf(kelvane::ShapeKind::Meander, {{kelvane::RequestField::Along, "32000:50000"},
                                                                  {kelvane::RequestField::Length, "6000"}}));
}
BENCHMARK(BM_MeanderOnLargeBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

// What the two are measured against: Open Board of the same board.
void BM_OpenBendsBoard(benchmark::State& state) {
  const BoardFile file;
  for (auto _ : state) {
    const kelvane::BoardFile opened = kelvane::OpenBoard(file.Path());
    benchmark::DoNotOptimize(opened.board.tracks.data());
  }
}
BENCHMARK(BM_OpenBendsBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

}  // namespace
