#pragma once

#include <QString>
#include <optional>

#include "operations/BoardAccess.hpp"

class QWidget;

namespace kelvane::ui {

// Asks what becomes of the whole text that a write stopped before its end
// left beside the board, naming both files: none where the user cancels.
std::optional<RecoveryChoice> askAboutRecovery(QWidget* parent, const QString& boardName, const QString& copy);

}  // namespace kelvane::ui
