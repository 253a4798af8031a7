#pragma once

#include <QString>

namespace kelvane::ui {

// The message shown for a failed file operation with the system's error code.
QString fileErrorMessage(int errorCode);

}  // namespace kelvane::ui
