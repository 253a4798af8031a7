#pragma once

#include <QObject>

#include "autotrax/reader/TrackTextReader.hpp"

class QTextBlock;
class QTextDocument;

namespace kelvane::ui {

// The reading of the code window's text, kept block by block: each block
// holds its lines as read, and an edit drops only those of the blocks it
// touched, found from the document's change signal. A reading then reads
// again just the blocks without them.
class CodeWindowReading : public QObject {
  Q_OBJECT

 public:
  explicit CodeWindowReading(QTextDocument* document, QObject* parent = nullptr);

  // The text's reading as it now stands, the same as ReadTrackText's of the
  // whole text; room is made for the tracks of the last.
  TrackTextReading read(std::size_t expectedTracks) const;

 private:
  void forgetChangedBlocks(int position, int charsRemoved, int charsAdded);

  QTextDocument* document_;
};

}  // namespace kelvane::ui
