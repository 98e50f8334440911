#include "solver/reading/typed_characters.h"

#include <algorithm>
#include <array>

#include "window/utf8_sequence.h"

namespace torvilek {

namespace {

constexpr std::array<char32_t, 11> kBlanks = {U' ',      U'\t',     U'\n',     U'\r',
                                              U'\u00A0', U'\u202F', U'\u2009', U'\u2007',
                                              U'\u2028', U'\u2029', U'\u3000'};
constexpr std::array<char32_t, 5> kLineEndsAndTab = {U'\n', U'\r', U'\u2028', U'\u2029', U'\t'};

struct Range {
    char32_t first;
    char32_t last;
};

// Unicode's default-ignorable code points: a renderer draws nothing for them, and a web page or
// a word processor leaves them in a paste.
constexpr std::array<Range, 17> kInvisible = {{
    {U'\u00AD', U'\u00AD'},
    {U'\u034F', U'\u034F'},
    {U'\u061C', U'\u061C'},
    {U'\u115F', U'\u1160'},
    {U'\u17B4', U'\u17B5'},
    {U'\u180B', U'\u180F'},
    {U'\u200B', U'\u200F'},
    {U'\u202A', U'\u202E'},
    {U'\u2060', U'\u206F'},
    {U'\u3164', U'\u3164'},
    {U'\uFE00', U'\uFE0F'},
    {U'\uFEFF', U'\uFEFF'},
    {U'\uFFA0', U'\uFFA0'},
    {U'\uFFF0', U'\uFFF8'},
    {U'\U0001BCA0', U'\U0001BCA3'},
    {U'\U0001D173', U'\U0001D17A'},
    {U'\U000E0000', U'\U000E0FFF'},
}};

constexpr std::array<char32_t, 9> kMinus = {U'-',      U'\u2212', U'\u2013', U'\u2010', U'\u2011',
                                            U'\u2012', U'\u2014', U'\uFE63', U'\uFF0D'};
// Full-width forms fold before this is asked: "ｅ" is an "e" by then.
constexpr std::array<char32_t, 4> kExponentMarks = {U'e', U'E', U'\u0435', U'\u0415'};

constexpr std::array<VulgarFraction, 18> kVulgar = {{
    {U'\u00BD', 1, 2},
    {U'\u2153', 1, 3},
    {U'\u2154', 2, 3},
    {U'\u00BC', 1, 4},
    {U'\u00BE', 3, 4},
    {U'\u2155', 1, 5},
    {U'\u2156', 2, 5},
    {U'\u2157', 3, 5},
    {U'\u2158', 4, 5},
    {U'\u2159', 1, 6},
    {U'\u215A', 5, 6},
    {U'\u215B', 1, 8},
    {U'\u215C', 3, 8},
    {U'\u215D', 5, 8},
    {U'\u215E', 7, 8},
    {U'\u2150', 1, 7},
    {U'\u2151', 1, 9},
    {U'\u2152', 1, 10},
}};

// Superscript digits 0 .. 9.
constexpr std::array<char32_t, 10> kSuperscripts = {U'\u2070', U'\u00B9', U'\u00B2', U'\u00B3',
                                                    U'\u2074', U'\u2075', U'\u2076', U'\u2077',
                                                    U'\u2078', U'\u2079'};
constexpr char32_t kSuperscriptPlus = U'\u207A';
constexpr char32_t kSuperscriptMinus = U'\u207B';

constexpr char32_t kFullWidthFirst = U'\uFF01';
constexpr char32_t kFullWidthLast = U'\uFF5E';
constexpr char32_t kFullWidthOffset = kFullWidthFirst - U'!';

// The mathematical alphanumeric symbols: thirteen styles of the 52 Latin letters, five of the 58
// Greek letters and signs, five of the ten digits.
constexpr char32_t kMathLatin = U'\U0001D400';
constexpr char32_t kMathLatinEnd = U'\U0001D6A4';
constexpr char32_t kMathGreek = U'\U0001D6A8';
constexpr char32_t kMathGreekEnd = U'\U0001D7CA';
constexpr char32_t kMathDigits = U'\U0001D7CE';
constexpr char32_t kMathDigitsEnd = U'\U0001D800';
// A Greek style's 58: capitals Α … Ω (ϴ in Ρ's place after it), ∇, small α … ω, then ∂ and the
// variant forms.
constexpr std::array<char32_t, 7> kMathGreekTail = {U'\u2202', U'\u03F5', U'\u03D1', U'\u03F0',
                                                    U'\u03D5', U'\u03F1', U'\u03D6'};
// The italic and script letters that Unicode had before the block and left as holes in it.
constexpr std::array<std::pair<char32_t, char32_t>, 4> kLetterlike = {
    {{U'\u210E', U'h'}, {U'\u212F', U'e'}, {U'\u210A', U'g'}, {U'\u2134', U'o'}}};

template <typename Set>
bool IsOneOf(char32_t c, const Set& set) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

char32_t MathGreek(char32_t offset) {
    if (offset < 25) {
        return offset == 17 ? U'\u03F4' : U'\u0391' + offset;
    }
    if (offset == 25) {
        return U'\u2207';
    }
    if (offset < 51) {
        return U'\u03B1' + (offset - 26);
    }
    return kMathGreekTail[offset - 51];
}

// The plain character a look-alike form stands for.
char32_t Folded(char32_t c) {
    if (c < U'\u0080') {
        return c;  // the common case: plain Latin text, below every look-alike form
    }
    if (c >= kFullWidthFirst && c <= kFullWidthLast) {
        return c - kFullWidthOffset;
    }
    if (c >= kMathLatin && c < kMathLatinEnd) {
        const char32_t letter = (c - kMathLatin) % 52;
        return letter < 26 ? U'A' + letter : U'a' + (letter - 26);
    }
    if (c >= kMathGreek && c < kMathGreekEnd) {
        return MathGreek((c - kMathGreek) % 58);
    }
    if (c >= kMathDigits && c < kMathDigitsEnd) {
        return U'0' + (c - kMathDigits) % 10;
    }
    for (const auto& [form, letter] : kLetterlike) {
        if (c == form) {
            return letter;
        }
    }
    return c;
}

char32_t Decoded(std::string_view text, std::size_t pos, std::size_t length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    if (length == 1) {
        return byte(0);
    }
    char32_t c = byte(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        c = (c << 6) | (byte(i) & 0x3F);
    }
    return c;
}

// Calls seen(character) for each character the pupil sees, in order, until it returns false.
template <typename Seen>
void ForEachTyped(std::string_view text, Seen seen) {
    std::size_t place = 0;
    for (std::size_t byte = 0; byte < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, byte);
        if (length == 0) {
            if (!seen(TypedCharacter{kStrayByte, byte, 1, ++place})) {
                return;
            }
            ++byte;
            continue;
        }
        const char32_t c = Decoded(text, byte, length);
        if (!IsInvisible(c) && !seen(TypedCharacter{Folded(c), byte, length, ++place})) {
            return;
        }
        byte += length;
    }
}

}  // namespace

std::vector<TypedCharacter> TypedCharacters(std::string_view text, std::size_t most) {
    std::vector<TypedCharacter> characters;
    if (most == 0) {
        return characters;
    }
    ForEachTyped(text, [&](const TypedCharacter& character) {
        characters.push_back(character);
        return characters.size() < most;
    });
    return characters;
}

std::u32string TypedCodes(std::string_view text) {
    std::u32string codes;
    codes.reserve(text.size());  // at most one character for each byte
    ForEachTyped(text, [&](const TypedCharacter& character) {
        codes.push_back(character.code);
        return true;
    });
    return codes;
}

std::string TypedText(std::string_view text, const std::vector<TypedCharacter>& characters,
                      std::size_t from, std::size_t to) {
    std::string typed;
    for (std::size_t i = from; i < to; ++i) {
        if (IsBlank(characters[i].code)) {
            typed += ' ';  // a tab or a line end would break the reason's one line
        } else {
            typed.append(text.substr(characters[i].byte, characters[i].bytes));
        }
    }
    return typed;
}

bool IsBlank(char32_t c) {
    if (c > U' ' && c < U'\u00A0') {
        return false;  // the common case: a printable Latin character
    }
    return IsOneOf(c, kBlanks);
}

bool IsLineEndOrTab(char32_t c) {
    return IsOneOf(c, kLineEndsAndTab);
}

bool IsInvisible(char32_t c) {
    if (c < kInvisible.front().first) {
        return false;  // the common case: plain Latin text
    }
    return std::any_of(kInvisible.begin(), kInvisible.end(),
                       [c](const Range& range) { return c >= range.first && c <= range.last; });
}

bool IsMinus(char32_t c) {
    return IsOneOf(c, kMinus);
}

bool IsExponentMark(char32_t c) {
    return IsOneOf(c, kExponentMarks);
}

bool IsShown(char32_t c) {
    return c >= U' ' && (c < U'\u007F' || c > U'\u009F') && c != kStrayByte;
}

std::optional<VulgarFraction> Vulgar(char32_t c) {
    if (c < U'\u00BC') {
        return std::nullopt;  // below the first of them, ¼
    }
    for (const VulgarFraction& vulgar : kVulgar) {
        if (vulgar.character == c) {
            return vulgar;
        }
    }
    return std::nullopt;
}

std::optional<int> SuperscriptDigit(char32_t c) {
    if (c < U'\u00B2') {
        return std::nullopt;  // below the first of them, ²
    }
    const auto found = std::find(kSuperscripts.begin(), kSuperscripts.end(), c);
    if (found == kSuperscripts.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - kSuperscripts.begin());
}

std::optional<char> SuperscriptSign(char32_t c) {
    if (c == kSuperscriptPlus) {
        return '+';
    }
    if (c == kSuperscriptMinus) {
        return '-';
    }
    return std::nullopt;
}

std::optional<std::string> Superscripted(std::string_view digits) {
    std::string raised;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        raised += Encoded(kSuperscripts[static_cast<std::size_t>(digit - '0')]);
    }
    return raised;
}

std::string Encoded(char32_t c) {
    std::string text;
    const auto add = [&](char32_t bits) { text += static_cast<char>(bits); };
    if (c < 0x80) {
        add(c);
    } else if (c < 0x800) {
        add(0xC0 | (c >> 6));
        add(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        add(0xE0 | (c >> 12));
        add(0x80 | ((c >> 6) & 0x3F));
        add(0x80 | (c & 0x3F));
    } else {
        add(0xF0 | (c >> 18));
        add(0x80 | ((c >> 12) & 0x3F));
        add(0x80 | ((c >> 6) & 0x3F));
        add(0x80 | (c & 0x3F));
    }
    return text;
}

bool IsMinusCharacter(std::string_view text) {
    const std::size_t length = Utf8SequenceLength(text, 0);
    return length != 0 && length == text.size() && IsMinus(Decoded(text, 0, length));
}

}  // namespace torvilek
