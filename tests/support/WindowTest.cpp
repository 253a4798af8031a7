#include "support/WindowTest.hpp"

#include <QLocale>
#include <QTest>

#include "translation/Translations.hpp"

namespace kelvane::ui::testing {

void WindowTest::startProgram() {
  ShownErrors().clear();
  restartProgram();
}

void WindowTest::stopProgram() {
  StopWatchingForModals();
  ui_.reset();
  window_.reset();
}

void WindowTest::restartProgram() {
  ui_.reset();
  window_ = StartProgram();
  ui_ = std::make_unique<Program>(window_.get());
  QVERIFY2(QTest::qWaitForWindowActive(window_.get()), "the main window did not become active");
}

// The program's English, as it shows it in the C locale the tests run in:
// its plural forms come from a translation.
void WindowTest::initTestCase() {
  RecordErrorsInsteadOfShowing();
  installTranslations(QLocale::c());
}

void WindowTest::init() { startProgram(); }

void WindowTest::cleanup() { stopProgram(); }

}  // namespace kelvane::ui::testing
