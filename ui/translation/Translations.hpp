#pragma once

// The program speaks the language of the locale where a translation of it
// ships, and Qt's standard buttons and dialogs then speak it too; elsewhere,
// and under the C locale, every text is the English it is written in.

class QLocale;

namespace kelvane::ui {

// Installs the program's and Qt's translations for the locale, in place of
// those installed before; the application must exist.
void installTranslations(const QLocale& locale);

}  // namespace kelvane::ui
