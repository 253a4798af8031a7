#pragma once

namespace kelvane {

// Where `fd` is a pipe, makes it as large as the system lets an ordinary
// user make one (1 MiB), so that a fast writer hands a slow reader larger
// pieces and waits for it less often. Anything else, or a refusal, leaves it
// as it is.
void EnlargePipe(int fd) noexcept;

}  // namespace kelvane
