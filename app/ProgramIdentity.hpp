#pragma once

namespace kelvane::app {

// The name the program is run by, and keeps its settings under.
inline constexpr char kProgramName[] = "kelvane";

// What the desktop knows the program by: its name and version, the icon of
// all its windows, and the desktop entry that launches it, so that the
// running window is tied to its launcher. The organisation and the name
// place its settings: ~/.config/kelvane/kelvane.conf.
void setProgramIdentity();

}  // namespace kelvane::app
