#include "messages/FileErrorMessage.hpp"

#include <QCoreApplication>
#include <cerrno>

#include "files/FileError.hpp"
#include "messages/FileNames.hpp"

namespace kelvane::ui {

namespace {
// The context of this file's texts in the translations.
struct FileErrorMessage {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::FileErrorMessage)
};
}  // namespace

QString fileErrorMessage(int errorCode) {
  switch (errorCode) {
    case EACCES:
    case EPERM:
    case EROFS:
      return FileErrorMessage::tr("File access denied");
    case ENOSPC:
    case EDQUOT:
      return FileErrorMessage::tr("Disk full");
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case ENAMETOOLONG:
    case EINVAL:
      return FileErrorMessage::tr("Invalid filename");
    default:
      return FileErrorMessage::tr("I/O error %1").arg(errorCode);
  }
}

// Why a file cannot keep all it has is the core's own account, in its words.
QString fileRefusalMessage(const FileRefusal& refusal) {
  const QString path = shownPath(QString::fromLocal8Bit(refusal.path()));
  switch (refusal.reason()) {
    case FileRefusalReason::WriteProtected:
      return FileErrorMessage::tr("%1: write-protected").arg(path);
    case FileRefusalReason::NoReader:
      return FileErrorMessage::tr("no program is reading %1").arg(path);
    case FileRefusalReason::CannotKeep:
      break;
  }
  return QString::fromLocal8Bit(refusal.what());
}

}  // namespace kelvane::ui
