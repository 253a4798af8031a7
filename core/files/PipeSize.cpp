#include "files/PipeSize.hpp"

#include <fcntl.h>
#include <sys/stat.h>

namespace kelvane {

namespace {
// Linux's pipe-max-size unless an administrator has changed it.
constexpr int kLargestPipe = 1 << 20;
}  // namespace

void EnlargePipe(int fd) noexcept {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode)) return;
  ::fcntl(fd, F_SETPIPE_SZ, kLargestPipe);
}

}  // namespace kelvane
