#pragma once

#include <QString>
#include <stdexcept>

namespace kelvane::ui {

// An error of the window's own, told in the user's language: the message is
// kept as text of the window's, never passed through the system's encoding.
class UserError : public std::runtime_error {
 public:
  // `details` says more under the message, such as the plain cause of a fault.
  explicit UserError(const QString& message, const QString& details = {})
      : std::runtime_error(message.toStdString()), message_(message), details_(details) {}
  const QString& message() const noexcept { return message_; }
  const QString& details() const noexcept { return details_; }

 private:
  QString message_;
  QString details_;
};

}  // namespace kelvane::ui
