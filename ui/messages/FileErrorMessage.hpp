#pragma once

#include <QString>

namespace kelvane {
class FileRefusal;
}

namespace kelvane::ui {

// The message shown for a failed file operation with the system's error code.
QString fileErrorMessage(int errorCode);

// The writer's own refusal, naming the file: "PATH: write-protected".
QString fileRefusalMessage(const FileRefusal& refusal);

}  // namespace kelvane::ui
