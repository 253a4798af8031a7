#include "wording/RecordWords.hpp"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <climits>

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct RecordWords {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::RecordWords)
};

}  // namespace

int count(std::size_t records) { return static_cast<int>(std::min<std::size_t>(records, INT_MAX)); }

QString recordsText(const RecordCount& records) {
  QStringList parts;
  if (records.tracks > 0) parts << RecordWords::tr("%n tracks", nullptr, count(records.tracks));
  if (records.vias > 0) parts << RecordWords::tr("%n vias", nullptr, count(records.vias));
  if (records.pads > 0) parts << RecordWords::tr("%n pads", nullptr, count(records.pads));
  return parts.join(QStringLiteral(", "));
}

}  // namespace kelvane::ui
