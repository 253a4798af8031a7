#include "operations/Board.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "autotrax/BoardEditing.hpp"
#include "autotrax/BoardReader.hpp"
#include "files/FileError.hpp"
#include "operations/WholeFile.hpp"

namespace kelvane {

namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// A board is a regular file: a device or a FIFO might never end, and it
// could not be replaced whole.
std::string ReadRegularFile(const std::string& path) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) throw FileError(errno, path);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) throw FileError(errno, path);
  if (!S_ISREG(info.st_mode)) throw BoardError(path + ": not a regular file");
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileError(errno, path);
    if (got == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

// Replaces the board file with its own bytes and, just before its closing
// line, whatever `writeRecords` hands to the sink.
void ReplaceWithRecords(const BoardFile& opened, const std::function<void(const ByteSink& out)>& writeRecords) {
  const std::string_view bytes = opened.bytes;
  WriteWholeFile(opened.path, [&](const ByteSink& out) {
    out(bytes.substr(0, opened.board.closingOffset));
    writeRecords(out);
    out(bytes.substr(opened.board.closingOffset));
  });
}

}  // namespace

BoardFile OpenBoard(const std::string& path) {
  BoardFile file{path, ReadRegularFile(path), {}};
  BoardReading reading = ReadBoard(file.bytes);
  if (!reading.problems.empty()) throw BoardError(path + ": " + FirstProblem(reading));
  file.board = std::move(reading.board);
  return file;
}

ArcTextResult AddArcToBoard(const std::string& path, const ArcRequest& request, const WarningSink& warn) {
  TellValueWarnings(request.arc, warn);
  const BoardFile opened = OpenBoard(path);
  ArcRequest records = request;
  records.parts = PcbTextParts::RecordsOnly;
  records.lineBreak = opened.board.lineEnd;
  ArcTextResult result;
  ReplaceWithRecords(opened, [&](const ByteSink& out) { result = MakeTextOnly(records, out, warn); });
  return result;
}

Board AddTracksToBoard(const BoardFile& opened, std::span<const TrackSegment> tracks) {
  const std::string records = TrackRecords(tracks, opened.board.lineEnd);
  ReplaceWithRecords(opened, [&records](const ByteSink& out) { out(records); });
  return WithTracksBeforeClosing(opened.board, tracks, records.size());
}

}  // namespace kelvane
