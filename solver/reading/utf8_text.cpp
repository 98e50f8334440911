/*
 * Finds a run of characters by walking the text from the front, one sequence at a time, first to
 * the start and then across the length.
 */
#include "solver/reading/utf8_text.h"

#include "window/utf8_sequence.h"

namespace torvilek {

namespace {

// Byte length of the character that begins at text[pos] (1 for a stray byte).
std::size_t Utf8CharLength(std::string_view text, std::size_t pos) {
    const std::size_t length = Utf8SequenceLength(text, pos);
    // A zero would keep the loops in Utf8Substring on the same byte for good.
    return length == 0 ? 1 : length;
}

}  // namespace

std::string Utf8Substring(std::string_view text, std::size_t start,
                          std::optional<std::size_t> length) {
    std::size_t pos = 0;
    for (std::size_t skipped = 1; skipped < start && pos < text.size(); ++skipped) {
        pos += Utf8CharLength(text, pos);
    }
    // Positions begin at 1, so 0 names no character.
    if (start == 0 || pos >= text.size()) {
        return {};
    }
    if (!length) {
        return std::string(text.substr(pos));
    }
    std::size_t end = pos;
    for (std::size_t taken = 0; taken < *length && end < text.size(); ++taken) {
        end += Utf8CharLength(text, end);
    }
    return std::string(text.substr(pos, end - pos));
}

}  // namespace torvilek
