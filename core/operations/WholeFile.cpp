#include "operations/WholeFile.hpp"

#include "files/SafeFileWriter.hpp"

namespace kelvane {

void WriteWholeFile(const std::string& path, const std::function<void(const ByteSink& out)>& write) {
  SafeFileWriter file(path);
  write([&file](std::string_view bytes) { file.Write(bytes); });
  file.Commit();
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  WriteWholeFile(path, [bytes](const ByteSink& out) { out(bytes); });
}

}  // namespace kelvane
