#include "wording/RecordWords.hpp"

#include <QCoreApplication>
#include <QStringList>

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct RecordWords {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::RecordWords)
};

}  // namespace

QString recordsText(const RecordCount& records) {
  QStringList parts;
  if (records.tracks > 0) parts << RecordWords::tr("%1 tracks").arg(records.tracks);
  if (records.vias > 0) parts << RecordWords::tr("%1 vias").arg(records.vias);
  if (records.pads > 0) parts << RecordWords::tr("%1 pads").arg(records.pads);
  return parts.join(QStringLiteral(", "));
}

}  // namespace kelvane::ui
