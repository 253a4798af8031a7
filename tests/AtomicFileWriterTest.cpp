/*
 * Checks that a file written through AtomicFileWriter appears whole on Commit or not at all.
 * WriteFile runs the full sequence of construct, Write and Commit, and ErrorCodeOfWriting turns a
 * FileError from it into a number to compare. Each test works in its own TempDir, whose entry
 * count shows whether a temporary file was left beside the target.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "FileSizeLimit.hpp"
#include "TempDir.hpp"
#include "core/AtomicFileWriter.hpp"
#include "core/FileError.hpp"

namespace kelvane {
namespace {

using testing_support::FileSizeLimit;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

void WriteFile(const std::string& path, const std::string& bytes) {
  AtomicFileWriter file(path);
  file.Write(bytes);
  file.Commit();
}

// Gives 0 when the write succeeds, so a target that is wrongly accepted fails the comparison with
// the expected errno value. Exceptions other than FileError pass through and fail the test.
int ErrorCodeOfWriting(const std::string& path, const std::string& bytes) {
  try {
    WriteFile(path, bytes);
  } catch (const FileError& error) {
    return error.code();
  }
  return 0;
}

TEST(AtomicFileWriter, CreatesAndReplaces) {
  TempDir dir;
  WriteFile(dir.File("a.pcb"), "first");
  WriteFile(dir.File("a.pcb"), "second\r\n");
  EXPECT_EQ(ReadBytes(dir.File("a.pcb")), "second\r\n");
  EXPECT_EQ(dir.EntryCount(), 1U);
}

TEST(AtomicFileWriter, KeepsTheExistingFilesPermissions) {
  TempDir dir;
  const std::string path = dir.File("a.pcb");
  WriteBytes(path, "old");
  ::chmod(path.c_str(), 0640);
  WriteFile(path, "new");
  struct stat info {};
  ::stat(path.c_str(), &info);
  // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
  EXPECT_EQ(info.st_mode & 07777, 0640U);
}

TEST(AtomicFileWriter, WritesThroughASymbolicLink) {
  TempDir dir;
  WriteBytes(dir.File("real.pcb"), "old");
  std::filesystem::create_symlink(dir.File("real.pcb"), dir.File("link.pcb"));
  WriteFile(dir.File("link.pcb"), "new");
  // A rename onto the link's own name would have turned it into a regular file.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.pcb")));
  EXPECT_EQ(ReadBytes(dir.File("real.pcb")), "new");
}

TEST(AtomicFileWriter, UncommittedWriterLeavesTheOldFileAndNoTemporary) {
  TempDir dir;
  WriteBytes(dir.File("a.pcb"), "old");
  {
    // The inner block destroys the writer without a Commit, so the checks below see what its
    // destructor leaves.
    AtomicFileWriter file(dir.File("a.pcb"));
    file.Write("half of the new text");
  }
  EXPECT_EQ(ReadBytes(dir.File("a.pcb")), "old");
  EXPECT_EQ(dir.EntryCount(), 1U);
}

TEST(AtomicFileWriter, FailedWriteLeavesTheOldFileAndNoTemporary) {
  TempDir dir;
  WriteBytes(dir.File("a.pcb"), "old");
  {
    // The limit lives only in this block. The text is 20 bytes long, so it cannot fit in 4.
    FileSizeLimit limit(4);
    EXPECT_EQ(ErrorCodeOfWriting(dir.File("a.pcb"), "more than four bytes"), EFBIG);
  }
  EXPECT_EQ(ReadBytes(dir.File("a.pcb")), "old");
  EXPECT_EQ(dir.EntryCount(), 1U);
}

TEST(AtomicFileWriter, BadTargetsReportTheSystemsErrorCode) {
  TempDir dir;
  WriteBytes(dir.File("plain"), "x");
  std::filesystem::create_directory(dir.File("folder"));
  // The three bad folders and names differ in their cause: a file used as a folder, a folder that
  // is absent, and a target that is itself a folder.
  EXPECT_EQ(ErrorCodeOfWriting(dir.File("plain") + "/a.pcb", "x"), ENOTDIR);
  EXPECT_EQ(ErrorCodeOfWriting(dir.File("missing") + "/a.pcb", "x"), ENOENT);
  EXPECT_EQ(ErrorCodeOfWriting(dir.File("folder"), "x"), EISDIR);
  // 300 characters exceed the 255 bytes that common Linux file systems allow for one name.
  EXPECT_EQ(ErrorCodeOfWriting(dir.File(std::string(300, 'n')), "x"), ENAMETOOLONG);
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder")));
  // The two entries are "plain" and "folder"; a third would be a stray temporary file.
  EXPECT_EQ(dir.EntryCount(), 2U);
}

}  // namespace
}  // namespace kelvane
