#include "autotrax/reader/BoardParser.hpp"

#include <algorithm>
#include <climits>

#include "autotrax/model/PcbGrammar.hpp"
#include "autotrax/model/TextLines.hpp"

namespace kelvane {

namespace {

std::int32_t ClampedToInt32(std::int64_t value) {
  if (value < INT32_MIN) return INT32_MIN;
  if (value > INT32_MAX) return INT32_MAX;
  return static_cast<std::int32_t>(value);
}

// The kinds of record a data line follows, and how many numbers each takes.
enum class RecordKind { Track, Arc, Via, Pad, Fill, String };

struct RecordLayout {
  std::string_view freeKeyword;
  std::string_view componentKeyword;
  RecordKind kind;
  std::size_t fewestNumbers;
  bool hasTextLine;  // a pad's name or a string's text on the line after
};

// Readers keep a field or two beyond these, which some writers add.
constexpr std::size_t kExtraNumbers = 2;

constexpr RecordLayout kRecordLayouts[] = {
    {kPcbTrackRecordLine, "CT", RecordKind::Track, kTrackNumbers, false},
    {"FA", "CA", RecordKind::Arc, 6, false},
    {"FV", "CV", RecordKind::Via, 4, false},
    {"FP", "CP", RecordKind::Pad, 8, true},
    {"FF", "CF", RecordKind::Fill, 5, false},
    {"FS", "CS", RecordKind::String, 6, true},
};

static_assert(std::ranges::all_of(kRecordLayouts,
                                  [](const RecordLayout& layout) {
                                    return layout.fewestNumbers + kExtraNumbers <= DataNumbers::kMost;
                                  }),
              "a data line's numbers have room for every record's");

// The numbers a record takes, as its message counts them: a track's by their
// range, since other programs write a 7th or an 8th field after the six.
std::string CountedNumbers(const RecordLayout& layout) {
  const std::string fewest = std::to_string(layout.fewestNumbers);
  if (layout.kind != RecordKind::Track) return fewest;
  return fewest + " to " + std::to_string(layout.fewestNumbers + kExtraNumbers);
}

const RecordLayout* FindRecordLayout(std::string_view keyword) {
  for (const RecordLayout& layout : kRecordLayouts) {
    if (keyword == layout.freeKeyword || keyword == layout.componentKeyword) return &layout;
  }
  return nullptr;
}

// A text of this size or more is a large board's, whose blocks are pages of
// their own; a smaller one's few megabytes the heap keeps for the next.
constexpr std::size_t kOwnPagesFrom = std::size_t{8} << 20;

BlockPages BlocksFor(const BoardText& text) {
  return text.size() >= kOwnPagesFrom ? BlockPages::OwnPages : BlockPages::Heap;
}

// How a run of records ends.
enum class RecordsEnd { Closed, Cut, Stopped };

class BoardParser {
 public:
  BoardParser(const BoardText& text, const Keeping& keeping, TextPart part)
      : lines_(text, part.start), keeping_(keeping), part_(part) {
    read_.records = BoardRecords(BlocksFor(text));
    read_.freeTrackKeys = RecordBlocks<std::uint64_t>(BlocksFor(text));
  }

  PartReading Read();

 private:
  bool AtEnd() const { return lines_.AtEnd(); }
  const BoardLine& Current() const { return lines_.Current(); }
  void Next() { lines_.Advance(); }
  void SkipBlankLines();
  void Problem(const BoardLine& line, std::string reason) { Problem(line.number, line.trimmed, std::move(reason)); }
  void Problem(std::size_t number, std::string_view trimmed, std::string reason);
  void ProblemAtEnd(std::string reason);

  void ReadOpening();
  // Records up to the line `closing` ("ENDPCB" or "ENDCOMP"): Cut when the
  // text ends first, or the board within a component.
  RecordsEnd ReadRecords(std::string_view closing, int component);
  void ReadRecord(const RecordLayout& layout, int component);
  void Store(const RecordLayout& layout, const DataNumbers& n, std::string text, RecordPlace place);
  void ReadComponent();
  void ReadNetDefinition();
  void ReadClosing();

  BoardLines lines_;
  const Keeping& keeping_;
  TextPart part_;
  int components_ = 0;
  PartReading read_;
};

void BoardParser::SkipBlankLines() {
  while (!AtEnd() && Current().trimmed.empty()) Next();
}

void BoardParser::Problem(std::size_t number, std::string_view trimmed, std::string reason) {
  read_.reading.problems.push_back({number, std::string(UnreadableReason(HasCrInside(trimmed), reason))});
}

// Said when the text has ended: at its last line.
void BoardParser::ProblemAtEnd(std::string reason) {
  read_.reading.problems.push_back({lines_.LastNumber(), std::move(reason)});
}

PartReading BoardParser::Read() {
  if (part_.start == 0) ReadOpening();
  switch (ReadRecords(kPcbClosingLine, -1)) {
    case RecordsEnd::Closed:
      ReadClosing();
      break;
    case RecordsEnd::Cut:
      ProblemAtEnd(NoClosingLine());
      break;
    case RecordsEnd::Stopped:
      break;
  }
  read_.lines = read_.stopped ? read_.stopped->line - 1 : Current().number;
  return std::move(read_);
}

void BoardParser::ReadOpening() {
  const std::string noOpening = NoOpeningLine().append(" or ").append(QuotedLine(kEasytraxOpeningLine));
  SkipBlankLines();
  if (AtEnd()) {
    ProblemAtEnd(noOpening);
    return;
  }
  if (const std::optional<int> version = OpeningVersion(Current().trimmed)) {
    read_.reading.board.version = *version;
    Next();
    return;
  }
  Problem(Current(), noOpening);
}

RecordsEnd BoardParser::ReadRecords(std::string_view closing, int component) {
  for (SkipBlankLines(); !AtEnd(); SkipBlankLines()) {
    const BoardLine& line = Current();
    if (component < 0 && line.offset >= part_.stopAt) {
      read_.stopped = PartEnd{line.offset, line.number};
      return RecordsEnd::Stopped;
    }
    const std::string_view keyword = FirstWord(line.trimmed);
    if (line.trimmed == closing) return RecordsEnd::Closed;
    if (const RecordLayout* layout = FindRecordLayout(keyword)) {
      ReadRecord(*layout, component);
    } else if (line.trimmed == "COMP" && component < 0) {
      ReadComponent();
    } else if (line.trimmed == "NETDEF" && component < 0) {
      ReadNetDefinition();
    } else if (line.trimmed == kPcbClosingLine) {
      return RecordsEnd::Cut;  // a component cut short by the board's end
    } else if (line.trimmed == "ENDCOMP") {
      Problem(line, "ENDCOMP without its COMP");
      Next();
    } else {
      Problem(line, "not a record");
      Next();
    }
  }
  return RecordsEnd::Cut;
}

// The numbers follow the keyword on its own line or, as some writers put
// them, on the keyword's line; each line is done with before the next is
// walked to, whose reading may move the bytes of those before.
void BoardParser::ReadRecord(const RecordLayout& layout, int component) {
  const std::size_t first = Current().number;
  const std::string_view keywordLine = Current().trimmed;
  std::string_view dataLine = Trimmed(keywordLine.substr(FirstWord(keywordLine).size()));
  const bool ownDataLine = dataLine.empty();
  if (ownDataLine) {
    Next();
    if (AtEnd()) {
      ProblemAtEnd("a record without its data line");
      return;
    }
    dataLine = Current().trimmed;
  }
  const std::size_t dataNumber = Current().number;
  const std::optional<DataNumbers> numbers = ReadDataNumbers(dataLine);
  if (!numbers || numbers->size() < layout.fewestNumbers || numbers->size() > layout.fewestNumbers + kExtraNumbers) {
    Problem(dataNumber, ownDataLine ? dataLine : keywordLine,
            "not the " + CountedNumbers(layout) + " numbers of a " + std::string(layout.freeKeyword) + " or " +
                std::string(layout.componentKeyword) + " record");
    Next();
    return;
  }
  Next();
  std::size_t last = dataNumber;
  std::string text;
  if (layout.hasTextLine) {
    if (AtEnd()) {
      ProblemAtEnd("a record without its text line");
      return;
    }
    if (keeping_.records) text = std::string(Current().raw);
    last = Current().number;
    Next();
  }
  Store(layout, *numbers, std::move(text), {{first, last}, component});
}

void BoardParser::Store(const RecordLayout& layout, const DataNumbers& n, std::string text, RecordPlace place) {
  if (!keeping_.records) {
    if (layout.kind != RecordKind::Track || place.component >= 0) return;
    const TrackSegment track{n[0], n[1], n[2], n[3], ClampedToInt32(n[4]), ClampedToInt32(n[5])};
    if (keeping_.keyOf != nullptr) read_.freeTrackKeys.Add(keeping_.keyOf(track));
    if (keeping_.onFreeTrack != nullptr && *keeping_.onFreeTrack) (*keeping_.onFreeTrack)(track);
    return;
  }
  BoardRecords& records = read_.records;
  switch (layout.kind) {
    case RecordKind::Track:
      records.tracks.Add({{n[0], n[1], n[2], n[3], ClampedToInt32(n[4]), ClampedToInt32(n[5])}, place});
      break;
    case RecordKind::Arc:
      records.arcs.Add({n[0], n[1], n[2], ClampedToInt32(n[3]), n[4], ClampedToInt32(n[5]), place});
      break;
    case RecordKind::Via:
      records.vias.Add({n[0], n[1], n[2], n[3], place});
      break;
    case RecordKind::Pad:
      records.pads.Add({.x = n[0],
                        .y = n[1],
                        .xSize = n[2],
                        .ySize = n[3],
                        .drill = n[5],
                        .shape = ClampedToInt32(n[4]),
                        .layer = ClampedToInt32(n[7]),
                        .name = std::move(text),
                        .place = place});
      break;
    case RecordKind::Fill:
      records.fills.Add({n[0], n[1], n[2], n[3], ClampedToInt32(n[4]), place});
      break;
    case RecordKind::String:
      records.strings.Add({n[0], n[1], n[2], ClampedToInt32(n[3]), n[4], ClampedToInt32(n[5]), std::move(text), place});
      break;
  }
}

// COMP, then the designator, pattern and comment, the placement of the
// designator's and the comment's strings, the reference point, the
// component's own records and ENDCOMP.
void BoardParser::ReadComponent() {
  const std::size_t first = Current().number;
  Next();
  constexpr std::size_t kNameLines = 3;
  // The two strings' lines as a string record has them; the reference point
  // then comes first on a line of up to as many numbers.
  constexpr std::size_t kFewestNumbers[] = {6, 6, 2};
  constexpr std::size_t kMostNumbers = 6 + kExtraNumbers;
  if (AtEnd() || lines_.EndsWithin(kNameLines + std::size(kFewestNumbers) - 1)) {
    ProblemAtEnd("a COMP record cut short");
    lines_.SkipToEnd();
    return;
  }
  BoardComponent component;
  for (std::string* name : {&component.designator, &component.pattern, &component.comment}) {
    if (keeping_.records) *name = std::string(Current().trimmed);
    Next();
  }
  std::optional<DataNumbers> numbers;
  for (std::size_t fewest : kFewestNumbers) {
    numbers = ReadDataNumbers(Current().trimmed);
    if (!numbers || numbers->size() < fewest || numbers->size() > kMostNumbers) {
      Problem(Current(), "not the numbers of a COMP record");
      return;
    }
    Next();
  }
  component.x = (*numbers)[0];
  component.y = (*numbers)[1];
  const int index = components_++;
  std::vector<BoardComponent>& components = read_.reading.board.components;
  if (keeping_.records) components.push_back(std::move(component));
  if (ReadRecords("ENDCOMP", index) != RecordsEnd::Closed) {
    read_.reading.problems.push_back({first, "COMP without its ENDCOMP"});
    // Its COMP line alone, so that a reading in parts counts it on as a
    // reading in one pass does.
    if (keeping_.records) components[static_cast<std::size_t>(index)].lines = {first, first};
    return;
  }
  if (keeping_.records) components[static_cast<std::size_t>(index)].lines = {first, Current().number};
  Next();
}

// NETDEF, the net's name, its attribute lines, then "(", a node a line, ")".
void BoardParser::ReadNetDefinition() {
  const std::size_t first = Current().number;
  Next();
  if (AtEnd()) {
    ProblemAtEnd("a NETDEF record cut short");
    return;
  }
  NetDefinition net;
  if (keeping_.records) net.name = std::string(Current().trimmed);
  Next();
  while (!AtEnd() && Current().trimmed != "(" && FindRecordLayout(FirstWord(Current().trimmed)) == nullptr &&
         Current().trimmed != kPcbClosingLine) {
    Next();
  }
  if (AtEnd() || Current().trimmed != "(") {
    read_.reading.problems.push_back({first, "NETDEF without its node list"});
    return;
  }
  for (Next(); !AtEnd() && Current().trimmed != ")"; Next()) {
    if (Current().trimmed == kPcbClosingLine) break;
    if (keeping_.records && !Current().trimmed.empty()) net.nodes.emplace_back(Current().trimmed);
  }
  if (AtEnd() || Current().trimmed != ")") {
    read_.reading.problems.push_back({first, "NETDEF without its closing \")\""});
    return;
  }
  net.lines = {first, Current().number};
  if (keeping_.records) read_.reading.board.nets.push_back(std::move(net));
  Next();
}

void BoardParser::ReadClosing() {
  const BoardLine& closing = Current();
  Board& board = read_.reading.board;
  board.closingLine = closing.number;
  board.closingOffset = closing.offset;
  board.lineEnd = closing.afterCrLf ? kPcbLineEnd : "\n";
  for (Next(); !AtEnd(); Next()) {
    if (!Current().trimmed.empty()) {
      Problem(Current(), AfterClosingLine());
      return;
    }
  }
}

}  // namespace

PartReading ReadBoardPart(const BoardText& text, const Keeping& keeping, TextPart part) {
  return BoardParser(text, keeping, part).Read();
}

bool MayStartFreeRecord(std::string_view trimmed) {
  if (trimmed == "COMP" || trimmed == "NETDEF") return true;
  const std::string_view keyword = FirstWord(trimmed);
  const RecordLayout* layout = FindRecordLayout(keyword);
  return layout != nullptr && keyword == layout->freeKeyword;
}

}  // namespace kelvane
