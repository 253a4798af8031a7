#pragma once

#include <QString>
#include <stdexcept>

namespace kelvane::ui {

// An error of the window's own, told in the user's language: the message is
// kept as text of the window's, never passed through the system's encoding.
class UserError : public std::runtime_error {
 public:
  explicit UserError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const noexcept { return message_; }

 private:
  QString message_;
};

}  // namespace kelvane::ui
