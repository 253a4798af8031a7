#pragma once

#include <functional>
#include <string_view>

namespace kelvane {

// Where made bytes go as they are made, chunk by chunk: a file, standard
// output, a string.
using ByteSink = std::function<void(std::string_view)>;

// What becomes of the bytes a sink was handed when the making throws: kept
// where they went (standard output, a device, a FIFO), or discarded with the
// temporary file they went to, the target left as it was.
enum class PartialOutput { Kept, Discarded };

}  // namespace kelvane
