// The characters pupils type and paste, in the one table every reader of typed text uses: the
// coefficient boxes, the whole equation and the clipboard's paste. It decodes UTF-8, folds the
// look-alike forms to the plain characters, leaves out the characters nobody sees, and counts
// places as the pupil sees them.
//   blanks      space, tab, line ends (\n, \r, U+2028, U+2029), no-break, narrow no-break, thin,
//               figure and ideographic spaces
//   invisible   Unicode's default-ignorable characters: zero-width space, non-joiner and joiner,
//               word joiner, byte-order mark, soft hyphen, direction marks, variation selectors …
//   minus       "-", "−", "–", "—", hyphens, small and full-width hyphen-minus
//   exponent    "e", "E", Cyrillic "е", "Е"
//   vulgar      ½ ⅓ ⅔ ¼ ¾ ⅕ ⅖ ⅗ ⅘ ⅙ ⅚ ⅛ ⅜ ⅝ ⅞ ⅐ ⅑ ⅒
//   superscript ⁰ ¹ ² … ⁹, and ⁺ ⁻ before them
//   folded      full-width forms ("４", "（") and the mathematical letters and digits ("𝑥", "𝐱",
//               "𝟐") read as the plain ones
//   TypedCharacters("x\u200B² = ４") -> x ² blank = blank 4, places 1 2 3 4 5 6
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvilek {

// What a byte outside well-formed UTF-8 reads as: a character that is no part of any number.
inline constexpr char32_t kStrayByte = U'\uFFFD';

// One character the pupil sees, as the readers take it.
struct TypedCharacter {
    char32_t code = 0;      // folded: "４" as '4', "𝑥" as 'x'; kStrayByte for a stray byte
    std::size_t byte = 0;   // where its bytes begin in the text
    std::size_t bytes = 0;  // how many bytes it takes
    std::size_t place = 0;  // 1-based, counting only the characters the pupil sees
};

// The text's characters in order, invisible ones left out and not counted; at most `most` of
// them, so that a caller with a limit reads no further than one past it.
std::vector<TypedCharacter> TypedCharacters(std::string_view text,
                                            std::size_t most = std::string_view::npos);

// The codes of TypedCharacters(text), without their places: an eighth of the memory, for a
// reader that never quotes what was typed.
std::u32string TypedCodes(std::string_view text);

// The characters from..to (end excluded) as the pupil typed them, without the invisible ones
// between them and each blank a plain space: for a reason that quotes what was typed.
std::string TypedText(std::string_view text, const std::vector<TypedCharacter>& characters,
                      std::size_t from, std::size_t to);

bool IsBlank(char32_t c);
// A line end or a tab: what a paste brings along from a line or a table cell.
bool IsLineEndOrTab(char32_t c);
bool IsInvisible(char32_t c);
bool IsMinus(char32_t c);
bool IsExponentMark(char32_t c);
inline bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
// Shown as a mark a pupil can point at; false for control characters and stray bytes.
bool IsShown(char32_t c);

struct VulgarFraction {
    char32_t character;
    int numerator;
    int denominator;
};

// The vulgar fraction the character is, if it is one.
std::optional<VulgarFraction> Vulgar(char32_t c);

// 0 .. 9 for a superscript digit, nothing for any other character.
std::optional<int> SuperscriptDigit(char32_t c);
// "+" or "-" for a superscript sign, nothing for any other character.
std::optional<char> SuperscriptSign(char32_t c);

// Plain digits written as superscripts, "12" -> "¹²"; nothing when a character is not a digit.
std::optional<std::string> Superscripted(std::string_view digits);

// A character as UTF-8.
std::string Encoded(char32_t c);

// True for one of the minus signs, alone: "-", "−", "–", "—" and the rest.
bool IsMinusCharacter(std::string_view text);

}  // namespace torvilek
