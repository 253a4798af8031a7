#include "autotrax/writer/ViaPadRecords.hpp"

#include <initializer_list>

namespace kelvane {

namespace {

void AppendLine(std::string& out, std::initializer_list<std::int64_t> numbers, std::string_view lineEnd) {
  bool first = true;
  for (const std::int64_t number : numbers) {
    if (!first) out += ' ';
    out += std::to_string(number);
    first = false;
  }
  out += lineEnd;
}

}  // namespace

void AppendViaRecord(std::string& out, const Via& via, std::string_view lineEnd) {
  out.append(kPcbViaRecordLine).append(lineEnd);
  AppendLine(out, {via.x, via.y, via.diameter, via.drill}, lineEnd);
}

void AppendPadRecord(std::string& out, const Pad& pad, std::string_view lineEnd) {
  out.append(kPcbPadRecordLine).append(lineEnd);
  AppendLine(out, {pad.x, pad.y, pad.xSize, pad.ySize, pad.shape, pad.drill, 1, pad.layer}, lineEnd);
  out.append(pad.name).append(lineEnd);
}

}  // namespace kelvane
