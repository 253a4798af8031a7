#include "autotrax/reader/BoardReader.hpp"

#include <algorithm>
#include <exception>
#include <optional>
#include <thread>

#include "autotrax/model/PcbGrammar.hpp"
#include "autotrax/model/TextLines.hpp"
#include "autotrax/reader/BoardParts.hpp"

namespace kelvane {

namespace {

struct Line {
  std::string_view raw;      // without its line end
  std::string_view trimmed;  // without surrounding blanks
  std::size_t number = 0;
};

// The text's lines one at a time: a board of millions of lines is read
// without a table of them.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : walker_(text) { Advance(); }

  bool AtEnd() const { return atEnd_; }
  const Line& Current() const { return current_; }
  void Advance() { atEnd_ = !Read(walker_, current_); }
  void SkipToEnd() {
    while (!atEnd_) Advance();
  }
  // Whether the text ends within `more` lines after the current one.
  bool EndsWithin(std::size_t more) const {
    TextLines ahead = walker_;
    Line line;
    for (std::size_t i = 0; i < more; ++i) {
      if (!Read(ahead, line)) return true;
    }
    return false;
  }
  // The number of the text's last line, 1 for a text of none; read ahead
  // only where few lines are left, at the end or in a record cut short.
  std::size_t LastNumber() const {
    TextLines ahead = walker_;
    Line line = current_;
    while (Read(ahead, line)) {
    }
    return line.number == 0 ? 1 : line.number;
  }

 private:
  bool Read(TextLines& walker, Line& line) const {
    std::string_view raw;
    std::size_t number = 0;
    if (!walker.Next(raw, number)) return false;
    line = {raw, Trimmed(raw), number};
    return true;
  }

  TextLines walker_;
  Line current_;
  bool atEnd_ = false;
};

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

// What a reading keeps: the whole board, or nothing but its outline and
// the free tracks handed on.
struct Keeping {
  bool records = true;
  const std::function<void(const TrackSegment&)>* onFreeTrack = nullptr;
};

// Where a reading starts in the text and where it stops: at the first
// record outside a component that starts at or after `stopAt`. A reading
// from the text's start reads its opening line too.
struct TextPart {
  std::size_t start = 0;
  std::size_t stopAt = std::string_view::npos;
};

// Where a reading stopped: the offset of the record it left, and that
// record's line, counted from the part's first.
struct PartEnd {
  std::size_t offset = 0;
  std::size_t line = 0;
};

struct PartReading {
  BoardReading reading;
  std::optional<PartEnd> stopped;  // none when the text was read to its end
};

// How a run of records ends.
enum class RecordsEnd { Closed, Cut, Stopped };

class BoardParser {
 public:
  BoardParser(std::string_view text, Keeping keeping, TextPart part = {})
      : text_(WithoutDosEndOfFile(text)), lines_(text_.substr(part.start)), keeping_(keeping), part_(part) {}

  BoardReading Read() { return ReadPart().reading; }
  PartReading ReadPart();

 private:
  bool AtEnd() const { return lines_.AtEnd(); }
  const Line& Current() const { return lines_.Current(); }
  void Next() { lines_.Advance(); }
  void SkipBlankLines();
  void Problem(const Line& line, std::string reason) { Problem(line.number, line.trimmed, std::move(reason)); }
  void Problem(std::size_t number, std::string_view trimmed, std::string reason);
  void ProblemAtEnd(std::string reason);

  void ReadOpening();
  std::size_t OffsetOf(const Line& line) const { return static_cast<std::size_t>(line.raw.data() - text_.data()); }
  // Records up to the line `closing` ("ENDPCB" or "ENDCOMP"): Cut when the
  // text ends first, or the board within a component.
  RecordsEnd ReadRecords(std::string_view closing, int component);
  void ReadRecord(const RecordLayout& layout, int component);
  void Store(const RecordLayout& layout, const DataNumbers& n, std::string text, RecordPlace place);
  void ReadComponent();
  void ReadNetDefinition();
  void ReadClosing();

  std::string_view text_;
  LineCursor lines_;
  Keeping keeping_;
  TextPart part_;
  int components_ = 0;
  BoardReading reading_;
  std::optional<PartEnd> stopped_;
};

void BoardParser::SkipBlankLines() {
  while (!AtEnd() && Current().trimmed.empty()) Next();
}

void BoardParser::Problem(std::size_t number, std::string_view trimmed, std::string reason) {
  reading_.problems.push_back({number, std::string(UnreadableReason(HasCrInside(trimmed), reason))});
}

// Said when the text has ended: at its last line.
void BoardParser::ProblemAtEnd(std::string reason) {
  reading_.problems.push_back({lines_.LastNumber(), std::move(reason)});
}

PartReading BoardParser::ReadPart() {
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
  return {std::move(reading_), stopped_};
}

void BoardParser::ReadOpening() {
  const std::string noOpening = NoOpeningLine().append(" or ").append(QuotedLine(kEasytraxOpeningLine));
  SkipBlankLines();
  if (AtEnd()) {
    ProblemAtEnd(noOpening);
    return;
  }
  if (const std::optional<int> version = OpeningVersion(Current().trimmed)) {
    reading_.board.version = *version;
    Next();
    return;
  }
  Problem(Current(), noOpening);
}

RecordsEnd BoardParser::ReadRecords(std::string_view closing, int component) {
  for (SkipBlankLines(); !AtEnd(); SkipBlankLines()) {
    const Line line = Current();
    if (component < 0 && OffsetOf(line) >= part_.stopAt) {
      stopped_ = PartEnd{OffsetOf(line), line.number};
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
// them, on the keyword's line. Only views and numbers of the lines are kept:
// this runs for every record of boards of millions.
void BoardParser::ReadRecord(const RecordLayout& layout, int component) {
  const std::size_t first = Current().number;
  const std::string_view keywordLine = Current().trimmed;
  const std::string_view sameLine = Trimmed(keywordLine.substr(FirstWord(keywordLine).size()));
  Next();
  std::string_view dataLine = keywordLine;
  std::size_t last = first;
  if (sameLine.empty()) {
    if (AtEnd()) {
      ProblemAtEnd("a record without its data line");
      return;
    }
    dataLine = Current().trimmed;
    last = Current().number;
    Next();
  }
  const std::optional<DataNumbers> numbers = ReadDataNumbers(sameLine.empty() ? dataLine : sameLine);
  if (!numbers || numbers->size() < layout.fewestNumbers || numbers->size() > layout.fewestNumbers + kExtraNumbers) {
    Problem(last, dataLine,
            "not the " + CountedNumbers(layout) + " numbers of a " + std::string(layout.freeKeyword) + " or " +
                std::string(layout.componentKeyword) + " record");
    return;
  }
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
    if (layout.kind == RecordKind::Track && place.component < 0 && *keeping_.onFreeTrack) {
      (*keeping_.onFreeTrack)({n[0], n[1], n[2], n[3], ClampedToInt32(n[4]), ClampedToInt32(n[5])});
    }
    return;
  }
  Board& board = reading_.board;
  switch (layout.kind) {
    case RecordKind::Track:
      board.tracks.push_back({{n[0], n[1], n[2], n[3], ClampedToInt32(n[4]), ClampedToInt32(n[5])}, place});
      break;
    case RecordKind::Arc:
      board.arcs.push_back({n[0], n[1], n[2], ClampedToInt32(n[3]), n[4], ClampedToInt32(n[5]), place});
      break;
    case RecordKind::Via:
      board.vias.push_back({n[0], n[1], n[2], n[3], place});
      break;
    case RecordKind::Pad:
      board.pads.push_back(
          {n[0], n[1], n[2], n[3], ClampedToInt32(n[4]), n[5], ClampedToInt32(n[7]), std::move(text), place});
      break;
    case RecordKind::Fill:
      board.fills.push_back({n[0], n[1], n[2], n[3], ClampedToInt32(n[4]), place});
      break;
    case RecordKind::String:
      board.strings.push_back(
          {n[0], n[1], n[2], ClampedToInt32(n[3]), n[4], ClampedToInt32(n[5]), std::move(text), place});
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
  if (keeping_.records) reading_.board.components.push_back(std::move(component));
  if (ReadRecords("ENDCOMP", index) != RecordsEnd::Closed) {
    reading_.problems.push_back({first, "COMP without its ENDCOMP"});
    // Its COMP line alone, so that a reading in parts counts it on as a
    // reading in one pass does.
    if (keeping_.records) reading_.board.components[static_cast<std::size_t>(index)].lines = {first, first};
    return;
  }
  if (keeping_.records) reading_.board.components[static_cast<std::size_t>(index)].lines = {first, Current().number};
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
    reading_.problems.push_back({first, "NETDEF without its node list"});
    return;
  }
  for (Next(); !AtEnd() && Current().trimmed != ")"; Next()) {
    if (Current().trimmed == kPcbClosingLine) break;
    if (keeping_.records && !Current().trimmed.empty()) net.nodes.emplace_back(Current().trimmed);
  }
  if (AtEnd() || Current().trimmed != ")") {
    reading_.problems.push_back({first, "NETDEF without its closing \")\""});
    return;
  }
  net.lines = {first, Current().number};
  if (keeping_.records) reading_.board.nets.push_back(std::move(net));
  Next();
}

void BoardParser::ReadClosing() {
  const Line& closing = Current();
  const std::size_t offset = OffsetOf(closing);
  reading_.board.closingLine = closing.number;
  reading_.board.closingOffset = offset;
  const std::string_view before = text_.substr(0, offset);
  reading_.board.lineEnd = before.ends_with(kPcbLineEnd) ? kPcbLineEnd : "\n";
  for (Next(); !AtEnd(); Next()) {
    if (!Current().trimmed.empty()) {
      Problem(Current(), AfterClosingLine());
      return;
    }
  }
}

// Whether a line may start a record outside any component. Only a guess,
// since a pad's name or a string's text may read so too: where a part was
// begun at a line the reading before it does not stop at, it is read again
// from where that reading stopped.
bool MayStartFreeRecord(std::string_view trimmed) {
  if (trimmed == "COMP" || trimmed == "NETDEF") return true;
  const std::string_view keyword = FirstWord(trimmed);
  const RecordLayout* layout = FindRecordLayout(keyword);
  return layout != nullptr && keyword == layout->freeKeyword;
}

// The first line that starts after `from` and before `limit` and may start
// a free record; none where one record or component runs over the whole
// range, which then goes to the part before.
std::optional<std::size_t> PartStartWithin(std::string_view text, std::size_t from, std::size_t limit) {
  for (std::size_t at = text.find('\n', from); at != std::string_view::npos && at + 1 < limit;) {
    const std::size_t start = at + 1;
    const std::size_t end = text.find('\n', start);
    if (MayStartFreeRecord(Trimmed(text.substr(start, end == std::string_view::npos ? end : end - start)))) {
      return start;
    }
    at = end;
  }
  return std::nullopt;
}

// Where each of up to `count` parts of about the same size starts, rising,
// and npos after the last.
std::vector<std::size_t> PartStarts(std::string_view text, std::size_t count) {
  std::vector<std::size_t> starts{0};
  for (std::size_t k = 1; k < count; ++k) {
    const std::size_t from = std::max(starts.back(), k * text.size() / count);
    if (const std::optional<std::size_t> start = PartStartWithin(text, from, (k + 1) * text.size() / count)) {
      starts.push_back(*start);
    }
  }
  starts.push_back(std::string_view::npos);
  return starts;
}

std::size_t PartCount(std::string_view text, const ReadingSplit& split) {
  const std::size_t threads = split.threads > 0 ? split.threads : std::max(1U, std::thread::hardware_concurrency());
  return std::clamp<std::size_t>(text.size() / std::max<std::size_t>(split.smallestPart, 1), 1, threads);
}

// Each part read on a thread of its own; a part that cannot have one, or
// whose reading throws, is left unread for the caller.
void ReadPartsAtOnce(std::string_view text, const std::vector<std::size_t>& starts,
                     std::vector<std::optional<PartReading>>& parts) {
  std::vector<std::thread> threads;
  for (std::size_t k = 1; k + 1 < starts.size(); ++k) {
    try {
      threads.emplace_back([&, k] {
        try {
          parts[k] = BoardParser(text, {}, {starts[k], starts[k + 1]}).ReadPart();
        } catch (const std::exception&) {
          parts[k].reset();
        }
      });
    } catch (const std::exception&) {
      break;
    }
  }
  std::exception_ptr error;
  try {
    parts[0] = BoardParser(text, {}, {0, starts[1]}).ReadPart();
  } catch (...) {
    error = std::current_exception();
  }
  for (std::thread& thread : threads) thread.join();
  if (error) std::rethrow_exception(error);
}

}  // namespace

// The parts are read at once, each from a guess at where a record starts;
// then, in order, each is taken where the reading before it stopped just
// there, and read again from where it did stop otherwise. So the reading
// is the one of the whole text in one pass.
BoardReading ReadBoardInParts(std::string_view text, const ReadingSplit& split) {
  const std::string_view body = WithoutDosEndOfFile(text);
  const std::vector<std::size_t> starts = PartStarts(body, PartCount(body, split));
  const std::size_t count = starts.size() - 1;
  if (count <= 1) return BoardParser(text, {}).Read();
  std::vector<std::optional<PartReading>> read(count);
  ReadPartsAtOnce(text, starts, read);
  std::vector<BoardPart> parts;
  parts.push_back({std::move(read[0]->reading), 0});
  std::optional<PartEnd> stopped = read[0]->stopped;
  for (std::size_t k = 1; k < count && stopped; ++k) {
    const std::size_t linesBefore = parts.back().linesBefore + stopped->line - 1;
    if (!read[k] || stopped->offset != starts[k])
      read[k] = BoardParser(text, {}, {stopped->offset, starts[k + 1]}).ReadPart();
    parts.push_back({std::move(read[k]->reading), linesBefore});
    stopped = read[k]->stopped;
  }
  return JoinBoardParts(std::move(parts));
}

BoardReading ReadBoard(std::string_view text) { return ReadBoardInParts(text, {}); }

BoardReading CheckBoard(std::string_view text, const std::function<void(const TrackSegment&)>& onFreeTrack) {
  return BoardParser(text, {false, &onFreeTrack}).Read();
}

std::string FirstProblem(const BoardReading& reading) {
  if (reading.problems.empty()) return {};
  const LineNote& first = reading.problems.front();
  return "line " + std::to_string(first.number) + ": " + first.reason;
}

}  // namespace kelvane
