#include "operations/WholeFile.hpp"

#include "files/SafeFileWriter.hpp"

namespace kelvane {

namespace {

void WriteAndCommit(SafeFileWriter& file,
                    const std::function<void(const ByteSink& out, PartialOutput partial)>& write) {
  write([&file](std::string_view bytes) { file.Write(bytes); }, file.Partial());
  file.Commit();
}

}  // namespace

void WriteWholeFile(const std::string& path,
                    const std::function<void(const ByteSink& out, PartialOutput partial)>& write,
                    AbsentReader absentReader) {
  SafeFileWriter file(path, absentReader);
  WriteAndCommit(file, write);
}

void WriteWholeFile(const std::string& path, const std::function<void(const ByteSink& out)>& write,
                    const BackupChoice& backup) {
  SafeFileWriter file(path);
  file.KeepBackup(backup);
  WriteAndCommit(file, [&write](const ByteSink& out, PartialOutput) { write(out); });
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

}  // namespace kelvane
