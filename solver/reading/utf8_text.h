// Characters of a UTF-8 text counted as code points, so a cut never splits one. A byte that is
// not part of a well-formed sequence counts as a character of its own.
//   Utf8Substring("жук", 2, 1) -> "у"    Utf8Substring("-16", 2) -> "16"    ("ab", 5) -> ""
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace torvilek {

// Characters from the 1-based position start on: at most length of them, or all the rest.
std::string Utf8Substring(std::string_view text, std::size_t start,
                          std::optional<std::size_t> length = std::nullopt);

}  // namespace torvilek
