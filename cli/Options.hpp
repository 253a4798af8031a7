#pragma once

// kelvane-arc's options, declared once for parsing, --help and the shell's
// completion, and its shapes' names.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/Command.hpp"
#include "operations/RequestReading.hpp"

namespace kelvane::cli {

// What an option's value is: it decides how the value is read, how --help
// names it and what the shell offers to complete it with. Attached is a
// value that may follow the name after "=", as in --backup=numbered, or be
// left out.
enum class ValueKind { None, Number, Choice, Text, File, Attached };

struct Option {
  std::string_view name;
  ValueKind kind;
  std::string_view valueName;  // in --help: "TEXT", "N", "FILE"
  std::string_view help;       // lines after the first are indented under it
  // A value of the shape, read by ReadRequest; or none, and `apply` sets
  // what the option gives.
  std::optional<RequestField> field = std::nullopt;
  void (*apply)(CommandDraft& draft, std::string_view name, const std::string& text) = nullptr;
  std::string_view choices = {};  // the values the shell offers, blank-separated
  // Read before the others, whose values depend on it (the unit).
  bool readFirst = false;
};

std::span<const Option> Options();

// The option of that name, or none; "-h" is --help.
const Option* FindOption(std::string_view name);

// The option that gives a field of the shapes.
const Option& OptionOf(RequestField field);

// The position of an option in Options().
std::size_t IndexOf(const Option& option);

// The shapes' names before the options: "arc", "via-ring", "pad-ring",
// "coil", "corner", "fence", "teardrops".
std::string_view ShapeWord(ShapeKind kind);
std::optional<ShapeKind> ShapeNamed(std::string_view word);
std::span<const ShapeKind> Shapes();

// The option that chose a shape before shapes had names, and still does
// where none is named: --vias, --pads, --turns, --corner, --along; none for
// the arc and teardrops, which are named.
std::optional<std::string_view> ChoosingOption(ShapeKind kind);

}  // namespace kelvane::cli
