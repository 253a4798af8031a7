#pragma once

#include <QString>

#include "autotrax/reader/RecordStreamReader.hpp"

namespace kelvane::ui {

// "5 tracks, 1 via": what an add or a copy of records holds.
QString recordsText(const RecordCount& records);

// A count as tr()'s plural forms take it, a count beyond an int held at the most.
int count(std::size_t records);

}  // namespace kelvane::ui
