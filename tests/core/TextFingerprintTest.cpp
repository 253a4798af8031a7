// Knowing an add's records again by their print: the hash however the text
// is cut, and where the printed text stands in a board that another program
// may have changed, nearest where it was, or nowhere if any byte differs.

#include "operations/TextFingerprint.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/CaseName.hpp"

namespace kelvane {
namespace {

TextFingerprint PrintOf(std::string_view text) {
  TextFingerprinter printer;
  printer.Add(text);
  return printer.Finish();
}

// Records longer than the head, so that a change after it is the hash's to find.
std::string ManyTracks(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "FT\r\n" + std::to_string(i) + " 0 " + std::to_string(i + 1) + " 0 10 1 1\r\n";
  return text;
}

const std::string kRecords = ManyTracks(400);

TEST(TextFingerprint, IsTheSameHoweverTheTextIsCut) {
  const std::string text = kRecords.substr(0, 100);
  const TextFingerprint whole = PrintOf(text);
  EXPECT_EQ(whole.size, text.size());
  EXPECT_EQ(whole.head, text);
  for (std::size_t first = 0; first <= text.size(); ++first) {
    for (std::size_t second = first; second <= text.size(); second += 7) {
      TextFingerprinter printer;
      printer.Add(std::string_view(text).substr(0, first));
      printer.Add(std::string_view(text).substr(first, second - first));
      printer.Add(std::string_view(text).substr(second));
      const TextFingerprint cut = printer.Finish();
      EXPECT_EQ(cut.hash, whole.hash) << first << " " << second;
      EXPECT_EQ(cut.head, whole.head);
    }
  }
  ASSERT_GT(kRecords.size(), kFingerprintHead);
  EXPECT_EQ(PrintOf(kRecords).head, kRecords.substr(0, kFingerprintHead));
}

// Each byte changed, and zero bytes added at the end, change the hash.
TEST(TextFingerprint, HashChangesWithAnyByte) {
  const std::string text = kRecords.substr(0, 40);
  const std::uint64_t hash = PrintOf(text).hash;
  for (std::size_t at = 0; at < text.size(); ++at) {
    std::string changed = text;
    changed[at] = static_cast<char>(changed[at] ^ 0x01);
    EXPECT_NE(PrintOf(changed).hash, hash) << at;
  }
  EXPECT_NE(PrintOf(text + std::string(1, '\0')).hash, hash);
}

struct FindCase {
  std::string name;
  std::string before;  // what stands before the records in the text
  std::string after;
  std::size_t near = 0;
  std::optional<std::size_t> expected;
  std::size_t changedByte = std::string::npos;  // within the records in the text
};

class FindByFingerprint : public testing::TestWithParam<FindCase> {};

TEST_P(FindByFingerprint, FindsTheRecordsWholeNearestWhereTheyWere) {
  std::string records = kRecords;
  if (GetParam().changedByte != std::string::npos) records[GetParam().changedByte] ^= 0x01;
  const std::string text = GetParam().before + records + GetParam().after;
  EXPECT_EQ(kelvane::FindByFingerprint(text, PrintOf(kRecords), GetParam().near), GetParam().expected);
}

const std::string kOpening = "PCB FILE 4\r\n";
const std::string kVia = "FV\r\n1000 1000 50 28\r\n";
const std::string kClosing = "ENDPCB\r\n";

INSTANTIATE_TEST_SUITE_P(
    Boards, FindByFingerprint,
    testing::Values(
        FindCase{"WhereTheyWere", kOpening, kClosing, kOpening.size(), kOpening.size()},
        FindCase{"MovedByBytesBefore", kOpening + kVia, kClosing, kOpening.size(), kOpening.size() + kVia.size()},
        FindCase{"MovedEarlier", kOpening, kClosing, 5000, kOpening.size()}, FindCase{"AtTheStart", "", kClosing, 0, 0},
        // Twice in the board: the place nearer where they went, the earlier of two as near.
        FindCase{"TwiceTheLaterNearer", kOpening + kRecords, kClosing, kOpening.size() + kRecords.size() - 1,
                 kOpening.size() + kRecords.size()},
        FindCase{"TwiceTheEarlierNearer", kOpening + kRecords, kClosing, kOpening.size() + 1, kOpening.size()},
        FindCase{"TwiceAsNearEach", kOpening + kRecords, kClosing, kOpening.size() + kRecords.size() / 2,
                 kOpening.size()},
        FindCase{"NotAtALineStart", "PCB FILE 4\r\nX", kClosing, kOpening.size(), std::nullopt},
        FindCase{"LastInTheText", kOpening, "", kOpening.size(), kOpening.size()},
        FindCase{"AByteChangedInTheHead", kOpening, kClosing, kOpening.size(), std::nullopt, 20},
        FindCase{"AByteChangedAfterTheHead", kOpening, kClosing, kOpening.size(), std::nullopt, kRecords.size() - 5},
        FindCase{"BeyondTheText", kOpening, kClosing, 1 << 20, kOpening.size()}),
    testing_support::CaseName());

TEST(FindByFingerprint, RefusesATextShorterThanTheRecords) {
  const std::string text = kOpening + kRecords.substr(0, kRecords.size() - 1);
  EXPECT_EQ(kelvane::FindByFingerprint(text, PrintOf(kRecords), kOpening.size()), std::nullopt);
}

}  // namespace
}  // namespace kelvane
