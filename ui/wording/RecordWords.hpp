#pragma once

#include <QString>

#include "autotrax/reader/RecordStreamReader.hpp"

namespace kelvane::ui {

// "5 tracks, 1 via": what an add or a copy of records holds.
QString recordsText(const RecordCount& records);

}  // namespace kelvane::ui
