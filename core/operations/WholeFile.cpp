#include "operations/WholeFile.hpp"

#include "files/SafeFileWriter.hpp"

namespace kelvane {

void WriteWholeFile(const std::string& path,
                    const std::function<void(const ByteSink& out, PartialOutput partial)>& write,
                    AbsentReader absentReader) {
  SafeFileWriter file(path, absentReader);
  write([&file](std::string_view bytes) { file.Write(bytes); }, file.Partial());
  file.Commit();
}

void WriteWholeFile(const std::string& path, const std::function<void(const ByteSink& out)>& write,
                    AbsentReader absentReader) {
  WriteWholeFile(
      path, [&write](const ByteSink& out, PartialOutput) { write(out); }, absentReader);
}

void WriteWholeFile(const std::string& path, std::string_view bytes, AbsentReader absentReader) {
  WriteWholeFile(
      path, [bytes](const ByteSink& out) { out(bytes); }, absentReader);
}

void WriteCopyOfFile(const std::string& path, std::string_view bytes, mode_t mode) {
  SafeFileWriter file(path, AbsentReader::Wait, mode & 0666);
  file.Write(bytes);
  file.Commit();
}

}  // namespace kelvane
