#pragma once

// The "FV" and "FP" records of the PCB text, as the board reader reads them
// and Autotrax writes them: the keyword's line, then the data line (a pad's
// with the 1 of its plane connection before its layer), then a pad's name.

#include <string>
#include <string_view>

#include "autotrax/model/PcbGrammar.hpp"
#include "pcb/Pad.hpp"
#include "pcb/Via.hpp"

namespace kelvane {

void AppendViaRecord(std::string& out, const Via& via, std::string_view lineEnd);
void AppendPadRecord(std::string& out, const Pad& pad, std::string_view lineEnd);

}  // namespace kelvane
