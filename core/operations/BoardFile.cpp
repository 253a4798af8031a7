/*
 * Reads a board file into its bytes and their parsed form, and writes it again with records put in
 * just before the closing line. AddRecordsToBoardFile splits the bytes at the closingOffset the
 * parse found, so both must come from the same reading.
 */
#include "operations/BoardFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/FileError.hpp"
#include "files/SafeFileWriter.hpp"

namespace kelvane {

namespace {

// Closes the file on every way out, throws included; a copy would close the same descriptor twice.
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
  // O_NONBLOCK keeps a FIFO without a writer from blocking the open before the check below can
  // refuse it.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) throw FileError(errno, path);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) throw FileError(errno, path);
  if (!S_ISREG(info.st_mode)) throw BoardError(path + ": not a regular file");
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    // A signal came before any byte was read, so the read is simply repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileError(errno, path);
    if (got == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

BoardFile ReadBoardFile(const std::string& path) {
  BoardFile file{ReadRegularFile(path), {}};
  BoardReading reading = ReadBoard(file.bytes);
  if (!reading.problems.empty()) throw BoardError(path + ": " + FirstProblem(reading));
  file.board = std::move(reading.board);
  return file;
}

}  // namespace kelvane

namespace kelvane {

void AddRecordsToBoardFile(const std::string& path, const BoardFile& board,
                           const std::function<void(const ByteSink& write)>& writeRecords) {
  const std::string_view bytes = board.bytes;
  SafeFileWriter file(path);
  // With 100 bytes and a closingOffset of 90, bytes 0 to 89 go first, then the records, then bytes
  // 90 to 99.
  file.Write(bytes.substr(0, board.board.closingOffset));
  writeRecords([&file](std::string_view records) { file.Write(records); });
  file.Write(bytes.substr(board.board.closingOffset));
  // Comes last, so a throw from writeRecords never reaches it.
  file.Commit();
}

}  // namespace kelvane
