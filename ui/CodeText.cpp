/*
 * Converts through the system's 8-bit encoding; a character that encoding lacks does not survive
 * the round trip.
 */
#include "ui/CodeText.hpp"

#include <QByteArray>

namespace kelvane::ui {

std::string codeTextBytes(const QString& text) { return text.toLocal8Bit().toStdString(); }

QString codeTextFromBytes(std::string_view bytes) {
  return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace kelvane::ui
