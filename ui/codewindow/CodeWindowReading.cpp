#include "codewindow/CodeWindowReading.hpp"

#include <QTextBlock>
#include <QTextDocument>
#include <vector>

#include "codewindow/CodeText.hpp"

namespace kelvane::ui {

namespace {

// A block's lines, read: one for each piece its line separators part, the
// last one included even when empty.
class BlockLines : public QTextBlockUserData {
 public:
  explicit BlockLines(const QTextBlock& block) {
    QString text = block.text();
    text.replace(QChar::LineSeparator, u'\n');
    const std::string bytes = codeTextBytes(text);
    std::string_view rest = bytes;
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1)) {
      lines.push_back(ReadTrackTextLine(rest.substr(0, end)));
    }
    lines.push_back(ReadTrackTextLine(rest));
  }

  std::vector<TrackTextLine> lines;
};

const BlockLines& linesOf(QTextBlock block) {
  if (block.userData() == nullptr) block.setUserData(new BlockLines(block));
  return *static_cast<const BlockLines*>(block.userData());
}

}  // namespace

CodeWindowReading::CodeWindowReading(QTextDocument* document, QObject* parent) : QObject(parent), document_(document) {
  connect(document_, &QTextDocument::contentsChange, this, &CodeWindowReading::forgetChangedBlocks);
}

void CodeWindowReading::forgetChangedBlocks(int position, int, int charsAdded) {
  const QTextBlock last = document_->findBlock(position + charsAdded);
  for (QTextBlock block = document_->findBlock(position); block.isValid(); block = block.next()) {
    block.setUserData(nullptr);
    if (block == last) break;
  }
}

// Joined, the blocks are the text; a line break at its very end starts no
// further line, so the last block's last piece counts only when it holds
// something.
TrackTextReading CodeWindowReading::read(std::size_t expectedTracks) const {
  TrackTextReader reader(expectedTracks);
  const QTextBlock last = document_->lastBlock();
  for (QTextBlock block = document_->begin(); block != last; block = block.next()) {
    for (const TrackTextLine& line : linesOf(block).lines) reader.Add(line);
  }
  const std::vector<TrackTextLine>& lines = linesOf(last).lines;
  const QString text = last.text();
  const bool emptyEnd = text.isEmpty() || text.endsWith(QChar::LineSeparator);
  for (std::size_t i = 0; i + (emptyEnd ? 1 : 0) < lines.size(); ++i) reader.Add(lines[i]);
  return reader.Finish();
}

}  // namespace kelvane::ui
