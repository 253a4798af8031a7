#include "messages/FileErrorMessage.hpp"

#include <cerrno>

namespace kelvane::ui {

QString fileErrorMessage(int errorCode) {
  switch (errorCode) {
    case EACCES:
    case EPERM:
    case EROFS:
      return QStringLiteral("File access denied");
    case ENOSPC:
    case EDQUOT:
      return QStringLiteral("Disk full");
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case ENAMETOOLONG:
    case EINVAL:
      return QStringLiteral("Invalid filename");
    default:
      return QStringLiteral("I/O error %1").arg(errorCode);
  }
}

}  // namespace kelvane::ui
