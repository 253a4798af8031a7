#include "support/WindowTest.hpp"

#include <QTest>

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

void WindowTest::initTestCase() { RecordErrorsInsteadOfShowing(); }

void WindowTest::init() { startProgram(); }

void WindowTest::cleanup() { stopProgram(); }

}  // namespace kelvane::ui::testing
