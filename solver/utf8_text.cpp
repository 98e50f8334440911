/*
 * Cuts text by characters counted from 1, walking from the front by the length of each UTF-8
 * sequence. A byte that begins no well-formed sequence counts as one character, so the walk always
 * advances and stray bytes are copied unchanged.
 */
#include "utf8_text.h"

namespace torvilek {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

// Needs pos < text.size(): the lead byte is read unchecked.
std::size_t Utf8CharLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    unsigned char low = 0x80;  // bounds of the second byte, narrower after some lead bytes
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 below 90 would be overlong; F4 above 8F would pass U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 1;
    }
    // Keeps the reads below in bounds when the text ends mid-sequence.
    if (pos + length > text.size()) {
        return 1;
    }
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    if (second < low || second > high) {
        return 1;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[pos + i]))) {
            return 1;
        }
    }
    return length;
}

std::string Utf8Substring(std::string_view text, std::size_t start,
                          std::optional<std::size_t> length) {
    std::size_t pos = 0;
    for (std::size_t skipped = 1; skipped < start && pos < text.size(); ++skipped) {
        pos += Utf8CharLength(text, pos);
    }
    // Start 0 skips nothing above, so it needs its own test to give an empty result.
    if (start == 0 || pos >= text.size()) {
        return {};
    }
    if (!length) {
        return std::string(text.substr(pos));
    }
    std::size_t end = pos;
    // A length past the end stops at the end: "-7" from 2 for 5 gives "7".
    for (std::size_t taken = 0; taken < *length && end < text.size(); ++taken) {
        end += Utf8CharLength(text, end);
    }
    return std::string(text.substr(pos, end - pos));
}

}  // namespace torvilek
