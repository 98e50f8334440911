// Well-formed UTF-8, as every text of the window is kept: the length of one encoded character,
// the count of characters, and a repair that turns each byte outside a well-formed sequence into
// U+FFFD.
//   Utf8SequenceLength("ж", 0) -> 2    ("a", 0) -> 1    ("\xD0", 0) -> 0    ("\xC0\xAF", 0) -> 0
//   IsValidUtf8("жук😀") -> true    IsValidUtf8("\xED\xA0\x80") -> false (a surrogate)
//   RepairUtf8("a\xFF" "b") -> "a\uFFFDb"    RepairUtf8("\xE2\x82") -> "\uFFFD\uFFFD"
//   Utf8CharacterCount("x² - √5") -> 7    Utf8CharacterCount("a\xFF") -> 2
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torvilek {

// Bytes of the well-formed character that begins at text[pos], or 0 when none begins there
// (pos at or past the end included: Utf8SequenceLength("", 0) -> 0).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos);

bool IsValidUtf8(std::string_view text);

// Characters, not bytes: each well-formed sequence counts one, and so does each byte outside one,
// as RepairUtf8 would write it.
std::size_t Utf8CharacterCount(std::string_view text);

// The text unchanged when it is valid, otherwise with each stray byte replaced by U+FFFD.
std::string RepairUtf8(std::string text);

}  // namespace torvilek
