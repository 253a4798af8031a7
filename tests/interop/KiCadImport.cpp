#include "interop/KiCadImport.hpp"

#include <cstdlib>
#include <sstream>

#include "support/RunProcess.hpp"

namespace kelvane::testing_support {

namespace {

constexpr const char* kPython = "/usr/bin/python3";

// One item a line; the net name, which may hold anything, last and in hex.
// A via's layers are its top and bottom copper.
// An arc's centre, radius and angle as KiCad works them out from its three
// points.
constexpr const char* kListItems = R"(import sys, pcbnew
board = pcbnew.LoadBoard(sys.argv[1])
def arc(item):
    c = item.GetCenter()
    angle = item.GetAngle() if isinstance(item, pcbnew.PCB_ARC) else item.GetArcAngle()
    return [c.x, c.y, repr(float(item.GetRadius())), repr(float(angle))]
for t in board.GetTracks():
    s, e = t.GetStart(), t.GetEnd()
    via = isinstance(t, pcbnew.PCB_VIA)
    kind = "via" if via else "arc" if isinstance(t, pcbnew.PCB_ARC) else "segment"
    shape = arc(t) if kind == "arc" else [0, 0, "0", "0"]
    layer = board.GetLayerName(t.TopLayer()) + "-" + board.GetLayerName(t.BottomLayer()) if via else t.GetLayerName()
    drill = t.GetDrillValue() if via else 0
    print(kind, s.x, s.y, e.x, e.y, t.GetWidth(), layer, *shape, drill, t.GetNetname().encode().hex())
for d in board.GetDrawings():
    s, e = d.GetStart(), d.GetEnd()
    kind = "gr_arc" if d.GetShape() == pcbnew.SHAPE_T_ARC else "line"
    shape = arc(d) if kind == "gr_arc" else [0, 0, "0", "0"]
    print(kind, s.x, s.y, e.x, e.y, d.GetWidth(), d.GetLayerName(), *shape, 0, "")
)";

std::string FromHex(const std::string& hex) {
  std::string text;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return text;
}

std::vector<KiCadItem> ParseItems(const std::string& listing) {
  std::vector<KiCadItem> items;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    KiCadItem item;
    fields >> item.kind >> item.x1 >> item.y1 >> item.x2 >> item.y2 >> item.width >> item.layer >> item.centreX >>
        item.centreY >> item.radius >> item.tenthsOfDegree >> item.drill;
    std::string net;
    fields >> net;
    item.net = FromHex(net);
    items.push_back(item);
  }
  return items;
}

}  // namespace

bool PcbnewAvailable() { return std::system("/usr/bin/python3 -c 'import pcbnew' >/dev/null 2>&1") == 0; }

KiCadImport ImportWithKiCad(const std::string& boardFile) {
  const ProcessResult result = RunProcess(kPython, {"-c", kListItems, boardFile});
  return {result.exitStatus == 0, result.out + result.err,
          result.exitStatus == 0 ? ParseItems(result.out) : std::vector<KiCadItem>{}};
}

}  // namespace kelvane::testing_support
