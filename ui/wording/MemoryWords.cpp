#include "wording/MemoryWords.hpp"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

#include "operations/MemoryShortfall.hpp"

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct MemoryWords {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::MemoryWords)
};

}  // namespace

// The count chooses the plural form; the number itself is shown in groups,
// as kelvane-arc shows it.
QString notEnoughMemoryText(const ShapeRequest& shape) {
  const MadeCount made = CountMade(shape);
  const int form = static_cast<int>(std::min<std::int64_t>(made.count, std::numeric_limits<int>::max()));
  const QString count = QString::fromStdString(DigitGroups(made.count));
  switch (made.things) {
    case MadeThings::Chords:
      return MemoryWords::tr("Not enough memory to make %1 chords.", nullptr, form).arg(count);
    case MadeThings::Tracks:
      return MemoryWords::tr("Not enough memory to make %1 tracks.", nullptr, form).arg(count);
    case MadeThings::Points:
      break;
  }
  return MemoryWords::tr("Not enough memory to make %1 points.", nullptr, form).arg(count);
}

}  // namespace kelvane::ui
