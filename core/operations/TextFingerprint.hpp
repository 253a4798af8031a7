#pragma once

// A fingerprint of a text, to know it again in a larger one without a copy of
// it: its length, a hash of it whole and its first bytes. An add of millions
// of tracks keeps the fingerprint of its records, not the records, for Undo to find
// them, where another program may have moved them, and refuse them should
// any byte differ.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

struct TextFingerprint {
  std::size_t size = 0;
  std::uint64_t hash = 0;  // TextHasher's
  std::string head;        // the first kFingerprintHead bytes, or all if fewer
};

// Enough to find the text near where it was without hashing every place on
// the way, but small beside millions of tracks.
inline constexpr std::size_t kFingerprintHead = 4096;

// A hash of 64 bits, taken over the text in pieces that may end anywhere,
// eight bytes at a time: a change of any one byte always changes it.
class TextHasher {
 public:
  void Add(std::string_view text);
  std::uint64_t Value() const;

 private:
  void Mix(std::uint64_t word);

  std::uint64_t hash_ = 0x6A09E667F3BCC908ULL;
  std::uint64_t size_ = 0;
  std::uint64_t pending_ = 0;  // the bytes after the last whole word
  std::size_t pendingSize_ = 0;
};

// The fingerprint of a text handed over in pieces.
class TextFingerprinter {
 public:
  void Add(std::string_view text);
  TextFingerprint Finish() const { return {size_, hasher_.Value(), head_}; }

 private:
  TextHasher hasher_;
  std::size_t size_ = 0;
  std::string head_;
};

// Where the fingerprinted text stands in `text` as whole lines, the place nearest
// `near` (the earlier of two as near) when it stands in several.
std::optional<std::size_t> FindByFingerprint(std::string_view text, const TextFingerprint& fingerprint,
                                             std::size_t near);

}  // namespace kelvane
