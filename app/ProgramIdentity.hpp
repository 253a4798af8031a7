#pragma once

namespace kelvane::app {

// The name the program is run by.
inline constexpr char kProgramName[] = "kelvane";

// What the desktop knows the program by: its name and version, the icon of
// all its windows, and the desktop entry that launches it, so that the
// running window is tied to its launcher.
void setProgramIdentity();

}  // namespace kelvane::app
