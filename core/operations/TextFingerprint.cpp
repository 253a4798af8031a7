#include "operations/TextFingerprint.hpp"

#include <cstring>

namespace kelvane {

namespace {

constexpr std::uint64_t kWord = sizeof(std::uint64_t);

// Each step is one to one in the hash for a given word, so that two texts
// that differ in one word never meet again.
std::uint64_t Mixed(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
  return hash ^ (hash >> 29);
}

std::uint64_t HashOf(std::string_view text) {
  TextHasher hasher;
  hasher.Add(text);
  return hasher.Value();
}

}  // namespace

void TextHasher::Mix(std::uint64_t word) { hash_ = Mixed(hash_, word); }

void TextHasher::Add(std::string_view text) {
  size_ += text.size();
  while (pendingSize_ > 0 && pendingSize_ < kWord && !text.empty()) {
    pending_ |= std::uint64_t{static_cast<unsigned char>(text.front())} << (8 * pendingSize_++);
    text.remove_prefix(1);
  }
  if (pendingSize_ == kWord) {
    Mix(pending_);
    pending_ = 0;
    pendingSize_ = 0;
  }
  for (; text.size() >= kWord; text.remove_prefix(kWord)) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data(), kWord);
    Mix(word);
  }
  for (const char c : text) pending_ |= std::uint64_t{static_cast<unsigned char>(c)} << (8 * pendingSize_++);
}

// The bytes after the last whole word and the length go in last, so that
// texts that end in zero bytes differ by their length.
std::uint64_t TextHasher::Value() const {
  std::uint64_t hash = Mixed(Mixed(hash_, pending_), size_);
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDULL;
  return hash ^ (hash >> 33);
}

void TextFingerprinter::Add(std::string_view text) {
  hasher_.Add(text);
  size_ += text.size();
  if (head_.size() < kFingerprintHead) head_.append(text.substr(0, kFingerprintHead - head_.size()));
}

// Places that hold the head are tried nearest first, outwards from `near`,
// so that the text where it was is confirmed without looking further.
std::optional<std::size_t> FindByFingerprint(std::string_view text, const TextFingerprint& fingerprint,
                                             std::size_t near) {
  const std::string_view head = fingerprint.head;
  const auto holds = [&](std::size_t at) {
    return (at == 0 || text[at - 1] == '\n') && text.size() - at >= fingerprint.size &&
           HashOf(text.substr(at, fingerprint.size)) == fingerprint.hash;
  };
  const auto before = [&](std::size_t from) { return from == 0 ? std::string_view::npos : text.rfind(head, from - 1); };
  const auto distance = [near](std::size_t place) { return place > near ? place - near : near - place; };
  std::size_t earlier = before(near);
  std::size_t later = text.find(head, near);
  while (earlier != std::string_view::npos || later != std::string_view::npos) {
    const bool takeEarlier =
        later == std::string_view::npos || (earlier != std::string_view::npos && distance(earlier) <= distance(later));
    if (takeEarlier) {
      if (holds(earlier)) return earlier;
      earlier = before(earlier);
    } else {
      if (holds(later)) return later;
      later = text.find(head, later + 1);
    }
  }
  return {};
}

}  // namespace kelvane
