#include "messages/FaultMessage.hpp"

#include <QCoreApplication>

namespace kelvane::ui {

QString faultMessage(FloatingPointFault fault) {
  switch (fault) {
    case FloatingPointFault::DivisionByZero:
      return QCoreApplication::translate("kelvane::ui::FaultMessage", "Floating point division by zero");
    case FloatingPointFault::Overflow:
      return QCoreApplication::translate("kelvane::ui::FaultMessage", "Floating point overflow");
    case FloatingPointFault::InvalidOperation:
      break;
  }
  return QCoreApplication::translate("kelvane::ui::FaultMessage", "Invalid floating point operation");
}

}  // namespace kelvane::ui
