#pragma once

namespace kelvane {

// One visitor of a variant made of a lambda for each of its kinds.
template <typename... Makers>
struct Overloaded : Makers... {
  using Makers::operator()...;
};
// clang 14, which builds the fuzzers, deduces an aggregate's arguments only so.
template <typename... Makers>
Overloaded(Makers...) -> Overloaded<Makers...>;

}  // namespace kelvane
