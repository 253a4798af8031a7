#pragma once

#include <QString>

#include "autotrax/model/BoardError.hpp"

namespace kelvane::ui {

// Why a board cannot be used or changed, in the window's words: the same
// as the error's own English, in the user's language where it has one.
QString boardErrorMessage(const BoardError& error);

}  // namespace kelvane::ui
