/*
 * Gives Qt the application-wide identity that windows and settings draw on, so it runs once the
 * QApplication exists and before the first window is made.
 */
#include "app/ProgramIdentity.hpp"

#include <QApplication>
#include <QIcon>

#include "kelvane/Version.hpp"
#include "look/ProgramPicture.hpp"

namespace kelvane::app {

void setProgramIdentity() {
  // The name also serves as the organisation below.
  QApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  QApplication::setOrganizationName(QString::fromLatin1(kProgramName));
  QApplication::setOrganizationDomain(QStringLiteral("kelvane.org"));
  QApplication::setDesktopFileName(QStringLiteral("org.kelvane.Kelvane"));
  QApplication::setWindowIcon(QIcon(ui::programPicture()));
}

}  // namespace kelvane::app
